#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the page's service worker: the template with every file of the page folder to keep,
each with the hash of its contents, the page's name, and the build's name made from the worker's
template and every file's name and contents, so that each build keeps its files in a cache of its
own and keeps only files that are exactly the build's.

Usage: write_service_worker.py TEMPLATE PAGE_FOLDER WORKER_NAME PAGE_NAME
"""
import base64
import hashlib
import json
import pathlib
import sys

# Compressed copies are the server's business; the browser caches what it was sent.
NOT_KEPT = ('.gz', '.br')


def kept(path, worker):
    # Dot files are the server's (Apache's .htaccess), which it does not serve.
    return (path.is_file() and path.name != worker and not path.name.startswith('.')
            and not path.name.endswith(NOT_KEPT))


def integrity(data):
    """The file's hash as a request's integrity metadata (Subresource Integrity)."""
    return 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode()


def main(template, folder, worker, page):
    folder = pathlib.Path(folder)
    text = pathlib.Path(template).read_text(encoding='utf-8')
    files = {path.name: path.read_bytes() for path in sorted(folder.iterdir()) if kept(path, worker)}
    # A changed worker is a build of its own too: two workers never share a cache.
    digest = hashlib.sha256(text.encode())
    for name, data in files.items():
        digest.update(b'\0' + name.encode() + b'\0' + data)
    text = text.replace('@BUILD@', digest.hexdigest()[:16]).replace('@PAGE@', page)
    text = text.replace('@FILES@', json.dumps({name: integrity(data) for name, data in files.items()}, indent=2))
    (folder / worker).write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main(*sys.argv[1:])
