#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes a form description as the table Windows' own controls are built from: a header that
declares the form's Ui class, as uic does for Qt, whose setupUi builds each control at its place
and size in the designed pixels, with its texts, face, accessible name and description, and the
styles its properties give its window, such as a read-only field's or a tab stop's
(platform/win32/form_table.h).

Windows moves the focus with the tab key through the controls in the order they stack in, the
first on top. So the table lists the tab stops first, in the form's tab order, and then the other
controls in the reverse of the form's order, so that of two controls that overlap the later one in
the form lies on top, as on every platform. A tab order that would put a control under one it
must lie on is refused.

Usage: write_form_table.py FORM.ui HEADER
"""

import argparse
import os

from form_description import DESIGNED_DPI, read_form


def c_string(text):
    """A C++ string literal of TEXT in UTF-8; each byte beyond ASCII as an octal escape, which
    ends after three digits whatever follows."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def overlap(a, b):
    return (a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height)


def stacking_order(form):
    """The controls as Windows is to create them: the first on top, the tab stops first."""
    order = [form.control(name) for name in form.tab_order] + [c for c in reversed(form.controls) if c.name not in form.tab_order]
    position = {c.name: index for index, c in enumerate(order)}
    for earlier, control in enumerate(form.controls):
        for later in form.controls[earlier + 1:]:
            if overlap(control.geometry, later.geometry) and position[later.name] > position[control.name]:
                raise SystemExit(f"{later.name} would lie under {control.name}, which comes before it in the "
                                 "form: the tab order cannot keep both")
    return order


def font_table(form):
    fonts = [form.font]
    for control in form.controls:
        if control.font and control.font not in fonts:
            fonts.append(control.font)
    return fonts


def property_styles(control):
    """The styles the control's properties give its window, beyond those of its kind."""
    styles = []
    if control.kind.focusable and control.tab_stop:
        styles.append("WS_TABSTOP")
    if control.read_only:
        styles.append("ES_READONLY")
    if "wordWrap" in control.kind.properties:
        styles.append("SS_LEFT" if control.word_wrap else "SS_LEFTNOWORDWRAP")
    return " | ".join(styles) or "0"


def control_row(control, fonts):
    g = control.geometry
    fields = [
        f".Name = {c_string(control.name)}",
        f".Kind = TControlKind::{control.kind.windows.kind}",
        f".Left = {g.x}", f".Top = {g.y}", f".Width = {g.width}", f".Height = {g.height}",
        f".Text = {c_string(control.text)}",
        f".Font = {fonts.index(control.font) if control.font else 0}",
        f".Style = {property_styles(control)}",
        f".AccessibleName = {c_string(control.accessible_name)}",
        f".AccessibleDescription = {c_string(control.accessible_description)}",
        f".Minimum = {control.minimum}", f".Maximum = {control.maximum}", f".Value = {control.value}",
    ]
    return "    {" + ", ".join(fields) + "},"


def header(form, source_name):
    fonts = font_table(form)
    table = f"{form.name}Table"
    lines = [
        f"// Written by build-tools/write_form_table.py from {source_name}: change the form, not this.",
        "#pragma once",
        "",
        '#include "form.h"',
        '#include "form_table.h"',
        "",
        f"namespace {table} {{",
        "",
        "inline constexpr TFontDescription Fonts[] = {",
        *(f"    {{{c_string(f.family)}, {f.pixel_size}, {str(f.bold).lower()}}}," for f in fonts),
        "};",
        "",
        "inline constexpr TControlDescription Controls[] = {",
        *(control_row(c, fonts) for c in stacking_order(form)),
        "};",
        "",
        f"}} // namespace {table}",
        "",
        "namespace Ui {",
        "",
        f"// Builds {form.name}'s controls from its form description, as uic's class does for Qt.",
        f"class {form.class_name} {{",
        "public:",
        "    void setupUi(TForm* form)",
        "    {",
        f"        form->SetUpControls({{{c_string(form.title)}, {DESIGNED_DPI}, {form.width}, {form.height}, "
        f"{table}::Fonts, {table}::Controls}});",
        "    }",
        "};",
        "",
        "} // namespace Ui",
        "",
    ]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("form")
    parser.add_argument("header")
    args = parser.parse_args()
    text = header(read_form(args.form), os.path.basename(args.form))
    with open(args.header, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
