#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs a Qt Test program under Wine on Windows' own platform, on a virtual X screen, with Windows
# set to the given number of dots per inch (96 is 100 %, 120 is 125 %, 144 is 150 %, 192 is 200 %),
# and prints its results. The program finds that number in WINDOWS_DPI, to check the scale it sees.
# Usage: at_dpi.sh DPI PROGRAM.exe [TEST_FUNCTION...]
set -euo pipefail
dpi=$1 program=$2
shift 2
. "$(dirname "$0")/wine_session.sh"
wine_session

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
wineserver --wait
status=0
WINDOWS_DPI=$dpi wine "$program" -o "$(winepath -w "$work/results.txt"),txt" "$@" || status=$?
cat "$work/results.txt"
exit "$status"
