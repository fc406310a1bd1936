#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The notices' writer on a small Qt of its own: a link of one Qt Core object and one of bundled
zlib. Written in full when every licence text is there (none for code in the public domain);
stopped, naming what lacks, when a bundled library's licence text or the text of a licence of
Qt's is missing, or when the Qt's Debian source is not known.

Usage: licence_texts_test.py SCRATCH_DIR WRITE_NOTICES.py
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv[2])))
import provenance_record as record  # noqa: E402

CORE_LICENCE = "LGPL-3.0-only OR GPL-3.0-only"
ZLIB = {"Id": "zlib", "Name": "Data Compression Library (zlib)", "License": "Zlib", "LicenseId": "Zlib",
        "Copyright": "Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler", "LicenseFile": "LICENSE"}
ZLIB_LICENCE = "This software is provided 'as-is', as zlib's licence says.\n"
UNLICENSED = {key: value for key, value in ZLIB.items() if key != "LicenseFile"}
PUBLIC_DOMAIN = dict(UNLICENSED, License="Public Domain")

# What a case changes in the complete fixture: the zlib attribution entry, files removed (relative
# to the Qt prefix); then what the notices must hold, or what the error must name.
CASES = [
    ("complete", ZLIB, [], {"notices": ["Data Compression Library (zlib)", ZLIB_LICENCE,
                                        "text of LGPL-3.0-only", "text of GPL-3.0-only",
                                        f"- Qt Core: {CORE_LICENCE}", "qt6-base 6.4.2+dfsg-99"]}),
    ("public domain, no licence text", PUBLIC_DOMAIN, ["provenance/source/src/3rdparty/zlib/LICENSE"],
     {"notices": ["Data Compression Library (zlib)", "Lizenz: Public Domain"]}),
    ("a bundled library's licence text missing", ZLIB, ["provenance/source/src/3rdparty/zlib/LICENSE"],
     {"error": ["Data Compression Library (zlib)", "licence text LICENSE is missing"]}),
    ("a bundled library naming no licence text", UNLICENSED, [],
     {"error": ["Data Compression Library (zlib)", "names no licence text"]}),
    ("the text of a licence of Qt's missing", ZLIB, ["provenance/source/LICENSES/GPL-3.0-only.txt"],
     {"error": ["GPL-3.0-only"]}),
    ("the Qt's Debian source unknown", ZLIB, ["debian-source-version"], {"error": ["debian-source-version"]}),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def qt_fixture(prefix, zlib_entry):
    """A Qt prefix with the record of two objects, and the link map of a program that links them."""
    write(os.path.join(prefix, "lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake"), 'set(PACKAGE_VERSION "6.4.2")\n')
    write(os.path.join(prefix, "debian-source-version"), "6.4.2+dfsg-99\n")
    source = record.source_copy(prefix)
    for licence_id in ["LGPL-3.0-only", "GPL-3.0-only"]:
        write(os.path.join(source, "LICENSES", licence_id + ".txt"), f"text of {licence_id}\n")
    write(os.path.join(source, "src/3rdparty/zlib/qt_attribution.json"), json.dumps(zlib_entry))
    write(os.path.join(source, "src/3rdparty/zlib/LICENSE"), ZLIB_LICENCE)
    record.write_objects(prefix, [
        record.ObjectRow("lib/libQt6Core.a", "qstring.cpp.obj", "src/corelib/text/qstring.cpp", CORE_LICENCE),
        record.ObjectRow("lib/libQt6BundledZlib.a", "adler32.c.obj", "src/3rdparty/zlib/src/adler32.c", "Zlib"),
    ])
    record.write_includes(prefix, [])
    link_map = os.path.join(os.path.dirname(prefix), "program.map")
    write(link_map, f"{prefix}/lib/libQt6Core.a(qstring.cpp.obj)\n{prefix}/lib/libQt6BundledZlib.a(adler32.c.obj)\n")
    return link_map


def main():
    scratch, writer = sys.argv[1], sys.argv[2]
    failures = []
    for name, zlib_entry, removed, expected in CASES:
        shutil.rmtree(scratch, ignore_errors=True)
        prefix = os.path.join(scratch, "qt")
        link_map = qt_fixture(prefix, zlib_entry)
        for path in removed:
            os.remove(os.path.join(prefix, path))
        write(os.path.join(scratch, "LICENSE"), "MIT licence of the program\n")
        write(os.path.join(scratch, "copyright"), "Files: faces\n")
        notices = os.path.join(scratch, "Lizenzen.txt")
        result = subprocess.run(
            [sys.executable, "-B", writer, "--output", notices, "--version", "1.0.0", "--link-map", link_map,
             "--build-dir", os.path.join(scratch, "build"), "--qt-prefix", prefix,
             "--program-licence", os.path.join(scratch, "LICENSE"), "--faces", os.path.join(scratch, "copyright"),
             "--rebuild-command", "rebuild"], capture_output=True, text=True)
        if "notices" in expected:
            if result.returncode != 0:
                failures.append(f"{name}: not written:\n{result.stderr}")
                continue
            with open(notices, encoding="utf-8") as f:
                text = f.read()
            failures += [f"{name}: the notices lack {wanted!r}" for wanted in expected["notices"] if wanted not in text]
        elif result.returncode == 0 or os.path.exists(notices):
            failures.append(f"{name}: the notices were written")
        else:
            failures += [f"{name}: the error does not name {wanted!r}:\n{result.stderr}"
                         for wanted in expected["error"] if wanted not in result.stderr]
    shutil.rmtree(scratch)
    if failures:
        sys.exit("\n".join(failures))
    print("the notices name every licence text, and stop where one is missing")


if __name__ == "__main__":
    main()
