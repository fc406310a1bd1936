#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Puts a gzip and a Brotli copy beside each file of the page, compressed as hard as each can, so
that a static server sends the smaller copy to a browser that takes it (nginx's gzip_static and
brotli_static, Apache's mod_rewrite with the shipped settings, http-server's --gzip --brotli).
The copies depend on the contents alone, so the same page gives the same bytes.

Usage: compress_page.py PAGE_FOLDER [FILE...]
  compresses the given files of the folder, or every file.
"""
import gzip
import pathlib
import sys

import brotli


def main(folder, *names):
    folder = pathlib.Path(folder)
    paths = [folder / name for name in names] or sorted(folder.iterdir())
    for path in paths:
        # PNG pictures and WOFF2 faces are compressed already.
        if not path.is_file() or path.suffix in ('.gz', '.br', '.png', '.woff2'):
            continue
        data = path.read_bytes()
        path.with_name(path.name + '.gz').write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
        path.with_name(path.name + '.br').write_bytes(brotli.compress(data, quality=11))


if __name__ == '__main__':
    main(*sys.argv[1:])
