#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The web servers the page's tests start by themselves, as scripts/install-deps.sh leaves them:
their system services masked, so that neither installing, upgrading nor booting starts them, and
nothing listening on the web's port, 80.

Usage: web_servers_off_test.py SYSTEMCTL
"""
import subprocess
import sys

SERVICES = ("nginx.service", "apache2.service", "apache-htcacheclean.service")
PORT = 80
# A socket's state in /proc/net/tcp: listening.
LISTEN = "0A"


def listening(port):
    """The local addresses listening on the port, by /proc/net/tcp and tcp6."""
    found = []
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as f:
            for line in f.readlines()[1:]:
                local, state = line.split()[1], line.split()[3]
                if state == LISTEN and int(local.rpartition(":")[2], 16) == port:
                    found.append(local)
    return found


def main(systemctl):
    failures = []
    for service in SERVICES:
        state = subprocess.run([systemctl, "is-enabled", service], capture_output=True, text=True).stdout.strip()
        if state != "masked":
            failures.append(f"{service} is {state or 'unknown'}, not masked")
    if listening(PORT):
        failures.append(f"listening on port {PORT}: {', '.join(listening(PORT))}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"the test web servers' services are masked, and nothing listens on port {PORT}")


if __name__ == "__main__":
    main(*sys.argv[1:])
