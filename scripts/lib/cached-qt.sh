# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds Debian's qt6-base source for another platform into a cache outside the source tree and
# reuses it while nothing that determines it has changed.
# Usage (after sourcing): cached_qt TARGET_NAME COMPILER_VERSION -- CONFIGURE_OPTIONS...
#   where the options shared by every cross-build are "${qt_cross_options[@]}" and, after
#   configure's own "--", "${qt_cross_cmake_options[@]}" (scripts/lib/qt-options.sh).
#   prints the Qt prefix. The cache's key covers the Qt package version, the compiler's version,
#   the configure options, the contents of every file they name (a toolchain file) and the
#   writer of the record of Qt's objects with the record's layout (qt_provenance.py,
#   provenance_record.py), so a change to any of them builds anew; the record's readers are no
#   part of it.
#   Beside Qt, the prefix keeps that record (build-tools/qt_provenance.py) and the version of
#   Debian's qt6-base source it was built from (debian-source-version): the program's notices
#   are written from them.
#   A build replaces only a Qt of its own key: other keys belong to other checkouts or branches,
#   which may be linking against them. Two builds of one key take turns (a lock per key). After a
#   build, only the most recently used keys of the target are kept (qt_keys_kept); an older one
#   goes with its lock, unless a build holds that lock.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$repo_root/scripts/lib/debian-source.sh"
. "$repo_root/scripts/lib/qt-options.sh"
# Outside the checkout, shared by every clone of the user.
bruchtrainer_cache=${XDG_CACHE_HOME:-$HOME/.cache}/bruchtrainer
# Run with python3 -B: it lies in the checkout, which no build writes into.
qt_provenance=$repo_root/build-tools/qt_provenance.py
qt_keys_kept=2

# Takes the lock of PREFIX into the variable named LOCK_VARIABLE, blocking or with FLOCK_OPTIONS
# (-n: fails at once if held). A lock file removed by qt_prune while its lock was awaited is
# left for the one at its path.
qt_lock() {
  local prefix=$1 lock_variable=$2
  shift 2
  local fd
  while :; do
    exec {fd}> "$prefix.lock"
    if ! flock "$@" "$fd"; then
      exec {fd}>&-
      return 1
    fi
    if [ "$(stat -L -c %d:%i "/proc/self/fd/$fd")" = "$(stat -c %d:%i "$prefix.lock" 2>/dev/null)" ]; then
      printf -v "$lock_variable" %s "$fd"
      return
    fi
    exec {fd}>&-
  done
}

# Removes every Qt of TARGET but the qt_keys_kept most recently used (by the times of their locks),
# each with its unfinished build and its lock, skipping one whose lock another build holds.
qt_prune() {
  local target=$1 lock old
  local -a locks
  mapfile -t locks < <(ls -t "$bruchtrainer_cache"/qt-"$target"-????????????????.lock 2>/dev/null)
  for old in "${locks[@]:qt_keys_kept}"; do
    old=${old%.lock}
    qt_lock "$old" lock -n || continue
    echo "Qt for $target: removing the unused $old" >&2
    rm -rf "$old" "$bruchtrainer_cache/work-${old##*/}"
    rm -f "$old.lock"
    exec {lock}>&-
  done
}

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
  qt_lock "$prefix" lock
  # The time of the lock tells which keys were used last.
  touch "$prefix.lock"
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
  qt_prune "$target"
  echo "$prefix"
}
