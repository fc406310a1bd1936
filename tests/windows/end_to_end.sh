#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The Windows build under Wine on a virtual X screen, as a learner and as school IT use it:
# the real program on Windows' own platform shows its window and plays an exercise by the
# keyboard; the installer installs silently for the user over an older installation, with a
# Start-menu entry, and leaves nothing of the older one; its uninstaller removes everything
# again. Every process it starts is stopped by its id.
# Usage: end_to_end.sh PROGRAM.exe SETUP.exe
set -euo pipefail
program=$1 setup=$2
. "$(dirname "$0")/wine_session.sh"
wine_session

# The program: its window, and one exercise answered wrongly (0 over 0 is never right).
wine "$program" &
pids+=($!)
window=$(shown_window "^Übungsprogramm")
# The window's frame sits in the screen's top-left corner: its client area at the left edge,
# just below the caption.
read -r x y < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
if [ "$x" -ne 0 ] || [ "$y" -gt 40 ]; then
  echo "the window is not in the screen's top-left corner: client area at $x,$y" >&2
  exit 1
fi
xdotool windowfocus --sync "$window"
red_pixels() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -fx "r > 0.7 && g < 0.3 && b < 0.3" -format "%[fx:round(mean * w * h)]" info:
}
[ "$(red_pixels)" -eq 0 ] || { echo "red before any verdict" >&2; exit 1; }
xdotool key space        # "Start": the focus goes on to the upper answer field
xdotool type 0
xdotool key Tab
xdotool type 0
xdotool key Tab space    # "Prüfen"
verdict_shown() { [ "$(red_pixels)" -gt 20 ]; }
until_true verdict_shown
echo "the verdict FALSCH shows in red"
kill "${pids[-1]}"
wineserver --wait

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
