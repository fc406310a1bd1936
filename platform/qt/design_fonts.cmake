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
target_compile_definitions(platform_controls PRIVATE DESIGN_FACE="${DESIGN_FACE}"
  DESIGN_FRACTION_BAR_FACE="${DESIGN_FRACTION_BARS_FACE}" OWN_FRACTION_BAR_FACE="${FRACTION_BARS_FACE}")

cut_design_faces(faces ttf ${latin_letters})
qt_add_resources(platform_controls design_fonts
  PREFIX /fonts
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${faces}
)
