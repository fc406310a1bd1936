# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The two faces the window is drawn in (the top level's TAHOMA_TTF and DEJAVU_SANS_BOLD_TTF), cut
# down to the characters the window can show and compiled into the program, so it looks the same on
# any desktop: Wine's metric-compatible Tahoma (fonts-wine, LGPL-2.1+) for every text, with the
# desktop's fonts for any character it lacks, and the underscores of DejaVu Sans Bold
# (fonts-dejavu-core, Bitstream Vera licence), renamed, for the fraction bars.
# The bars need only the underscore, but FreeType's light hinting measures a face's zones on its
# Latin letters: without them the bars would sit a fraction of a pixel off.
set(latin_letters "U+0020-007E")

# The renamed bars' face, by the name the program asks for it.
target_compile_definitions(platform_controls PRIVATE OWN_FRACTION_BAR_FACE="${FRACTION_BARS_FACE}")

set(subset ${BUILD_TOOLS}/subset_font.py)
set(out ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT ${out}/Tahoma.ttf
  COMMAND ${BUILD_PYTHON} -B ${subset} ${TAHOMA_TTF} ${out}/Tahoma.ttf ${TEXT_CHARACTERS}
  DEPENDS ${subset} ${TAHOMA_TTF}
  COMMENT "Cutting Tahoma down to the window's characters"
  VERBATIM)
add_custom_command(OUTPUT ${out}/FractionBars.ttf
  COMMAND ${BUILD_PYTHON} -B ${subset} ${DEJAVU_SANS_BOLD_TTF} ${out}/FractionBars.ttf
          ${latin_letters} ${FRACTION_BARS_FACE}
  DEPENDS ${subset} ${DEJAVU_SANS_BOLD_TTF}
  COMMENT "Cutting the fraction bars' face down to Basic Latin"
  VERBATIM)

qt_add_resources(platform_controls design_fonts
  PREFIX /fonts
  BASE ${out}
  FILES ${out}/Tahoma.ttf ${out}/FractionBars.ttf
)
