# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Tests write only into their scratch folders. This runs a test command and then fails if the
# home folder gained or lost anything while it ran; the cached Qts of the cross-builds, which the
# build scripts write there before any test, are left out.
# Usage (after sourcing): keeping_home COMMAND...   (its exit status, or 1 when home changed)
keeping_home() {
  local listing=(find "$HOME" -path "$HOME/.cache/bruchtrainer" -prune -o -print)
  local before status=0
  before=$("${listing[@]}" | sort)
  "$@" || status=$?
  local changes
  changes=$(comm -3 <(echo "$before") <("${listing[@]}" | sort))
  if [ -n "$changes" ]; then
    echo "the tests changed the home folder $HOME (new in the right column):" >&2
    echo "$changes" >&2
    return 1
  fi
  return "$status"
}
