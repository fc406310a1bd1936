#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Names each file of the page folder after its contents: `name.HASH.ending`, HASH the first
hexadecimal digits of the file's SHA-256, and writes the new names wherever the folder's pages,
style sheets, scripts and manifests name them. A file whose name carries a hash has the hash of
its contents again afterwards, so the tool can be run again on a folder in which files changed.
Files that keep their names (the page and the manifest, whose addresses a browser keeps) are
named on the command line; they too get the new names of what they name.

Usage: hash_names.py PAGE_FOLDER KEPT_NAME...
"""
import hashlib
import pathlib
import re
import sys

DIGITS = 8
HASHED = re.compile(r"^(?P<stem>.+?)(?:\.[0-9a-f]{%d})?(?P<ending>\.[^.]+)$" % DIGITS)
# The files that name others.
NAMING = (".html", ".css", ".js", ".webmanifest")


def hashed_name(path):
    parts = HASHED.match(path.name)
    digest = hashlib.sha256(path.read_bytes()).hexdigest()[:DIGITS]
    return f"{parts['stem']}.{digest}{parts['ending']}"


def rename_in(text, old, new):
    # The whole name only, not the tail of a longer one.
    return re.sub(r"(?<![\w.-])%s(?![\w.-])" % re.escape(old), new, text)


def main(folder, *kept):
    folder = pathlib.Path(folder)
    files = sorted(path for path in folder.iterdir() if path.is_file() and not path.name.startswith("."))
    # A file is renamed once its contents, the names it holds among them, are final: a file named
    # by another is renamed first, and each pass renames at least one file until none changes.
    for _ in range(len(files) + 1):
        renamed = False
        for path in [path for path in files if path.name not in kept]:
            new = path.with_name(hashed_name(path))
            if new == path:
                continue
            path.rename(new)
            files[files.index(path)] = new
            for other in files:
                if other.suffix in NAMING:
                    text = other.read_text(encoding="utf-8")
                    changed = rename_in(text, path.name, new.name)
                    if changed != text:
                        other.write_text(changed, encoding="utf-8")
            renamed = True
        if not renamed:
            return
    sys.exit(f"hash_names.py: the files of {folder} name each other in a circle")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(*sys.argv[1:])
