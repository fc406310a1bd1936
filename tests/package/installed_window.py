#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Starts PROGRAM on a virtual screen of its own (Xvfb) and plays a round in its window through
the accessibility bus, as a screen reader's user does.

Usage: installed_window.py PROGRAM TITLE

The window whose title is TITLE must show. On the accessibility bus (at-spi2-core's bus launcher
and registry, on the session bus this runs with) its controls are found by their roles and
accessible names and read as a screen reader reads them; the buttons are pressed through their
actions and the answers typed with the keyboard. The round: an exercise answered right, one
answered wrong and its solution shown, then right answers up to ten points, when the message box
tells the attempts; its OK closes it and the window is ready for a new round. The screen, the bus
and the program each run in a session of their own and are stopped by their process ids at the
end.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The launcher every test runs under reads a line with a deadline.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from isolated import read_line  # noqa: E402

DEADLINE_SECONDS = 60
STOP_SECONDS = 10
POLL_SECONDS = 0.05
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
GOAL = 10


class Failed(Exception):
    pass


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


class Deadline:
    def __init__(self, seconds):
        self.end = time.monotonic() + seconds

    def wait(self, what, condition):
        """What the condition returns once it is true; fails with WHAT when the deadline passes
        first. The accessibility bus may answer with an error while a control goes away."""
        while True:
            try:
                found = condition()
            except GLib.Error:
                found = None
            if found:
                return found
            if time.monotonic() >= self.end:
                raise Failed(f"{what}: not within {DEADLINE_SECONDS} s")
            time.sleep(POLL_SECONDS)


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def find(top, role, name):
    """The control of ROLE (an Atspi.Role; the names of roles differ between at-spi2-core's
    releases) and accessible NAME below TOP, or None."""
    pending = [top]
    while pending:
        accessible = pending.pop()
        if accessible.get_role() == role and accessible.get_name() == name:
            return accessible
        pending += children(accessible)
    return None


def text(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


class Window:
    def __init__(self, frame, environment, deadline):
        self.frame = frame
        self.environment = environment
        self.deadline = deadline

    def control(self, role, name):
        return self.deadline.wait(f"the {role.value_nick} \"{name}\"", lambda: find(self.frame, role, name))

    def shows(self, name, expected):
        """Waits until the field NAME shows EXPECTED."""
        field = self.control(Atspi.Role.TEXT, name)
        self.deadline.wait(f"\"{name}\" showing \"{expected}\" (it shows \"{text(field)}\")",
                           lambda: text(field).strip() == expected)

    def number(self, name):
        field = self.control(Atspi.Role.TEXT, name)
        return int(self.deadline.wait(f"a number in \"{name}\"", lambda: text(field).strip().isdigit() and text(field)))

    def press(self, name):
        button = self.control(Atspi.Role.PUSH_BUTTON, name)
        self.deadline.wait(f"\"{name}\" enabled", lambda: button.get_state_set().contains(Atspi.StateType.ENABLED))
        Atspi.Action.do_action(button, 0)

    def type(self, name, answer):
        """Gives the field NAME the focus as a screen reader does and types ANSWER into it."""
        field = self.control(Atspi.Role.TEXT, name)
        Atspi.Component.grab_focus(field)
        self.deadline.wait(f"the focus in \"{name}\"", lambda: field.get_state_set().contains(Atspi.StateType.FOCUSED))
        subprocess.run(["xdotool", "type", answer], env=self.environment, stdin=subprocess.DEVNULL, check=True,
                       timeout=STOP_SECONDS)
        self.shows(name, answer)

    def exercise(self):
        """The exercise shown, read from its fields, and its improper fraction."""
        whole, numerator, denominator = (self.number(name) for name in ("Ganze Zahl", "Zähler der Aufgabe",
                                                                         "Nenner der Aufgabe"))
        return whole * denominator + numerator, denominator

    def answer(self, numerator, denominator, verdict, points):
        self.type("Zähler deiner Antwort", str(numerator))
        self.type("Nenner deiner Antwort", str(denominator))
        self.press("Prüfen")
        self.shows("Ergebnis", verdict)
        self.shows("Punkte", str(points))


def play(window):
    """A round as the module's description tells it; the number of attempts it took."""
    window.press("Start")
    window.deadline.wait("the first exercise", lambda: find(window.frame, Atspi.Role.PUSH_BUTTON, "Neue Aufgabe"))
    numerator, denominator = window.exercise()
    window.answer(numerator, denominator, "Richtig", 1)
    window.press("Neue Aufgabe")
    window.shows("Ergebnis", "")
    numerator, denominator = window.exercise()
    window.answer(numerator + 1, denominator, "FALSCH", 0)
    window.press("Zeige Lösung")
    window.shows("Zähler deiner Antwort", str(numerator))
    window.shows("Nenner deiner Antwort", str(denominator))
    attempts = 2
    for points in range(1, GOAL + 1):
        window.press("Neue Aufgabe")
        window.shows("Ergebnis", "")
        numerator, denominator = window.exercise()
        window.answer(numerator, denominator, "Richtig", points)
        attempts += 1
    return attempts


def close_message(application, message, deadline):
    """Waits for the message box that says MESSAGE and presses its OK."""
    box = deadline.wait(f"a message box \"{message}\"",
                        lambda: next((top for top in children(application) if find(top, Atspi.Role.LABEL, message)), None))
    Atspi.Action.do_action(deadline.wait("the box's OK", lambda: find(box, Atspi.Role.PUSH_BUTTON, "OK")), 0)
    deadline.wait("the message box closed", lambda: not find(application, Atspi.Role.LABEL, message))


def accessibility_bus(environment, deadline):
    """Starts the accessibility bus and its registry, once the bus answers on the session bus."""
    launcher = start([BUS_LAUNCHER, "--launch-immediately"], environment)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline.wait("the accessibility bus", lambda: session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None, Gio.DBusCallFlags.NONE,
        STOP_SECONDS * 1000, None))
    return launcher, start([REGISTRY], environment)


