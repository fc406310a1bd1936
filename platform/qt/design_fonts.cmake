# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The two faces the window is drawn in, cut from Debian's font packages down to the characters
# the window can show and compiled into the program, so it looks the same on any desktop:
# - Tahoma: Wine's metric-compatible face (fonts-wine, LGPL-2.1+), for every text;
# - the fraction bars: the underscores of DejaVu Sans Bold (fonts-dejavu-core, Bitstream Vera
#   licence), renamed as the licence asks of a changed face.
# Font files are data for the build machine, also when cross-building.
find_file(TAHOMA_TTF tahoma.ttf PATHS ${WINE_FONTS_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(DEJAVU_SANS_BOLD_TTF DejaVuSans-Bold.ttf PATHS ${DEJAVU_FONTS_DIR}
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Debian's own interpreter, which has fontTools (python3-fonttools).
find_program(FONTTOOLS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Latin letters with their accents and umlauts, digits, signs and common punctuation: whatever a
# learner types in the designed face; anything else falls back to the desktop's fonts.
set(text_characters "U+0020-007E,U+00A0-017F,U+2010-203A,U+20AC")
# The bars need only the underscore, but FreeType's light hinting measures a face's zones on its
# Latin letters: without them the bars would sit a fraction of a pixel off.
set(latin_letters "U+0020-007E")

# The renamed bars' face, by the name the program asks for it.
set(fraction_bars_face "Bruchtrainer Bruchstrich")
target_compile_definitions(platform_controls PRIVATE OWN_FRACTION_BAR_FACE="${fraction_bars_face}")

set(subset ${BUILD_TOOLS}/subset_font.py)
set(out ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT ${out}/Tahoma.ttf
  COMMAND ${FONTTOOLS_PYTHON} ${subset} ${TAHOMA_TTF} ${out}/Tahoma.ttf ${text_characters}
  DEPENDS ${subset} ${TAHOMA_TTF}
  COMMENT "Cutting Tahoma down to the window's characters"
  VERBATIM)
add_custom_command(OUTPUT ${out}/FractionBars.ttf
  COMMAND ${FONTTOOLS_PYTHON} ${subset} ${DEJAVU_SANS_BOLD_TTF} ${out}/FractionBars.ttf
          ${latin_letters} ${fraction_bars_face}
  DEPENDS ${subset} ${DEJAVU_SANS_BOLD_TTF}
  COMMENT "Cutting the fraction bars' face down to Basic Latin"
  VERBATIM)

qt_add_resources(platform_controls design_fonts
  PREFIX /fonts
  BASE ${out}
  FILES ${out}/Tahoma.ttf ${out}/FractionBars.ttf
)
