#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The shipped notices against the program's real link: written again from the linker's map they
come out the same, and a link that pulls in anything without a known origin, outside Qt or from
a library of Qt's that its record does not know, stops them from being written.

Usage: notices_test.py SCRATCH_DIR SHIPPED_NOTICES -- NOTICES_COMMAND...
"""
import os
import shutil
import subprocess
import sys


def option(command, name):
    return command[command.index(name) + 1]


def with_option(command, name, value):
    changed = list(command)
    changed[changed.index(name) + 1] = value
    return changed


def main():
    scratch, shipped = sys.argv[1], sys.argv[2]
    command = sys.argv[sys.argv.index("--") + 1:]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    failures = []

    again = os.path.join(scratch, "notices.txt")
    result = subprocess.run(with_option(command, "--output", again), capture_output=True, text=True)
    if result.returncode != 0:
        failures.append("the notices of the real link cannot be written:\n" + result.stderr)
    elif open(again, "rb").read() != open(shipped, "rb").read():
        failures.append(f"the shipped notices {shipped} are not those of the program's link")

    with open(option(command, "--link-map"), encoding="utf-8", errors="replace") as f:
        real_map = f.read()
    qt_core = os.path.join(option(command, "--qt-prefix"), "lib", "libQt6Core.a")
    for foreign in ["/opt/elsewhere/libforeign.a(foreign.o)", f"{qt_core}(unrecorded.o)"]:
        doctored = os.path.join(scratch, "doctored.map")
        with open(doctored, "w", encoding="utf-8") as f:
            f.write(real_map + f"\n{foreign}\n")
        result = subprocess.run(with_option(with_option(command, "--link-map", doctored), "--output",
                                            os.path.join(scratch, "doctored.txt")),
                                capture_output=True, text=True)
        named = foreign.split("(")[0].rsplit("/", 1)[-1]
        if result.returncode == 0 or named not in result.stderr:
            failures.append(f"a link with {foreign} was not stopped: {result.stderr}")

    shutil.rmtree(scratch)
    if failures:
        sys.exit("\n".join(failures))
    print("the shipped notices are complete for the program's link")


if __name__ == "__main__":
    main()
