# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the copyright file of what the program carries: the paragraphs of its files
(CARRIED.in), each naming its licence, followed by the text of each of those licences. The
text of the program's own files (Files: *) is the program's licence, LICENCE, after its copyright
notice; that of each face is the one the copyright file of the Debian package of the whole face
gives, FILE being the face the build cuts NAME from. A licence without a text there stops it.
Prints the files it read, one a line, for the build to read it anew when one changes.

Usage: write_carried_copyright.py CARRIED.in OUTPUT --licence LICENCE --face NAME=FILE...
"""
import argparse
import sys

from debian.copyright import Copyright, License, LicenseParagraph

from runtime_parts import CopyrightFile, licence_names, owners, read


def own_text(licence):
    """The program's licence without the title and copyright notice it begins with."""
    paragraphs = read(licence).strip().split("\n\n")
    notice = next(i for i, paragraph in enumerate(paragraphs) if paragraph.startswith("Copyright"))
    return "\n\n".join(paragraphs[notice + 1:])


def texts(carried, licence, faces):
    """Each licence the carried files name, with its text, and the files they were read from.
    Raises ValueError naming each licence without a text, and each file whose licence is not
    known where to read."""
    package_of = owners(sorted(set(faces.values())))
    found, read_from, errors = {}, [licence], []
    def give(name, text, origin):
        if text is None:
            errors.append(f"{origin} gives no text of {name}")
        elif found.setdefault(name, text) != text:
            errors.append(f"{origin} gives {name} otherwise than the other files that name it")
    for paragraph in carried.all_files_paragraphs():
        names = licence_names(paragraph.license.synopsis)
        if paragraph.files == ("*",):
            if len(names) != 1:
                errors.append(f"the program's own files are under {licence} alone, not {paragraph.license.synopsis}")
            give(names[0], own_text(licence), licence)
            continue
        for name in paragraph.files:
            if name not in faces:
                errors.append(f"{name}: not a face the build cuts, whose package would give its licence")
            elif faces[name] not in package_of:
                errors.append(f"{name}: {faces[name]} is in no Debian package")
            else:
                copyright_file = CopyrightFile(f"/usr/share/doc/{package_of[faces[name]]}/copyright")
                read_from.append(copyright_file.path)
                for licence_name in names:
                    give(licence_name, copyright_file.text_of(licence_name), copyright_file.path)
    if errors:
        raise ValueError("\n".join(dict.fromkeys(errors)))
    return found, list(dict.fromkeys(read_from))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("carried", help="the carried files' paragraphs (DEP-5, without licence texts)")
    parser.add_argument("output")
    parser.add_argument("--licence", required=True, help="the program's licence text")
    parser.add_argument("--face", action="append", default=[], metavar="NAME=FILE",
                        help="a carried face and the file the build cuts it from")
    args = parser.parse_args()
    faces = dict(face.split("=", 1) for face in args.face)
    with open(args.carried, encoding="utf-8") as f:
        carried = Copyright(f, strict=False)
    try:
        found, read_from = texts(carried, args.licence, faces)
    except ValueError as error:
        sys.exit(f"{args.carried}:\n  " + str(error).replace("\n", "\n  "))
    paragraphs = [LicenseParagraph.create(License(name, text)).dump() for name, text in found.items()]
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(read(args.carried).rstrip("\n") + "\n\n" + "\n".join(paragraphs))
    print("\n".join(read_from))


if __name__ == "__main__":
    main()
