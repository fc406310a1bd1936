#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the page's service worker: the template with every file of the page folder to keep,
and the build's name made from their names and contents, so that each build keeps its files in a
cache of its own.

Usage: write_service_worker.py TEMPLATE PAGE_FOLDER WORKER_NAME
"""
import hashlib
import json
import pathlib
import sys

# Compressed copies are the server's business; the browser caches what it was sent.
NOT_KEPT = ('.gz', '.br')


def main(template, folder, worker):
    folder = pathlib.Path(folder)
    files = sorted(path.name for path in folder.iterdir()
                   if path.is_file() and path.name != worker and not path.name.endswith(NOT_KEPT))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (folder / name).read_bytes())
    text = pathlib.Path(template).read_text(encoding='utf-8')
    text = text.replace('@BUILD@', digest.hexdigest()[:16])
    text = text.replace('@FILES@', json.dumps(files))
    (folder / worker).write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main(*sys.argv[1:])
