# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# What the Windows tests under Wine share, sourced by each: a work folder among the test's
# temporary files, a virtual X screen, and a fresh Wine prefix in the work folder, set up as
# scripts/lib/wine.sh says. Every process started here is stopped by its id when the test ends;
# the test's launcher (tests/isolated.py) removes its temporary files, the work folder with them.
# Usage (after sourcing): wine_session; then $work, until_true COMMAND..., shown_window TITLE and
# pids+=
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
deadline=60 # seconds for anything to come up or go away

pids=()
wine_session_end() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  wineserver --kill 2>/dev/null || true
}

# Waits until the command succeeds, at most $deadline seconds.
until_true() {
  local end=$((SECONDS + deadline))
  until "$@"; do
    if ((SECONDS >= end)); then echo "gave up waiting for: $*" >&2; return 1; fi
    sleep 0.2
  done
}

# The id of the visible window whose title matches the pattern, once there is one. Searching anew
# rather than with xdotool's --sync: one search dies of an X error when a window goes away while it
# looks at it, and Wine opens and closes short-lived windows while a program starts.
shown_window() {
  local found
  until_true window_found "$1" && printf '%s\n' "$found"
}
window_found() { found=$(xdotool search --onlyvisible --name "$1" 2> /dev/null) && [ -n "$found" ]; }

wine_session() {
  work=$(mktemp -d)
  trap wine_session_end EXIT
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3> "$work/display" 2> /dev/null &
  pids+=($!)
  until_true test -s "$work/display"
  export DISPLAY=:$(cat "$work/display")
  wine_prefix "$work/wine"
  export WINEDEBUG=-all
  wineboot --init
  wineserver --wait
}
