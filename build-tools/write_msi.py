# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes an MSI with wixl so that every build of the same sources makes the same bytes.

wixl gives each MSI a random package code, dates its summary with the clock and packs each file
with the file's time. Here instead:
- the product code and the package code are name-based UUIDs (version 5, SHA-1), in the namespace
  of the upgrade code, of the names "ProductCode <version> <digests>" and "PackageCode <version>
  <digests>", where <digests> are the SHA-256 of the .wxs and of each packed file in the order
  given, in hex, separated by blanks. A new version or other contents get new codes, as Windows
  Installer asks of a major upgrade; the same sources the same ones;
- the packed files are copied into a folder of their own, dated TIME (the build's
  SOURCE_DATE_EPOCH, in seconds since 1970), and packed from there, under their own names;
- the package code and the summary's dates of creation and last save, TIME, are written into the
  summary information, in place: its stream keeps its size.

Usage: write_msi.py WIXL WXS MSI FOLDER TIME VERSION UPGRADE_CODE NAME=FILE...
  FOLDER receives the copies; each NAME is a variable of the .wxs, set to its file's name there.
  wixl's own options: --arch x64, and -D Version, UpgradeCode and ProductCode.
"""
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import uuid

import olefile

SUMMARY = "\x05SummaryInformation"
# Property ids and types of the summary information (Windows Installer's, on the property set of
# OLE): the package code, a string; the two dates, FILETIMEs (100 ns since 1601).
PACKAGE_CODE, CREATED, LAST_SAVED = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
FILETIME_EPOCH = 11644473600


def digest(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


def code(kind, upgrade_code, version, digests):
    name = " ".join([kind, version, *digests])
    return "{%s}" % str(uuid.uuid5(uuid.UUID(upgrade_code), name)).upper()


def properties(stream):
    """Each property of the summary's one section: id -> offset of its type in the stream."""
    (section,) = struct.unpack_from("<I", stream, 44)
    (count,) = struct.unpack_from("<I", stream, section + 4)
    pairs = struct.unpack_from("<%dI" % (2 * count), stream, section + 8)
    return {pairs[i]: section + pairs[i + 1] for i in range(0, len(pairs), 2)}


def set_summary(msi, package_code, time):
    with olefile.OleFileIO(msi, write_mode=True) as ole:
        stream = bytearray(ole.openstream(SUMMARY).read())
        offsets = properties(stream)
        at = offsets[PACKAGE_CODE]
        kind, length = struct.unpack_from("<II", stream, at)
        text = package_code.encode("ascii") + b"\0"
        if kind != VT_LPSTR or length != len(text):
            sys.exit(f"{msi}: its package code is not a string of {len(text)} bytes")
        stream[at + 8 : at + 8 + length] = text
        filetime = (time + FILETIME_EPOCH) * 10_000_000
        for pid in (CREATED, LAST_SAVED):
            if struct.unpack_from("<I", stream, offsets[pid])[0] != VT_FILETIME:
                sys.exit(f"{msi}: its summary property {pid} is no date")
            struct.pack_into("<Q", stream, offsets[pid] + 4, filetime)
        ole.write_stream(SUMMARY, bytes(stream))


def main(wixl, wxs, msi, folder, time, version, upgrade_code, *variables):
    time = int(time)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    defines = ["-D", f"Version={version}", "-D", f"UpgradeCode={upgrade_code}"]
    digests = [digest(wxs)]
    for variable in variables:
        name, path = variable.split("=", 1)
        copy = os.path.join(folder, os.path.basename(path))
        if os.path.exists(copy):
            sys.exit(f"{path}: a second file of the name {os.path.basename(path)}")
        shutil.copyfile(path, copy)
        os.utime(copy, (time, time))
        defines += ["-D", f"{name}={os.path.basename(path)}"]
        digests.append(digest(path))
    defines += ["-D", "ProductCode=" + code("ProductCode", upgrade_code, version, digests)]
    subprocess.run([wixl, "--arch", "x64", *defines, "--output", os.path.abspath(msi),
                    os.path.abspath(wxs)], cwd=folder, check=True)
    set_summary(msi, code("PackageCode", upgrade_code, version, digests), time)


if __name__ == "__main__":
    if len(sys.argv) < 9:
        sys.exit(__doc__)
    main(*sys.argv[1:])
