#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file that git tracks its copyright and licence: an SPDX header in the comment syntax
# of its kind, or, where a comment would change what the file is (data, images, lists read by
# other scripts, templates copied into packages), a FILE.license beside it. A file that already
# says it, in its first lines or beside it, is left alone, so the script may run again at any
# time. The licence texts in LICENSES/ and REUSE.toml's own defaults need nothing.
# Usage: scripts/spdx-headers.sh [file...]   (default: every file git tracks)
set -euo pipefail
cd "$(dirname "$0")/.."
# The tags below are what the script writes, not this file's own.
# REUSE-IgnoreStart
readonly holder="The sevrondale-quilnorth developers"
readonly year=2026

# The licence of a file: the metainfo is CC0-1.0, as its metadata_license says; all else is the
# program's.
licence_of() {
    case "$1" in
    data/*.metainfo.xml*) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

# The comment style of a file: "line PREFIX", "block OPEN CLOSE", or "sidecar".
style_of() {
    case "$1" in
    *.cpp | *.h | *.c | *.cc | *.hpp) echo "line //" ;;
    *.md) echo "block <!-- -->" ;;
    *.xml | *.xml.in | *.svg) echo "block <!-- -->" ;;
    *.1 | *.1.in) echo 'line .\"' ;;
    # Lists of packages and locales that scripts read word by word, templates of Debian files
    # that are copied as they are, the catalogues that lupdate writes, data with no comments.
    scripts/*.txt | *changelog.in | *copyright.in | *.ts | *.json | *.png | NEWS | fuzz/corpus/*) echo sidecar ;;
    *.sh | *.py | *.cmake | *.cmake.in | *CMakeLists.txt | *.supp | *.desktop | *.toml | \
        .gitignore | .clang-format | .ci/*) echo "line #" ;;
    *) echo sidecar ;;
    esac
}

already_says() {
    [ -e "$1.license" ] || head -n 12 "$1" | grep -q 'SPDX-License-Identifier:'
}

header_lines() {
    local prefix=$1 closing=${2:-} licence=$3
    if [ -n "$closing" ]; then
        printf '%s\n' "$prefix" "SPDX-FileCopyrightText: $year $holder" \
            "SPDX-License-Identifier: $licence" "$closing"
    else
        printf '%s\n' "$prefix SPDX-FileCopyrightText: $year $holder" \
            "$prefix SPDX-License-Identifier: $licence"
    fi
}

# Writes the header after the lines that must stay first (#!, <?xml ?>), and a blank line
# after it where the file goes on with code or text.
add_header() {
    local file=$1 licence=$2 kind prefix closing first keep=0 out
    read -r kind prefix closing <<<"$3"
    [ "$kind" = block ] || closing=""
    first=$(head -n 1 "$file")
    case "$first" in
    '#!'* | '<?xml'*) keep=1 ;;
    esac
    out=$(mktemp "$file.XXXXXX")
    {
        head -n "$keep" "$file"
        header_lines "$prefix" "$closing" "$licence"
        if [ "$kind" = line ] && [ "$prefix" != '.\"' ] && [ -n "$(sed -n "$((keep + 1))p" "$file")" ]; then
            echo
        fi
        tail -n +"$((keep + 1))" "$file"
    } >"$out"
    chmod --reference="$file" "$out"
    mv "$out" "$file"
}

add_sidecar() {
    printf '%s\n' "SPDX-FileCopyrightText: $year $holder" "SPDX-License-Identifier: $2" >"$1.license"
}

main() {
    local files file licence style
    if [ $# -gt 0 ]; then
        files=("$@")
    else
        mapfile -t files < <(git ls-files)
    fi
    for file in "${files[@]}"; do
        case "$file" in
        LICENSES/* | *.license) continue ;;
        esac
        [ -f "$file" ] && ! [ -L "$file" ] || continue
        already_says "$file" && continue
        licence=$(licence_of "$file")
        style=$(style_of "$file")
        if [ "$style" = sidecar ]; then
            add_sidecar "$file" "$licence"
        else
            add_header "$file" "$licence" "$style"
        fi
    done
}
# REUSE-IgnoreEnd

# The whole script is read before it runs: it may give itself a header.
main "$@"
