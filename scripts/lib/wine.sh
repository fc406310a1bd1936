# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# How Wine runs the Windows build here, sourced by every script that starts it: no Mono or Gecko
# (nothing here needs .NET or a browser engine, and Wine would offer to fetch them), and no menu
# builder, which would write menu entries and icons into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Sets WINEPREFIX to a new prefix whose Wine starts without TMPDIR: Debian's Wine 10 aborts at
# start ("free(): invalid pointer") whenever TMPDIR is set and /run/user/UID is missing, as for
# root in a fresh Debian root. Where /run/user/UID is missing, Debian's Wine keeps its server's
# folder where the prefix's file "wineserver" says, relative to TMPDIR or else to /tmp, and makes
# it there. A prefix made while TMPDIR is set has its server's folder named in that temporary
# folder, as Wine 8 would choose it with TMPDIR, rather than one Wine makes in /tmp.
# Usage: wine_prefix FOLDER
wine_prefix() {
  export WINEPREFIX=$1
  if [ -n "${TMPDIR-}" ]; then
    mkdir -p "$WINEPREFIX"
    local server
    server=$(realpath -m --relative-to=/tmp "$TMPDIR/wine")
    # Wine takes the file only when its owner alone may read it, and nobody write it.
    (umask 277 && printf %s "$server" > "$WINEPREFIX/wineserver")
  fi
  unset TMPDIR
}
