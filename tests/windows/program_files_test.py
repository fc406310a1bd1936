#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""What a school downloads for Windows: the program one small file that imports Windows' own
libraries alone and carries no Qt, and both installers small. The tools that make them (the
compilers, the icon's and the installers' makers) change with Debian's updates; this holds what
they make to the sizes the project promises.

Usage: program_files_test.py OBJDUMP PROGRAM SETUP MSI
"""
import os
import re
import subprocess
import sys

# Windows' own libraries, as a program on Windows' controls imports them (names in lower case).
WINDOWS_OWN = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll",
               "ole32.dll", "oleacc.dll", "oleaut32.dll", "advapi32.dll", "shell32.dll", "uxtheme.dll"}
# The largest each file may be, in bytes.
PROGRAM_LIMIT = 400_000
INSTALLER_LIMIT = 1_000_000
# Names that any program made with Qt carries.
QT_MARKS = [b"QObject", b"QWidget", b"qt.qpa"]


def imported_libraries(objdump, program):
    """The libraries the program's import tables name (the ones loaded at a screen reader's first
    question are loaded by name then, and are in no table)."""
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
    if not imported:
        found.append("no import table was read")
    foreign = sorted(imported - WINDOWS_OWN)
    if foreign:
        found.append(f"the program imports libraries that are not Windows' own: {', '.join(foreign)}")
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
    print("The program and its installers are small, and the program imports Windows' own libraries alone.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
