#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The page's load benchmark: a first visit to Bruchtrainer's page and to its floor, the same form
# written from the same form description with the same faces as a page with no program,
# alternately, at 10 Mbit/s and 40 ms latency, served by Debian's nginx with the project's settings
# (bench/web/load.js). Prints a
# Markdown table: bytes over the network and time until "Start" can be pressed, medians with their
# ranges, and the ratios; the bytes that follow until the page is kept for offline use; then the
# bytes of each file of the page's last visit, before and after "Start".
# Needs the browser build (scripts/build-web.sh) and its test tools (scripts/test-web.sh).
# Usage: bench/web.sh [RUNS]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
NODE_PATH=/usr/share/nodejs cmake --build build-web --target page bench_page > /dev/null
NODE_PATH=$PWD/build-web/tests/web/node_modules NGINX_PROGRAM=/usr/sbin/nginx node bench/web/load.js "$runs" \
  Bruchtrainer=build-web/page/bruchtrainer.html "Form alone (floor)"=build-web/bench-page/floor.html |
  python3 -c '
import json, statistics, sys
visits = [json.loads(line) for line in sys.stdin]
names = list(dict.fromkeys(visit["name"] for visit in visits))
def median(name, key):
    values = [visit[key] for visit in visits if visit["name"] == name]
    return statistics.median(values), min(values), max(values)
print("| Measure | " + " | ".join(names) + " | Ratio |")
print("| --- |" + " --- |" * (len(names) + 1))
for key, label, unit in (("kilobytes", "Bytes of a first visit", "KB"), ("seconds", "Time until \"Start\" can be pressed", "s")):
    cells = [median(name, key) for name in names]
    shown = ["%.2f %s (%.2f–%.2f)" % (m, unit, low, high) for m, low, high in cells]
    print("| %s (median, min–max) | %s | %.3f |" % (label, " | ".join(shown), cells[0][0] / cells[1][0]))
kept = median(names[0], "keptKilobytes")
print()
print("Then, until %s is kept for offline use: %.2f KB (%.2f–%.2f)." % ((names[0],) + kept))
last = [visit for visit in visits if visit["name"] == names[0]][-1]
print()
print("| File of the page (last visit) | Bytes | Encoding | |")
print("| --- | --- | --- | --- |")
for phase, key in (("until \"Start\"", "files"), ("until kept", "keptFiles")):
    for file in last[key]:
        print("| %s | %d | %s | %s |" % (file["file"], file["bytes"], file["encoding"], phase))
'
