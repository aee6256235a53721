#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release tarball of the last commit the way a Debian build daemon does: in a clean
# bookworm chroot made by `debootstrap --variant=buildd`, holding build-essential, debhelper and
# the declared Build-Depends alone, as an ordinary user with HOME pointing nowhere, no display,
# session bus or runtime directory and no network, with a minimal debian/ (plain
# `dh $@ --buildsystem=cmake`, debhelper 13) written into the unpacked tree. The first build runs
# the whole suite; a second one, with the nocheck option and profile, runs after GoogleTest is
# removed from the chroot. It fails when a build or a test fails, when a build needs a package
# that is not declared, or when anything is left in the chroot's temporary directories.
#
# It needs root, debootstrap and the Debian mirror the machine's apt uses (QUIL_DEBIAN_MIRROR
# names another); without them it says why and ends with status 0, having built nothing.
# The chroot that debootstrap makes is kept as a tarball in the work folder for a day, and each
# run unpacks a fresh copy of it: what a run installs or leaves never reaches the next one.
# Usage: scripts/build-daemon.sh [work folder, default build-daemon/]
set -euo pipefail
cd "$(dirname "$0")/.."
readonly suite=bookworm
work=$(realpath -m "${1:-build-daemon}")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

skip() {
    echo "scripts/build-daemon.sh: skipped: $*"
    exit 0
}

# The first URI that the machine's apt takes Debian's main suite from, in either sources format.
debian_mirror() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -r "$file" ] || continue
        case "$file" in
        *.sources)
            awk -v suite="$suite" '
                /^URIs:/ { uri = $2 } /^Suites:/ { suites = $0 }
                /^$/ { if (suites ~ "[ ]" suite "( |$)" && uri ~ /debian\/?$/) { print uri; exit }
                       uri = ""; suites = "" }
                END { if (suites ~ "[ ]" suite "( |$)" && uri ~ /debian\/?$/) print uri }' "$file"
            ;;
        *)
            awk -v suite="$suite" '$1 == "deb" && $0 !~ /\[/ && $3 == suite && $2 ~ /debian\/?$/ {
                print $2; exit }' "$file"
            ;;
        esac
    done | head -n 1
}

answers() {
    if command -v curl >/dev/null; then
        curl -fsI --max-time 20 "$1" >/dev/null
    elif command -v wget >/dev/null; then
        wget -q --spider --timeout=20 "$1"
    else
        return 1
    fi
}

[ "$(id -u)" -eq 0 ] || skip "needs root (debootstrap, chroot and mounts)"
command -v debootstrap >/dev/null || skip "needs debootstrap (Debian package debootstrap)"
command -v unshare >/dev/null || skip "needs unshare (Debian package util-linux)"
mirror=${QUIL_DEBIAN_MIRROR:-$(debian_mirror)}
[ -n "$mirror" ] || skip "no Debian $suite mirror in /etc/apt/sources.list*; QUIL_DEBIAN_MIRROR names one"
answers "$mirror/dists/$suite/Release" || skip "the mirror $mirror does not answer"

started=$SECONDS
run=$work/run
root=$run/chroot
# A run ended by a signal may have left its mounts; they are lazily unmounted before removal.
awk -v root="$root/" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r mounted; do umount -l "$mounted"; done
rm -rf "$run"
mkdir -p "$run"
tarball=$(scripts/release-tarball.sh "$run")
name=$(basename "$tarball" .tar.gz)
version=${name##*-}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

# The chroot as debootstrap made it: cached for a day, for this mirror only.
base=$work/$suite-buildd.tar
if [ -f "$base" ] && [ "$(cat "$base.mirror" 2>/dev/null)" = "$mirror" ] &&
    [ -n "$(find "$base" -mmin -1440)" ]; then
    mkdir "$root"
    tar --numeric-owner -xpf "$base" -C "$root"
else
    echo "=== debootstrap --variant=buildd $suite from $mirror ==="
    debootstrap --variant=buildd "$suite" "$root" "$mirror" >"$run/debootstrap.log" 2>&1 ||
        { tail -n 20 "$run/debootstrap.log" >&2; exit 1; }
    tar --numeric-owner -cpf "$base.new" -C "$root" .
    mv "$base.new" "$base"
    echo "$mirror" >"$base.mirror"
fi

mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${mounts[i]}" || true
    done
}
trap unmount_all EXIT
mount_in_chroot() {
    mount "$@"
    mounts+=("${*: -1}")
}
mount_in_chroot -t proc proc "$root/proc"
mount_in_chroot -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount_in_chroot -t tmpfs -o mode=1777,size=512m tmpfs "$root/dev/shm"

# A command in the chroot as root, with a plain environment.
as_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# The tree, unpacked in the chroot with the minimal debian/ that a distribution would write.
unpack_source() {
    local into=$root/build/$1
    mkdir -p "$into"
    tar -xzf "$tarball" -C "$into"
    write_debian_folder "$into/$name/debian"
    as_root chown -R builder:builder "/build/$1"
}

