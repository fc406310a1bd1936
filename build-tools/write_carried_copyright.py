# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the copyright file of what the program carries: the paragraphs of its files, each
naming its licence, followed by the text of each of those licences as the Debian package's
copyright file gives it, so that the texts are written in one place.

Usage: write_carried_copyright.py CARRIED.in DEBIAN_COPYRIGHT OUTPUT
"""
import re
import sys

from debian.copyright import Copyright


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    carried_path, debian_path, output = sys.argv[1:]
    carried = read(carried_path)
    with open(debian_path, encoding="utf-8") as f:
        debian = Copyright(f, strict=True)
    texts = {p.license.synopsis: p for p in debian.all_license_paragraphs()}
    with open(carried_path, encoding="utf-8") as f:
        names = [name for p in Copyright(f, strict=False).all_files_paragraphs()
                 for name in re.split(r"\s+(?:and|or)\s+", p.license.synopsis)]
    missing = [name for name in names if name not in texts]
    if missing:
        sys.exit(f"{debian_path} gives no text of {', '.join(missing)}, which {carried_path} names")
    paragraphs = [texts[name].dump() for name in dict.fromkeys(names)]
    with open(output, "w", encoding="utf-8") as f:
        f.write(carried.rstrip("\n") + "\n\n" + "\n".join(paragraphs))


if __name__ == "__main__":
    main()
