#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Starts PROGRAM on a virtual screen of its own (Xvfb) and waits for its window.

Usage: installed_window.py PROGRAM TITLE

Succeeds when a visible window whose title is TITLE appears within the deadline. The screen and
the program each run in a session of their own and are stopped by their process ids at the end.
"""
import os
import subprocess
import sys
import time

# The launcher every test runs under reads a line with a deadline.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from isolated import read_line  # noqa: E402

DEADLINE_SECONDS = 60
STOP_SECONDS = 10
POLL_SECONDS = 0.1


def start(command, environment, **options):
    return subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, start_new_session=True, **options)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(STOP_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main(program, title):
    deadline = time.monotonic() + DEADLINE_SECONDS
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
    read, write = os.pipe()
    screen = start(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "800x600x24"],
                   environment, pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    shown = None
    try:
        number = read_line(read, deadline)
        if number is None:
            sys.exit("Xvfb did not start")
        environment["DISPLAY"] = ":" + number
        started = start([program], environment)
        # Until the window shows, the program ends or the deadline passes. Searching anew each
        # time rather than with xdotool's --sync: one search dies of an X error when a window goes
        # away while it looks at it.
        while not shown and started.poll() is None and time.monotonic() < deadline:
            search = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                    env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                                    text=True, timeout=STOP_SECONDS)
            shown = search.stdout.strip() if search.returncode == 0 else None
            if not shown:
                try:
                    started.wait(POLL_SECONDS)
                except subprocess.TimeoutExpired:
                    pass
        ended = started.poll()
        stop(started)
    finally:
        os.close(read)
        stop(screen)
    if not shown:
        why = f"within {DEADLINE_SECONDS} s" if ended is None else f"before {program} ended (status {ended})"
        sys.exit(f"no window \"{title}\" appeared {why}")
    print(f"{program} showed its window \"{title}\" ({shown})")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