def main(program, title):
    deadline = Deadline(DEADLINE_SECONDS)
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
    read, write = os.pipe()
    # An X server resets when its last client leaves, and refuses clients while it does: the bus
    # launcher and each search for the window leave it, maybe before the program came.
    screen = start(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset", "-screen", "0", "800x600x24"],
                   environment, pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    started = []
    try:
        number = read_line(read, deadline.end)
        if number is None:
            raise Failed("Xvfb did not start")
        environment["DISPLAY"] = os.environ["DISPLAY"] = ":" + number
        started += accessibility_bus(environment, deadline)
        program_started = start([program], dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        started.append(program_started)

        def shown():
            if program_started.poll() is not None:
                raise Failed(f"{program} ended (status {program_started.returncode}) before its window showed")
            search = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                    env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                                    text=True, timeout=STOP_SECONDS)
            return search.stdout.split()[0] if search.returncode == 0 and search.stdout.split() else None

        # Searching anew each time rather than with xdotool's --sync: one search dies of an X error
        # when a window goes away while it looks at it.
        shown_window = deadline.wait(f"the window \"{title}\"", shown)
        # What a window manager does when a window shows: it gives it the keyboard.
        subprocess.run(["xdotool", "windowfocus", "--sync", shown_window], env=environment,
                       stdin=subprocess.DEVNULL, check=True, timeout=STOP_SECONDS)
        desktop = Atspi.get_desktop(0)
        application, frame = deadline.wait(f"the window \"{title}\" on the accessibility bus", lambda: next(
            ((application, top) for application in children(desktop) for top in children(application)
             if top.get_name() == title), None))
        window = Window(frame, environment, deadline)
        attempts = play(window)
        close_message(application, f"Du hast es geschafft, {attempts} Versuche", deadline)
        window.control(Atspi.Role.PUSH_BUTTON, "Start")
        window.shows("Punkte", "0")
    except Failed as failure:
        sys.exit(f"{program}: {failure}")
    finally:
        os.close(read)
        for process in reversed(started):
            stop(process)
        stop(screen)
    print(f"{program} played a round of {attempts} attempts in its window \"{title}\"")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
