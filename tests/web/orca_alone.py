#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Runs Orca even while another Orca of the same user runs elsewhere.

Usage: orca_alone.py ORCA [ORCA'S ARGUMENTS...]

Orca's launcher (ORCA, the script /usr/bin/orca) refuses to start while any process of the user
is called "orca", wherever it runs. The page's test gives its Orca a session bus, an accessibility
bus and a speech server of the test's own, which no other Orca reaches and which reach no other:
this runs Orca's own launcher with that one check answered "none".
"""
import runpy
import sys


def main():
    launcher = sys.argv[1]
    sys.argv = [launcher] + sys.argv[2:]
    # Not run as "__main__": the launcher only defines its functions, and sets up its import path.
    defined = runpy.run_path(launcher, run_name="orca_launcher")
    main_of_orca = defined["main"]
    main_of_orca.__globals__["otherOrcas"] = lambda: []
    return main_of_orca()


if __name__ == "__main__":
    sys.exit(main())
