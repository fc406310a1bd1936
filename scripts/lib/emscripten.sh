# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Debian's Emscripten as the build tools expect to find it.
# Usage (after sourcing): $emscripten_toolchain

emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Emscripten runs its JavaScript tools with whatever node is first on the PATH; one not from
# Debian does not look in Debian's module folder, where Emscripten's acorn lies.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
