#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The fast first stage of the test command: every C++ file as .clang-format writes it, and no
# warning of the checks in .clang-tidy. Takes the build folder whose compile_commands.json
# clang-tidy reads (configured, not necessarily built; the one generated header the program's
# sources include is made first).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/style.sh BUILD_FOLDER}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

# The program's own sources; the tests' sources, which are mostly GoogleTest's macros, would take
# ten times as long, and the build folder's generated files (moc, resources, the protocol's code)
# are not ours.
cmake --build "$build" --target quil_activation_protocol >/dev/null
run-clang-tidy -quiet -p "$build" -j "$jobs" "^$PWD/(app|confinement|engine|position|runtime|window|translations)/" \
    >"$build/clang-tidy.log" 2>&1 || { sed -n '/warning:\|error:/,+3p' "$build/clang-tidy.log" >&2; exit 1; }
