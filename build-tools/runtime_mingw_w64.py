# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The runtime that Debian's MinGW-w64 compilers link into a static Windows program, part by part
(runtime_parts.py): the C runtime with the import libraries of Windows' own DLLs, the POSIX
threads that the C++ runtime is built on (winpthreads), and GCC's runtime libraries."""
from runtime_parts import Part

MINGW = "/usr/x86_64-w64-mingw32/lib"
GCC = "/usr/lib/gcc/x86_64-w64-mingw32"
MINGW_COPYRIGHT = "/usr/share/doc/mingw-w64-x86-64-dev/copyright"

PARTS = [
    Part(name="winpthreads (MinGW-w64)",
         linked=[f"{MINGW}/libpthread.a", f"{MINGW}/libwinpthread.a"],
         packages=["mingw-w64-x86-64-dev"],
         copyright=MINGW_COPYRIGHT,
         sources=["mingw-w64-libraries/winpthreads/src/*", "mingw-w64-libraries/winpthreads/include/*"]),
    Part(name="C-Laufzeit und Importbibliotheken für Windows (MinGW-w64)",
         linked=[f"{MINGW}/*.o", f"{MINGW}/lib*.a"],
         packages=["mingw-w64-x86-64-dev"],
         copyright=MINGW_COPYRIGHT,
         sources=["mingw-w64-crt/*"]),
    Part(name="Laufzeitbibliotheken von GCC (libgcc, libstdc++)",
         linked=[f"{GCC}/*/*.o", f"{GCC}/*/*.a"],
         packages=["gcc-mingw-w64-x86-64-posix", "g++-mingw-w64-x86-64-posix"],
         copyright="/usr/share/doc/gcc-mingw-w64-x86-64-posix/copyright",
         passages=[("GCC is Copyright (C)", "Free Software Foundation, Inc."),
                   ("The following runtime libraries are licensed under the terms of the", "- libvtv"),
                   ("GCC RUNTIME LIBRARY EXCEPTION", "requirements of the license of GCC.")],
         common_licences=["GPL-3"]),
]
