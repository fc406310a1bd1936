# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks that the menu entry, the icon, the
# software-centre description and the manual pages land where desktops and man look for them,
# that the first three refer to each other and to the program, and pass the validators.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(desktop "${PREFIX}/share/applications/${ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${ID}.metainfo.xml")
foreach(file "${PREFIX}/bin/bruchtrainer" "${desktop}" "${metainfo}"
             "${PREFIX}/share/icons/hicolor/scalable/apps/${ID}.svg"
             "${PREFIX}/share/man/man1/bruchtrainer.1" "${PREFIX}/share/man/de/man1/bruchtrainer.1")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS "${desktop}" entry)
foreach(line "Exec=bruchtrainer" "Icon=${ID}" "Categories=Education;Math;")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "${desktop} lacks the line ${line}")
  endif()
endforeach()
file(READ "${metainfo}" description)
foreach(element "<id>${ID}</id>" "<launchable type=\"desktop-id\">${ID}.desktop</launchable>"
                "<binary>bruchtrainer</binary>")
  string(FIND "${description}" "${element}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${metainfo} lacks ${element}")
  endif()
endforeach()

execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}" COMMAND_ERROR_IS_FATAL ANY)
