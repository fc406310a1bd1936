# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Cuts a font down to the characters the window can show, for compiling into the program or for
serving with the page.

Usage: subset_font.py SOURCE.ttf OUTPUT.ttf|OUTPUT.woff2 UNICODES [FAMILY]

UNICODES is a comma-separated list of code points and ranges as pyftsubset takes them. The
outlines, their hinting, the embedded bitmaps and the face's bounds stay as they are, so the cut
face renders exactly like the whole one. With FAMILY the face is renamed, so that it can never be
taken for the installed face it was made from.

An OUTPUT ending in .woff2 is a web font: compressed, with neither the embedded bitmaps nor the
glyph names, which browsers do not read. Its names, which carry the copyright, stay.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main(source, output, unicodes, family=None):
    web = output.endswith(".woff2")
    options = subset.Options()
    if web:
        options.flavor = "woff2"
        options.glyph_names = False
        options.drop_tables += ["BDF", "FFTM", "VDMX"]
    else:
        # Keep the embedded bitmaps, which FreeType draws at their sizes; drop FontForge's own
        # tables, which no renderer reads.
        options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC")] + ["BDF", "FFTM"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False  # the same input gives the same bytes
    # FreeType places glyphs by the face's overall bounds: they must stay those of the whole face.
    options.recalc_bounds = False
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(unicodes))
    subsetter.subset(font)
    if family:
        style = font["name"].getDebugName(2)
        names = font["name"]
        for record in list(names.names):
            if record.nameID in (1, 16):
                record.string = family
            elif record.nameID == 4:
                record.string = f"{family} {style}"
            elif record.nameID in (3, 6):
                record.string = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
    if web:
        font.flavor = "woff2"
        font["post"].formatType = 3.0
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
