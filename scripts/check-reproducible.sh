#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packages the last commit twice, from two clones at different paths and at different times
# (and, when run as root, the second as user 65534), and fails unless both give the same bytes:
# the source tarball and the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/unprivileged.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
first=$work/first/sevrondale-quilnorth
second=$work/a/second/clone
git clone -q --no-hardlinks "$PWD" "$first"
git clone -q --no-hardlinks "$PWD" "$second"
"$first/scripts/package.sh" >/dev/null
sleep 1
if [ "$(id -u)" -eq 0 ]; then
    unprivileged_user_may_use "$work"
    chown -R "$QUIL_UNPRIVILEGED:$QUIL_UNPRIVILEGED" "$work/a"
    run_unprivileged "$work/a" "$second/scripts/package.sh" >/dev/null
else
    "$second/scripts/package.sh" >/dev/null
fi
status=0
for made in "$first"/dist/*; do
    if cmp "$made" "$second/dist/$(basename "$made")"; then
        echo "the same bytes twice: $(basename "$made")"
    else
        status=1
    fi
done
exit "$status"
