#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Runs one test in a session of its own, so that it depends on nothing of the machine's user
and leaves nothing behind.

Usage: isolated.py DBUS_DAEMON COMMAND [ARGUMENT...]

The test and everything it starts get, in a scratch folder: a home folder, XDG folders for
configuration, data, cache, state and runtime, a folder for temporary files, and a session bus
(DBUS_DAEMON, stopped at the end), so that no program autolaunches one of its own. Programs that
leave the test's process tree (daemons that fork away, helpers a browser or a bus activates)
are still this launcher's: it is their subreaper. Once the test has ended, each of them is
stopped, and only then is the scratch folder removed. The exit status is the test's.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
# How long a left-over program may take over ending before it is killed.
GRACE_SECONDS = 5

FOLDERS = {
    "HOME": "home",
    "XDG_CONFIG_HOME": "config",
    "XDG_DATA_HOME": "data",
    "XDG_CACHE_HOME": "cache",
    "XDG_STATE_HOME": "state",
    "XDG_RUNTIME_DIR": "runtime",
    "TMPDIR": "tmp",
}


def children():
    """The processes whose parent is this one: the test, and the orphans it left to us."""
    me = str(os.getpid())
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                # The name in parentheses may hold spaces; the parent follows the state after it.
                fields = f.read().rpartition(")")[2].split()
        except OSError:
            continue
        if fields[1] == me:
            found.append(int(entry))
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def stop_everything_left():
    """Ends every process still below this one. Stopping one can orphan its own children to us,
    so this goes on until none is left."""
    while True:
        reap()
        left = children()
        if not left:
            return
        for pid in left:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + GRACE_SECONDS
        while time.monotonic() < deadline and set(left) & set(children()):
            reap()
            time.sleep(0.02)
        for pid in set(left) & set(children()):
            os.kill(pid, signal.SIGKILL)
        # A killed process is reaped on the next round.


def main(dbus_daemon, command):
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    scratch = tempfile.mkdtemp(prefix="bruchtrainer-test-")
    environment = dict(os.environ)
    for variable, name in FOLDERS.items():
        environment[variable] = os.path.join(scratch, name)
        os.mkdir(environment[variable], 0o700)
    # The machine's own session is none of the test's business.
    for variable in ("DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_ID", "XDG_SEAT", "XDG_VTNR"):
        environment.pop(variable, None)

    status = 1
    try:
        socket = os.path.join(environment["XDG_RUNTIME_DIR"], "bus")
        bus = subprocess.Popen([dbus_daemon, "--session", "--nofork", "--nopidfile", "--print-address=1",
                                "--address=unix:path=" + socket],
                               stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=environment)
        address = bus.stdout.readline().decode().strip()
        if not address:
            sys.exit("isolated.py: the session bus did not start")
        environment["DBUS_SESSION_BUS_ADDRESS"] = address

        test = subprocess.Popen(command, env=environment)
        # ctest stops a test that runs too long: the test hears it too.
        for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(signal_number, lambda number, _: test.send_signal(number))
        returned = test.wait()
        status = returned if returned >= 0 else 128 - returned
    finally:
        stop_everything_left()
        shutil.rmtree(scratch)
    return status


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
