#!/usr/bin/env bash
# The tests run the calculator in a "." locale and a "," locale; both must exist on the machine.
set -euo pipefail
needed=(en_US.UTF-8 de_DE.UTF-8)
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
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
