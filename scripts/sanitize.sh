#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests in
# that build. Any report, a leak included, fails the run; nothing is suppressed.
# Usage: scripts/sanitize.sh [build]   build: only build, for the tests to run later
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build build-sanitize --parallel "$(nproc)"
if [ "${1:-}" = build ]; then exit 0; fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The tests of the real program on X11, Wayland and with a screen reader run in the plain build
# only: on X11 the strict string checks stop the program inside libxkbcommon, whose strndup may
# read past a buffer that is not NUL-terminated, in the system's code rather than ours.
. scripts/lib/home-of-its-own.sh
in_a_home_of_its_own ctest --test-dir build-sanitize --output-on-failure --label-exclude "desktop|screen-reader"
