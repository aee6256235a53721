#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes docs/screenshot.png: the calculator's client area after 22 / 7 = in a "," locale, on a
# private Xvfb without a window manager. Built in build/ (or the folder given) when the program
# is not there yet. The same sources and Debian packages give the same bytes: the program sees
# an environment of its own (no session bus, no settings, no position file), and the picture holds
# nothing but its pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/deps.sh $(cat scripts/build-packages.txt) xvfb xdotool x11-apps python3
scripts/locales.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUIL_WITH_BENCHMARKS=OFF
fi
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target sevrondale-quilnorth quil_translations_lrelease
program=$build/app/sevrondale-quilnorth

work=$(mktemp -d)
xvfb=""
calculator=""
finish() {
    [ -z "$calculator" ] || kill "$calculator" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
mkdir -m 0700 "$work/runtime" "$work/home"

# Xvfb names a free display on the descriptor once it accepts clients.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=:$(head -n 1 "$work/display")

env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" \
    XDG_STATE_HOME="$work/home/state" XDG_CONFIG_HOME="$work/home/config" \
    XDG_CACHE_HOME="$work/home/cache" LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
    "$program" 2>"$work/program.log" &
calculator=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^sevrondale-quilnorth$' | head -n 1)

dump() {
    DISPLAY=$display xwd -silent -id "$window" >"$work/$1.xwd"
}
# Two dumps 0.2 s apart that are the same, and differ from the given one.
settled_after() {
    for _ in $(seq 50); do
        sleep 0.2
        dump settled
        if ! cmp -s "$work/settled.xwd" "$work/$1.xwd" && cmp -s "$work/settled.xwd" "$work/last.xwd"; then
            return 0
        fi
        cp "$work/settled.xwd" "$work/last.xwd"
    done
    echo "the calculator's face did not settle" >&2
    return 1
}

# The middle of a key, in the window's pixels: its cell in twips (window/form_layout.cpp) at
# 15 twips a pixel, past the 3-pixel frame.
click() {
    DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1
}
dump start
cp "$work/start.xwd" "$work/last.xwd"
click 77 115  # 2
settled_after start
click 77 115  # 2
click 77 80   # /
click 77 150  # 7
dump typed
cp "$work/typed.xwd" "$work/last.xwd"
click 245 150 # =
DISPLAY=$display xdotool mousemove 630 470
settled_after typed

scripts/xwd_to_png.py "$work/settled.xwd" docs/screenshot.png 3 3 275 175
echo "docs/screenshot.png: $(sha256sum docs/screenshot.png | cut -c1-16)"
