#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs the tests of the browser build (scripts/build-web.sh): the practice tables and the spoken
# texts under Node.js, the page's form as written from the form description, the notices, and the
# page end to end, served from 127.0.0.1 and played in Chromium (with the mouse and keyboard, by
# touch as four tablet platforms, on a phone's screen, through its accessibility tree and with
# Orca), in Firefox ESR and in WebKitGTK, and in all three served by nginx and Apache, offline and
# through new builds. Arguments go to ctest (e.g. --tests-regex page_ to run the page's tests alone).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/home-of-its-own.sh
in_a_home_of_its_own ctest --test-dir build-web --output-on-failure "$@"
