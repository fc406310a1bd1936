# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The runtime that Debian's Emscripten links into a page's program, part by part
(runtime_parts.py): each library's members by the very sources they are compiled from, which the
package carries, and the JavaScript runtime it writes into every program's script."""
from runtime_parts import Part

ROOT = "/usr/share/emscripten"
LIBRARIES = f"{ROOT}/cache/sysroot/lib/wasm32-emscripten"
COPYRIGHT = "/usr/share/doc/emscripten/copyright"


def library(name, linked, sources):
    return Part(name=name, linked=[f"{LIBRARIES}/{archive}" for archive in linked], packages=["emscripten"],
                copyright=COPYRIGHT, members_from=[f"{ROOT}/system/lib/{folder}" for folder in sources],
                source_root=ROOT)


# The first part that claims a file takes it: libc++abi before libc++ before libc.
PARTS = [
    library("C++-Laufzeit: Ausnahmen und Typinformation (LLVM libc++abi)", ["libc++abi*.a"], ["libcxxabi"]),
    library("C++-Standardbibliothek (LLVM libc++)", ["libc++.a", "libc++-*.a"], ["libcxx"]),
    # Emscripten 3.1.6 names the libc built for size libc-optz.a, Emscripten 3.1.69 libc_optz.a.
    library("C-Bibliothek (musl, mit Emscriptens eigenen Teilen)",
            ["libc.a", "libc-*.a", "libc_optz*.a", "libnoexit.a", "libstubs*.a"], ["libc", "pthread"]),
    library("Laufzeit des Compilers (LLVM compiler-rt)", ["libcompiler_rt*.a"], ["compiler-rt"]),
    library("Speicherverwaltung (Emscriptens emmalloc)", ["libemmalloc*.a"], [""]),
    Part(name="JavaScript-Laufzeit (Emscripten)", linked=[], packages=["emscripten"], copyright=COPYRIGHT,
         sources=["src/library.js"], always=True),
]
