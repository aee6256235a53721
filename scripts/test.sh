#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the style first (scripts/style.sh), then builds everything and runs the whole suite:
# the normal build in build-test/ (run as root, the
# suite runs again as user 65534, packaging and the further window managers aside), the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (the end-to-end
# tests under openbox and sway only), a bounded fuzzing
# run, a short benchmark run that only reports figures, two packagings of the last commit
# that must give the same bytes, and the release built in a clean chroot as a build daemon does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt scripts/bench-packages.txt \
    scripts/package-packages.txt)
scripts/locales.sh
source scripts/unprivileged.sh
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Run as root, the suite also starts the calculator as user 65534, who must reach the tree.
if [ "$(id -u)" -eq 0 ] && ! unprivileged_user_may_use "$PWD" 2>/dev/null; then
    if [ -n "${QUIL_SUITE_COPY:-}" ]; then
        unprivileged_user_may_use "$PWD"  # says why
        exit 1
    fi
    copy=$(reachable_copy "$PWD")
    echo "=== user $QUIL_UNPRIVILEGED cannot reach $PWD: the suite runs in a copy, $copy ==="
    status=0
    QUIL_SUITE_COPY=1 "$copy/scripts/test.sh" || status=$?
    if [ "$status" -eq 0 ]; then
        rm -rf "$copy"
    else
        echo "the copy stays for a look: $copy" >&2
    fi
    exit "$status"
fi

echo "=== style: clang-format and clang-tidy ==="
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_WITH_BENCHMARKS=ON
scripts/style.sh build-test

echo "=== build and test ==="
cmake --build build-test --parallel "$jobs"
ctest --test-dir build-test --output-on-failure --parallel "$jobs" --timeout 300

if [ "$(id -u)" -eq 0 ]; then
    echo "=== the same suite as the ordinary user $QUIL_UNPRIVILEGED, packaging aside ==="
    ctest_unprivileged build-test --output-on-failure --parallel "$jobs" --timeout 300 \
        -LE '^(packaging|e2e-.*)$'
fi

echo "=== the same suite under the sanitizers ==="
# The program's own code runs here under X11 (openbox) and under Wayland alone (sway); the
# further window managers, each already run in the normal build, would only run it again.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIL_SANITIZE=ON \
    -DQUIL_E2E_WINDOW_MANAGERS=''
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600 -LE packaging

echo "=== fuzzing (bounded) ==="
scripts/fuzz.sh 30

echo "=== benchmark smoke run (figures only, no limits) ==="
build-test/bench/engine_bench --benchmark_min_time=0.05

echo "=== the release twice: the same bytes ==="
scripts/check-reproducible.sh

echo "=== the release built as a Debian build daemon builds it ==="
CMAKE_BUILD_PARALLEL_LEVEL=$jobs scripts/build-daemon.sh build-daemon
