# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Debian's Emscripten as the build tools expect to find it.
# Usage (after sourcing): $emscripten_toolchain; with_emsdk COMMAND...

emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
emsdk_stand_in=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/emsdk-stand-in.cmake

# Emscripten runs its JavaScript tools with whatever node is first on the PATH; one not from
# Debian does not look in Debian's module folder, where Emscripten's acorn lies.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Qt's configure looks for Emscripten's SDK folder, named by EMSDK, before it reads any toolchain
# file; Debian installs none. This runs COMMAND with a stand-in folder (cmake/emsdk-stand-in.cmake).
with_emsdk() {
  local emsdk status=0
  emsdk=$(mktemp -d)
  cmake -D EMSDK_STAND_IN="$emsdk" -P "$emsdk_stand_in" &&
    EMSDK=$emsdk "$@" || status=$?
  rm -rf "$emsdk"
  return "$status"
}
