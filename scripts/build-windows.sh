#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Cross-builds Bruchtrainer for 64-bit Windows on Debian 12: a static Qt from Debian's qt6-base
# source (cached outside the tree, see scripts/lib/cached-qt.sh), then the program, its notices,
# its tests and the installers into build-windows/: the program build-windows/bruchtrainer.exe
# with build-windows/Lizenzen.txt, the per-user installer
# build-windows/Bruchtrainer-<version>-setup.exe and the per-machine
# build-windows/Bruchtrainer-<version>.msi. scripts/test-windows.sh runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
. scripts/lib/cached-qt.sh
. scripts/lib/googletest.sh

toolchain=$PWD/cmake/toolchains/mingw-w64-x86_64.cmake
# Beyond the shared trimming: the C++ runtime linked in, no OpenGL or Vulkan, and not the Direct2D
# platform plugin (a second build of the Windows one that the program never loads). Debian's
# source lacks the tablet library, the Windows platform plugin needs Direct2D itself for its font
# database, and the Windows style includes the input dialog, so those stay as they are.
qt=$(cached_qt windows "$(x86_64-w64-mingw32-g++-posix --version | head -n 1)" -- \
  -xplatform win32-g++ -static-runtime -no-opengl -no-feature-vulkan -no-feature-tabletevent \
  -no-feature-direct2d1_1 "${qt_cross_options[@]}" -- \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_cross_cmake_options[@]}")

gtest=$(cross_googletest "$toolchain" build-windows/googletest)

# Configured afresh each time: a new Qt lies in a new cache folder. The build itself is incremental.
QT_WINDOWS_PREFIX=$qt GTEST_WINDOWS_PREFIX=$PWD/$gtest cmake --preset windows --fresh
cmake --build build-windows --parallel "$(nproc)"
