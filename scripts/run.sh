#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the calculator (and the icons that an install puts in place) in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh $(cat scripts/build-packages.txt)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUIL_WITH_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)"
exec build/app/sevrondale-quilnorth
