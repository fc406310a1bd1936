# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the kinds of control (control_kinds.py) as Windows' platform knows them: the enumeration
TControlKind, and for each kind its window class, the styles it always has, its extended styles and
the role a screen reader is told, in the enumeration's order (platform/win32/form_table.h).

Usage: write_control_kinds.py HEADER
"""

import sys

from control_kinds import KINDS


def header():
    kinds = [kind.windows for kind in KINDS.values()]
    lines = [
        "// Written by build-tools/write_control_kinds.py from build-tools/control_kinds.py: change the",
        "// table, not this.",
        "#pragma once",
        "",
        "#include <windows.h>",
        "",
        "#include <commctrl.h>",
        "#include <oleacc.h>",
        "",
        "#include <cstddef>",
        "",
        f"enum class TControlKind {{ {', '.join(kind.kind for kind in kinds)} }};",
        "",
        "// What Windows makes a control of a kind as, and what a screen reader is told it is.",
        "struct TControlClass {",
        "    const wchar_t* WindowClass;",
        "    DWORD Style; // every control of the kind has it",
        "    DWORD ExtendedStyle;",
        "    LONG Role;",
        "};",
        "",
        "inline constexpr TControlClass ControlClasses[] = {",
        *(f"    {{{k.window_class}, {k.style}, {k.extended_style}, {k.role}}}, // {k.kind}" for k in kinds),
        "};",
        "",
        "constexpr const TControlClass& ClassOf(TControlKind kind)",
        "{",
        "    return ControlClasses[static_cast<std::size_t>(kind)];",
        "}",
        "",
    ]
    return "\n".join(lines)


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(header())
