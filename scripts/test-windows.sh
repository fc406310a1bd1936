#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs the tests of the Windows build (scripts/build-windows.sh) under Wine: the practice tables
# and the spoken texts, each test program in one Wine process, then the program as a learner and
# a screen reader play it, its look at four resolutions, its per-user installer and the
# per-machine MSI, each on a virtual X screen and in a Wine prefix of its own. None of them may
# write into the home folder it was handed. They run side by side, as many as there are cores:
# most of their time is Wine starting up.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/home-of-its-own.sh
# Caches too, such as the shader cache of the OpenGL that Wine draws with.
in_a_home_of_its_own XDG_CACHE_HOME="$PWD/build-windows/cache" \
  ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)"
