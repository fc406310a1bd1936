# Debian's Emscripten as the build tools expect to find it.
# Usage (after sourcing): $emscripten_toolchain; with_emsdk COMMAND...

emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Emscripten runs its JavaScript tools with whatever node is first on the PATH; one not from
# Debian does not look in Debian's module folder, where Emscripten's acorn lies.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Qt's configure finds Emscripten through an SDK folder named by EMSDK: its .emscripten names the
# folder beneath it that holds emcc, em++ and the CMake files. Debian installs no SDK, so this
# runs COMMAND with a stand-in folder of links to Debian's files.
with_emsdk() {
  local emsdk status=0
  emsdk=$(mktemp -d)
  mkdir "$emsdk/emscripten"
  echo "EMSCRIPTEN_ROOT = 'emscripten'" > "$emsdk/.emscripten"
  ln -s /usr/bin/emcc /usr/bin/em++ /usr/share/emscripten/cmake "$emsdk/emscripten/"
  EMSDK=$emsdk "$@" || status=$?
  rm -rf "$emsdk"
  return "$status"
}
