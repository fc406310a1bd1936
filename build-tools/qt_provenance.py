#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Records where every object in an installed static Qt came from, so that the notices of a
program linked against it can later be written from what its link actually pulled in.

Usage: qt_provenance.py SOURCE_DIR BUILD_DIR PREFIX

Writes the record (provenance_record.py): a row per object in an installed archive or loose object
file: the installed file (relative to PREFIX), the archive member, the source it was compiled from
(relative to SOURCE_DIR, or "build:" and its path in BUILD_DIR for a generated one) and the
source's SPDX licence expression; and a copy of every qt_attribution.json of the source and every
licence text of the source tree, at their paths in it.

An installed object is matched to the build's object of the same name and the same bytes, so two
objects of one name in different libraries are never confused.

Qt compiles some bundled code into its own sources by including it ("#include
"../3rdparty/tinycbor/src/cborparser.c""), and keeps some tables of others' data in headers
beside its sources. The record therefore lists, for each source of an
installed object, the files of the source tree it includes by a path relative to itself, and
theirs in turn, and the bundled sources it includes through its include path ("#include
<cborerrorstrings.c>"), found by name among the bundled libraries: the source, then the included
file, both relative to SOURCE_DIR.
"""
import hashlib
import os
import re
import shutil
import sys

import provenance_record as record

OBJECT_SUFFIXES = (".o", ".obj")
LICENCE_NAME = re.compile(r"^(LICENSE|LICENCE|COPYING|COPYRIGHT)([._-].*)?$", re.IGNORECASE)
SPDX = re.compile(rb"SPDX-License-Identifier:\s*(.+?)\s*(\*/)?\s*$")
INCLUDE = re.compile(rb'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+\.(?:c|cc|cpp))>)', re.MULTILINE)


def archive_members(path):
    """The (name, bytes) of each member of a GNU or BSD-style ar archive."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"!<arch>\n"):
        raise ValueError(f"{path}: not an ar archive")
    position, long_names = 8, b""
    while position + 60 <= len(data):
        header = data[position:position + 60]
        name = header[:16].decode().rstrip()
        size = int(header[48:58].decode())
        body = data[position + 60:position + 60 + size]
        position += 60 + size + (size & 1)
        if name in ("/", "/SYM64/", "__.SYMDEF", "__.SYMDEF SORTED"):
            continue
        if name == "//":
            long_names = body
            continue
        if name.startswith("#1/"):  # BSD: the name precedes the body
            length = int(name[3:])
            name, body = body[:length].rstrip(b"\0").decode(), body[length:]
        elif name.startswith("/") and name[1:].isdigit():  # GNU: an offset into the name table
            offset = int(name[1:])
            name = long_names[offset:long_names.index(b"\n", offset)].decode().rstrip("/")
        else:
            name = name.rstrip("/")
        yield name, body


def built_source(build_dir, object_path):
    """The source CMake compiled OBJECT_PATH from: <dir>/CMakeFiles/<target>.dir/<rel>.o is
    <dir>/<rel>, where CMake writes ".." as "__"."""
    relative = os.path.relpath(object_path, build_dir)
    parts = relative.split(os.sep)
    if "CMakeFiles" not in parts:
        return None
    at = parts.index("CMakeFiles")
    rest = [".." if part == "__" else part for part in parts[at + 2:]]
    source = os.path.normpath(os.path.join(*parts[:at], *rest))
    return os.path.splitext(source)[0]


def spdx_expression(path):
    try:
        with open(path, "rb") as f:
            for _, line in zip(range(60), f):
                match = SPDX.search(line)
                if match:
                    return match.group(1).decode(errors="replace")
    except OSError:
        pass
    return record.UNKNOWN


def bundled_sources(source_dir):
    """The source files of the bundled libraries, by the paths an include path may name them by."""
    by_name = {}
    bundled = os.path.join(source_dir, "src", "3rdparty")
    for root, _, files in os.walk(bundled):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), source_dir)
            parts = path.split(os.sep)
            for start in range(len(parts)):
                by_name.setdefault("/".join(parts[start:]), path)
    return by_name


def included_files(source_dir, source, bundled):
    """The files of the source tree that SOURCE includes by paths relative to itself, the bundled
    sources it includes through its include path, and the files those include in turn."""
    found, pending = set(), [source]
    while pending:
        current = pending.pop()
        try:
            with open(os.path.join(source_dir, current), "rb") as f:
                text = f.read()
        except OSError:
            continue
        for match in INCLUDE.finditer(text):
            if match.group(1):
                included = os.path.normpath(os.path.join(os.path.dirname(current), match.group(1).decode()))
            else:
                included = bundled.get(match.group(2).decode(), "..")
            if (included not in found and not included.startswith("..")
                    and os.path.isfile(os.path.join(source_dir, included))):
                found.add(included)
                pending.append(included)
    return found


def record_includes(source_dir, prefix, rows):
    sources = {row.source for row in rows}
    bundled = bundled_sources(source_dir)
    record.write_includes(prefix, [
        (source, included)
        for source in sources - {record.UNKNOWN} if not source.startswith("build:")
        for included in included_files(source_dir, source, bundled)])


def main(source_dir, build_dir, prefix):
    by_content = {}
    for root, _, files in os.walk(build_dir):
        for name in files:
            if not name.endswith(OBJECT_SUFFIXES):
                continue
            path = os.path.join(root, name)
            source = built_source(build_dir, path)
            if source is None:
                continue
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            by_content.setdefault((name, digest), source)

    def origin(name, body):
        source = by_content.get((name, hashlib.sha256(body).hexdigest()))
        if source is None:
            return record.UNKNOWN, record.UNKNOWN
        if os.path.exists(os.path.join(source_dir, source)):
            return source, spdx_expression(os.path.join(source_dir, source))
        return "build:" + source, record.UNKNOWN

    rows = []
    for root, _, files in os.walk(prefix):
        for name in sorted(files):
            path = os.path.join(root, name)
            installed = os.path.relpath(path, prefix)
            if name.endswith(".a"):
                for member, body in archive_members(path):
                    rows.append(record.ObjectRow(installed, member, *origin(member, body)))
            elif name.endswith(OBJECT_SUFFIXES):
                with open(path, "rb") as f:
                    rows.append(record.ObjectRow(installed, record.UNKNOWN, *origin(name, f.read())))

    shutil.rmtree(record.folder(prefix), ignore_errors=True)
    os.makedirs(record.folder(prefix))
    record.write_objects(prefix, rows)

    kept = set()
    for root, dirs, files in os.walk(source_dir):
        dirs[:] = [d for d in dirs if d not in (".git", "debian")]
        in_licences = os.path.basename(root) == "LICENSES"
        for name in files:
            path = os.path.join(root, name)
            if name == "qt_attribution.json":
                kept.add(path)
                kept.update(os.path.join(root, text)
                            for entry in record.attribution_entries(path)
                            for text in record.licence_files(entry))
            elif LICENCE_NAME.match(name) or in_licences:
                kept.add(path)
    for path in kept:
        relative = os.path.relpath(os.path.normpath(path), source_dir)
        if os.path.isfile(path) and not relative.startswith(".."):
            copy = os.path.join(record.source_copy(prefix), relative)
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            shutil.copyfile(path, copy)
    record_includes(source_dir, prefix, rows)
    print(f"provenance: {len(rows)} objects, "
          f"{sum(1 for row in rows if row.source == record.UNKNOWN)} of unknown origin", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
