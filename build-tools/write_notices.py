#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the notices that ship with a statically linked Bruchtrainer: the program's own licence,
the faces it carries, and every piece of Qt, of the code Qt bundles and of the compiler's runtime
that its link actually pulled in (collected by linked_parts.py from the linker's map), each with
its copyright and the full text of its licence. A linked part without its notice stops it.
Without --qt-prefix, the notices of a program with no Qt: the page's, which carries the faces
and Emscripten's runtime.
"""
import argparse
import sys

import linked_parts
from linked_parts import read


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n\n"


def own_parts(program_licence, faces):
    """The first two sections of every program's notices: Bruchtrainer itself and its two faces."""
    return [
        heading("1. Bruchtrainer", "-"),
        read(program_licence).rstrip() + "\n\n",
        heading("2. Schriften", "-"),
        read(faces).rstrip() + "\n\n",
        "Volltext der GNU Lesser General Public License, Version 2.1 (LGPL-2.1), für Tahoma:\n\n",
        read("/usr/share/common-licenses/LGPL-2.1").rstrip() + "\n\n",
    ]


def render(parts, version, program_licence, faces, rebuild_command):
    """The German text of the notices of PARTS."""
    out = []
    out.append(heading(f"Bruchtrainer {version}: Lizenzen und Hinweise", "="))
    out.append("Dieses Programm besteht aus dem Bruchtrainer selbst, zwei Schriften und den Teilen von "
               f"Qt {parts.qt_version}, der darin gebündelten Bibliotheken und der Laufzeit des Compilers, "
               "die in das Programm gebunden sind. Für jeden Teil folgen Urheber, Lizenz und der volle "
               "Lizenztext; am Ende steht, wo der Quelltext zu finden ist und wie das Programm gegen ein "
               "verändertes Qt neu gebunden wird.\n\n")

    out += own_parts(program_licence, faces)

    out.append(heading(f"3. Qt {parts.qt_version}", "-"))
    out.append(f"Copyright (C) The Qt Company Ltd. und andere Mitwirkende. Gebaut aus Debians Quellpaket "
               f"qt6-base {parts.qt_debian_version}.\n\n")
    for module in sorted(parts.modules):
        out.append(f"- {module}: {' / '.join(parts.modules[module])}\n")
    out.append("\nWo ein Teil mehrere Lizenzen zur Wahl stellt (\"OR\"), gilt für dieses Programm jede der "
               "freien davon; die kommerzielle Lizenz (LicenseRef-Qt-Commercial) ist nicht eingeräumt. "
               "Die Volltexte stehen in Abschnitt 6.\n\n")

    out.append(heading("4. In Qt gebündelte Bibliotheken", "-"))
    for library in parts.bundled:
        out.append(heading(f"{library.name} {library.version}".strip(), "~"))
        if library.homepage:
            out.append(f"Herkunft: {library.homepage}\n")
        out.append(f"Lizenz: {library.licence} ({library.licence_id})\n\n")
        out.append(library.copyright.strip() + "\n\n")
        out.extend(text.rstrip() + "\n\n" for text in library.licence_texts)

    out.append(heading("5. Laufzeit des Compilers", "-"))
    for package in parts.packages:
        out.append(heading(f"Debian-Paket {package.name} {package.version}", "~"))
        out.append(package.copyright.rstrip() + "\n\n")

    out.append(heading("6. Lizenztexte", "-"))
    for licence_id, text in sorted(parts.licences.items()):
        out.append(heading(licence_id, "~"))
        out.append(text.rstrip() + "\n\n")
    for name, text in sorted(parts.common_licences.items()):
        out.append(heading(f"{name} (genannt in Abschnitt 5)", "~"))
        out.append(text.rstrip() + "\n\n")

    out.append(heading("7. Quelltext und Neu-Linken", "-"))
    out.append(f"Qt: Debians Quellpaket qt6-base in der Version {parts.qt_debian_version} (\"apt-get source "
               f"qt6-base={parts.qt_debian_version}\"), statisch gebaut mit den Optionen aus "
               "scripts/lib/qt-options.sh und dem Build-Skript des Bruchtrainers.\n"
               "Bruchtrainer: der vollständige Quelltext liegt im Repository des Projekts, zu dem die "
               "Seite https://bruchtrainer.github.io/ führt.\n"
               "Neu binden gegen ein verändertes Qt: das veränderte Qt bauen und installieren, dann im "
               f"Quelltext des Bruchtrainers\n\n    {rebuild_command}\n\n")
    return "".join(out)


def render_without_qt(packages, common, version, program_licence, faces):
    """The German text of the notices of a program without Qt, whose link took in PACKAGES'
    files, with COMMON licence texts."""
    out = []
    out.append(heading(f"Bruchtrainer {version}: Lizenzen und Hinweise", "="))
    out.append("Diese Seite besteht aus dem Bruchtrainer selbst, zwei Schriften und der Laufzeit des "
               "Compilers (Emscripten), die in das Programm gebunden ist. Für jeden Teil folgen Urheber, "
               "Lizenz und der volle Lizenztext.\n\n")

    out += own_parts(program_licence, faces)

    out.append(heading("3. Laufzeit des Compilers", "-"))
    out.append("Das Skript und der WebAssembly-Code des Programms enthalten Teile der Laufzeit von "
               "Emscripten (C- und C++-Bibliothek, JavaScript-Laufzeit), aus diesen Debian-Paketen:\n\n")
    for package in packages:
        out.append(heading(f"Debian-Paket {package.name} {package.version}", "~"))
        out.append(package.copyright.rstrip() + "\n\n")

    out.append(heading("4. Lizenztexte", "-"))
    for name, text in sorted(common.items()):
        out.append(heading(f"{name} (genannt in Abschnitt 3)", "~"))
        out.append(text.rstrip() + "\n\n")

    out.append(heading("5. Quelltext", "-"))
    out.append("Bruchtrainer: der vollständige Quelltext liegt im Repository des Projekts, zu dem die "
               "Seite https://bruchtrainer.github.io/ führt. Emscripten: Debians Quellpaket emscripten.\n")
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--version", required=True, help="the program's version")
    parser.add_argument("--link-map", required=True)
    parser.add_argument("--build-dir", required=True, help="the program's own objects lie below it")
    parser.add_argument("--qt-prefix", help="the Qt the program is linked against, if any")
    parser.add_argument("--program-licence", required=True, help="the program's licence text")
    parser.add_argument("--faces", required=True, help="the faces' copyright file (DEP-5)")
    parser.add_argument("--qt-file", action="append", default=[],
                        help="a file of Qt's that ships beside the program, under its own SPDX licence")
    parser.add_argument("--rebuild-command", help="how to link the program against another Qt")
    parser.add_argument("--bom", action="store_true", help="begin with a byte order mark (Windows)")
    args = parser.parse_args()

    try:
        if args.qt_prefix:
            parts = linked_parts.collect(args.link_map, args.build_dir, args.qt_prefix, args.qt_file)
        else:
            packages, common = linked_parts.collect_runtime(args.link_map, args.build_dir)
    except linked_parts.Unexplained as error:
        sys.exit("write_notices: linked without a notice:\n  " + str(error).replace("\n", "\n  "))
    if args.qt_prefix:
        text = render(parts, args.version, args.program_licence, args.faces, args.rebuild_command)
    else:
        text = render_without_qt(packages, common, args.version, args.program_licence, args.faces)
    with open(args.output, "w", encoding="utf-8-sig" if args.bom else "utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
