# Web browsers, with Debian's Emscripten.
#
# Qt's CMake files find Emscripten through an SDK folder named by the environment variable EMSDK,
# whose .emscripten file names the folder beneath it that holds emcc. Debian installs no SDK, so
# a stand-in of links to Debian's files is made in the build folder and named for every run of
# CMake on it (also the reruns the build starts); its test projects inherit it.
if(NOT DEFINED ENV{EMSDK})
  set(emsdk ${CMAKE_BINARY_DIR}/emsdk)
  file(MAKE_DIRECTORY ${emsdk}/emscripten)
  file(WRITE ${emsdk}/.emscripten "EMSCRIPTEN_ROOT = 'emscripten'\n")
  foreach(tool /usr/bin/emcc /usr/bin/em++ /usr/share/emscripten/cmake)
    get_filename_component(name ${tool} NAME)
    file(CREATE_LINK ${tool} ${emsdk}/emscripten/${name} SYMBOLIC)
  endforeach()
  set(ENV{EMSDK} ${emsdk})
endif()

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Emscripten's system information, which stands in for CMake's, leaves CMake's LINUX (which tells
# the build host) standing; the target is no Linux.
unset(LINUX)
