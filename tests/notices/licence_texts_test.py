#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The notices' writer on a runtime of its own: one archive of a Debian package that every build
machine has (libc6-dev), told of by a machine-readable copyright file written here. Written in
full when each licence has its text: in its paragraph, in a stand-alone paragraph, or in
/usr/share/common-licenses (none for the public domain); stopped, naming what lacks, when a
licence has no text, when an exception has none, and when the archive comes from another package
than the part says. A paragraph speaks of what its patterns cover to the end of a path.

Usage: licence_texts_test.py SCRATCH_DIR WRITE_NOTICES.py
"""
import os
import shutil
import subprocess
import sys

ARCHIVE = "/usr/lib/x86_64-linux-gnu/libc_nonshared.a"
TABLE = """from runtime_parts import Part
PARTS = [Part(name="Die Laufzeit", linked=["{archive}"], packages=["{package}"], copyright="{copyright}",
              sources=["lib/*"])]
"""
HEADER = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n"
OWN_TEXT = "Files: lib/*\nCopyright: 2026 Jemand\nLicense: Own\n This is the own licence's text.\n\n"
STANDALONE = ("Files: lib/*\nCopyright: 2026 Jemand\nLicense: Shared or public-domain\n\n"
              "License: Shared\n This is the shared licence's text.\n")
COMMON = "Files: lib/*\nCopyright: 2026 Jemand\nLicense: GPL-3+\n\n"
EXCEPTION = ("Files: lib/*\nCopyright: 2026 Jemand\nLicense: Apache-2.0 with Some exception\n"
             " As an exception, this may be linked.\n\n")

# A case: the copyright file's paragraphs and the package the part names; then what the notices
# must hold, or what the error must name.
CASES = [
    ("a licence in its paragraph", OWN_TEXT, "libc6-dev",
     {"notices": ["Dateien: lib/*", "Copyright: 2026 Jemand", "This is the own licence's text."]}),
    ("a stand-alone licence, and the public domain", STANDALONE, "libc6-dev",
     {"notices": ["Lizenz: Shared or public-domain", "This is the shared licence's text."]}),
    ("a licence of Debian's common ones", COMMON, "libc6-dev", {"notices": ["GNU GENERAL PUBLIC LICENSE"]}),
    ("a licence with an exception", EXCEPTION, "libc6-dev",
     {"notices": ["As an exception, this may be linked.", "Apache License"]}),
    ("a licence without a text", "Files: lib/*\nCopyright: 2026 Jemand\nLicense: Nowhere\n", "libc6-dev",
     {"error": ["Nowhere"]}),
    ("an exception without a text", "Files: lib/*\nCopyright: 2026 Jemand\nLicense: Apache-2.0 with Some exception\n",
     "libc6-dev", {"error": ["Apache-2.0 with Some exception"]}),
    ("an archive of another package", OWN_TEXT, "libc6", {"error": ["libc_nonshared.a", "libc6-dev"]}),
    # Each pattern covers a path to its end: "lib" is the file of that name, not the folder.
    ("a later paragraph of a file named as the folder begins", OWN_TEXT
     + "Files: lib other.c\nCopyright: 2026 Niemand\nLicense: Own\n Another text.\n\n", "libc6-dev",
     {"notices": ["Copyright: 2026 Jemand"], "lacks": ["Niemand"]}),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    scratch, writer = sys.argv[1], sys.argv[2]
    failures = []
    for name, paragraphs, package, expected in CASES:
        shutil.rmtree(scratch, ignore_errors=True)
        copyright_file = os.path.join(scratch, "copyright")
        write(copyright_file, HEADER + paragraphs)
        table = os.path.join(scratch, "runtime_test.py")
        write(table, TABLE.format(archive=ARCHIVE, package=package, copyright=copyright_file))
        link_map = os.path.join(scratch, "program.map")
        write(link_map, f"{ARCHIVE}(atexit.oS)\n")
        write(os.path.join(scratch, "LICENSE"), "MIT licence of the program\n")
        write(os.path.join(scratch, "faces"), HEADER + "Files: *\nCopyright: 2026 Jemand\nLicense: Own\n Faces.\n")
        notices = os.path.join(scratch, "Lizenzen.txt")
        result = subprocess.run(
            [sys.executable, "-B", writer, "--output", notices, "--version", "1.0.0", "--link-map", link_map,
             "--build-dir", os.path.join(scratch, "build"), "--runtime", table,
             "--program-licence", os.path.join(scratch, "LICENSE"), "--faces", os.path.join(scratch, "faces")],
            capture_output=True, text=True)
        if "notices" in expected:
            if result.returncode != 0:
                failures.append(f"{name}: not written:\n{result.stderr}")
                continue
            with open(notices, encoding="utf-8") as f:
                text = f.read()
            failures += [f"{name}: the notices lack {wanted!r}" for wanted in expected["notices"] if wanted not in text]
            failures += [f"{name}: the notices hold {unwanted!r}" for unwanted in expected.get("lacks", [])
                         if unwanted in text]
        elif result.returncode == 0 or os.path.exists(notices):
            failures.append(f"{name}: the notices were written")
        else:
            failures += [f"{name}: the error does not name {wanted!r}:\n{result.stderr}"
                         for wanted in expected["error"] if wanted not in result.stderr]
    shutil.rmtree(scratch)
    if failures:
        sys.exit("\n".join(failures))
    print("the notices hold every licence's text, and stop where one is missing")


if __name__ == "__main__":
    main()
