#!/usr/bin/env bash
# Starts the built program on a virtual screen, works one exercise (draws it, answers it wrongly,
# asks for the solution) and saves a picture of the window.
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
    click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
    click 380 76                                  # Start
    click 260 90; xdotool type --delay 50 "1"     # upper answer field
    click 260 122; xdotool type --delay 50 "1"    # lower answer field
    click 380 108                                 # Prüfen
    click 380 140                                 # Zeige Lösung
    import -window "$window" "$2"
  ' bash "$build/app/bruchtrainer" "$output"
