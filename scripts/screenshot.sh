#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Starts the built program on a virtual screen, works one exercise (draws it, answers it wrongly,
# asks for the solution) and saves a picture of the window.
# Usage: scripts/screenshot.sh [BUILD_DIR] [OUTPUT_PNG] [SCALE]
#   SCALE 2 renders the window as on a high-resolution screen, at twice the pixels.
#   A Windows build (build-windows, from scripts/build-windows.sh) runs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
output=${2:-docs/screenshot.png}
scale=${3:-1}

program=("$build/app/bruchtrainer")
if [ -e "$build/app/bruchtrainer.exe" ]; then
  . scripts/lib/wine.sh
  export WINEDEBUG=-all
  wine_prefix "$PWD/$build/wine"
  program=(wine "$build/app/bruchtrainer.exe")
fi

QT_SCALE_FACTOR=$scale exec xvfb-run --auto-servernum \
  --server-args="-screen 0 $((640 * scale))x$((480 * scale))x24 -dpi 96" \
  bash -c '
    set -euo pipefail
    output=$1 scale=$2
    shift 2
    "$@" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Übungsprogramm")
    click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; sleep 0.3; }
    click 380 76                                  # Start
    click 260 90; xdotool type --delay 50 "1"     # upper answer field
    click 260 122; xdotool type --delay 50 "1"    # lower answer field
    click 380 108                                 # Prüfen
    click 380 140                                 # Zeige Lösung
    import -window "$window" "$output"
  ' bash "$output" "$scale" "${program[@]}"
