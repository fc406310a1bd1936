#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs a scripted window session (start, right and wrong answers, a refused entry, the solution,
# a new round, "Beenden") under valgrind's memcheck on Qt's offscreen platform. Fails on any
# invalid read or write, use of uninitialised memory or definite leak.
# Usage: scripts/memcheck.sh [BUILD_DIR]   (a build without sanitizers; default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

. scripts/lib/home-of-its-own.sh
QT_QPA_PLATFORM=offscreen in_a_home_of_its_own valgrind --error-exitcode=1 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --track-origins=yes --num-callers=30 \
  "$build/tests/window/startup_tests" --gtest_filter=StartUpTest.AScriptedSession