write_debian_folder() {
    local debian=$1 build_depends
    mkdir -p "$debian/source"
    # scripts/build-packages.txt less what build-essential brings, and GoogleTest for the tests.
    build_depends=$(grep -vxE 'make|g\+\+|gcc|dpkg-dev|libc6-dev' scripts/build-packages.txt |
        sed 's/$/,/' | tr '\n' ' ')
    cat >"$debian/control" <<CONTROL
Source: sevrondale-quilnorth
Section: utils
Priority: optional
Maintainer: sevrondale-quilnorth developers <dev@quilnorth.invalid>
Build-Depends: debhelper-compat (= 13), ${build_depends}libgtest-dev <!nocheck>
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: sevrondale-quilnorth
Architecture: any
Depends: \${shlibs:Depends}, \${misc:Depends}, \${qt6:Abi}
Recommends: fonts-liberation2, qt6-wayland
Description: Small, exact desktop calculator
 A calculator window with a display and eighteen keys that adds, subtracts,
 multiplies and divides one operation at a time.
CONTROL
    # The program calls Qt's private platform interface, which holds only for the Qt it was built
    # with: the package depends on that Qt's ABI, as the Qt of the build provides it.
    cat >"$debian/rules" <<'RULES'
#!/usr/bin/make -f
%:
	dh $@ --buildsystem=cmake

override_dh_gencontrol:
	dh_gencontrol -- "-Vqt6:Abi=$$(dpkg-query --show --showformat='$${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')"
RULES
    chmod 0755 "$debian/rules"
    echo "3.0 (native)" >"$debian/source/format"
    cat >"$debian/changelog" <<CHANGELOG
sevrondale-quilnorth ($version) unstable; urgency=medium

  * Built by scripts/build-daemon.sh.

 -- sevrondale-quilnorth developers <dev@quilnorth.invalid>  $(date -R -u -d "@$SOURCE_DATE_EPOCH")
CHANGELOG
}

# The temporary directories must be as empty after a build as before it.
check_temporary_folders() {
    local left
    left=$(find "$root/tmp" "$root/var/tmp" "$root/dev/shm" -mindepth 1 -printf '%P (uid %U)\n' 2>/dev/null)
    if [ -n "$left" ]; then
        echo "scripts/build-daemon.sh: the $1 build left in the chroot's temporary folders:" >&2
        echo "$left" >&2
        exit 1
    fi
}

# dpkg-buildpackage as the ordinary user: HOME pointing nowhere, no display, bus or runtime
# directory, no network but loopback.
build_as_user() {
    local kind=$1 options=$2 profiles=$3 log=$run/$1.log began=$SECONDS
    echo "=== the $kind build (DEB_BUILD_OPTIONS='$options') ==="
    if ! unshare --net sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' sh \
        chroot --userspec=builder:builder "$root" /usr/bin/env -i PATH=/usr/bin:/bin \
        HOME=/nonexistent USER=builder LOGNAME=builder SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
        DEB_BUILD_OPTIONS="$options" DEB_BUILD_PROFILES="$profiles" \
        sh -c "cd /build/$kind/$name && exec dpkg-buildpackage -us -uc -b" >"$log" 2>&1; then
        grep -E -B 2 -A 30 'tests failed|FAILED|Error|error:' "$log" | tail -n 80 >&2 ||
            tail -n 60 "$log" >&2
        echo "scripts/build-daemon.sh: the $kind build failed; its log: $log" >&2
        exit 1
    fi
    grep -E '^[0-9]+% tests passed' "$log" || true
    check_temporary_folders "$kind"
    echo "the $kind build took $((SECONDS - began)) s"
}

echo "=== build-essential, debhelper and the declared Build-Depends ==="
as_root useradd --no-create-home --home-dir /nonexistent --shell /bin/sh builder
unpack_source check
unpack_source nocheck
{
    as_root apt-get update -qq
    as_root apt-get build-dep -y -qq --no-install-recommends "/build/check/$name"
    as_root apt-get clean
} >"$run/apt.log" 2>&1 || { tail -n 30 "$run/apt.log" >&2; exit 1; }
rm -rf "${root:?}"/tmp/* "${root:?}"/var/tmp/*
build_as_user check "parallel=$jobs" ""

echo "=== GoogleTest removed ==="
as_root apt-get purge -y -qq --auto-remove libgtest-dev >>"$run/apt.log" 2>&1 ||
    { tail -n 30 "$run/apt.log" >&2; exit 1; }
if [ -e "$root/usr/include/gtest" ]; then
    echo "scripts/build-daemon.sh: GoogleTest is still in the chroot" >&2
    exit 1
fi
build_as_user nocheck "nocheck parallel=$jobs" nocheck

mkdir -p "$work/packages"
cp "$root"/build/check/*.deb "$work/packages/"
echo "=== built in $((SECONDS - started)) s: $(cd "$root/build/check" && ls ./*.deb) ==="
