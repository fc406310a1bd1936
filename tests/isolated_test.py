#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""isolated.py on a test that hangs and on one that ends, each leaving behind a child that ignores
SIGTERM and a daemon that forked away from it: the hung one is reported and ends with a failure at
its deadline, the other with its own exit status; of neither is any process or the scratch folder
left. Both are started by a user who speaks German, and run in the C.UTF-8 locale all the same.
And with a session bus that never gives its address: reported as hung at the deadline, the bus
stopped, the scratch folder removed.

Usage: isolated_test.py ISOLATED.py DBUS_DAEMON
As the test isolated.py runs: isolated_test.py --tree REPORT_FILE hang|exit
"""
import json
import os
import signal
import subprocess
import sys
import time

DEADLINE_SECONDS = 2
# The deadline, the grace period for a process that ignores SIGTERM, and time to spare.
ENDS_WITHIN_SECONDS = 30
ENDED_STATUS = 7
# isolated.py's status of a test stopped at its deadline.
HUNG = 124
IGNORES_SIGTERM = ("import signal, sys, time; signal.signal(signal.SIGTERM, signal.SIG_IGN); "
                   "print(flush=True); time.sleep(1000)")
# The language of the user who starts the tests, and what the test itself gets.
USERS_LANGUAGE = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8", "LC_MESSAGES": "de_DE.UTF-8"}
TESTS_LANGUAGE = {"LANG": "C.UTF-8"}


def language():
    """The locale variables of this process."""
    return {name: value for name, value in os.environ.items()
            if name in ("LANG", "LANGUAGE") or name.startswith("LC_")}


def tree(report, how):
    """Starts the tree, writes the scratch folder, every process id of it and its locale variables
    to REPORT, then hangs or ends."""
    stubborn = subprocess.Popen([sys.executable, "-c", IGNORES_SIGTERM], stdout=subprocess.PIPE)
    stubborn.stdout.readline()  # SIGTERM is ignored from here on
    daemon_pid, ready = os.pipe()
    if os.fork() == 0:
        os.setsid()
        if os.fork() == 0:
            os.write(ready, str(os.getpid()).encode())
            os.close(ready)
            time.sleep(1000)
        os._exit(0)
    os.close(ready)
    daemon = os.read(daemon_pid, 32).decode()
    with open(report, "w") as f:
        f.write(f"{os.path.dirname(os.environ['HOME'])}\n{os.getpid()} {stubborn.pid} {daemon}\n"
                f"{json.dumps(language())}\n")
    if how == "hang":
        time.sleep(1000)
    sys.exit(ENDED_STATUS)


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rpartition(")")[2].split()[0] != "Z"
    except OSError:
        return False


def run(isolated, dbus_daemon, how):
    """What is wrong after isolated.py ran the tree that hangs or ends as HOW says."""
    report = os.path.join(os.environ["TMPDIR"], f"tree-{how}")
    started = time.monotonic()
    try:
        result = subprocess.run([sys.executable, isolated, str(DEADLINE_SECONDS), dbus_daemon,
                                 sys.executable, os.path.abspath(__file__), "--tree", report, how],
                                capture_output=True, text=True, timeout=ENDS_WITHIN_SECONDS,
                                env={**os.environ, **USERS_LANGUAGE})
    except subprocess.TimeoutExpired:
        return [f"{how}: isolated.py still ran after {ENDS_WITHIN_SECONDS} s"]
    took = time.monotonic() - started
    with open(report) as f:
        scratch, pids, tests_language = f.read().splitlines()
    failures = [f"{how}: process {pid} is left" for pid in pids.split() if alive(pid)]
    if json.loads(tests_language) != TESTS_LANGUAGE:
        failures.append(f"{how}: the test ran with the locale variables {tests_language}")
    if os.path.exists(scratch):
        failures.append(f"{how}: the scratch folder {scratch} is left")
    if how == "hang":
        if result.returncode == 0 or "HUNG" not in result.stderr:
            failures.append(f"hang: not reported as hung (status {result.returncode}): {result.stderr}")
        if took < DEADLINE_SECONDS:
            failures.append(f"hang: ended after {took:.1f} s, before its deadline")
    elif result.returncode != ENDED_STATUS or "HUNG" in result.stderr:
        failures.append(f"exit: status {result.returncode}, not {ENDED_STATUS}: {result.stderr}")
    return failures


# A session bus that never says its address, which tells REPORT its scratch folder and process id.
SILENT_BUS = """#!/bin/sh
echo "$(dirname "$HOME") $$" > "%s"
exec sleep 1000
"""


def run_with_silent_bus(isolated):
    """What is wrong after isolated.py started a test with a session bus that gives no address."""
    report = os.path.join(os.environ["TMPDIR"], "silent-bus")
    bus = os.path.join(os.environ["TMPDIR"], "silent-bus.sh")
    with open(bus, "w") as f:
        f.write(SILENT_BUS % report)
    os.chmod(bus, 0o755)
    try:
        result = subprocess.run([sys.executable, isolated, str(DEADLINE_SECONDS), bus, "true"],
                                capture_output=True, text=True, timeout=ENDS_WITHIN_SECONDS)
    except subprocess.TimeoutExpired:
        return [f"silent bus: isolated.py still ran after {ENDS_WITHIN_SECONDS} s"]
    with open(report) as f:
        scratch, pid = f.read().split()
    failures = [] if result.returncode == HUNG and "HUNG" in result.stderr else [
        f"silent bus: not reported as hung (status {result.returncode}): {result.stderr}"]
    if alive(pid):
        failures.append(f"silent bus: the bus {pid} is left")
    if os.path.exists(scratch):
        failures.append(f"silent bus: the scratch folder {scratch} is left")
    return failures


def main():
    if sys.argv[1] == "--tree":
        tree(sys.argv[2], sys.argv[3])
    isolated, dbus_daemon = sys.argv[1:3]
    failures = (run(isolated, dbus_daemon, "hang") + run(isolated, dbus_daemon, "exit")
                + run_with_silent_bus(isolated))
    if failures:
        sys.exit("\n".join(failures))
    print("a hung test is reported and stopped whole at its deadline; an ended one keeps its status; "
          "nothing of either is left; both ran in C.UTF-8; a silent session bus is a hung test")


if __name__ == "__main__":
    main()
