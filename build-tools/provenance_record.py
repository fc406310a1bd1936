# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The layout of the record of where a static Qt's objects came from, as qt_provenance.py writes it
beside the installed Qt, and the reading of Qt's attribution files that decides what it copies.
Everything here shapes the cached Qt, so it is part of the cache's key (scripts/lib/cached-qt.sh);
what only the record's readers need lies in provenance_reader.py.

PREFIX/provenance/objects.tsv: one row per installed object, in the fields of ObjectRow;
"-" stands for a loose object's member, an unknown source and a source without an SPDX line.
PREFIX/provenance/includes.tsv: a source and a file of the source tree it includes, a row each.
PREFIX/provenance/source/: every qt_attribution.json and licence text of the source tree.
Rows are tab-separated, one a line.
"""
import json
import os
from collections import namedtuple

ObjectRow = namedtuple("ObjectRow", "installed member source spdx")
UNKNOWN = "-"


def folder(prefix):
    return os.path.join(prefix, "provenance")


def objects_table(prefix):
    return os.path.join(folder(prefix), "objects.tsv")


def includes_table(prefix):
    return os.path.join(folder(prefix), "includes.tsv")


def source_copy(prefix):
    """Where the record keeps the attribution files and licence texts of Qt's source."""
    return os.path.join(folder(prefix), "source")


def _write(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        for row in sorted(rows):
            f.write("\t".join(row) + "\n")


def write_objects(prefix, rows):
    _write(objects_table(prefix), rows)


def write_includes(prefix, pairs):
    _write(includes_table(prefix), pairs)


def attribution_entries(path):
    """The entries of a qt_attribution.json, one or a list; none where it cannot be read."""
    # Some of Qt's attribution files break lines inside strings, which strict JSON forbids.
    try:
        with open(path, encoding="utf-8") as f:
            loaded = json.loads(f.read(), strict=False)
    except (OSError, ValueError):
        return []
    return loaded if isinstance(loaded, list) else [loaded]


def licence_files(entry):
    """The licence texts an attribution entry names, relative to its file's folder."""
    names = list(entry.get("LicenseFiles", []))
    if "LicenseFile" in entry:
        names.append(entry["LicenseFile"])
    return names
