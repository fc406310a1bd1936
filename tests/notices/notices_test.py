#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The shipped notices against the program's real link, read from its linker's map here: both
faces with the full texts of their licences; every Debian package that a file the link took in
comes from, named with the file; the licences that package's copyright file gives the runtime
the program links, each with its full text; and nothing of what the same package holds but the
program does not link. And a link that takes in a file of unknown origin stops the notices from
being written.

Usage: notices_test.py SCRATCH_DIR SHIPPED_NOTICES -- NOTICES_COMMAND...
"""
import os
import re
import subprocess
import sys

from notices_command import arguments, foreign_link_failure, option, read, report

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-tools"))
from runtime_parts import inside, linked_files  # noqa: E402

# A line of each face's licence (the faces' copyright file) that the notices must hold.
FACE_LICENCES = ["the GNU Lesser General Public License as published by the Free Software Foundation",
                 "are renamed to names not containing either the words \"Bitstream\" or the word"]
# Of each runtime, by its table: lines of the licences of what every program links, which its
# notices must hold, and names of what the same packages hold beside it, which they must not.
RUNTIMES = {
    "runtime_mingw_w64.py": {
        "holds": ["/usr/share/common-licenses/GPL-3", "GCC RUNTIME LIBRARY EXCEPTION",
                  "Names of the copyright holders must not be used to endorse or",  # ZPL-2.1
                  "Lizenz: expat"],  # winpthreads
        "lacks": ["mingw-w64-headers", "tests_pthread", "libquadmath"],
    },
    "runtime_emscripten.py": {
        "holds": ["/usr/share/common-licenses/Apache-2.0", "Lizenz: Apache-2.0 with LLVM exception",
                  "Alexander Monakov",  # musl
                  "Neither the names of Mozilla,"],  # NCSA~Mozilla
        "lacks": ["SDL", "Khronos", "freetype", "libpng", "The Open Group"],
    },
}


def content_failures(notices, link_map, build_dir, runtime):
    failures = [f"the faces' licence line \"{line}\" is missing" for line in FACE_LICENCES if line not in notices]
    if read("/usr/share/common-licenses/LGPL-2.1").strip() not in notices:
        failures.append("the full text of the LGPL-2.1, Tahoma's licence, is missing")
    linked = sorted({path for path, _ in linked_files(link_map) if not inside(path, build_dir)})
    if not linked:
        return failures + ["the link took in nothing of the runtime: the map was not read"]
    owners = subprocess.run(["dpkg-query", "--search", *linked], capture_output=True, text=True).stdout
    for line in owners.splitlines():
        package, _, path = line.partition(": ")
        package = package.split(",")[0].split(":")[0].strip()
        if not re.search(rf"Debian-Paket [^\n]*\b{re.escape(package)} ", notices):
            failures.append(f"the package {package} of {path} is not named")
        if os.path.basename(path) not in notices:
            failures.append(f"{path} is not named among what the link took in")
    expected = RUNTIMES[os.path.basename(runtime)]
    for common in [line for line in expected["holds"] if line.startswith("/usr/share/common-licenses/")]:
        if read(common).strip() not in notices:
            failures.append(f"the full text of {common} is missing")
    failures += [f"{line!r} is missing" for line in expected["holds"] if not line.startswith("/")
                 and line not in notices]
    failures += [f"{name!r}, which the program does not link, is named" for name in expected["lacks"]
                 if name in notices]
    return failures


def main():
    scratch, shipped, command = arguments()
    link_map = option(command, "--link-map")
    failures = content_failures(read(shipped), link_map, option(command, "--build-dir"), option(command, "--runtime"))

    # An archive from no Debian package and outside the build: the writer stops and names it.
    failure = foreign_link_failure(command, read(link_map), "/opt/elsewhere/libforeign.a(foreign.o)", scratch)
    if failure:
        failures.append(failure)

    report(scratch, shipped, failures, "the notices are complete for the program's link, and hold nothing else")


if __name__ == "__main__":
    main()
