#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the release's source tarball sevrondale-quilnorth-VERSION.tar.gz of the last commit into
# the folder and prints its path. The same commit gives the same bytes: git archive writes the
# members in the tree's order, owned by root, with the commit's time; the modes are 0644 and 0755
# whatever the packager's git configuration.
# Usage: scripts/release-tarball.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --verify -q HEAD >/dev/null; then
    echo "scripts/release-tarball.sh: packages a commit, so it needs the git repository" >&2
    exit 1
fi
version=$(sed -n 's/^project(sevrondale-quilnorth VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=sevrondale-quilnorth-$version
mkdir -p "$1"
tarball=$(realpath "$1")/$name.tar.gz
git -c tar.umask=0022 archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$tarball"
echo "$tarball"
