#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the notices that ship with a statically linked Bruchtrainer, in German: the program's
own licence, the faces it carries, and each part of the compiler's runtime that its link actually
took in (collected by runtime_parts.py from the linker's map, by a table of the runtime), each
with its copyright and licence as the Debian package it comes from states them, and the full text
of every licence. A linked file without its notice stops it.

Usage: write_notices.py --output FILE --version VERSION --link-map MAP --build-dir FOLDER
         --runtime runtime_*.py --program-licence LICENSE --faces COPYRIGHT [--page] [--bom]
"""
import argparse
import sys
import textwrap

import runtime_parts
from runtime_parts import read


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n\n"


def paragraph_text(paragraph):
    out = [textwrap.fill(f"Dateien: {', '.join(paragraph.files)}", width=100, subsequent_indent=" " * 9,
                         break_on_hyphens=False) + "\n"]
    if paragraph.copyright:
        out.append("Copyright: " + paragraph.copyright.replace("\n", "\n           ") + "\n")
    out.append(f"Lizenz: {paragraph.licence}\n")
    if paragraph.text:
        out.append("\n" + paragraph.text + "\n")
    return "".join(out) + "\n"


def render(runtime, version, program_licence, faces, page):
    whole = "Diese Seite" if page else "Dieses Programm"
    out = [heading(f"Bruchtrainer {version}: Lizenzen und Hinweise", "=")]
    out.append(f"{whole} besteht aus dem Bruchtrainer selbst, zwei Schriften und den Teilen der Laufzeit des "
               "Compilers, die in das Programm gebunden sind. Für jeden Teil folgen Urheber und Lizenz, "
               "wie sie das Debian-Paket angibt, aus dem er stammt; die vollen Texte der Lizenzen stehen "
               "in Abschnitt 4.\n\n")

    out.append(heading("1. Bruchtrainer", "-"))
    out.append(read(program_licence).rstrip() + "\n\n")
    out.append(heading("2. Schriften", "-"))
    out.append(read(faces).rstrip() + "\n\n")

    out.append(heading("3. Laufzeit des Compilers", "-"))
    for part in runtime.parts:
        out.append(heading(part.name, "~"))
        out.append(f"Aus dem Debian-Paket {', '.join(part.packages)}")
        out.append(f"; gebunden: {', '.join(part.linked)}.\n\n" if part.linked else ".\n\n")
        out.extend(paragraph_text(paragraph) for paragraph in part.paragraphs)
        out.extend(passage.strip() + "\n\n" for passage in part.passages)

    out.append(heading("4. Lizenztexte", "-"))
    licences = dict(runtime.licences)
    licences.update(runtime_parts.common_licence_texts(read(faces), faces))
    for name, text in sorted(licences.items()):
        out.append(heading(name, "~"))
        out.append(text.rstrip() + "\n\n")

    out.append(heading("5. Quelltext", "-"))
    out.append("Bruchtrainer: der vollständige Quelltext liegt im Repository des Projekts, zu dem die Seite "
               "https://bruchtrainer.github.io/ führt. Die Laufzeit des Compilers: Debians Quellpakete zu "
               f"{', '.join(runtime.sources)}.\n")
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--version", required=True, help="the program's version")
    parser.add_argument("--link-map", required=True)
    parser.add_argument("--build-dir", required=True, help="the program's own objects lie below it")
    parser.add_argument("--runtime", required=True, help="the table of the compiler's runtime (runtime_*.py)")
    parser.add_argument("--program-licence", required=True, help="the program's licence text")
    parser.add_argument("--faces", required=True, help="the faces' copyright file (DEP-5)")
    parser.add_argument("--page", action="store_true", help="the notices of the page")
    parser.add_argument("--bom", action="store_true", help="begin with a byte order mark (Windows)")
    args = parser.parse_args()

    try:
        runtime = runtime_parts.collect(args.link_map, args.build_dir, args.runtime)
    except runtime_parts.Unexplained as error:
        sys.exit("write_notices: linked without a notice:\n  " + str(error).replace("\n", "\n  "))
    text = render(runtime, args.version, args.program_licence, args.faces, args.page)
    with open(args.output, "w", encoding="utf-8-sig" if args.bom else "utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
