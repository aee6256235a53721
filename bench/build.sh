#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the calculator and the benchmark programs in build-bench/, quietly: the log goes to
# build-bench/build.log and only a failure shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < <(cat scripts/build-packages.txt scripts/bench-packages.txt)
scripts/deps.sh "${packages[@]}"
log=build-bench/build.log
mkdir -p build-bench
if ! { cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUIL_WITH_BENCHMARKS=ON &&
    cmake --build build-bench --parallel 2 \
        --target sevrondale-quilnorth bare_window startup_bench engine_bench; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "bench/build.sh: the build failed, see $log" >&2
    exit 1
fi
# Pages of a file just written stay dirty in the page cache until written back, and a process
# mapping them would count them as its own private dirty memory.
sync build-bench/app/sevrondale-quilnorth build-bench/bench/bare_window
