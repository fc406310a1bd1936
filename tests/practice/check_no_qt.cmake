# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Fails when one of the sources includes a Qt header, or when the executable built from them alone
# (if one is named) loads a Qt library.
# Usage: cmake -DSOURCES="a;b" [-DEXECUTABLE=path] -P check_no_qt.cmake
cmake_minimum_required(VERSION 3.25)

foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
  if(qt_includes)
    message(FATAL_ERROR "${source} includes Qt: ${qt_includes}")
  endif()
endforeach()

if(NOT EXECUTABLE)
  return()
endif()
execute_process(COMMAND ldd "${EXECUTABLE}" OUTPUT_VARIABLE libraries COMMAND_ERROR_IS_FATAL ANY)
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "${EXECUTABLE} loads Qt:\n${libraries}")
endif()
