# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# What the Windows tests under Wine share, sourced by each: a scratch folder of the test's own,
# a virtual X screen, and a fresh Wine prefix inside the scratch folder whose menu builder is off,
# so that Wine writes no menu entries, icons or caches into the home folder. Every process started here
# is stopped by its id, and the scratch folder is removed, when the test ends.
# Usage (after sourcing): wine_session SCRATCH_DIR; then $work, until_true COMMAND..., and pids+=
set -euo pipefail
deadline=60 # seconds for anything to come up or go away

pids=()
wine_session_end() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  wineserver --kill 2>/dev/null || true
  rm -rf "$work"
}

# Waits until the command succeeds, at most $deadline seconds.
until_true() {
  local end=$((SECONDS + deadline))
  until "$@"; do
    if ((SECONDS >= end)); then echo "gave up waiting for: $*" >&2; return 1; fi
    sleep 0.2
  done
}

wine_session() {
  work=$1
  rm -rf "$work"
  mkdir -p "$work"
  trap wine_session_end EXIT
  Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3> "$work/display" 2> /dev/null &
  pids+=($!)
  until_true test -s "$work/display"
  export DISPLAY=:$(cat "$work/display")
  # No Mono or Gecko (nothing here needs .NET or a browser engine), and no menu builder. Caches,
  # such as the shader cache of the OpenGL that Wine draws Direct3D with, stay in here as well.
  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export XDG_CACHE_HOME=$work/cache
  wineboot --init
  wineserver --wait
}
