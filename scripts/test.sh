#!/usr/bin/env bash
# Builds everything in build-test/ and runs the whole suite, then a short benchmark run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt)
scripts/locales.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test --parallel "$(nproc)"
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)" --timeout 300
echo "--- benchmark smoke run (figures only, no limits) ---"
build-test/bench/engine_bench --benchmark_min_time=0.05
