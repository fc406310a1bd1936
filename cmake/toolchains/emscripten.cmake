# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Web browsers, with Debian's Emscripten.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Emscripten's system information, which stands in for CMake's, leaves CMake's LINUX (which tells
# the build host) standing; the target is no Linux.
unset(LINUX)

# A page's program is what a first visit waits for: release builds are compiled and linked for
# size.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -Oz)
