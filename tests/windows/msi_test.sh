#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The per-machine MSI as school IT deploys it, under Wine's msiexec, silently: an older version
# first, then this one, which must replace it in place; the program then starts from Program
# Files, and uninstalling leaves no file, shortcut or registry entry behind.
# Usage: msi_test.sh SCRATCH_DIR MSI WIXL WXS PROGRAM.exe NOTICES ICON
#   WIXL, WXS and the rest build the older version to upgrade from.
set -euo pipefail
msi=$2 wixl=$3 wxs=$4 program=$5 notices=$6 icon=$7
. "$(dirname "$0")/wine_session.sh"
wine_session "$1"

# wixl takes the files it packs by paths relative to where it runs.
mkdir "$work/older"
cp "$program" "$notices" "$icon" "$work/older"
(cd "$work/older" && "$wixl" --arch x64 -D Version=0.9.0 -D Program="$(basename "$program")" \
  -D Notices="$(basename "$notices")" -D Icon="$(basename "$icon")" --output "$work/older.msi" "$wxs")
installed="$WINEPREFIX/drive_c/Program Files/Bruchtrainer"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# "DisplayName version" of each product in "Apps & Features" that is called Bruchtrainer.
apps_entries() {
  wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { name = ""; version = "" }
         $1 == "DisplayName" { name = $3 }
         $1 == "DisplayVersion" { version = $3 }
         name == "Bruchtrainer" && version != "" { print name, version; name = "" }'
}
# Wine gives even a per-machine package the installing user's Start menu; Windows the machine's.
shortcuts() { find "$WINEPREFIX/drive_c" -name Bruchtrainer.lnk; }
fail() { echo "$*" >&2; exit 1; }

wine msiexec /i "$work/older.msi" /qn
[ "$(apps_entries)" = "Bruchtrainer 0.9.0" ] || fail "the older version is not installed: $(apps_entries)"

wine msiexec /i "$msi" /qn
[ "$(apps_entries)" = "Bruchtrainer 1.0.0" ] || fail "not upgraded in place: $(apps_entries)"
cmp "$program" "$installed/bruchtrainer.exe"
cmp "$notices" "$installed/Lizenzen.txt"
[ "$(shortcuts | wc -l)" -eq 1 ] || fail "no single Start-menu entry: $(shortcuts)"
echo "upgraded to 1.0.0 in Program Files, with one Start-menu entry and one entry in Apps & Features"

# The program, started from where the package put it.
wine "$installed/bruchtrainer.exe" &
pids+=($!)
timeout "$deadline" xdotool search --sync --onlyvisible --name "^Übungsprogramm" > /dev/null
echo "the program starts from Program Files"
kill "${pids[-1]}"
wineserver --wait

wine msiexec /x "$msi" /qn
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ -z "$(shortcuts)" ] || fail "left behind: $(shortcuts)"
[ -z "$(apps_entries)" ] || fail "still in Apps & Features: $(apps_entries)"
if wine reg query 'HKLM\Software\Bruchtrainer' > /dev/null 2>&1; then fail "left its registry key"; fi
echo "uninstalled without a trace"
