# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Web browsers, with Debian's Emscripten.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The window is the page's own elements (platform/web).
set(BRUCHTRAINER_PLATFORM web)

# A page's program is what a first visit waits for: release builds are compiled and linked for
# size (CMake's own -O3 would come after an -Oz given as its initial flags, so these are its
# flags). The small allocator takes a third off the program's code; the runtime decodes text with
# the browser's TextDecoder alone and never evaluates code it makes, which a strict content
# security policy forbids.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of release builds")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -sMALLOC=emmalloc -sTEXTDECODER=2 -sDYNAMIC_EXECUTION=0"
    CACHE STRING "Link flags of release builds")
