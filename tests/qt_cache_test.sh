#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The pruning of the cache of static Qts (scripts/lib/cached-qt.sh): of a target's keys the two
# used last stay; an older one goes with its unfinished build and its lock, unless another build
# holds its lock; another target's keys stay.
# Usage: qt_cache_test.sh CACHED_QT.sh
set -euo pipefail
export XDG_CACHE_HOME=$TMPDIR/cache
. "$1"
cache=$XDG_CACHE_HOME/bruchtrainer
mkdir -p "$cache"
# Another build is using the second oldest key.
exec {held}> "$cache/qt-windows-2222222222222222.lock"
flock -n "$held"
# Keys of the target, from the one used longest ago to the one used last.
keys=(1111111111111111 2222222222222222 3333333333333333 4444444444444444 5555555555555555)
minute=0
for key in "${keys[@]}"; do
  mkdir "$cache/qt-windows-$key"
  touch -d "2026-01-01 10:0$minute" "$cache/qt-windows-$key.lock"
  minute=$((minute + 1))
done
mkdir "$cache/work-qt-windows-1111111111111111"
mkdir "$cache/qt-web-0000000000000000"
touch -d "2025-01-01" "$cache/qt-web-0000000000000000.lock"

qt_prune windows 2> "$TMPDIR/said"

failures=0
expect() { # WHAT PATH present|absent
  if { [ "$3" = present ] && [ ! -e "$cache/$2" ]; } || { [ "$3" = absent ] && [ -e "$cache/$2" ]; }; then
    echo "FAILED: $1: $2 is not $3" >&2
    failures=$((failures + 1))
  fi
}
for gone in qt-windows-1111111111111111 qt-windows-1111111111111111.lock work-qt-windows-1111111111111111 \
            qt-windows-3333333333333333 qt-windows-3333333333333333.lock; do
  expect "an old key" "$gone" absent
done
expect "a key another build holds" qt-windows-2222222222222222 present
expect "a key another build holds" qt-windows-2222222222222222.lock present
for kept in qt-windows-4444444444444444 qt-windows-5555555555555555; do
  expect "a key used last" "$kept" present
  expect "a key used last" "$kept.lock" present
done
expect "another target's key" qt-web-0000000000000000 present
if [ "$failures" -ne 0 ]; then cat "$TMPDIR/said" >&2; exit 1; fi
echo "the two keys used last stay; older ones go, but one whose lock is held"
