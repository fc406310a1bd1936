# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Writes DIR/SHA256SUMS: the SHA-256 of each file that FILES names (paths in DIR, absolute or
# relative to it, with wildcards), one line each, sorted by path byte for byte, as sha256sum
# writes them, so that `sha256sum -c SHA256SUMS` in DIR checks them. A name that matches no file
# stops the build.
# Usage: cmake -D DIR=FOLDER -D "FILES=PATTERN;..." -P sha256sums.cmake
set(paths)
foreach(pattern IN LISTS FILES)
  cmake_path(ABSOLUTE_PATH pattern BASE_DIRECTORY ${DIR})
  file(GLOB matched LIST_DIRECTORIES false RELATIVE ${DIR} ${pattern})
  if(NOT matched)
    message(FATAL_ERROR "${pattern}: no such file")
  endif()
  list(APPEND paths ${matched})
endforeach()
list(REMOVE_DUPLICATES paths)
list(SORT paths COMPARE STRING)
set(sums)
foreach(path IN LISTS paths)
  file(SHA256 ${DIR}/${path} sum)
  string(APPEND sums "${sum}  ${path}\n")
endforeach()
file(WRITE ${DIR}/SHA256SUMS "${sums}")
