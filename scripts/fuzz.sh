#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang in build-fuzz/ and runs each for a bounded time on its
# corpus in fuzz/corpus/. Usage: scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/deps.sh clang libclang-rt-14-dev cmake make
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIL_WITH_WINDOW=OFF -DBUILD_TESTING=OFF -DQUIL_WITH_FUZZERS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build build-fuzz --parallel "$(nproc)"
for target in engine position; do
    work=$(mktemp -d)
    cp fuzz/corpus/"$target"/* "$work"/
    echo "--- fuzzing $target for ${seconds}s ---"
    build-fuzz/fuzz/"$target"_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -print_final_stats=1 "$work" 2>&1 | tail -n 12
    rm -rf "$work"
done
