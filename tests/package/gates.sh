#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Debian's gates on the source package, on one release of Debian, each in clean roots of that
# release made with mmdebstrap from Debian's archive:
#   1. the source package (scripts/build-deb.sh) builds in a root of the buildd variant that has
#      only its declared build dependencies besides (apt-get build-dep);
#   2. in that root, after the build, the release's own lintian finds no error and no warning;
#   3. its autopkgtest (debian/tests/) passes on the packages built there, in a root of its own;
#   4. piuparts installs the program's package into a clean root and purges it, and nothing of it
#      is left.
# Any failure fails the script; the roots are removed at the end.
# Usage: tests/package/gates.sh RELEASE   (bookworm or trixie; as root, as piuparts needs)
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -ne 1 ]; then
  echo "usage: $0 RELEASE" >&2
  exit 2
fi
release=$1
scripts/install-deps.sh package

mirror=http://deb.debian.org/debian
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "gates ($release): $*" >&2
  exit 1
}
# Runs one gate, headed by a line with the seconds since the start; its long log only when it
# fails.
gate() {
  local name=$1
  shift
  echo "gates ($release): $SECONDS s: $name"
  if ! "$@" > "$scratch/log" 2>&1; then
    cat "$scratch/log"
    fail "$name failed"
  fi
}

# scripts/build-deb.sh builds the binary packages on this machine as well; only its source package
# is used here.
gate "the source package" scripts/build-deb.sh "$scratch/source"
mkdir "$scratch/out"

# The build runs as a user of the root's own, as on Debian's build daemons, in a plain
# environment; lintian is installed after it, so the build has only the declared dependencies.
in_root='chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/build LC_ALL=C.UTF-8'
as_builder="$in_root setpriv --reuid=builder --regid=builder --init-groups"
gate "the build in a clean root, then lintian there" mmdebstrap --variant=buildd --quiet \
  --customize-hook='chroot "$1" useradd --home-dir /build --create-home builder' \
  --customize-hook="sync-in $scratch/source /build" \
  --customize-hook='chroot "$1" chown -R builder:builder /build' \
  --customize-hook="$in_root apt-get build-dep --yes --no-install-recommends /build/bruchtrainer_$version.dsc" \
  --customize-hook="$as_builder sh -c 'cd /build && dpkg-source --extract bruchtrainer_$version.dsc tree'" \
  --customize-hook="$as_builder sh -c 'cd /build/tree && dpkg-buildpackage --unsigned-source --unsigned-changes -jauto'" \
  --customize-hook='rm -rf "$1/build/tree"' \
  --customize-hook="$in_root apt-get install --yes --no-install-recommends lintian" \
  --customize-hook="$as_builder lintian --fail-on error,warning /build/bruchtrainer_${version}_$arch.changes" \
  --customize-hook="sync-out /build $scratch/out" \
  "$release" /dev/null "$mirror"
package=$scratch/out/bruchtrainer_${version}_$arch.deb
[ -f "$package" ] || fail "the build made no $package"

# The autopkgtest in a clean root of its own, with the release's own autopkgtest, which installs
# the packages built and what the tests need (the null runner: the root is the test bed).
gate "the autopkgtest in a clean root" mmdebstrap --variant=minbase --include=autopkgtest --quiet \
  --customize-hook='mkdir "$1/tested"' --customize-hook="sync-in $scratch/out /tested" \
  --customize-hook="$in_root autopkgtest /tested/bruchtrainer_${version}_$arch.deb /tested/bruchtrainer_$version.dsc -- null" \
  "$release" /dev/null "$mirror"

gate "a clean root for piuparts" mmdebstrap --variant=minbase --quiet "$release" "$scratch/root.tar.gz" "$mirror"
# debconf keeps the folder its dpkg-preconfigure unpacks packages' config scripts into (those of
# the program's dependencies here; the program's package has none).
gate "piuparts" piuparts --basetgz="$scratch/root.tar.gz" --distribution="$release" \
  --mirror="$mirror main" --tmpdir="$scratch" --ignore=/var/cache/debconf/tmp.ci/ "$package"
echo "gates ($release): $SECONDS s: passed"
