# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds Debian's qt6-base source for another platform into a cache outside the source tree and
# reuses it while nothing that determines it has changed.
# Usage (after sourcing): cached_qt TARGET_NAME COMPILER_VERSION -- CONFIGURE_OPTIONS...
#   where the options shared by every cross-build are "${qt_cross_options[@]}" and, after
#   configure's own "--", "${qt_cross_cmake_options[@]}" (scripts/lib/qt-options.sh).
#   prints the Qt prefix. The cache's key covers the Qt package version, the compiler's version,
#   the configure options, the contents of every file they name (a toolchain file) and the
#   script that records the provenance of Qt's objects, so a change to any of them builds anew.
#   Beside Qt, the prefix keeps that record (scripts/lib/qt_provenance.py): the program's
#   notices are written from it.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$repo_root/scripts/lib/debian-source.sh"
. "$repo_root/scripts/lib/qt-options.sh"
qt_provenance=$repo_root/scripts/lib/qt_provenance.py

cached_qt() {
  local target=$1 compiler=$2
  shift 3
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  local key
  key=$({
    # Paths inside the checkout count relative to it, so every clone shares the cache.
    echo "$target" "$version" "$compiler" "${@//$repo_root/.}"
    for option in "$@"; do
      if [ -f "${option#*=}" ]; then sha256sum < "${option#*=}"; fi
    done
    sha256sum < "$qt_provenance"
  } | sha256sum | cut -c1-16)
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/bruchtrainer
  local prefix="$cache/qt-$target-$key"
  if [ -e "$prefix/.complete" ]; then
    echo "Qt for $target: cached in $prefix" >&2
    echo "$prefix"
    return
  fi

  local work="$cache/work-qt-$target"
  rm -rf "$work" "$cache/qt-$target-"*
  mkdir -p "$work"
  echo "Qt for $target: building $version into $prefix (key $key)" >&2
  local started=$SECONDS
  # Called in a command substitution, where errexit does not hold: each step must succeed.
  if ! (fetch_debian_source qt6-base "$version" "$work/src" &&
        mkdir "$work/build" && cd "$work/build" &&
        "$work/src/source/configure" -prefix "$prefix" "$@" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install . &&
        python3 "$qt_provenance" "$work/src/source" "$work/build" "$prefix") >&2; then
    echo "Qt for $target: the build failed; see $work" >&2
    return 1
  fi
  rm -rf "$work"
  echo "Qt for $target: built in $(( (SECONDS - started) / 60 )) min" >&2
  touch "$prefix/.complete"
  echo "$prefix"
}
