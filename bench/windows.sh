#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Start-up benchmark under Wine: Bruchtrainer against a bare Win32 window with the same controls
# (bench/windows/bare_window.cpp), on a virtual X screen, in a Wine prefix of its own whose server
# keeps running between the starts, as on a desktop where Wine already runs. Builds the Windows
# build (scripts/build-windows.sh) and the X11 timer (bench/first_frame.cpp, in build-bench/),
# runs both programs alternately (one warm-up each, then RUNS each) and prints a Markdown report:
# the first frame that shows the settled window, peak memory, and each program's size.
# Usage: bench/windows.sh [RUNS]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/build-windows.sh > /dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build build-bench --target first_frame > /dev/null
program=build-windows/app/bruchtrainer.exe
bare=build-windows/bench/windows/bare_window.exe

work=$(mktemp -d)
. scripts/lib/wine.sh
export WINEDEBUG=-all
wine_prefix "$work/wine"
trap 'wineserver --kill 2> /dev/null || true; rm -rf "$work"' EXIT
xvfb-run --auto-servernum --server-args="-screen 0 640x480x24 -dpi 96 -nolisten tcp" \
  bash -c '
    set -euo pipefail
    runs=$1 work=$2 program=$3 bare=$4
    mkdir "$WINEPREFIX"
    wineserver --persistent
    wineboot --init
    # The window and its frame, at the screen'"'"'s top-left corner.
    measure() { build-bench/bench/first_frame 444 320 wine "$1" 2> /dev/null; }
    measure "$program" > /dev/null
    measure "$bare" > /dev/null
    for ((i = 0; i < runs; i++)); do
      measure "$program" >> "$work/bruchtrainer.txt"
      measure "$bare" >> "$work/bare.txt"
    done
    wineserver --kill
  ' bash "$runs" "$work" "$program" "$bare"

. bench/report.sh
machine ", $(wine --version)"
echo "Command: bench/windows.sh $runs ($runs runs of each, alternating, after one warm-up each)."
echo
echo "| Measure | Bruchtrainer | Bare Win32 window | Ratio |"
echo "| --- | --- | --- | --- |"
row "First frame" ms first_frame_ms
row "Peak memory (VmHWM)" KiB peak_kib
awk -v a="$(stat -c %s "$program")" -v b="$(stat -c %s "$bare")" \
  'BEGIN { printf "| Size of the program | %.0f KB | %.0f KB | %.1f |\n", a / 1024, b / 1024, a / b }'
