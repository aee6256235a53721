#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a release from the last commit, without running the suite: the source tarball
# sevrondale-quilnorth-VERSION.tar.gz and the Debian package, both in dist/, and prints their
# paths. The package is built from the unpacked tarball in a fresh folder, so what is not
# committed is in neither. The same commit gives the same bytes wherever and whenever it is
# packaged: the times are SOURCE_DATE_EPOCH, by default the time of the last commit.
# Usage: scripts/package.sh [output folder, default dist/]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh $(cat scripts/build-packages.txt scripts/package-packages.txt)
out=$(realpath -m "${1:-dist}")
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# Nothing of the packager's locale, time zone or umask reaches the files, and the release is
# built with the project's own (hardened) flags: distributions build the tarball with theirs.
export LC_ALL=C.UTF-8 TZ=UTC
umask 022
unset CPPFLAGS CFLAGS CXXFLAGS LDFLAGS
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "Note: the changes not committed are not packaged"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tarball=$(scripts/release-tarball.sh "$work")
name=$(basename "$tarball" .tar.gz)
tar -xzf "$tarball" -C "$work"
cmake -S "$work/$name" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >"$work/configure.log" ||
    { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$work/build.log" ||
    { tail -n 40 "$work/build.log" >&2; exit 1; }
cpack -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; exit 1; }

mkdir -p "$out"
deb=$(basename "$work"/deb/*.deb)
mv "$tarball" "$work/deb/$deb" "$out/"
echo "$out/$name.tar.gz"
echo "$out/$deb"
