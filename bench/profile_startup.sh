#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the calculator's start-up goes, beside the bare Qt window: the files it opens, the
# plugins Qt loads, the dynamic loader's share, CPU samples by shared object and the instruction
# counts of the main steps.
# Each program starts on an Xvfb of this script's own, in a fresh home, and is ended by its
# pid once it has had time to paint. Figures only.
# Usage: [PROFILE_ENV='NAME=value ...'] bench/profile_startup.sh [PROGRAM...]
# (default: the calculator and bare_window; PROFILE_ENV is added to every run, for instance
# PROFILE_ENV=XDG_CURRENT_DESKTOP=GNOME to see a GNOME session's start)
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build-bench/app/sevrondale-quilnorth build-bench/bench/bare_window)

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"

# run SECONDS COMMAND...: runs the command in a fresh home until SECONDS have passed, then sends
# SIGTERM to the program (the traced child when the command is a tracer).
run() {
    local seconds=$1
    shift
    local home
    home=$(mktemp -d -p "$work")
    mkdir -p "$home/home" "$home/runtime" "$home/state"
    chmod 700 "$home/runtime"
    # Both lists are NAME=value words, split on purpose.
    # shellcheck disable=SC2086
    env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        HOME="$home/home" XDG_RUNTIME_DIR="$home/runtime" XDG_STATE_HOME="$home/state" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-session-bus" \
        ${PROFILE_ENV:-} ${EXTRA_ENV:-} "$@" &
    local pid=$!
    sleep "$seconds"
    local children
    children=$(cat /proc/"$pid"/task/*/children 2>/dev/null || true)
    # shellcheck disable=SC2086
    kill -TERM $children "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Inclusive instruction counts of the functions whose names contain one of the given words.
inclusive() {
    local profile=$1
    shift
    callgrind_annotate --inclusive=yes --threshold=100 "$profile" >"$work/annotated" 2>/dev/null
    grep -m 1 'PROGRAM TOTALS' "$work/annotated" | sed -E 's/^ *([0-9,]+).*/  \1  in all/'
    # Function lines only, not the annotated source lines.
    grep -E '^ *[0-9,]+ \( *[0-9.]+%\)  [^ ]*:' "$work/annotated" >"$work/functions" || true
    for word in "$@"; do
        grep -F -- "$word" "$work/functions" | head -n 1 |
            sed -E 's/^ *([0-9,]+) \( *([0-9.]+)%\) +(.*)$/  \1 (\2 %)  \3/' | cut -c1-150 ||
            true
    done
}

for program in "${programs[@]}"; do
    name=$(basename "$program")
    echo "## $name"
    echo
    echo "### Files opened (strace, successful openat)"
    run 2 strace -f -qq -e trace=openat,execve -o "$work/$name.strace" "$program" >/dev/null 2>&1
    opened=$(grep -v ENOENT "$work/$name.strace" | grep -o 'openat([^"]*"[^"]*"' | sed 's/.*"\(.*\)"/\1/')
    printf '  %-40s %s\n' \
        "shared libraries" "$(grep -c '\.so' <<<"$opened" || true)" \
        "Qt plugins (metadata or loaded)" "$(grep -c '/qt6/plugins/.*\.so' <<<"$opened" || true)" \
        "fontconfig configuration files" "$(grep -c 'fontconfig/conf\|/etc/fonts/' <<<"$opened" || true)" \
        "fontconfig caches" "$(grep -c '/var/cache/fontconfig/' <<<"$opened" || true)" \
        "font files and folders" "$(grep -c '/usr/share/fonts\|/usr/local/share/fonts' <<<"$opened" || true)" \
        "icons and cursors" "$(grep -c '/usr/share/icons' <<<"$opened" || true)" \
        "X locale files" "$(grep -c '/usr/share/X11/locale' <<<"$opened" || true)" \
        "programs started (execve after its own)" "$(($(grep -c 'execve(' "$work/$name.strace") - 1))"
    grep 'execve(' "$work/$name.strace" | tail -n +2 | sed -E 's/.*execve\("([^"]*)".*= (.*)$/    exec \1 -> \2/' | sort -u
    echo
    echo "### Qt plugins (QT_DEBUG_PLUGINS=1)"
    EXTRA_ENV=QT_DEBUG_PLUGINS=1 run 2 "$program" >/dev/null 2>"$work/$name.plugins"
    echo "  metadata read: $(grep -c 'Got keys from plugin meta data' "$work/$name.plugins" || true)"
    grep ' loaded library' "$work/$name.plugins" | sed -E 's/.*"([^"]*)" loaded library/  loaded: \1/' || true
    echo
    echo "### Dynamic loader (LD_DEBUG=statistics)"
    EXTRA_ENV=LD_DEBUG=statistics run 2 "$program" >/dev/null 2>"$work/$name.ld"
    grep -E 'total startup time|time needed for relocation|number of relocations:' "$work/$name.ld" |
        head -n 3 | sed -E 's/^[[:space:]]*[0-9]+:[[:space:]]*/  /'
    echo
    echo "### CPU samples by shared object (perf record -e cpu-clock, 5 starts of 2 s each)"
    for start in 1 2 3 4 5; do
        run 2 perf record -q -e cpu-clock -F 10000 -o "$work/$name.perf.$start" "$program" \
            >/dev/null 2>&1
        perf report -i "$work/$name.perf.$start" --no-children --sort dso -q --stdio \
            -F sample,dso 2>/dev/null
    done | awk 'NF == 2 { samples[$2] += $1; total += $1 }
        END { for (object in samples) printf "  %7d  %5.1f %%  %s\n", samples[object],
              100 * samples[object] / total, object }' | sort -rn | head -n 12
    echo
    echo "### Instructions (callgrind, until idle, including the end after SIGTERM)"
    run 20 valgrind --tool=callgrind --callgrind-out-file="$work/$name.cg" "$program" >/dev/null 2>&1
    inclusive "$work/$name.cg" "rtld.c:_dl_start " "QApplication::QApplication(" \
        "QXcbConnection::QXcbConnection(" "QPlatformThemeFactory::create(" \
        "QPlatformInputContextFactory::create(" "FcInitLoadConfigAndFonts" \
        "QFontconfigDatabase::populateFontDatabase()" "QFontconfigDatabase::setupFontEngine(" \
        "QFontDatabase::addApplicationFont" "quil::window::Form1::Form1(" \
        "quil::face::windowIcon()" "QWidgetRepaintManager::paintAndFlush()"
    echo
done
