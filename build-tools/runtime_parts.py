# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""What a static link took in of a compiler's runtime, each part with its copyright and licence as
the Debian package it comes from states them, collected from the linker's map for
write_notices.py.

Each file the map names outside the build folder must be one that a part of the runtime's table
claims (runtime_*.py), from a package the part names: the package's copyright file then says what
that part holds. A machine-readable copyright file (DEP-5) is read paragraph by paragraph: those
that speak of the source the part is built from (or, where the package carries that source, of
the very files each linked member was compiled from), with the texts of their licences. A file
that no part claims, and a licence whose text cannot be found, stop the collection: nothing ships
without its notice.
"""
import dataclasses
import fnmatch
import glob
import os
import re
import runpy
import subprocess
from dataclasses import dataclass, field

from debian import copyright as dep5

ARCHIVE_MEMBER = re.compile(r"([^\s()]+\.a)\(([^()\s]+)\)")
OBJECT_FILE = re.compile(r"(?<![\w./-])(/[^\s()]+\.(?:o|obj))(?![\w(])")
COMMON_LICENCES = "/usr/share/common-licenses"
COMMON_LICENCE = re.compile(r"/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[A-Za-z0-9+-]+)*)")
# Licences that have no text to ship.
WITHOUT_TEXT = {"public-domain"}
SOURCE_ENDINGS = (".c", ".cpp", ".S", ".s")


class Unexplained(Exception):
    pass


@dataclass
class Part:
    """A part of a compiler's runtime, as the runtime's table describes it."""

    name: str                 # how the notices name it, in German
    linked: list              # globs of the files on this machine the link takes it from
    packages: list            # the Debian packages those files may come from
    copyright: str            # the copyright file that speaks of it
    # Of a machine-readable copyright file: the sources the part is built from, files or folders as
    # globs, in the file's own terms ("mingw-w64-crt/*"), or, where the package carries the source,
    # the folders on this machine each member's source lies below, and the folder its terms start
    # from.
    sources: list = field(default_factory=list)
    members_from: list = field(default_factory=list)
    source_root: str = ""
    # Of any other copyright file: the passages that state the part's copyright and licence, each
    # from the line it begins with to the line it ends with, and the licences in
    # /usr/share/common-licenses they name.
    passages: list = field(default_factory=list)
    common_licences: list = field(default_factory=list)
    # A part the compiler writes into every program (its JavaScript runtime), linked or not.
    always: bool = False


@dataclass
class Paragraph:
    files: list
    copyright: str
    licence: str
    text: str     # the paragraph's own licence text, if it has one


@dataclass
class CollectedPart:
    name: str
    packages: list     # "name version"
    linked: list       # the file names the link took in, without their folders
    paragraphs: list   # Paragraph, of a machine-readable copyright file
    passages: list     # quoted from any other


@dataclass
class Runtime:
    parts: list          # CollectedPart
    licences: dict       # licence name -> its text
    sources: list        # "name version" of each package whose source is named


def load_table(path):
    """The parts that a runtime's table (runtime_*.py) lists."""
    return runpy.run_path(path)["PARTS"]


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


def owners(paths):
    """The Debian package of each path, asking dpkg once for all of them."""
    found = {}
    if paths:
        result = subprocess.run(["dpkg-query", "--search", *paths], capture_output=True, text=True)
        for line in result.stdout.splitlines():
            names, _, path = line.partition(": ")
            found[path] = names.split(",")[0].split(":")[0].strip()
    return found


def version(package):
    result = subprocess.run(["dpkg-query", "--show", "--showformat=${Version}", package],
                            capture_output=True, text=True)
    return result.stdout.strip() or "?"


def covers(pattern, path):
    """Whether a Files pattern of a machine-readable copyright file covers the path: the whole
    path, which python-debian's expression ends with on Debian 12 and not on Debian 13."""
    return dep5.globs_to_re([pattern]).fullmatch(path) is not None


class CopyrightFile:
    """A Debian package's machine-readable copyright file."""

    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            parsed = dep5.Copyright(f, strict=False)
        self.paragraphs = [Paragraph(list(p.files), (p.copyright or "").strip(), p.license.synopsis,
                                     p.license.text.strip()) for p in parsed.all_files_paragraphs()]
        self.standalone = {p.license.synopsis: p.license.text.strip() for p in parsed.all_license_paragraphs()}

    def text_of(self, name):
        """The text the file gives of the licence: in its stand-alone paragraph, or else in a
        paragraph of files under that licence alone; None where it gives none."""
        if self.standalone.get(name):
            return self.standalone[name]
        return next((p.text for p in self.paragraphs if p.licence == name and p.text), None)

    def governing(self, path):
        """The paragraph that speaks of the file: the last one whose patterns cover it. (Not
        python-debian's find_files_paragraph: the expression it makes of a paragraph's patterns
        holds only the last of them to the end of the path, so that "*/compile" beside
        "*/missing" covers "lib/compiler-rt/multi3.c".)"""
        found = [p for p in self.paragraphs if any(covers(pattern, path) for pattern in p.files)]
        if not found:
            raise Unexplained(f"{self.path}: no paragraph speaks of {path}")
        return found[-1]

    def of_sources(self, sources):
        """The paragraphs that speak of the sources, each showing just the files of its patterns
        that are among them: of a source file, the paragraph that governs it; of the files below
        a folder (a glob such as "mingw-w64-crt/*"), the paragraphs whose patterns lie inside it,
        and the one that speaks of the rest of it."""
        shown = {}   # id of a paragraph -> (paragraph, the files it shows)
        def show(paragraph, files):
            kept = shown.setdefault(id(paragraph), (paragraph, []))[1]
            kept += [file for file in files if file not in kept]
        for source in sources:
            if not source.endswith("*"):
                show(self.governing(source), [source])
                continue
            prefix = source.rstrip("*")
            rest = self.governing(prefix + "\0")
            show(rest, [pattern for pattern in rest.files if covers(pattern, prefix + "\0")])
            for paragraph in self.paragraphs:
                show(paragraph, [pattern for pattern in paragraph.files if pattern.startswith(prefix)])
        return [dataclasses.replace(paragraph, files=files) for paragraph, files in shown.values() if files]

    def licence_texts(self, paragraph):
        """The texts of the licences the paragraph names, by name, but those it holds itself: each
        from a stand-alone paragraph or /usr/share/common-licenses, and any licence of
        /usr/share/common-licenses that such a text refers to. A licence "with" an exception has
        the exception's text in the paragraph."""
        texts = {}
        for name in licence_names(paragraph.licence):
            if name in WITHOUT_TEXT:
                continue
            base, _, exception = name.partition(" with ")
            if exception and not paragraph.text:
                raise Unexplained(f"{self.path}: the exception of {name} has no text")
            if base in self.standalone:
                text = self.standalone[base]
                if text:
                    texts[base] = text
                texts.update(common_licence_texts(text or f"{COMMON_LICENCES}/{base.rstrip('+')}", self.path))
            elif paragraph.text and not exception:
                continue  # the paragraph holds the licence's text
            else:
                texts.update(common_licence_texts(f"{COMMON_LICENCES}/{base.rstrip('+')}", self.path))
        return texts


