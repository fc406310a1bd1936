# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The record of where a static Qt's objects came from, as qt_provenance.py writes it beside the
installed Qt and write_notices.py reads it, and the reading of Qt's attribution files both need.

PREFIX/provenance/objects.tsv: one row per installed object, in the columns of OBJECT_COLUMNS;
"-" stands for a loose object's member, an unknown source and a source without an SPDX line.
PREFIX/provenance/includes.tsv: a source and a file of the source tree it includes, a row each.
PREFIX/provenance/source/: every qt_attribution.json and licence text of the source tree.
"""
import json
import os
from collections import namedtuple

ObjectRow = namedtuple("ObjectRow", "installed member source spdx")
UNKNOWN = "-"


def folder(prefix):
    return os.path.join(prefix, "provenance")


def source_copy(prefix):
    """Where the record keeps the attribution files and licence texts of Qt's source."""
    return os.path.join(folder(prefix), "source")


def _write(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        for row in sorted(rows):
            f.write("\t".join(row) + "\n")


def _read(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f]


def write_objects(prefix, rows):
    _write(os.path.join(folder(prefix), "objects.tsv"), rows)


def read_objects(prefix):
    return [ObjectRow(*fields) for fields in _read(os.path.join(folder(prefix), "objects.tsv"))]


def write_includes(prefix, pairs):
    _write(os.path.join(folder(prefix), "includes.tsv"), pairs)


def read_includes(prefix):
    """Each source, with the files of the source tree it includes."""
    includes = {}
    for source, included in _read(os.path.join(folder(prefix), "includes.tsv")):
        includes.setdefault(source, []).append(included)
    return includes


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
