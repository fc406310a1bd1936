# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The notices of a statically linked program: written after each link from the linker's map, so
# they name exactly what the program carries of the compiler's runtime (runtime_*.py: MinGW-w64's
# for Windows, Emscripten's for the page).
#
# add_notices(TARGET OUTPUT [BOM])
#   writes OUTPUT for TARGET; BOM begins the file with a byte order mark, as Windows' editors and
#   installers expect.

function(add_notices target output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BOM" "" "")
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  if(EMSCRIPTEN)
    # Emscripten's compiler passes no map option on to its linker, but its trace: each file the
    # link takes in, one per line on the standard output, which the launcher keeps.
    target_link_options(${target} PRIVATE "LINKER:--trace")
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER sh -c "exec \"$0\" \"$@\" > ${map}")
    set(options --runtime ${BUILD_TOOLS}/runtime_emscripten.py --page)
  else()
    target_link_options(${target} PRIVATE "LINKER:-Map=${map}")
    set(options --runtime ${BUILD_TOOLS}/runtime_mingw_w64.py)
  endif()
  if(arg_BOM)
    list(APPEND options --bom)
  endif()
  set(script ${BUILD_TOOLS}/write_notices.py)
  set(modules ${BUILD_TOOLS}/runtime_parts.py ${BUILD_TOOLS}/runtime_emscripten.py ${BUILD_TOOLS}/runtime_mingw_w64.py)
  # -B: the writer's modules lie in the source tree, which no build writes into.
  set(command ${BUILD_PYTHON} -B ${script} --output ${output} --version ${PROJECT_VERSION}
      --link-map ${map} --build-dir ${CMAKE_BINARY_DIR}
      --program-licence ${PROJECT_SOURCE_DIR}/LICENSE --faces ${CARRIED_COPYRIGHT}
      ${options})
  # The tests check them against the same link (tests/notices).
  set_property(GLOBAL PROPERTY NOTICES_COMMAND ${command})
  set_property(GLOBAL PROPERTY NOTICES_FILE ${output})
  # Run where the linker ran, so the relative paths of the map mean what they meant there.
  add_custom_command(OUTPUT ${output}
    COMMAND ${command}
    DEPENDS ${target} $<TARGET_FILE:${target}> ${script} ${modules} ${PROJECT_SOURCE_DIR}/LICENSE
            ${CARRIED_COPYRIGHT}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Writing the notices of everything ${target} carries"
    VERBATIM)
endfunction()
