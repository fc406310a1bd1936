#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The Debian packages as a user gets them: built from the working tree (scripts/build-deb.sh),
# checked by lintian, the program's package installed into this machine with apt, a round played
# in the installed program's window on a virtual screen (its autopkgtest, debian/tests/round),
# then the package purged and nothing of it left. It installs into the machine itself, so it is
# for a machine of its own, as CI's is, and it refuses to run where bruchtrainer is installed
# already.
# Usage: tests/package/deb_test.sh   (as root, or with sudo)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh package

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
fail() {
  echo "deb_test: $*" >&2
  exit 1
}
installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' bruchtrainer 2> /dev/null)" = installed ]
}
known() {
  dpkg-query -W -f='${db:Status-Status}' bruchtrainer 2> /dev/null | grep -qv '^not-installed$'
}

# The package's version is the program's, with the package's own revision after it.
version=$(dpkg-parsechangelog -S Version)
program_version=$(sed -n 's/^project(Bruchtrainer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "${version%-*}" = "$program_version" ] ||
  fail "debian/changelog is at $version, the program (CMakeLists.txt) at $program_version"
if known; then fail "bruchtrainer is on this machine already; this test would remove it"; fi

scratch=$(mktemp -d)
trap 'if known; then "${sudo[@]}" apt-get purge -y bruchtrainer > /dev/null; fi; rm -rf "$scratch"' EXIT
# The build's long log only when it fails.
if ! scripts/build-deb.sh "$scratch/out" > "$scratch/build.log" 2>&1; then
  cat "$scratch/build.log"
  fail "the package build failed"
fi
arch=$(dpkg --print-architecture)
package=$scratch/out/bruchtrainer_${version}_$arch.deb
symbols=$scratch/out/bruchtrainer-dbgsym_${version}_$arch.deb

# No tag of warning or error; the package's overrides (debian/*.lintian-overrides) say why each
# tag they hold does not apply.
lintian --fail-on error,warning "$scratch/out/bruchtrainer_${version}_$arch.changes"

# Of every path the package holds, those on the machine: before the install, and after the purge.
present() {
  dpkg-deb --fsys-tarfile "$package" | tar --list | sed -e 's|^\.||' -e 's|/$||' | grep . |
    while IFS= read -r path; do
      if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
    done | sort
}
present > "$scratch/before"

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y --no-install-recommends "$package"
installed || fail "apt did not install $package"
dpkg -L bruchtrainer > "$scratch/listed"

program=/usr/bin/bruchtrainer
grep -qx "$program" "$scratch/listed" || fail "the package does not hold $program"
# Stripped, with its debug symbols in the -dbgsym package under its build id, and with no
# library search path of its own (Debian's policy).
if readelf --section-headers --wide "$program" | grep -qE '\.(symtab|debug_info) '; then
  fail "$program is not stripped"
fi
if readelf --dynamic "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
  fail "$program sets a library search path of its own"
fi
build_id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: *\([0-9a-f]*\)$/\1/p')
[ -n "$build_id" ] || fail "$program has no build id"
dpkg-deb --contents "$symbols" > "$scratch/symbols"
grep -q " \./usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug$" "$scratch/symbols" ||
  fail "$symbols lacks the debug symbols of build id $build_id"
# The copyright file installed is the package's.
cmp debian/copyright /usr/share/doc/bruchtrainer/copyright

# The package's autopkgtest: a round played in the installed program's window.
debian/tests/round

"${sudo[@]}" apt-get purge -y bruchtrainer
if known; then fail "bruchtrainer is still known to dpkg after the purge"; fi
if dpkg -L bruchtrainer > /dev/null 2>&1; then fail "dpkg still lists files of bruchtrainer"; fi
present > "$scratch/after"
left=$(comm -13 "$scratch/before" "$scratch/after")
[ -z "$left" ] || fail "the purge left: $left"
[ ! -e "$program" ] || fail "the purge left $program"
echo "deb_test: bruchtrainer $version built, checked, installed, a round played in it, purged"
