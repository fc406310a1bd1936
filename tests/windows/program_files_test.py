#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""What a school downloads for Windows: the program one small file that imports Windows' own
libraries alone, none of a screen reader's as it starts, and carries no Qt, and both installers
small. The tools that make them (the compilers, the icon's and the installers' makers) change with
Debian's updates; this holds what they make to the sizes and imports the project promises.

Usage: program_files_test.py OBJDUMP PROGRAM SETUP MSI
"""
import os
import re
import subprocess
import sys

# The libraries the program imports as it starts (names in lower case): Windows' own, and no
# more. COM and oleacc serve a screen reader alone and are loaded at its first question, so that a
# start without one does not wait for them; they are in no import table.
IMPORTED_AT_START = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll"}
# The largest each file may be, in bytes.
PROGRAM_LIMIT = 400_000
INSTALLER_LIMIT = 1_000_000
# Names that any program made with Qt carries.
QT_MARKS = [b"QObject", b"QWidget", b"qt.qpa"]


def imported_libraries(objdump, program):
    """The libraries the program's import tables name."""
    tables = subprocess.run([objdump, "--private-headers", program], check=True, capture_output=True,
                            text=True).stdout
    return {name.lower() for name in re.findall(r"^\s*DLL Name: (\S+)", tables, re.MULTILINE)}


def failures(objdump, program, setup, msi):
    found = []
    for path, limit in [(program, PROGRAM_LIMIT), (setup, INSTALLER_LIMIT), (msi, INSTALLER_LIMIT)]:
        size = os.path.getsize(path)
        if size > limit:
            found.append(f"{os.path.basename(path)} is {size} bytes, more than {limit}")
    imported = imported_libraries(objdump, program)
    if imported != IMPORTED_AT_START:
        found.append(f"the program imports {', '.join(sorted(imported)) or 'nothing'} as it starts, "
                     f"not {', '.join(sorted(IMPORTED_AT_START))}")
    with open(program, "rb") as file:
        content = file.read()
    found += [f"the program carries Qt ({mark.decode()})" for mark in QT_MARKS if mark in content]
    return found


def main():
    found = failures(*sys.argv[1:5])
    for failure in found:
        print(failure, file=sys.stderr)
    if found:
        return 1
    print("The program and its installers are small, and the program imports Windows' own libraries alone as it starts.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
