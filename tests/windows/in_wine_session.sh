#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs a Windows test program under Wine on a virtual X screen, in a Wine prefix of its own, and
# hands it the program to test by its Windows path.
# Usage: in_wine_session.sh TESTS.exe PROGRAM.exe [ARGUMENT...]
set -euo pipefail
tests=$1 program=$2
shift 2
. "$(dirname "$0")/wine_session.sh"
wine_session
wine "$tests" "$(winepath -w "$program")" "$@"
