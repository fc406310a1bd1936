#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Checks the Debian package's copyright file against what the program carries.

Usage: copyright_test.py DEBIAN_COPYRIGHT CARRIED_COPYRIGHT PROGRAM

CARRIED_COPYRIGHT (written from data/copyright.in) names each file the program carries that is not its own, by
its path among the program's resources: it is installed with the program and part of the
notices of the Windows and web builds. The faces it names must be exactly the faces compiled
into PROGRAM. DEBIAN_COPYRIGHT (debian/copyright) describes the source package, which holds
none of those files: its header must name every copyright holder and licence of
CARRIED_COPYRIGHT, with the same licence texts, and its own files as CARRIED_COPYRIGHT does.
Both are read as Debian's tools read them (python3-debian, strictly).
"""
import os
import re
import struct
import sys

from debian.copyright import Copyright

FACE = re.compile(r"\.(?:ttf|otf|ttc)$", re.IGNORECASE)
# A name in Qt's resource table: its length in UTF-16 units, its hash, and the units, big-endian.
UTF16_TEXT = re.compile(rb"(?:\x00[\x20-\x7e]){3,}")


def qt_hash(name):
    """The hash Qt's resource compiler stores beside each name (qt_hash)."""
    h = 0
    for unit in struct.unpack(f">{len(name)}H", name.encode("utf-16-be")):
        h = (h << 4) + unit
        h ^= (h & 0xF0000000) >> 23
        h &= 0x0FFFFFFF
    return h


def resource_names(program):
    """Every name in PROGRAM's compiled-in resource tables: a run of UTF-16 text counts only
    where the length and the hash before it match it, which text elsewhere does not."""
    with open(program, "rb") as f:
        data = f.read()
    names = set()
    for run in UTF16_TEXT.finditer(data):
        for start in range(max(run.start(), 6), run.end(), 2):
            length, stored_hash = struct.unpack(">HI", data[start - 6:start])
            end = start + 2 * length
            if length == 0 or end > run.end():
                continue
            name = data[start:end].decode("utf-16-be")
            if stored_hash == qt_hash(name):
                names.add(name)
    return names


def holders(field):
    return {line.strip() for line in (field or "").splitlines() if line.strip()}


def licence_names(synopsis):
    return set(re.split(r"\s+(?:and|or)\s+|\s*,\s*", synopsis.strip()))


def licence_texts(copyright):
    """Each licence's full text by its short name, given in a Files paragraph or on its own."""
    texts = {}
    licences = [p.license for p in copyright.all_files_paragraphs()]
    licences += [p.license for p in copyright.all_license_paragraphs()]
    for licence in licences:
        if licence.text.strip():
            texts[licence.synopsis] = licence.text.strip()
    return texts


def own_files(copyright):
    """The Files: * paragraph: the files of the source and of the program written for it."""
    for paragraph in copyright.all_files_paragraphs():
        if paragraph.files == ("*",):
            return holders(paragraph.copyright), paragraph.license.synopsis
    return None


def problems(debian_path, carried_path, program):
    with open(debian_path, encoding="utf-8") as f:
        debian = Copyright(f, strict=True)
    with open(carried_path, encoding="utf-8") as f:
        carried = Copyright(f, strict=True)
    found = []

    if own_files(debian) != own_files(carried):
        found.append(f"the own files' paragraph (Files: *) differs: {own_files(debian)} != {own_files(carried)}")

    carried_holders = set()
    carried_licences = set()
    for paragraph in carried.all_files_paragraphs():
        carried_holders |= holders(paragraph.copyright)
        carried_licences |= licence_names(paragraph.license.synopsis)
    header = debian.header
    header_holders = holders(header.copyright)
    if header_holders != carried_holders:
        found.append(f"the header's Copyright differs from the carried files': "
                     f"missing {sorted(carried_holders - header_holders)}, "
                     f"not carried {sorted(header_holders - carried_holders)}")
    header_licences = licence_names(header.license.synopsis) if header.license else set()
    if header_licences != carried_licences:
        found.append(f"the header's License {sorted(header_licences)} != the carried files' {sorted(carried_licences)}")

    debian_texts = licence_texts(debian)
    carried_texts = licence_texts(carried)
    for name in sorted(carried_licences):
        if name not in carried_texts:
            found.append(f"{carried_path} gives no text of {name}")
        elif debian_texts.get(name) != carried_texts[name]:
            found.append(f"{debian_path} does not give {name} as {carried_path} does")

    named_faces = {os.path.basename(pattern) for paragraph in carried.all_files_paragraphs()
                   for pattern in paragraph.files if FACE.search(pattern)}
    compiled_faces = {name for name in resource_names(program) if FACE.search(name)}
    if named_faces != compiled_faces:
        found.append(f"{program} carries the faces {sorted(compiled_faces)}, "
                     f"{carried_path} names {sorted(named_faces)}")
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    found = problems(*sys.argv[1:])
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
