#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the calculator and the benchmarks in build-bench/ and prints one report: the start-up
# tables (the calculator beside xcalc and a bare Qt window, without and with a session bus), then
# the engine benchmark.
# Figures only: nothing here passes or fails on a number.
# Usage: bench/run.sh [startup_bench options, e.g. --rounds 15]
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh

echo "# sevrondale-quilnorth benchmarks"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)," \
    "$(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
    "load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo
echo "## Start-up and memory"
echo
build-bench/bench/startup_bench "$@"
echo
build-bench/bench/startup_bench --session-bus "$@"
echo
echo "## Engine: key actions"
echo
echo '```'
build-bench/bench/engine_bench --benchmark_min_time=0.2 2>&1
echo '```'
