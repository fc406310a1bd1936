#!/usr/bin/env bash
# Starts the built program on a virtual screen and saves a picture of its window.
# Usage: scripts/screenshot.sh [BUILD_DIR] [OUTPUT_PNG]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
output=${2:-docs/screenshot.png}

exec xvfb-run --auto-servernum --server-args="-screen 0 640x480x24 -dpi 96" \
  bash -c '
    set -euo pipefail
    "$1" & program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Übungsprogramm")
    sleep 1 # let the first frames settle
    import -window "$window" "$2"
  ' bash "$build/app/bruchtrainer" "$output"
