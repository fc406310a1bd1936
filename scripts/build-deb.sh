#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds the Debian source package and the binary packages (the program, and its debug symbols
# in the -dbgsym package) from the working tree: every file git tracks or would track, committed
# or not. A package build writes below and beside the folder it runs in, so it runs in a copy
# inside FOLDER, which is removed afterwards; the sources stay untouched.
# Every build of a commit makes the same bytes of the source package and the .debs, which FOLDER's
# SHA256SUMS lists: the upstream tarball holds the files with the modes git gives them (executable
# or not), the commit's time and root as their owner, in the order of their names; the package build takes
# its time from debian/changelog, as it does where the source package is rebuilt without git
# (unless SOURCE_DATE_EPOCH is set), and the .buildinfo and .changes record the build itself.
# Usage: scripts/build-deb.sh [FOLDER]   (default build-deb; it receives the .orig.tar.xz,
#   .debian.tar.xz, .dsc, the .debs, .buildinfo, .changes and SHA256SUMS)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
# Folders the copy makes, and the files the build writes, get the modes Debian's tools expect.
umask 022

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
time=$(. scripts/lib/source-date-epoch.sh && echo "$SOURCE_DATE_EPOCH")
out=${1:-build-deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)
name=bruchtrainer-$upstream
tree=$out/$name
rm -rf "$tree"
trap 'rm -rf "$tree"' EXIT
mkdir "$tree"

# git lists a file deleted from the working tree until the deletion is committed.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
  done |
  tar --null --files-from=- --create --mode=a+rX,u+w,go-w --mtime="@$time" |
  tar --extract --directory="$tree"

# The upstream tarball is the same tree without its packaging.
tar --directory="$out" --exclude="$name/debian" --create --xz --sort=name \
  --owner=0 --group=0 --numeric-owner --mtime="@$time" \
  --file="$out/bruchtrainer_$upstream.orig.tar.xz" "$name"
(cd "$tree" && dpkg-buildpackage --unsigned-source --unsigned-changes -jauto)

cmake -DDIR="$out" \
  "-DFILES=bruchtrainer_$upstream.orig.tar.xz;bruchtrainer_$version.debian.tar.xz;bruchtrainer_$version.dsc;bruchtrainer_${version}_$arch.deb;bruchtrainer-dbgsym_${version}_$arch.deb" \
  -P build-tools/sha256sums.cmake
