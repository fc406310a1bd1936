# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Makes the folder EMSDK_STAND_IN a stand-in Emscripten SDK of links to Debian's Emscripten.
#
# Qt's CMake files find Emscripten through an SDK folder named by the environment variable EMSDK,
# whose .emscripten file names the folder beneath it that holds emcc, em++ and the CMake files.
# Debian installs no SDK. The Emscripten toolchain file includes this for the program's builds;
# scripts/lib/emscripten.sh runs it (cmake -D EMSDK_STAND_IN=FOLDER -P) for Qt's own configure,
# which looks for the SDK before it reads any toolchain file.
file(MAKE_DIRECTORY ${EMSDK_STAND_IN}/emscripten)
file(WRITE ${EMSDK_STAND_IN}/.emscripten "EMSCRIPTEN_ROOT = 'emscripten'\n")
foreach(tool /usr/bin/emcc /usr/bin/em++ /usr/share/emscripten/cmake)
  get_filename_component(name ${tool} NAME)
  file(CREATE_LINK ${tool} ${EMSDK_STAND_IN}/emscripten/${name} SYMBOLIC)
endforeach()
