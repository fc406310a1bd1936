#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the notices that ship with a statically linked Bruchtrainer: the program's own licence,
the faces it carries, and every piece of Qt, of the code Qt bundles and of the compiler's runtime
that its link actually pulled in, each with its copyright and the full text of its licence.

What was linked is read from the linker's map: each archive member and object file named there
is traced to where it came from:
- the program's own objects and libraries, below the build folder;
- Qt's, by the record of provenance kept beside the cached Qt (qt_provenance.py),
  to the source file it was compiled from, its SPDX licence and the qt_attribution.json of
  the bundled library it belongs to;
- everything else, by the Debian package that installed it (or, for a toolchain that builds its
  runtime at first use, the package named for that folder), with the package's copyright file.
A linked file that none of these explains stops the build: nothing ships without its notice.
"""
import argparse
import json
import os
import re
import subprocess
import sys

ARCHIVE_MEMBER = re.compile(r"([^\s()]+\.a)\(([^()\s]+)\)")
OBJECT_FILE = re.compile(r"(?<![\w./-])(/[^\s()]+\.(?:o|obj))(?![\w(])")
LICENCE_ID = re.compile(r"[A-Za-z0-9][A-Za-z0-9.+-]*")
COMMON_LICENCE = re.compile(r"/usr/share/common-licenses/([A-Za-z0-9.+-]+)")

# Qt's folders and the modules they build; the rest are named by their folder.
QT_MODULES = [
    ("src/corelib/", "Qt Core"),
    ("src/gui/", "Qt GUI"),
    ("src/widgets/", "Qt Widgets"),
    ("src/opengl/", "Qt OpenGL"),
    ("src/plugins/platforms/windows/", "Qt Windows platform plugin"),
    ("src/plugins/platforms/wasm/", "Qt WebAssembly platform plugin"),
    ("src/plugins/platforms/offscreen/", "Qt offscreen platform plugin"),
    ("src/plugins/styles/", "Qt style plugins"),
    ("src/entrypoint/", "Qt entry point"),
]


class Unexplained(Exception):
    pass


def linked_files(link_map):
    """(archive or object path, member or None) for everything the map says was linked. Each
    file the link took in is named at the start of a line (GNU ld's list of archive members and
    its LOAD lines, or wasm-ld's trace); the indented lines after repeat them."""
    raw = set()
    with open(link_map, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line[:1].isspace():
                continue
            raw.update((match.group(1), match.group(2)) for match in ARCHIVE_MEMBER.finditer(line))
            raw.update((match.group(1), None) for match in OBJECT_FILE.finditer(line))
    real = {path: os.path.realpath(path) for path in {path for path, _ in raw}}
    return sorted({(real[path], member) for path, member in raw}, key=lambda item: (item[0], item[1] or ""))


def inside(path, folder):
    folder = os.path.realpath(folder)
    return path == folder or path.startswith(folder + os.sep)


class QtProvenance:
    def __init__(self, prefix):
        self.prefix = os.path.realpath(prefix)
        self.source = os.path.join(self.prefix, "provenance", "source")
        self.objects = {}
        with open(os.path.join(self.prefix, "provenance", "objects.tsv"), encoding="utf-8") as f:
            for line in f:
                installed, member, source, spdx = line.rstrip("\n").split("\t")
                self.objects[(installed, member)] = (source, spdx)
        self.attributions = {}
        self.includes = {}
        with open(os.path.join(self.prefix, "provenance", "includes.tsv"), encoding="utf-8") as f:
            for line in f:
                source, included = line.rstrip("\n").split("\t")
                self.includes.setdefault(source, []).append(included)

    def origin(self, path, member):
        key = (os.path.relpath(path, self.prefix), member or "-")
        if key not in self.objects or self.objects[key][0] == "-":
            raise Unexplained(f"{key[0]}({key[1]}): not in the record of Qt's objects")
        return self.objects[key]

    def attribution_files(self, folder):
        if folder not in self.attributions:
            path = os.path.join(self.source, folder, "qt_attribution.json")
            entries = []
            if os.path.isfile(path):
                with open(path, encoding="utf-8") as f:
                    loaded = json.loads(f.read(), strict=False)
                entries = loaded if isinstance(loaded, list) else [loaded]
            self.attributions[folder] = entries
        return self.attributions[folder]

    def bundled_libraries(self, source):
        """The attribution entries, with their folders, that claim a file of the source tree as
        part of a bundled library, and those that speak of code in its folder without naming
        files (such code lies inside Qt's own sources)."""
        claims, mentions = [], []
        folder = os.path.dirname(source)
        while folder:
            third_party = "3rdparty" in folder.split("/")
            relative = os.path.relpath(source, folder)
            for entry in self.attribution_files(folder):
                names = (entry.get("Files") or "").split() + ([entry["Path"]] if "Path" in entry else [])
                if any(relative == name or relative.startswith(name.rstrip("/") + "/") for name in names):
                    claims.append((folder, entry))
                elif not names:
                    (claims if third_party else mentions).append((folder, entry))
            folder = os.path.dirname(folder)
        return claims, mentions

    def licence_text(self, licence_id):
        path = os.path.join(self.source, "LICENSES", licence_id + ".txt")
        if not os.path.isfile(path):
            raise Unexplained(f"Qt's source has no text of the licence {licence_id}")
        with open(path, encoding="utf-8") as f:
            return f.read()


def module_of(source):
    path = source.removeprefix("build:")
    for folder, name in QT_MODULES:
        if path.startswith(folder):
            return name
    return "Qt (" + os.path.dirname(path) + ")"


def debian_packages(paths, runtimes):
    """The Debian package each path comes from, asking dpkg once for all of them."""
    packages, asked = {}, []
    for path in paths:
        package = next((package for folder, package in runtimes if inside(path, folder)), None)
        if package:
            packages[path] = package
        else:
            asked.append(path)
    if asked:
        result = subprocess.run(["dpkg-query", "--search", *asked], capture_output=True, text=True)
        for line in result.stdout.splitlines():
            names, _, path = line.partition(": ")
            packages[path] = names.split(",")[0].split(":")[0].strip()
    missing = [path for path in paths if path not in packages]
    if missing:
        raise Unexplained("from no Debian package: " + ", ".join(missing))
    return set(packages.values())


def package_version(package):
    return subprocess.run(["dpkg-query", "--show", "--showformat=${Version}", package],
                          capture_output=True, text=True, check=True).stdout


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--version", required=True, help="the program's version")
    parser.add_argument("--link-map", required=True)
    parser.add_argument("--build-dir", required=True, help="the program's own objects lie below it")
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--program-licence", required=True, help="the program's licence text")
    parser.add_argument("--faces", required=True, help="the faces' copyright file (DEP-5)")
    parser.add_argument("--runtime", action="append", default=[], metavar="FOLDER=PACKAGE",
                        help="archives below FOLDER come from the Debian package PACKAGE")
    parser.add_argument("--qt-file", action="append", default=[],
                        help="a file of Qt's that ships beside the program, under its own SPDX licence")
    parser.add_argument("--rebuild-command", required=True)
    parser.add_argument("--bom", action="store_true", help="begin with a byte order mark (Windows)")
    args = parser.parse_args()

    runtimes = [item.split("=", 1) for item in args.runtime]
    qt = QtProvenance(args.qt_prefix)
    modules = {}    # Qt module -> SPDX expressions
    bundled = {}    # (attribution folder, library id) -> attribution entry
    elsewhere = set()
    errors = []
    for path, member in linked_files(args.link_map):
        try:
            if inside(path, args.build_dir):
                continue  # the program's own
            if inside(path, qt.prefix):
                source, spdx = qt.origin(path, member)
                claims, mentions = qt.bundled_libraries(source.removeprefix("build:"))
                # What the source includes of others' code or data is linked with it.
                for included in qt.includes.get(source, []):
                    mentions += qt.bundled_libraries(included)[0]
                for folder, entry in claims + mentions:
                    bundled[(folder, entry.get("Id", entry["Name"]))] = entry
                if not claims:
                    modules.setdefault(module_of(source), set()).add(spdx)
                continue
            elsewhere.add(path)
        except Unexplained as error:
            errors.append(str(error))
    packages = set()
    try:
        packages = debian_packages(sorted(elsewhere), runtimes)
    except Unexplained as error:
        errors.append(str(error))
    for shipped in args.qt_file:
        match = re.search(r"SPDX-License-Identifier:\s*(.+?)\s*$", read(shipped), re.MULTILINE)
        modules.setdefault("Qt: " + os.path.basename(shipped), set()).add(match.group(1) if match else "-")
    if errors:
        sys.exit("write_notices: linked without a notice:\n  " + "\n  ".join(sorted(set(errors))))

    licence_ids = set()
    for expressions in modules.values():
        if "-" in expressions and len(expressions) > 1:
            expressions.discard("-")  # generated code takes its module's licence
        for expression in expressions:
            licence_ids.update(token for token in LICENCE_ID.findall(expression)
                               if token not in ("OR", "AND", "WITH") and not token.startswith("LicenseRef-"))
    licence_ids.discard("-")
    qt_version = read(os.path.join(qt.prefix, "lib", "cmake", "Qt6", "Qt6ConfigVersionImpl.cmake"))
    qt_version = re.search(r'PACKAGE_VERSION "([^"]+)"', qt_version).group(1)
    debian_qt = package_version("qt6-base-dev")

    out = []
    out.append(heading(f"Bruchtrainer {args.version}: Lizenzen und Hinweise", "="))
    out.append("Dieses Programm besteht aus dem Bruchtrainer selbst, zwei Schriften und den Teilen von "
               f"Qt {qt_version}, der darin gebündelten Bibliotheken und der Laufzeit des Compilers, "
               "die in das Programm gebunden sind. Für jeden Teil folgen Urheber, Lizenz und der volle "
               "Lizenztext; am Ende steht, wo der Quelltext zu finden ist und wie das Programm gegen ein "
               "verändertes Qt neu gebunden wird.\n\n")

    out.append(heading("1. Bruchtrainer", "-"))
    out.append(read(args.program_licence).rstrip() + "\n\n")

    out.append(heading("2. Schriften", "-"))
    out.append(read(args.faces).rstrip() + "\n\n")
    out.append("Volltext der GNU Lesser General Public License, Version 2.1 (LGPL-2.1), für Tahoma:\n\n")
    out.append(read("/usr/share/common-licenses/LGPL-2.1").rstrip() + "\n\n")

    out.append(heading(f"3. Qt {qt_version}", "-"))
    out.append(f"Copyright (C) The Qt Company Ltd. und andere Mitwirkende. Gebaut aus Debians Quellpaket "
               f"qt6-base {debian_qt}.\n\n")
    for module in sorted(modules):
        expressions = " / ".join(sorted(modules[module]))
        out.append(f"- {module}: {expressions}\n")
    out.append("\nWo ein Teil mehrere Lizenzen zur Wahl stellt (\"OR\"), gilt für dieses Programm jede der "
               "freien davon; die kommerzielle Lizenz (LicenseRef-Qt-Commercial) ist nicht eingeräumt. "
               "Die Volltexte stehen in Abschnitt 6.\n\n")

    out.append(heading("4. In Qt gebündelte Bibliotheken", "-"))
    for (folder, _), entry in sorted(bundled.items(), key=lambda item: item[1]["Name"].lower()):
        out.append(heading(f"{entry['Name']} {entry.get('Version', '')}".strip(), "~"))
        if entry.get("Homepage"):
            out.append(f"Herkunft: {entry['Homepage']}\n")
        out.append(f"Lizenz: {entry.get('License', '')} ({entry.get('LicenseId', '')})\n\n")
        out.append(entry.get("Copyright", "").strip() + "\n\n")
        names = list(entry.get("LicenseFiles", []))
        if "LicenseFile" in entry:
            names.append(entry["LicenseFile"])
        for name in names:
            out.append(read(os.path.join(qt.source, folder, name)).rstrip() + "\n\n")

    out.append(heading("5. Laufzeit des Compilers", "-"))
    common = set()
    for package in sorted(packages):
        out.append(heading(f"Debian-Paket {package} {package_version(package)}", "~"))
        text = read(os.path.join("/usr/share/doc", package, "copyright"))
        common.update(COMMON_LICENCE.findall(text))
        out.append(text.rstrip() + "\n\n")

    out.append(heading("6. Lizenztexte", "-"))
    for licence_id in sorted(licence_ids):
        out.append(heading(licence_id, "~"))
        out.append(qt.licence_text(licence_id).rstrip() + "\n\n")
    for name in sorted(common):
        path = os.path.join("/usr/share/common-licenses", name)
        if os.path.isfile(path):
            out.append(heading(f"{name} (genannt in Abschnitt 5)", "~"))
            out.append(read(path).rstrip() + "\n\n")

    out.append(heading("7. Quelltext und Neu-Linken", "-"))
    out.append(f"Qt: Debians Quellpaket qt6-base in der Version {debian_qt} (\"apt-get source "
               f"qt6-base={debian_qt}\"), statisch gebaut mit den Optionen aus "
               "scripts/lib/qt-options.sh und dem Build-Skript des Bruchtrainers.\n"
               "Bruchtrainer: der vollständige Quelltext liegt im Repository des Projekts, zu dem die "
               "Seite https://bruchtrainer.github.io/ führt.\n"
               "Neu binden gegen ein verändertes Qt: das veränderte Qt bauen und installieren, dann im "
               f"Quelltext des Bruchtrainers\n\n    {args.rebuild_command}\n\n")

    text = "".join(out)
    with open(args.output, "w", encoding="utf-8-sig" if args.bom else "utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
