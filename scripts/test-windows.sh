#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs the tests of the Windows build (scripts/build-windows.sh) under Wine: each test program in
# one Wine process (the practice tables, the window tests on Qt's offscreen platform, the soak),
# then the end-to-end tests of the program on Windows' own platform, of its per-user installer and
# of the per-machine MSI, each in a Wine prefix of its own. None of them may write into the home
# folder it was handed. They run side by side, as many as there are cores: most of their time is
# Wine starting up (about 2 minutes in all on 2 cores, 4 one after the other).
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a console Qt writes its messages, the test results among them, to the debugger's
# output: Wine's debugstr channel shows them.
export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all,+debugstr
. scripts/lib/wine.sh
. scripts/lib/home-of-its-own.sh
status=0
# Caches too, such as the shader cache of the OpenGL that Wine draws Direct3D with.
in_a_home_of_its_own XDG_CACHE_HOME="$PWD/build-windows/cache" \
  bash -c 'wineboot --init && ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)"' || status=$?
# Wine's server outlives the last program by a few seconds; end it, if it is still there.
wineserver --kill 2>/dev/null || true
exit "$status"
