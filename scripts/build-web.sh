#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds Bruchtrainer for web browsers on Debian 12: a static Qt for WebAssembly from Debian's
# qt6-base source with Debian's Emscripten (cached outside the tree, see scripts/lib/cached-qt.sh),
# then the program and its tests into build-web/. build-web/page/ is the page: bruchtrainer.html
# with its .js, .wasm, loader, mirror of the controls, manifest, service worker, notices and the
# compressed copies of each, to be copied to any static web server. scripts/test-web.sh runs the
# tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
. scripts/lib/cached-qt.sh
. scripts/lib/googletest.sh
. scripts/lib/emscripten.sh

# Beyond the shared trimming: no threads (a page would need cross-origin isolation for them).
# OpenGL stays: the browser platform draws through WebGL.
qt=$(with_emsdk cached_qt web "$(emcc --version | head -n 1)" -- \
  -xplatform wasm-emscripten -no-feature-thread "${qt_cross_options[@]}" -- \
  -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" "${qt_cross_cmake_options[@]}")
# Without threads, as the program.
gtest=$(cross_googletest "$emscripten_toolchain" build-web/googletest -Dgtest_disable_pthreads=ON)

# Configured afresh each time: a new Qt lies in a new cache folder. The build itself is incremental.
QT_WEB_PREFIX=$qt GTEST_WEB_PREFIX=$PWD/$gtest cmake --preset web --fresh
cmake --build build-web --parallel "$(nproc)"
