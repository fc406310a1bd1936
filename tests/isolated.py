#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Runs one test in a session of its own, so that it depends on nothing of the machine's user
and leaves nothing behind.

Usage: isolated.py DEADLINE_SECONDS DBUS_DAEMON COMMAND [ARGUMENT...]

The test and everything it starts get, in a scratch folder: a home folder, XDG folders for
configuration, data, cache, state and runtime, a folder for temporary files, and a session bus
(DBUS_DAEMON, stopped at the end), so that no program autolaunches one of its own. They run in
the C.UTF-8 locale, whatever language the machine's user has set. Programs that leave the test's
process tree (daemons that fork away, helpers a browser or a bus activates) are still this
launcher's: it is their subreaper. Once the test has ended, each of them is
stopped, and only then is the scratch folder removed. The exit status is the test's.

A test still running at its deadline has hung: it is reported on stderr, its whole process tree
is stopped, the scratch folder removed, and the exit status is HUNG. The deadline counts from the
start of the session bus, which hangs the test too when it gives no address. The deadline lies below
ctest's timeout for the test (tests/CMakeLists.txt), since ctest ends a test that outlives its
timeout with SIGKILL, which leaves no chance to clean up.
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
# How long a left-over program may take over ending before it is killed.
GRACE_SECONDS = 5
# The exit status of a test stopped at its deadline, as timeout(1) has it.
HUNG = 124
# The locale every test runs in, whatever the machine's user speaks: glibc's own, on every machine.
LOCALE = "C.UTF-8"

FOLDERS = {
    "HOME": "home",
    "XDG_CONFIG_HOME": "config",
    "XDG_DATA_HOME": "data",
    "XDG_CACHE_HOME": "cache",
    "XDG_STATE_HOME": "state",
    "XDG_RUNTIME_DIR": "runtime",
    "TMPDIR": "tmp",
}


def descendants():
    """The processes below this one: the test, what it started, and the orphans left to us."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                # The name in parentheses may hold spaces; the parent follows the state after it.
                fields = f.read().rpartition(")")[2].split()
        except OSError:
            continue
        parents[int(entry)] = int(fields[1])
    found, pending = set(), [os.getpid()]
    while pending:
        parent = pending.pop()
        children = [pid for pid, its_parent in parents.items() if its_parent == parent]
        found.update(children)
        pending += children
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def signal_all(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def stop_everything_left():
    """Ends every process still below this one: asked first, killed after the grace period. What
    starts or is orphaned to us meanwhile is caught by the next round."""
    while True:
        reap()
        left = descendants()
        if not left:
            return
        signal_all(left, signal.SIGTERM)
        deadline = time.monotonic() + GRACE_SECONDS
        while time.monotonic() < deadline and left & descendants():
            reap()
            time.sleep(0.02)
        signal_all(left & descendants(), signal.SIGKILL)
        # A killed process is reaped on the next round.


def read_line(descriptor, deadline):
    """A line from the file descriptor, or None when it ends or the monotonic deadline passes
    first."""
    line = b""
    while not line.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([descriptor], [], [], remaining)[0]:
            return None
        chunk = os.read(descriptor, 4096)
        if not chunk:
            return None
        line += chunk
    return line.decode().strip()


def report_hang(command, seconds):
    running = []
    for pid in sorted(descendants()):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                arguments = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            running.append(f"  {pid}: {arguments}")
        except OSError:
            pass
    print(f"isolated.py: HUNG: {' '.join(command)} still ran at its deadline of {seconds} s; "
          "stopping it and everything it started:", *running, sep="\n", file=sys.stderr, flush=True)


def main(deadline_seconds, dbus_daemon, command):
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    scratch = tempfile.mkdtemp(prefix="bruchtrainer-test-")
    environment = dict(os.environ)
    for variable, name in FOLDERS.items():
        environment[variable] = os.path.join(scratch, name)
        os.mkdir(environment[variable], 0o700)
    # The machine's own session is none of the test's business.
    for variable in ("DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_ID", "XDG_SEAT", "XDG_VTNR"):
        environment.pop(variable, None)
    # Nor is its user's language: a screen reader speaks, and a browser or Wine labels, in the
    # language a test expects.
    for variable in [name for name in environment if name == "LANGUAGE" or name.startswith("LC_")]:
        del environment[variable]
    environment["LANG"] = LOCALE

    status = 1
    deadline = time.monotonic() + deadline_seconds
    try:
        socket = os.path.join(environment["XDG_RUNTIME_DIR"], "bus")
        bus = subprocess.Popen([dbus_daemon, "--session", "--nofork", "--nopidfile", "--print-address=1",
                                "--address=unix:path=" + socket],
                               stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=environment)
        address = read_line(bus.stdout.fileno(), deadline)
        if address is None and bus.poll() is None:
            report_hang([dbus_daemon, "--session"], deadline_seconds)
            return HUNG
        if not address:
            sys.exit("isolated.py: the session bus did not start")
        environment["DBUS_SESSION_BUS_ADDRESS"] = address

        test = subprocess.Popen(command, env=environment)
        # Stopped by a signal it can catch (Ctrl-C, kill), the launcher passes it on to the test
        # and still cleans up.
        for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(signal_number, lambda number, _: test.send_signal(number))
        try:
            returned = test.wait(timeout=max(0, deadline - time.monotonic()))
            status = returned if returned >= 0 else 128 - returned
        except subprocess.TimeoutExpired:
            report_hang(command, deadline_seconds)
            status = HUNG
    finally:
        stop_everything_left()
        shutil.rmtree(scratch)
    return status


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(float(sys.argv[1]), sys.argv[2], sys.argv[3:]))
