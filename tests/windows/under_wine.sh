#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine on a virtual X screen, in a Wine prefix of its
# own: the emulator ctest runs the build's test programs with (CMakePresets.json).
# Usage: under_wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/wine_session.sh"
wine_session
wine "$@"
