#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The home check of the test scripts (scripts/lib/home-of-its-own.sh) for a checkout in the user's
# home folder: a cache folder the caller chose in the checkout's build folder is the command's,
# and the check passes; the user's own cache folder is not handed on, so a command that writes
# into the home folder fails the check; and the command's status passes through.
# Usage: home_of_its_own_test.sh HOME_OF_ITS_OWN.sh
set -euo pipefail
. "$1"
export HOME=$TMPDIR/user
checkout=$HOME/src/bruchtrainer
mkdir -p "$checkout/build" "$HOME/.cache"
export XDG_CACHE_HOME=$HOME/.cache
writes_cache='mkdir -p "${XDG_CACHE_HOME:-$HOME/.cache}/wine" && touch "${XDG_CACHE_HOME:-$HOME/.cache}/wine/fonts"'
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

status=0
in_a_home_of_its_own XDG_CACHE_HOME="$checkout/build/cache" bash -c "$writes_cache" 2> "$TMPDIR/stderr" || status=$?
if [ "$status" -ne 0 ]; then fail "the chosen cache folder in the checkout: status $status: $(cat "$TMPDIR/stderr")"; fi
if [ ! -e "$checkout/build/cache/wine/fonts" ]; then fail "the chosen cache folder was not the command's"; fi

status=0
in_a_home_of_its_own bash -c "$writes_cache" 2> "$TMPDIR/stderr" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "wrote into the home folder" "$TMPDIR/stderr"; then
  fail "a write into the home folder passed the check (status $status)"
fi
if [ -e "$HOME/.cache/wine" ]; then fail "the user's own cache folder was handed on"; fi

status=0
in_a_home_of_its_own XDG_CACHE_HOME="$checkout/build/cache" bash -c 'exit 3' || status=$?
if [ "$status" -ne 3 ]; then fail "the command's status 3 came back as $status"; fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "a checkout in the home folder keeps its chosen cache folder; writes into the home folder fail"
