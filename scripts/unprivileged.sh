# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that, run as root, also run something as an unprivileged user: root
# passes every permission check, so what the suite proves about refused reads and writes only
# holds for an ordinary user once it has run as one.
QUIL_UNPRIVILEGED=65534

# Fails, saying why, unless the unprivileged user can reach the folder.
unprivileged_user_may_use() {
    if ! setpriv --reuid="$QUIL_UNPRIVILEGED" --regid="$QUIL_UNPRIVILEGED" --clear-groups -- \
        test -r "$1" -a -x "$1"; then
        echo "user $QUIL_UNPRIVILEGED cannot reach $1: put the repository in a folder that" \
            "every user may read (not under /root)" >&2
        return 1
    fi
}

# Runs the command as the unprivileged user, with home and temporary folder in the given folder
# of its own (which it must own) and nothing else of root's environment than PATH.
run_unprivileged() {
    local home=$1
    shift
    setpriv --reuid="$QUIL_UNPRIVILEGED" --regid="$QUIL_UNPRIVILEGED" --clear-groups -- \
        env -i PATH="$PATH" HOME="$home" TMPDIR="$home" LANG=C.UTF-8 "$@"
}

# Runs ctest on the build folder as the unprivileged user, with the given options: ctest writes
# its logs into a folder of that user's, which only points at the build folder.
ctest_unprivileged() {
    local build scratch status=0
    build=$(realpath "$1")
    shift
    unprivileged_user_may_use "$build" || return 1
    scratch=$(mktemp -d)
    echo "subdirs(\"$build\")" >"$scratch/CTestTestfile.cmake"
    chown -R "$QUIL_UNPRIVILEGED:$QUIL_UNPRIVILEGED" "$scratch"
    run_unprivileged "$scratch" ctest --test-dir "$scratch" "$@" || status=$?
    rm -rf "$scratch"
    return "$status"
}

# A copy of the repository (its build folders and dist/ aside) in a new folder under /tmp that
# the unprivileged user can reach; prints the copy's path. Root's own folders (/root, or a folder
# of mode 0700 that mktemp made) are closed to that user, and so would be the program's catalogue
# and the build tree.
reachable_copy() {
    local copy
    copy=$(mktemp -d /tmp/sevrondale-quilnorth-suite.XXXXXX)
    tar -C "$1" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$copy" -xf -
    # After the unpacking, which gives the top folder the mode of the original.
    chmod 755 "$copy"
    echo "$copy"
}
