#!/usr/bin/env bash
# Builds everything and runs the whole suite: the normal build in build-test/, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, a bounded fuzzing run,
# and a short benchmark run that only reports figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt scripts/bench-packages.txt)
scripts/locales.sh
jobs=$(nproc)

echo "=== build and test ==="
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test --parallel "$jobs"
ctest --test-dir build-test --output-on-failure --parallel "$jobs" --timeout 300

echo "=== the same suite under the sanitizers ==="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIL_SANITIZE=ON -DQUIL_WITH_BENCHMARKS=OFF
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600 -LE packaging

echo "=== fuzzing (bounded) ==="
scripts/fuzz.sh 30

echo "=== benchmark smoke run (figures only, no limits) ==="
build-test/bench/engine_bench --benchmark_min_time=0.05
