# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The reading of the record beside a cached Qt (its layout: provenance_record.py), for those who
write or check a program's notices from it. Nothing here shapes the cached Qt."""
import provenance_record as record


def _read(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f]


def read_objects(prefix):
    return [record.ObjectRow(*fields) for fields in _read(record.objects_table(prefix))]


def read_includes(prefix):
    """Each source, with the files of the source tree it includes."""
    includes = {}
    for source, included in _read(record.includes_table(prefix)):
        includes.setdefault(source, []).append(included)
    return includes
