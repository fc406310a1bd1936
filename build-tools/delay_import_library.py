# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""An import library that loads its DLL at the first call of one of its functions rather than when
the program starts: every export of MinGW-w64's import library of that DLL, made anew by dlltool as
a delay-load library (the loader is MinGW-w64's __delayLoadHelper2).

Usage: delay_import_library.py NM DLLTOOL IMPORT_LIBRARY DLL OUTPUT"""
import subprocess
import sys

# Each export appears in the import library as the address its call goes through.
ADDRESS = "__imp_"


def exports(nm, library):
    """The functions and data that the import library names, as nm lists their addresses."""
    listing = subprocess.run([nm, "--defined-only", "-g", library], check=True, capture_output=True, text=True).stdout
    names = {parts[2][len(ADDRESS):] for parts in map(str.split, listing.splitlines())
             if len(parts) == 3 and parts[1] == "I" and parts[2].startswith(ADDRESS)}
    if not names:
        sys.exit(f"{library} names no export")
    return sorted(names)


def main(nm, dlltool, library, dll, output):
    definition = f"{output}.def"
    with open(definition, "w") as f:
        f.write(f"LIBRARY {dll}\nEXPORTS\n" + "".join(f"  {name}\n" for name in exports(nm, library)))
    subprocess.run([dlltool, "--input-def", definition, "--dllname", dll, "--output-delaylib", output], check=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
