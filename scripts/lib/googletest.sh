# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# GoogleTest for the tests of a cross-build, built from Debian's source of it.
# Usage (after sourcing): cross_googletest TOOLCHAIN_FILE DEST [CMAKE_OPTIONS...]
#   leaves the installed libraries in DEST/prefix and prints that folder; the build's own output
#   goes to the error output, where a failure's diagnostics show.
cross_googletest() {
  local toolchain=$1 dest=$2
  shift 2
  cmake -S /usr/src/googletest -B "$dest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$dest/prefix" "$@" >&2 &&
    cmake --build "$dest/build" --parallel "$(nproc)" >&2 &&
    cmake --install "$dest/build" >&2 &&
    echo "$dest/prefix"
}
