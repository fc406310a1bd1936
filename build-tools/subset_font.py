# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Cuts a font down to the characters the window can show, for compiling into the program or for
serving with the page.

Usage: subset_font.py SOURCE.ttf OUTPUT.ttf|OUTPUT.woff2 UNICODES [FAMILY] [--natural-widths]
                      [--joined-underscores]

UNICODES is a comma-separated list of code points and ranges as pyftsubset takes them. The
outlines, their hinting, the embedded bitmaps and the face's bounds stay as they are, so the cut
face renders exactly like the whole one. With FAMILY the face is renamed, so that it can never be
taken for the installed face it was made from.

An OUTPUT ending in .woff2 is a web font: compressed, with neither the embedded bitmaps nor the
glyph names, which browsers do not read. Its names, which carry the copyright, stay.

--natural-widths: for drawing a face that carries no hinting of its own through Windows' GDI where
FreeType renders it (Wine): it gets an empty hinting program, and its embedded bitmaps go.
FreeType would otherwise fit it to the pixel grid by its own guesses and widen every text by up to
an eighth, so that captions no longer fit the controls they were designed for. Each glyph then
keeps its natural shape and width, rounded to whole pixels as GDI places glyphs.

--joined-underscores: the underscore reaches an eighth of its width past its advance on either
side, so that a row of them draws one unbroken bar, however GDI rounds each to whole pixels.
"""

import argparse

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram


GASP_DOGRAY = 0x0002


def give_empty_hinting(font):
    """An empty font and control-value program, and a program of one no-operation in each glyph,
    which is how a face says that it is hinted: nothing is moved."""
    for tag in ("fpgm", "prep"):
        table = newTable(tag)
        table.program = ttProgram.Program()
        table.program.fromAssembly([])
        font[tag] = table
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.numberOfContours != 0:
            glyph.program = ttProgram.Program()
            glyph.program.fromAssembly(["PUSHB[ ]", "0", "POP[ ]"])
    font["maxp"].maxSizeOfInstructions = max(font["maxp"].maxSizeOfInstructions, 3)
    font["maxp"].maxStackElements = max(font["maxp"].maxStackElements, 1)
    # Smoothed at every size: outlines left where they fall on the pixel grid read best in grey.
    font["gasp"].gaspRange = {0xFFFF: GASP_DOGRAY}


def join_underscores(font):
    glyph = font["glyf"][font.getBestCmap()[ord("_")]]
    advance = font["hmtx"][font.getBestCmap()[ord("_")]][0]
    coordinates = glyph.coordinates
    for index, (x, y) in enumerate(coordinates):
        coordinates[index] = (x - advance // 8 if x <= 0 else x + advance // 8 if x >= advance else x, y)
    glyph.recalcBounds(font["glyf"])


def main(source, output, unicodes, family=None, natural_widths=False, joined_underscores=False):
    web = output.endswith(".woff2")
    options = subset.Options()
    if web:
        options.flavor = "woff2"
        options.glyph_names = False
        options.drop_tables += ["BDF", "FFTM", "VDMX"]
    elif natural_widths:
        options.drop_tables += ["BDF", "FFTM"]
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
    if natural_widths:
        give_empty_hinting(font)
    if joined_underscores:
        join_underscores(font)
    if web:
        font.flavor = "woff2"
        font["post"].formatType = 3.0
    font.save(output)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("unicodes")
    parser.add_argument("family", nargs="?")
    parser.add_argument("--natural-widths", action="store_true")
    parser.add_argument("--joined-underscores", action="store_true")
    arguments = parser.parse_args()
    main(arguments.source, arguments.output, arguments.unicodes, arguments.family, arguments.natural_widths,
         arguments.joined_underscores)
