#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The shipped notices against the program's real link, read from its linker's map here: every Qt
module an archive of Qt's gave members to is named with the licences of those members, and every
library bundled in Qt whose code or data the link pulled in is named with the full text of its
licence, as Qt's own attribution files (kept in the record beside the cached Qt) state it. And a
link that pulls in anything without a known origin, outside Qt or from a library of Qt's that its
record does not know, stops the notices from being written.

Usage: notices_test.py SCRATCH_DIR SHIPPED_NOTICES -- NOTICES_COMMAND...
"""
import os
import re
import sys

# The record's layout and reading are the notices writer's own (build-tools).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-tools"))
import provenance_reader as reader  # noqa: E402
import provenance_record as record  # noqa: E402
from notices_command import arguments, foreign_link_failure, option, read, report  # noqa: E402

# The map names each archive member the link took in at the start of a line.
LINKED_MEMBER = re.compile(r"^(\S+\.a)\((\S+)\)", re.MULTILINE)
# The Qt module each of Qt's archives holds, by the name the notices give it; the bundled
# libraries' own archives (libQt6Bundled*.a) hold no module.
MODULES = {
    "libQt6Core.a": "Qt Core",
    "libQt6Gui.a": "Qt GUI",
    "libQt6Widgets.a": "Qt Widgets",
    "libQt6OpenGL.a": "Qt OpenGL",
    "libQt6EntryPoint.a": "Qt entry point",
    "libqwindows.a": "Qt Windows platform plugin",
    "libqoffscreen.a": "Qt offscreen platform plugin",
    "libqwindowsvistastyle.a": "Qt style plugins",
}
SPDX_TOKEN = re.compile(r"[A-Za-z0-9][A-Za-z0-9.+-]*")


class QtSource:
    """The record beside the cached Qt: its objects' sources and licences, what those include,
    and the copy of the source's attribution files and licence texts."""

    def __init__(self, prefix):
        self.prefix = os.path.realpath(prefix)
        self.copy = record.source_copy(self.prefix)
        self.objects = {(row.installed, row.member): (row.source.removeprefix("build:"), row.spdx)
                        for row in reader.read_objects(self.prefix)}
        self.includes = reader.read_includes(self.prefix)

    def attributions(self, folder):
        return record.attribution_entries(os.path.join(self.copy, folder, "qt_attribution.json"))

    def libraries_of(self, path):
        """(folder, entry) of each attribution entry that names the file PATH of Qt's source, or
        a folder holding it; inside a bundled library's own folder (src/3rdparty/<library>) also
        its entries that name no files, which speak for all of it."""
        found = []
        folder = os.path.dirname(path)
        while folder:
            relative = os.path.relpath(path, folder)
            library_root = os.path.basename(os.path.dirname(folder)) == "3rdparty"
            for entry in self.attributions(folder):
                names = (entry.get("Files") or "").replace(",", " ").split() + [entry.get("Path", "")]
                names = [name.rstrip("/") for name in names if name]
                if any(relative == name or relative.startswith(name + "/") for name in names) \
                        or (library_root and not names):
                    found.append((folder, entry))
            folder = os.path.dirname(folder)
        return found


def content_failures(notices, link_map, qt):
    """What the notices lack of what the link pulled in from Qt."""
    modules = {}    # module -> SPDX expressions of its linked members
    libraries = {}  # (folder, name) -> attribution entry
    failures = []
    for archive, member in set(LINKED_MEMBER.findall(read(link_map))):
        installed = os.path.relpath(os.path.realpath(archive), qt.prefix)
        if installed.startswith(".."):
            continue
        if (installed, member) not in qt.objects:
            failures.append(f"{installed}({member}) is not in the record")
            continue
        source, spdx = qt.objects[(installed, member)]
        claimed = qt.libraries_of(source)
        included = [library for path in qt.includes.get(source, []) for library in qt.libraries_of(path)]
        libraries.update(((folder, entry["Name"]), entry) for folder, entry in claimed + included)
        archive_name = os.path.basename(installed)
        if not claimed and not archive_name.startswith("libQt6Bundled"):
            modules.setdefault(MODULES.get(archive_name, f"a module of {archive_name}"), set()).add(spdx)

    lines = notices.splitlines()
    for module, expressions in sorted(modules.items()):
        line = next((line for line in lines if line.startswith(f"- {module}: ")), None)
        if line is None:
            failures.append(f"{module} is not named")
            continue
        for expression in expressions - {record.UNKNOWN}:
            if expression not in line:
                failures.append(f"{module}: its licence {expression} is not named")
            for licence_id in SPDX_TOKEN.findall(expression):
                text = os.path.join(qt.copy, "LICENSES", licence_id + ".txt")
                if licence_id not in ("OR", "AND", "WITH") and not licence_id.startswith("LicenseRef-") \
                        and read(text).strip() not in notices:
                    failures.append(f"{module}: the text of its licence {licence_id} is missing")
    for (folder, name), entry in sorted(libraries.items()):
        if f"\n{name}" not in notices:
            failures.append(f"the bundled library {name} ({folder}) is not named")
        for text in record.licence_files(entry):
            if read(os.path.join(qt.copy, folder, text)).strip() not in notices:
                failures.append(f"the bundled library {name}: the text of its licence {text} is missing")
    if not libraries:
        failures.append("the link pulled in no library bundled in Qt: the map was not read")
    return failures


def main():
    scratch, shipped, command = arguments()
    link_map = option(command, "--link-map")
    failures = content_failures(read(shipped), link_map, QtSource(option(command, "--qt-prefix")))

    real_map = read(link_map)
    qt_core = os.path.join(option(command, "--qt-prefix"), "lib", "libQt6Core.a")
    for foreign in ["/opt/elsewhere/libforeign.a(foreign.o)", f"{qt_core}(unrecorded.o)"]:
        failure = foreign_link_failure(command, real_map, foreign, scratch)
        if failure:
            failures.append(failure)

    report(scratch, shipped, failures, "the shipped notices are complete for the program's link")


if __name__ == "__main__":
    main()
