# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""What a static link pulled in, each part with its copyright and the full text of its licence,
collected from the linker's map for write_notices.py.

Each archive member and object file the map names is traced to where it came from:
- the program's own objects and libraries, below the build folder;
- Qt's, by the record of provenance kept beside the cached Qt (provenance_record.py), to the
  source file it was compiled from, its SPDX licence and the qt_attribution.json of the bundled
  library it belongs to;
- everything else, by the Debian package that installed it (the compilers' runtimes: MinGW-w64's,
  and Emscripten's, which Debian ships prebuilt), with the package's copyright file.
A linked file that none of these explains, and a licence whose text is missing, stop the
collection: nothing ships without its notice.
"""
import os
import re
import subprocess
from dataclasses import dataclass

import provenance_reader as reader
import provenance_record as record

ARCHIVE_MEMBER = re.compile(r"([^\s()]+\.a)\(([^()\s]+)\)")
OBJECT_FILE = re.compile(r"(?<![\w./-])(/[^\s()]+\.(?:o|obj))(?![\w(])")
LICENCE_ID = re.compile(r"[A-Za-z0-9][A-Za-z0-9.+-]*")
# A name may end a sentence: "… in /usr/share/common-licenses/LGPL."
COMMON_LICENCE = re.compile(r"/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[A-Za-z0-9+-]+)*)")
COMMON_LICENCES = "/usr/share/common-licenses"
# Code in the public domain has no licence text to ship.
PUBLIC_DOMAIN = "Public Domain"

# Qt's folders and the modules they build; the rest are named by their folder.
QT_MODULES = [
    ("src/corelib/", "Qt Core"),
    ("src/gui/", "Qt GUI"),
    ("src/widgets/", "Qt Widgets"),
    ("src/opengl/", "Qt OpenGL"),
    ("src/plugins/platforms/windows/", "Qt Windows platform plugin"),
    ("src/plugins/platforms/offscreen/", "Qt offscreen platform plugin"),
    ("src/plugins/styles/", "Qt style plugins"),
    ("src/entrypoint/", "Qt entry point"),
]


class Unexplained(Exception):
    pass


@dataclass
class BundledLibrary:
    name: str
    version: str
    homepage: str
    licence: str
    licence_id: str
    copyright: str
    licence_texts: list


@dataclass
class DebianPackage:
    name: str
    version: str
    copyright: str


@dataclass
class LinkedParts:
    qt_version: str
    qt_debian_version: str  # of Debian's qt6-base source the Qt was built from
    modules: dict           # Qt module -> its SPDX expressions
    bundled: list           # BundledLibrary, by name
    packages: list          # DebianPackage, by name
    licences: dict          # SPDX id of Qt's -> its text
    common_licences: dict   # name in /usr/share/common-licenses -> its text


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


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


class QtRecord:
    """The record of provenance beside a cached Qt, and the attribution files and licence texts it
    keeps of Qt's source."""

    def __init__(self, prefix):
        self.prefix = os.path.realpath(prefix)
        self.source = record.source_copy(self.prefix)
        self.objects = {(row.installed, row.member): row for row in reader.read_objects(self.prefix)}
        self.includes = reader.read_includes(self.prefix)
        self.attributions = {}

    def origin(self, path, member):
        key = (os.path.relpath(path, self.prefix), member or record.UNKNOWN)
        row = self.objects.get(key)
        if row is None or row.source == record.UNKNOWN:
            raise Unexplained(f"{key[0]}({key[1]}): not in the record of Qt's objects")
        return row.source, row.spdx

    def attribution_entries(self, folder):
        if folder not in self.attributions:
            path = os.path.join(self.source, folder, "qt_attribution.json")
            entries = record.attribution_entries(path)
            if not entries and os.path.isfile(path):
                raise Unexplained(f"{folder}/qt_attribution.json cannot be read")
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
            for entry in self.attribution_entries(folder):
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
            raise Unexplained(f"the licence {licence_id}: Qt's source has no text of it")
        return read(path)

    def bundled_library(self, folder, entry):
        names = record.licence_files(entry)
        if not names and entry.get("License") != PUBLIC_DOMAIN:
            raise Unexplained(f"the bundled library {entry['Name']} ({folder}): names no licence text")
        texts = []
        for name in names:
            path = os.path.normpath(os.path.join(self.source, folder, name))
            if not os.path.isfile(path):
                raise Unexplained(f"the bundled library {entry['Name']} ({folder}): "
                                  f"its licence text {name} is missing")
            texts.append(read(path))
        return BundledLibrary(entry["Name"], entry.get("Version", ""), entry.get("Homepage", ""),
                              entry.get("License", ""), entry.get("LicenseId", ""),
                              entry.get("Copyright", ""), texts)

    def version(self):
        config = read(os.path.join(self.prefix, "lib", "cmake", "Qt6", "Qt6ConfigVersionImpl.cmake"))
        return re.search(r'PACKAGE_VERSION "([^"]+)"', config).group(1)

    def debian_version(self):
        """Which qt6-base source the Qt was built from, as its build wrote it beside it."""
        path = os.path.join(self.prefix, "debian-source-version")
        if not os.path.isfile(path):
            raise Unexplained(f"{path} is missing: the Qt's Debian source is not known")
        return read(path).strip()


def module_of(source):
    path = source.removeprefix("build:")
    for folder, name in QT_MODULES:
        if path.startswith(folder):
            return name
    return "Qt (" + os.path.dirname(path) + ")"


def licence_ids(expressions):
    """The ids of the licences the SPDX expressions name, but Qt's commercial one, which is not
    granted."""
    return {token for expression in expressions for token in LICENCE_ID.findall(expression)
            if token not in ("OR", "AND", "WITH") and not token.startswith("LicenseRef-")}


def debian_packages(paths):
    """The Debian package each path comes from, asking dpkg once for all of them."""
    packages = {}
    if paths:
        result = subprocess.run(["dpkg-query", "--search", *paths], capture_output=True, text=True)
        for line in result.stdout.splitlines():
            names, _, path = line.partition(": ")
            packages[path] = names.split(",")[0].split(":")[0].strip()
    missing = [path for path in paths if path not in packages]
    if missing:
        raise Unexplained("from no Debian package: " + ", ".join(missing))
    return set(packages.values())


def debian_package(name):
    version = subprocess.run(["dpkg-query", "--show", "--showformat=${Version}", name],
                             capture_output=True, text=True, check=True).stdout
    return DebianPackage(name, version, read(os.path.join("/usr/share/doc", name, "copyright")))


def common_licences(packages):
    """The texts of the licences in /usr/share/common-licenses the packages' copyright files
    refer to, each under the name of the file that holds it (GPL is GPL-3)."""
    texts = {}
    for package in packages:
        for name in COMMON_LICENCE.findall(package.copyright):
            path = os.path.realpath(os.path.join(COMMON_LICENCES, name))
            if not os.path.isfile(path):
                raise Unexplained(f"the licence {name} of the Debian package {package.name}: "
                                  f"{COMMON_LICENCES} has no text of it")
            texts[os.path.basename(path)] = read(path)
    return texts


def collect(link_map, build_dir, qt_prefix, qt_files):
    """The LinkedParts of the link LINK_MAP describes. QT_FILES ship beside the program under their
    own SPDX licences.
    Raises Unexplained with every part that has no notice, one a line."""
    qt = QtRecord(qt_prefix)
    modules = {}    # Qt module -> SPDX expressions
    bundled = {}    # (attribution folder, library id) -> attribution entry
    elsewhere = set()
    errors = []
    for path, member in linked_files(link_map):
        try:
            if inside(path, build_dir):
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
    for shipped in qt_files:
        match = re.search(r"SPDX-License-Identifier:\s*(.+?)\s*$", read(shipped), re.MULTILINE)
        modules.setdefault("Qt: " + os.path.basename(shipped), set()).add(match.group(1) if match else record.UNKNOWN)
    for expressions in modules.values():
        if record.UNKNOWN in expressions and len(expressions) > 1:
            expressions.discard(record.UNKNOWN)  # generated code takes its module's licence

    libraries = [attempt(errors, qt.bundled_library, folder, entry)
                 for (folder, _), entry in sorted(bundled.items(), key=lambda item: item[1]["Name"].lower())]
    licences = {licence_id: attempt(errors, qt.licence_text, licence_id)
                for licence_id in sorted(licence_ids(set().union(*modules.values())))}
    names = attempt(errors, debian_packages, sorted(elsewhere)) or set()
    packages = [debian_package(name) for name in sorted(names)]
    common = attempt(errors, common_licences, packages)
    versions = attempt(errors, qt.version), attempt(errors, qt.debian_version)
    if errors:
        raise Unexplained("\n".join(sorted(set(errors))))
    return LinkedParts(*versions, {module: sorted(expressions) for module, expressions in modules.items()},
                       libraries, packages, licences, common)


def collect_runtime(link_map, build_dir):
    """The Debian packages of everything a link without Qt took in from outside the build folder
    (the compiler's runtime), and the texts of the licences in /usr/share/common-licenses their
    copyright files refer to.
    Raises Unexplained with every part that has no notice, one a line."""
    errors = []
    elsewhere = sorted({path for path, _ in linked_files(link_map) if not inside(path, build_dir)})
    names = attempt(errors, debian_packages, elsewhere) or set()
    packages = [debian_package(name) for name in sorted(names)]
    common = attempt(errors, common_licences, packages)
    if errors:
        raise Unexplained("\n".join(sorted(set(errors))))
    return packages, common


def attempt(errors, make, *args):
    """What MAKE makes of ARGS; where it cannot, None, and why among the ERRORS."""
    try:
        return make(*args)
    except Unexplained as error:
        errors.append(str(error))
        return None
