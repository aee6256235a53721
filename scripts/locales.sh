#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests run the calculator in a "." locale and a "," locale, in Pashto, whose separator is
# neither (U+066B), and in Polish, where the C library's own messages (Debian's libc-l10n) read
# in Polish too; all four must exist on the machine.
set -euo pipefail
needed=(en_US.UTF-8 de_DE.UTF-8 ps_AF.UTF-8 pl_PL.UTF-8)
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf8/utf-8/')
changed=0
for loc in "${needed[@]}"; do
    lower=$(echo "$loc" | tr '[:upper:]' '[:lower:]')
    if ! grep -qx "$lower" <<<"$have"; then
        sudo_cmd=()
        [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
        "${sudo_cmd[@]}" sed -i "s/^# *\($loc UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$loc UTF-8" /etc/locale.gen || echo "$loc UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        changed=1
    fi
done
if [ "$changed" -eq 1 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    # The locales already there stay in place while the new ones are made, so that suites running
    # meanwhile keep theirs.
    "${sudo_cmd[@]}" locale-gen --keep-existing >/dev/null
fi
