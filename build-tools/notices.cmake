# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The notices of a statically linked program, against a cached Qt (scripts/lib/cached-qt.sh) or,
# for the page, without Qt: written after each link from the linker's map, so they name exactly
# what the program carries.
#
# add_notices(TARGET OUTPUT [REBUILD_COMMAND] [BOM] [QT_FILES FILE...])
#   writes OUTPUT for TARGET; REBUILD_COMMAND is the command that rebuilds it against another Qt,
#   where it has Qt; BOM begins the file with a byte order mark, as Windows' editors and
#   installers expect; QT_FILES ship beside the program and are named under their own licences.
find_program(NOTICES_PYTHON python3 REQUIRED)

function(add_notices target output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BOM" "" "QT_FILES")
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  if(EMSCRIPTEN)
    # Emscripten's compiler passes no map option on to its linker, but its trace: each file the
    # link takes in, one per line on the standard output, which the launcher keeps.
    target_link_options(${target} PRIVATE "LINKER:--trace")
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER sh -c "exec \"$0\" \"$@\" > ${map}")
  else()
    target_link_options(${target} PRIVATE "LINKER:-Map=${map}")
  endif()
  set(options)
  if(arg_UNPARSED_ARGUMENTS)
    list(APPEND options --qt-prefix ${QT6_INSTALL_PREFIX} --rebuild-command ${arg_UNPARSED_ARGUMENTS})
  endif()
  if(arg_BOM)
    list(APPEND options --bom)
  endif()
  foreach(file IN LISTS arg_QT_FILES)
    list(APPEND options --qt-file ${file})
  endforeach()
  set(script ${BUILD_TOOLS}/write_notices.py)
  set(modules ${BUILD_TOOLS}/linked_parts.py ${BUILD_TOOLS}/provenance_record.py
      ${BUILD_TOOLS}/provenance_reader.py)
  # -B: the writer's modules lie in the source tree, which no build writes into.
  set(command ${NOTICES_PYTHON} -B ${script} --output ${output} --version ${PROJECT_VERSION}
      --link-map ${map} --build-dir ${CMAKE_BINARY_DIR}
      --program-licence ${PROJECT_SOURCE_DIR}/LICENSE --faces ${PROJECT_SOURCE_DIR}/data/copyright
      ${options})
  # The tests check them against the same link (tests/notices).
  set_property(GLOBAL PROPERTY NOTICES_COMMAND ${command})
  set_property(GLOBAL PROPERTY NOTICES_FILE ${output})
  # Run where the linker ran, so the relative paths of the map mean what they meant there.
  add_custom_command(OUTPUT ${output}
    COMMAND ${command}
    DEPENDS ${target} $<TARGET_FILE:${target}> ${script} ${modules} ${PROJECT_SOURCE_DIR}/LICENSE
            ${PROJECT_SOURCE_DIR}/data/copyright ${arg_QT_FILES}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Writing the notices of everything ${target} carries"
    VERBATIM)
endfunction()