def licence_names(synopsis):
    return [name.strip() for name in re.split(r"\s+(?:or|and)\s+|,", synopsis) if name.strip()]


def common_licence_texts(text, origin):
    """The licences in /usr/share/common-licenses that the text refers to, by name."""
    texts = {}
    for name in COMMON_LICENCE.findall(text):
        path = os.path.realpath(os.path.join(COMMON_LICENCES, name))
        if not os.path.isfile(path):
            raise Unexplained(f"the licence {name} of {origin}: {COMMON_LICENCES} has no text of it")
        texts[os.path.basename(path)] = read(path)
    return texts


def member_sources(part, members):
    """The sources, in the copyright file's terms, of the archive members a link took in: of the
    member's name, directly in one of the part's folders, or else anywhere below them."""
    sources = []
    for member in members:
        stem = os.path.splitext(member)[0]
        found = []
        for depth in ("", "**"):
            found = found or [path for folder in part.members_from for ending in SOURCE_ENDINGS
                              for path in glob.glob(os.path.join(folder, depth, stem + ending), recursive=True)]
        if not found:
            raise Unexplained(f"{member} of {part.name}: no source of it below {', '.join(part.members_from)}")
        sources += [os.path.relpath(path, part.source_root) for path in found]
    return sources


def passages(part):
    """The passages of a copyright file that are no machine-readable one."""
    lines = read(part.copyright).splitlines()
    quoted = []
    for first, last in part.passages:
        start = next((i for i, line in enumerate(lines) if line.strip().startswith(first)), None)
        end = next((i for i, line in enumerate(lines)
                    if start is not None and i >= start and line.strip().endswith(last)), None)
        if start is None or end is None:
            raise Unexplained(f"{part.copyright}: no passage from \"{first}\" to \"{last}\"")
        quoted.append("\n".join(lines[start:end + 1]))
    return quoted


def collect(link_map, build_dir, table):
    """The Runtime of what the link LINK_MAP describes took in outside the build folder, by the
    parts of TABLE (a runtime_*.py).
    Raises Unexplained with every file or licence that has no notice, one a line."""
    parts = load_table(table)
    linked = [(path, member) for path, member in linked_files(link_map) if not inside(path, build_dir)]
    package_of = owners(sorted({path for path, _ in linked}))
    claimed = {}    # part name -> [(path, member)]
    errors = []
    for path, member in linked:
        part = next((p for p in parts if any(fnmatch.fnmatchcase(path, pattern) for pattern in p.linked)), None)
        if part is None:
            errors.append(f"{path}: no part of the runtime claims it")
        elif package_of.get(path) not in part.packages:
            errors.append(f"{path}: from {package_of.get(path) or 'no Debian package'}, "
                          f"not from {' or '.join(part.packages)}")
        else:
            claimed.setdefault(part.name, []).append((path, member))
    collected, licences, packages = [], {}, set()
    for part in parts:
        files = claimed.get(part.name, [])
        if not files and not part.always:
            continue
        try:
            names = sorted({package_of[path] for path, _ in files} or set(part.packages[:1]))
            packages.update(names)
            paragraphs, quoted = [], []
            if part.passages:
                quoted = passages(part)
                for name in part.common_licences:
                    licences.update(common_licence_texts(f"{COMMON_LICENCES}/{name}", part.copyright))
            else:
                copyright_file = CopyrightFile(part.copyright)
                sources = part.sources
                if part.members_from:
                    sources = member_sources(part, sorted({member or os.path.basename(path) for path, member in files}))
                paragraphs = copyright_file.of_sources(sources)
                for paragraph in paragraphs:
                    licences.update(copyright_file.licence_texts(paragraph))
            collected.append(CollectedPart(part.name, [f"{name} {version(name)}" for name in names],
                                           sorted({os.path.basename(path) for path, _ in files}), paragraphs, quoted))
        except Unexplained as error:
            errors.append(str(error))
    if errors:
        raise Unexplained("\n".join(sorted(set(errors))))
    return Runtime(collected, dict(sorted(licences.items())), [f"{name} {version(name)}" for name in sorted(packages)])
