#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The page's shipped notices against the program's real link, read from its linker's trace here:
both faces with the full texts of their licences, and every Debian package that an archive the
link took in comes from (Emscripten's runtime) with its copyright file and the full text of each
licence in /usr/share/common-licenses that file refers to. And a link that takes in a file from no
package stops the notices from being written.

Usage: page_notices_test.py SCRATCH_DIR SHIPPED_NOTICES -- NOTICES_COMMAND...
"""
import os
import re
import subprocess

from notices_command import arguments, foreign_link_failure, option, read, report

# The trace names each archive member the link took in at the start of a line.
LINKED_ARCHIVE = re.compile(r"^(/\S+\.a)\(", re.MULTILINE)
COMMON_LICENCE = re.compile(r"/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[A-Za-z0-9+-]+)*)")
# A line of each face's licence (the faces' copyright file) that the notices must hold.
FACE_LICENCES = ["the GNU Lesser General Public License as published by the Free Software Foundation",
                 "are renamed to names not containing either the words \"Bitstream\" or the word"]


def content_failures(notices, link_map):
    failures = [f"the faces' licence line \"{line}\" is missing" for line in FACE_LICENCES if line not in notices]
    if read("/usr/share/common-licenses/LGPL-2.1").strip() not in notices:
        failures.append("the full text of the LGPL-2.1, Tahoma's licence, is missing")
    archives = sorted({os.path.realpath(path) for path in LINKED_ARCHIVE.findall(read(link_map))})
    if not archives:
        return failures + ["the link took in no archive of the runtime: the trace was not read"]
    owners = subprocess.run(["dpkg-query", "--search", *archives], capture_output=True, text=True).stdout
    packages = {line.split(":")[0].split(",")[0].strip() for line in owners.splitlines()}
    for package in sorted(packages):
        copyright_text = read(f"/usr/share/doc/{package}/copyright")
        if f"Debian-Paket {package} " not in notices or copyright_text.strip() not in notices:
            failures.append(f"the package {package} is not named with its copyright")
        for name in sorted(set(COMMON_LICENCE.findall(copyright_text))):
            text = read(os.path.realpath(os.path.join("/usr/share/common-licenses", name))).strip()
            if text not in notices:
                failures.append(f"the package {package}: the text of {name} is missing")
    return failures


def main():
    scratch, shipped, command = arguments()
    link_map = option(command, "--link-map")
    failures = content_failures(read(shipped), link_map)

    # An archive from no Debian package and outside the build: the writer stops and names it.
    failure = foreign_link_failure(command, read(link_map), "/opt/elsewhere/libforeign.a(foreign.o)", scratch)
    if failure:
        failures.append(failure)

    report(scratch, shipped, failures, "the page's notices are complete for the program's link")


if __name__ == "__main__":
    main()
