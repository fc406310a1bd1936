# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""What the notices' tests share: the notices' own command, run again with other options, and the
check that a link taking in a file of unknown origin stops it."""
import os
import shutil
import subprocess
import sys


def read(path):
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        return f.read()


def option(command, name):
    return command[command.index(name) + 1]


def with_option(command, name, value):
    changed = list(command)
    changed[changed.index(name) + 1] = value
    return changed


def arguments():
    """The test's command line, SCRATCH_DIR SHIPPED_NOTICES -- NOTICES_COMMAND...: the scratch
    folder, made anew and empty, the shipped notices and the notices' command."""
    scratch, shipped = sys.argv[1], sys.argv[2]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    return scratch, shipped, sys.argv[sys.argv.index("--") + 1:]


def foreign_link_failure(command, real_map, foreign, scratch):
    """Runs the notices' command on the link map REAL_MAP with FOREIGN (an archive member as the
    linker names it) added: a failure's description unless the command refused it by name and
    wrote nothing."""
    doctored = os.path.join(scratch, "doctored.map")
    with open(doctored, "w", encoding="utf-8") as f:
        f.write(real_map + f"\n{foreign}\n")
    output = os.path.join(scratch, "doctored.txt")
    result = subprocess.run(with_option(with_option(command, "--link-map", doctored), "--output", output),
                            capture_output=True, text=True)
    named = foreign.split("(")[0].rsplit("/", 1)[-1]
    if result.returncode == 0 or named not in result.stderr or os.path.exists(output):
        return f"a link with {foreign} was not stopped: {result.stderr}"
    return None


def report(scratch, shipped, failures, passed):
    """Removes SCRATCH, then fails with FAILURES of the SHIPPED notices, or says PASSED."""
    shutil.rmtree(scratch)
    if failures:
        sys.exit(f"{shipped}:\n  " + "\n  ".join(failures))
    print(passed)
