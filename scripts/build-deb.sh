#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds the Debian source package and the binary packages (the program, and its debug symbols
# in the -dbgsym package) from the working tree: every file git tracks or would track, committed
# or not. A package build writes below and beside the folder it runs in, so it runs in a copy
# inside FOLDER, which is removed afterwards; the sources stay untouched.
# Usage: scripts/build-deb.sh [FOLDER]   (default build-deb; it receives the .orig.tar.xz,
#   .debian.tar.xz, .dsc, the .debs, .buildinfo and .changes)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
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
  tar --null --files-from=- --create | tar --extract --directory="$tree"

# The upstream tarball is the same tree without its packaging.
tar --directory="$out" --exclude="$name/debian" --create --xz \
  --file="$out/bruchtrainer_$upstream.orig.tar.xz" "$name"
(cd "$tree" && dpkg-buildpackage --unsigned-source --unsigned-changes -jauto)
