#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages named on the command line that are not installed yet. When another
# package manager holds apt's or dpkg's lock (unattended upgrades on a fresh desktop), it says so
# and waits for it, up to 15 minutes.
set -euo pipefail
missing=()
for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# Runs apt-get with the arguments, again every 10 seconds while the lock is held by another.
apt_get() {
    local errors deadline=$((SECONDS + 900)) told=""
    errors=$(mktemp)
    until DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "$@" 2>"$errors"; do
        local held
        held=$(grep -m 1 -o 'Could not get lock .*' "$errors" || true)
        if [ -z "$held" ] || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ "$held" != "$told" ]; then
            echo "Waiting for another package manager to finish (up to 15 minutes): $held"
            told=$held
        fi
        sleep 10
    done
    cat "$errors" >&2
    rm -f "$errors"
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
