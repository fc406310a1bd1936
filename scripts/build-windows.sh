#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Cross-builds Bruchtrainer for 64-bit Windows on Debian 12, on Windows' own controls: the program,
# its notices, its tests and the installers into build-windows/: the program
# build-windows/app/bruchtrainer.exe with build-windows/Lizenzen.txt, the per-user installer
# build-windows/Bruchtrainer-<version>-setup.exe and the per-machine
# build-windows/Bruchtrainer-<version>.msi. scripts/test-windows.sh runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
. scripts/lib/googletest.sh
. scripts/lib/source-date-epoch.sh

gtest=$(cross_googletest "$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" build-windows/googletest)

# Configured afresh each time, so that a build folder configured otherwise before is not reused.
# The build itself is incremental.
GTEST_WINDOWS_PREFIX=$PWD/$gtest cmake --preset windows --fresh
cmake --build build-windows --parallel "$(nproc)"
