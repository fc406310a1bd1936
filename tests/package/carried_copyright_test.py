#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The writer of the carried copyright on carried files of its own: stopped, naming what lacks,
when a face's licence is one its Debian package's copyright file gives no text of, when a carried
face is none the build cuts, and when the file it is cut from is in no Debian package.

Usage: carried_copyright_test.py SCRATCH_DIR WRITE_CARRIED_COPYRIGHT.py FACE_FILE
"""
import os
import shutil
import subprocess
import sys

HEADER = ("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n"
          "Files: *\nCopyright: 2026 Jemand\nLicense: Expat\n\n")

# A case: the carried face's paragraph, the faces the build cuts (NAME=FILE, {face} the real
# face's file, {scratch} the scratch folder), and what the error must name.
CASES = [
    ("a licence the face's package gives no text of",
     "Files: fonts/Face.ttf\nCopyright: 2026 Jemand\nLicense: GPL-9\n", ["fonts/Face.ttf={face}"],
     ["GPL-9", "/usr/share/doc/{package}/copyright"]),
    ("a carried face the build does not cut",
     "Files: fonts/Other.ttf\nCopyright: 2026 Jemand\nLicense: Expat\n", ["fonts/Face.ttf={face}"],
     ["fonts/Other.ttf"]),
    ("a face cut from a file of no package",
     "Files: fonts/Face.ttf\nCopyright: 2026 Jemand\nLicense: Expat\n", ["fonts/Face.ttf={scratch}/face.ttf"],
     ["{scratch}/face.ttf"]),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    scratch, writer, face = sys.argv[1:]
    package = subprocess.run(["dpkg-query", "--search", face], capture_output=True, text=True,
                             check=True).stdout.split(":")[0]
    failures = []
    for name, paragraph, faces, wanted in CASES:
        shutil.rmtree(scratch, ignore_errors=True)
        fill = {"face": face, "scratch": scratch, "package": package}
        write(os.path.join(scratch, "copyright.in"), HEADER + paragraph)
        write(os.path.join(scratch, "LICENSE"), "MIT License\n\nCopyright (c) 2026 Jemand\n\nPermission.\n")
        write(os.path.join(scratch, "face.ttf"), "")
        output = os.path.join(scratch, "copyright")
        result = subprocess.run(
            [sys.executable, "-B", writer, os.path.join(scratch, "copyright.in"), output,
             "--licence", os.path.join(scratch, "LICENSE")]
            + [argument for pair in faces for argument in ("--face", pair.format(**fill))],
            capture_output=True, text=True)
        if result.returncode == 0 or os.path.exists(output):
            failures.append(f"{name}: written")
            continue
        failures += [f"{name}: the error does not name {text.format(**fill)!r}:\n{result.stderr}"
                     for text in wanted if text.format(**fill) not in result.stderr]
    shutil.rmtree(scratch)
    if failures:
        sys.exit("\n".join(failures))
    print("the carried copyright stops where a licence's text cannot be found")


if __name__ == "__main__":
    main()
