#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The shipped notices against the program's real link, its linker's map read here on its own
terms: both faces with the full texts of their licences; every file outside the build that the
map names, named as bound from the Debian package that installed it; the licences that package's copyright file gives the runtime
the program links, each with its full text; and nothing of what the same package holds but the
program does not link. The notices of a small link map of each kind of line the linker writes
name the files and packages written out here. And a link that takes in a file of unknown origin
stops the notices from being written.

Usage: notices_test.py SCRATCH_DIR SHIPPED_NOTICES -- NOTICES_COMMAND...
"""
import glob
import os
import re
import subprocess

from notices_command import arguments, foreign_link_failure, option, read, report, with_option

# A line of each face's licence that the notices must hold: the LGPL's own text, which the faces'
# copyright file names, and the Bitstream Vera licence, which it writes out.
FACE_LICENCES = ["Version 2.1, February 1999",
                 "are renamed to names not containing either the words \"Bitstream\" or the word"]
# Of each runtime, by its table: lines of the licences of what every program links, which its
# notices must hold, and names of what the same packages hold beside it, which they must not.
EMSCRIPTEN_LIBRARIES = "/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten"
# Emscripten's libc built for size: libc-optz.a in Emscripten 3.1.6, libc_optz.a in 3.1.69.
LIBC_FOR_SIZE = os.path.basename(
    next(iter(glob.glob(f"{EMSCRIPTEN_LIBRARIES}/libc[-_]optz.a")), "libc-optz.a"))
RUNTIMES = {
    "runtime_mingw_w64.py": {
        "holds": ["/usr/share/common-licenses/GPL-3", "GCC RUNTIME LIBRARY EXCEPTION",
                  "Names of the copyright holders must not be used to endorse or",  # ZPL-2.1
                  "Lizenz: expat"],  # winpthreads
        "lacks": ["mingw-w64-headers", "tests_pthread", "libquadmath"],
        # GNU ld's map: the archive members it took in, each with what asked for it (on a line of
        # its own when the member's name is long), the objects it loaded, and its memory map.
        "map": """Archive member included to satisfy reference by file (symbol)

/usr/x86_64-w64-mingw32/lib/libmingwex.a(lib64_libmingwex_a-dllentry.o)
                              CMakeFiles/bruchtrainer.dir/main.cpp.obj (DllEntryPoint)
{gcc}/libgcc.a(_chkstk_ms.o)
                              /usr/x86_64-w64-mingw32/lib/libmingwex.a(lib64_libmingwex_a-dllentry.o) (___chkstk_ms)

Linker script and memory map

LOAD /usr/x86_64-w64-mingw32/lib/crt2.o
LOAD {gcc}/crtbegin.o
LOAD /usr/x86_64-w64-mingw32/lib/libkernel32.a
 .text          0x0000000140001000       0x40 /usr/x86_64-w64-mingw32/lib/crt2.o
