#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)" --target bruchtrainer
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Bruchtrainer needs a graphical display, and this session has none: start it from a desktop, or run it on a virtual screen with: xvfb-run build/app/bruchtrainer" >&2
  exit 1
fi
exec build/app/bruchtrainer
