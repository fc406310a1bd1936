#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Start-up benchmark: Bruchtrainer against a bare Qt Widgets window with the same controls, on a
# virtual X screen. Builds both in build-bench/, runs them alternately (one warm-up each, then
# RUNS each) and prints a Markdown report: first frame, peak memory, shared libraries, and the
# instructions from start to the first paint counted by callgrind.
# Usage: bench/run.sh [RUNS]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=build-bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" --parallel "$(nproc)" --target bruchtrainer bare_window first_frame \
  bruchtrainer_to_first_paint bare_window_to_first_paint > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

xvfb-run --auto-servernum --server-args="-screen 0 640x480x24 -dpi 96 -br -nolisten tcp" \
  bash -c '
    set -euo pipefail
    build=$1 runs=$2 work=$3
    measure() { "$build/bench/first_frame" 428 282 "$1" 2>/dev/null; }
    measure "$build/app/bruchtrainer" > /dev/null
    measure "$build/bench/bare_window" > /dev/null
    for ((i = 0; i < runs; i++)); do
      measure "$build/app/bruchtrainer" >> "$work/bruchtrainer.txt"
      measure "$build/bench/bare_window" >> "$work/bare.txt"
    done
    for program in bruchtrainer_to_first_paint bare_window_to_first_paint; do
      valgrind --tool=callgrind --callgrind-out-file="$work/$program.callgrind" \
        "$build/bench/$program" > /dev/null 2>&1
    done
  ' bash "$build" "$runs" "$work"

instructions() { sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$work/$1.callgrind"; }
. bench/report.sh
machine ", Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
echo "Command: bench/run.sh $runs ($runs runs of each, alternating, after one warm-up each)."
echo
echo "| Measure | Bruchtrainer | Bare Qt window | Ratio |"
echo "| --- | --- | --- | --- |"
row "First frame" ms first_frame_ms
row "Peak memory (VmHWM)" KiB peak_kib
row "Shared libraries mapped" "" libraries
awk -v a="$(instructions bruchtrainer_to_first_paint)" -v b="$(instructions bare_window_to_first_paint)" \
  'BEGIN { printf "| Instructions to the first paint (callgrind) | %d | %d | %.3f |\n", a, b, a / b }'
