#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The per-machine MSI as school IT deploys it, under Wine's msiexec, silently: an older version
# first (older.wxs: another program, its notices under their old name), then this one, which must
# replace it in place and leave nothing of it; the program then starts from Program Files, and
# uninstalling leaves no file, shortcut or registry entry behind.
# Usage: msi_test.sh MSI UPGRADE_CODE WIXL PROGRAM.exe NOTICES VERSION
set -euo pipefail
msi=$1 upgrade_code=$2 wixl=$3 program=$4 notices=$5 version=$6
. "$(dirname "$0")/wine_session.sh"
wine_session

# wixl takes the files it packs by paths relative to where it runs.
older_wxs=$(realpath "$(dirname "$0")/older.wxs")
mkdir "$work/older"
echo "Bruchtrainer 0.9.0" > "$work/older/bruchtrainer.exe"
echo "Lizenz des Bruchtrainers 0.9.0" > "$work/older/Lizenz.txt"
(cd "$work/older" && "$wixl" --arch x64 -D Version=0.9.0 -D UpgradeCode="$upgrade_code" \
  -D Program=bruchtrainer.exe -D Notices=Lizenz.txt --output "$work/older.msi" "$older_wxs")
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
cmp "$work/older/bruchtrainer.exe" "$installed/bruchtrainer.exe"
cmp "$work/older/Lizenz.txt" "$installed/Lizenz.txt"

wine msiexec /i "$msi" /qn
[ "$(apps_entries)" = "Bruchtrainer $version" ] || fail "not upgraded in place: $(apps_entries)"
cmp "$program" "$installed/bruchtrainer.exe"
cmp "$notices" "$installed/Lizenzen.txt"
[ ! -e "$installed/Lizenz.txt" ] || fail "the older version's Lizenz.txt is left"
[ "$(shortcuts | wc -l)" -eq 1 ] || fail "no single Start-menu entry: $(shortcuts)"
echo "upgraded from 0.9.0 to $version in Program Files, nothing of 0.9.0 left, with one Start-menu entry and one entry in Apps & Features"

# The program, started from where the package put it.
wine "$installed/bruchtrainer.exe" &
pids+=($!)
shown_window "^Übungsprogramm" > /dev/null
echo "the program starts from Program Files"
kill "${pids[-1]}"
wineserver --wait

wine msiexec /x "$msi" /qn
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ -z "$(shortcuts)" ] || fail "left behind: $(shortcuts)"
[ -z "$(apps_entries)" ] || fail "still in Apps & Features: $(apps_entries)"
if wine reg query 'HKLM\Software\Bruchtrainer' > /dev/null 2>&1; then fail "left its registry key"; fi
echo "uninstalled without a trace"