""",
        "took": {"libmingwex.a": "mingw-w64-x86-64-dev", "libgcc.a": "gcc-mingw-w64-x86-64-posix",
                 "crt2.o": "mingw-w64-x86-64-dev", "crtbegin.o": "gcc-mingw-w64-x86-64-posix"},
    },
    "runtime_emscripten.py": {
        "holds": ["/usr/share/common-licenses/Apache-2.0", "Lizenz: Apache-2.0 with LLVM exception",
                  "Alexander Monakov",  # musl
                  "Neither the names of Mozilla,"],  # NCSA~Mozilla
        "lacks": ["SDL", "Khronos", "freetype", "libpng", "The Open Group"],
        # wasm-ld's trace: each file it took in, one a line.
        "map": f"""{EMSCRIPTEN_LIBRARIES}/{LIBC_FOR_SIZE}(strlen.o)
{EMSCRIPTEN_LIBRARIES}/libemmalloc.a(emmalloc.o)
""",
        "took": {LIBC_FOR_SIZE: "emscripten", "libemmalloc.a": "emscripten"},
    },
}


# GCC's runtime for Windows, in a folder named after GCC's version.
GCC = next(iter(glob.glob("/usr/lib/gcc/x86_64-w64-mingw32/*-posix")), "GCC's folder for Windows")
# A file a link map names: an archive with its member in brackets, or an object file, by its
# absolute path, anywhere on a line.
NAMED_FILE = re.compile(r"(?<![^\s(])(?:(/[^\s()]+\.a)\([^()\s]+\)|(/[^\s()]+\.(?:o|obj))(?=[\s)]|$))")
# "Aus dem Debian-Paket NAME VERSION[, NAME VERSION]; gebunden: FILE, FILE." in the notices.
BOUND = re.compile(r"^Aus dem Debian-Paket (.*?); gebunden: (.*)\.$", re.MULTILINE)


def named_in_map(text, build_dir):
    """Every file outside the build folder that a link map names, wherever it names it, as its
    real path."""
    build_dir = os.path.realpath(build_dir) + os.sep
    found = {os.path.realpath(archive or obj) for archive, obj in NAMED_FILE.findall(text)}
    return sorted(path for path in found if not path.startswith(build_dir))


def bound_files(notices):
    """The Debian packages the notices name for each file they say was bound, by its name."""
    bound = {}
    for packages, files in BOUND.findall(notices):
        for name in files.split(", "):
            bound.setdefault(name, []).extend(package.split(" ")[0] for package in packages.split(", "))
    return bound


def package_files(package, known={}):
    """The real paths of the files a Debian package installed."""
    if package not in known:
        listed = subprocess.run(["dpkg-query", "--listfiles", package], capture_output=True, text=True).stdout
        known[package] = {os.path.realpath(path) for path in listed.splitlines() if path.startswith("/")}
    return known[package]


def fixture_failures(command, runtime, scratch):
    """The notices written from a small link map of the runtime's kind, against the files it names
    and the packages they come from, as written out above."""
    expected = RUNTIMES[os.path.basename(runtime)]
    link_map = os.path.join(scratch, "fixture.map")
    with open(link_map, "w", encoding="utf-8") as f:
        f.write(expected["map"].format(gcc=GCC))
    output = os.path.join(scratch, "fixture.txt")
    result = subprocess.run(with_option(with_option(command, "--link-map", link_map), "--output", output),
                            capture_output=True, text=True)
    if result.returncode != 0:
        return [f"the notices of the small link map were not written: {result.stderr}"]
    bound = bound_files(read(output))
    failures = [f"the small link map's {name} is not named as bound from {package}"
                for name, package in expected["took"].items() if package not in bound.get(name, [])]
    failures += [f"{name} is named as bound, but the small link map takes nothing of it"
                 for name in bound if name not in expected["took"]]
    return failures


def content_failures(notices, link_map, build_dir, runtime):
    failures = [f"the faces' licence line \"{line}\" is missing" for line in FACE_LICENCES if line not in notices]
    if read("/usr/share/common-licenses/LGPL-2.1").strip() not in notices:
        failures.append("the full text of the LGPL-2.1, Tahoma's licence, is missing")
    linked = named_in_map(read(link_map), build_dir)
    if not linked:
        return failures + ["the map names nothing of the runtime: it was not read"]
    bound = bound_files(notices)
    for path in linked:
        packages = [package for package in bound.get(os.path.basename(path), []) if path in package_files(package)]
        if not packages:
            failures.append(f"{path} is not named as bound from the Debian package it comes from")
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
    runtime = option(command, "--runtime")
    failures = content_failures(read(shipped), link_map, option(command, "--build-dir"), runtime)
    failures += fixture_failures(command, runtime, scratch)

    # An archive from no Debian package and outside the build: the writer stops and names it.
    failure = foreign_link_failure(command, read(link_map), "/opt/elsewhere/libforeign.a(foreign.o)", scratch)
    if failure:
        failures.append(failure)

    report(scratch, shipped, failures, "the notices are complete for the program's link, and hold nothing else")


if __name__ == "__main__":
    main()
