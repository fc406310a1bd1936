# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Web browsers, with Debian's Emscripten.
#
# The stand-in SDK folder Qt's CMake files look for is made in the build folder and named for
# every run of CMake on it (also the reruns the build starts); its test projects inherit it.
if(NOT DEFINED ENV{EMSDK})
  set(EMSDK_STAND_IN ${CMAKE_BINARY_DIR}/emsdk)
  include(${CMAKE_CURRENT_LIST_DIR}/../emsdk-stand-in.cmake)
  set(ENV{EMSDK} ${EMSDK_STAND_IN})
endif()

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Emscripten's system information, which stands in for CMake's, leaves CMake's LINUX (which tells
# the build host) standing; the target is no Linux.
unset(LINUX)

# Release links optimise at -O2: the program is linked with asyncify, whose rewriting at -O3 takes
# half again as long and makes the page no smaller.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -O2)
