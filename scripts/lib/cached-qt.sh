# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds Debian's qt6-base source for another platform into a cache outside the source tree and
# reuses it while nothing that determines it has changed.
# Usage (after sourcing): cached_qt TARGET_NAME COMPILER_VERSION -- CONFIGURE_OPTIONS...
#   where the options shared by every cross-build are "${qt_cross_options[@]}" and, after
#   configure's own "--", "${qt_cross_cmake_options[@]}" (scripts/lib/qt-options.sh).
#   prints the Qt prefix. The cache's key covers the Qt package version, the compiler's version,
#   the configure options, the contents of every file they name (a toolchain file) and the
#   tools that record the provenance of Qt's objects, so a change to any of them builds anew.
#   Beside Qt, the prefix keeps that record (build-tools/qt_provenance.py) and the version of
#   Debian's qt6-base source it was built from (debian-source-version): the program's notices
#   are written from them.
#   A build replaces only a Qt of its own key: other keys belong to other checkouts or branches,
#   which may be linking against them. Two builds of one key take turns (a lock per key).

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$repo_root/scripts/lib/debian-source.sh"
. "$repo_root/scripts/lib/qt-options.sh"
# Outside the checkout, shared by every clone of the user.
bruchtrainer_cache=${XDG_CACHE_HOME:-$HOME/.cache}/bruchtrainer
# Run with python3 -B: it lies in the checkout, which no build writes into.
qt_provenance=$repo_root/build-tools/qt_provenance.py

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
    cat "$qt_provenance" "$(dirname "$qt_provenance")/provenance_record.py" | sha256sum
  } | sha256sum | cut -c1-16)
  local prefix="$bruchtrainer_cache/qt-$target-$key"
  mkdir -p "$bruchtrainer_cache"
  # Held until the subshell of the caller's command substitution ends.
  local lock
  exec {lock}> "$prefix.lock"
  flock "$lock"
  if [ -e "$prefix/.complete" ]; then
    echo "Qt for $target: cached in $prefix" >&2
    echo "$prefix"
    return
  fi

  local work="$bruchtrainer_cache/work-qt-$target-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  echo "Qt for $target: building $version into $prefix (key $key)" >&2
  local started=$SECONDS
  # Called in a command substitution, where errexit does not hold: each step must succeed.
  if ! (fetch_debian_source qt6-base "$version" "$work/src" &&
        mkdir "$work/build" && cd "$work/build" &&
        "$work/src/source/configure" -prefix "$prefix" "$@" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install . &&
        python3 -B "$qt_provenance" "$work/src/source" "$work/build" "$prefix") >&2; then
    echo "Qt for $target: the build failed; see $work" >&2
    return 1
  fi
  rm -rf "$work"
  echo "Qt for $target: built in $(( (SECONDS - started) / 60 )) min" >&2
  # The notices name the Debian source this Qt was built from.
  echo "$version" > "$prefix/debian-source-version"
  touch "$prefix/.complete"
  echo "$prefix"
}
