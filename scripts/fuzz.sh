#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Builds the entry fuzzer with clang and runs it for the given number of seconds (default 60)
# from the seed corpus in fuzz/corpus. Fails on the first crash, sanitizer report or broken rule;
# the input that caused it is saved in build-fuzz/ as crash-*.
# Usage: scripts/fuzz.sh [SECONDS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers"
cmake --build build-fuzz --parallel "$(nproc)" --target entry_fuzzer

# New inputs go to a corpus of the build's own, so fuzz/corpus keeps only the seeds.
mkdir -p build-fuzz/corpus
build-fuzz/fuzz/entry_fuzzer -seed=1 -max_len=4096 -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ "$@" build-fuzz/corpus fuzz/corpus
