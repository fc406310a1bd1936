# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Makes a linked Windows program's import section writable, where dlltool's delay-load libraries
keep the address table that the delay loader (MinGW-w64's __delayLoadHelper2) fills in at each
function's first call.

Binutils' linker makes that section read-only from 2.44 on (Debian 13; binutils bug 32675, which
2.45 mends by a section of its own for the table): the program's first call into a delay-loaded
DLL then dies of an access violation. Up to 2.43 (Debian 12) the section is writable, and the
program is left as it is; else the section is made writable and the header's checksum written
anew.

Usage: writable_delay_imports.py PROGRAM.exe"""
import sys

import pefile

SECTION = b".idata"
WRITABLE = pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_WRITE"]


def main(path):
    program = pefile.PE(path, fast_load=True)
    section = next(section for section in program.sections if section.Name.rstrip(b"\0") == SECTION)
    if section.Characteristics & WRITABLE:
        return
    section.Characteristics |= WRITABLE
    changed = pefile.PE(data=program.write(), fast_load=True)
    program.close()
    changed.OPTIONAL_HEADER.CheckSum = changed.generate_checksum()
    changed.write(path)


if __name__ == "__main__":
    main(*sys.argv[1:])
