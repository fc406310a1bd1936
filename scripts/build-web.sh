#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds Bruchtrainer for web browsers on Debian 12 or 13 with Debian's Emscripten: the program, its
# page and its tests into build-web/. build-web/page/ is the page: bruchtrainer.html (its form
# written from the window's form description) with the program's .js and .wasm, the faces,
# manifest, icons, service worker, notices and the compressed copies of each, to be copied to any
# static web server. scripts/test-web.sh runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
. scripts/lib/googletest.sh
. scripts/lib/emscripten.sh
. scripts/lib/source-date-epoch.sh

# GoogleTest for the practice tests, which run in Node.js; without threads, as the program.
gtest=$(cross_googletest "$emscripten_toolchain" build-web/googletest -Dgtest_disable_pthreads=ON)

# Configured afresh each time, so that a build folder configured otherwise before is not reused.
# The build itself is incremental.
GTEST_WEB_PREFIX=$PWD/$gtest cmake --preset web --fresh
cmake --build build-web --parallel "$(nproc)"
