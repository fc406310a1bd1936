#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The drawn window against its design, pixel for pixel, with Windows set to DPI dots per inch
# (96 is 100 %, 120 is 125 %, 144 is 150 %, 192 is 200 %): the window as it first shows, at the
# screen's top-left corner, equal to the picture of the design at that resolution. A window that
# differs is kept in KEPT_FOLDER as window-DPI.png, beside a picture of where it differs.
# Usage: look_test.sh DPI PROGRAM.exe PICTURE.png KEPT_FOLDER
set -euo pipefail
dpi=$1 program=$2 picture=$3 kept=$4
. "$(dirname "$0")/wine_session.sh"
wine_session
# Wine 10 offers a program Tahoma of its own, Wine 8 does not: the program then draws with Wine's
# rather than with its own cut-down copy (platform/win32/design_fonts.cpp), at Tahoma's hinted
# widths and, below 17 pixels, unsmoothed, as Tahoma asks. Its pictures lie in wine-10/ beside.
if [ "$(wine --version | sed 's/^wine-\([0-9]*\).*/\1/')" -ge 10 ]; then
  picture=$(dirname "$picture")/wine-10/$(basename "$picture")
fi

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
wineserver --wait
wine "$program" &
pids+=($!)
window=$(shown_window "^Übungsprogramm")

# Wine leaves a window's frame to the window manager, which this screen has none of: the window
# on the screen is its client area, just below where the caption would be.
read -r x y < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
if [ "$x" -gt $((8 * dpi / 96)) ] || [ "$y" -gt $((40 * dpi / 96)) ]; then
  echo "the window is not in the screen's top-left corner: client area at $x,$y" >&2
  exit 1
fi

# The number of pixels in which the window differs from the picture; an error where their sizes
# differ.
differing() { compare -metric AE "$work/window.png" "$picture" null: 2>&1 || true; }
like_the_design() {
  import -window "$window" "$work/window.png" 2> /dev/null && [ "$(differing)" = 0 ]
}
if ! until_true like_the_design; then
  cp "$work/window.png" "$kept/window-$dpi.png"
  compare "$work/window.png" "$picture" "$kept/window-$dpi-difference.png" 2> /dev/null || true
  echo "the window at $dpi dpi differs from $picture: $(differing); it is kept in $kept/window-$dpi.png" >&2
  exit 1
fi
echo "the window at $dpi dpi is as designed, at $x,$y"
