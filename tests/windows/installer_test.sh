#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The per-user installer under Wine on a virtual X screen, as a home user's or a school's IT
# installs it: silently, for the user, over an older installation, with a Start-menu entry, and
# leaving nothing of the older one; the program starts from where it was put; its uninstaller
# removes everything again. Every process it starts is stopped by its id.
# Usage: installer_test.sh PROGRAM.exe SETUP.exe
set -euo pipefail
program=$1 setup=$2
. "$(dirname "$0")/wine_session.sh"
wine_session

# The installer, silently, for this user only, over an older version, which had installed its
# notices as Lizenz.txt.
installed=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Local)/Programs/Bruchtrainer
mkdir -p "$installed"
echo "Bruchtrainer 0.9.0" > "$installed/bruchtrainer.exe"
echo "Lizenz des Bruchtrainers 0.9.0" > "$installed/Lizenz.txt"
wine "$setup" /S
start_menu=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs)
for file in "$installed/bruchtrainer.exe" "$installed/Lizenzen.txt" "$installed/Deinstallieren.exe" \
            "$start_menu/Bruchtrainer.lnk"; do
  [ -f "$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
cmp "$program" "$installed/bruchtrainer.exe"
[ ! -e "$installed/Lizenz.txt" ] || { echo "the older version's Lizenz.txt is left" >&2; exit 1; }
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bruchtrainer' /v QuietUninstallString
echo "installed over the older version in $installed with a Start-menu entry"

wine "$installed/bruchtrainer.exe" &
pids+=($!)
shown_window "^Übungsprogramm" > /dev/null
echo "the program starts from where it was installed"
kill "${pids[-1]}"
wineserver --wait

# The uninstaller runs from a copy of itself and returns at once: wait for its work.
wine "$installed/Deinstallieren.exe" /S
gone() { [ ! -e "$installed" ] && [ ! -e "$start_menu/Bruchtrainer.lnk" ]; }
until_true gone
wineserver --wait
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bruchtrainer' > /dev/null 2>&1; then
  echo "the uninstaller left its registry entry" >&2
  exit 1
fi
echo "uninstalled without a trace"
