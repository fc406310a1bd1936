# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the C++ side of a form description: a class that holds the form's controls under their
names and binds their events to the handlers the form names, for the form's own class to derive
from and define the handlers in. It is the same for every platform but for one line: where the
platform builds the controls from a Ui class of the form (uic's for Qt, write_form_table.py's for
Windows), named by --ui-header, the form is set up with it first; a page carries its controls in
its HTML, written from the same form.

Usage: write_form_binding.py FORM.ui HEADER SOURCE [--ui-header ui_form.h]
"""

import argparse
import os

from form_description import read_form


def design_class(form):
    return f"{form.class_name}Design"


def header(form, source_name):
    design = design_class(form)
    # Labels the handlers never touch: the form draws them but holds none.
    held = [c for c in form.controls if c.kind.handlers_class]
    handlers = sorted({c.slot for c in form.connections})
    lines = [
        f"// Written by build-tools/write_form_binding.py from {source_name}: change the form, not this.",
        "#pragma once",
        "",
        '#include "controls.h"',
        '#include "form.h"',
        "",
        f"// {form.name}'s controls under their names in the form, each event bound to the handler the",
        f"// form names. {form.class_name} derives from this and defines the handlers.",
        f"class {design} : public TForm {{",
        "public:",
        *(f"    virtual void {h}() = 0;" for h in handlers),
        "",
        "protected:",
        f"    {design}();",
        "",
        *(f'    {c.kind.handlers_class} {c.name}{{*this, "{c.name}"}};' for c in held),
        "};",
        "",
    ]
    return "\n".join(lines)


def source(form, header_name, ui_header):
    design = design_class(form)
    lines = [f"// Written by build-tools/write_form_binding.py: change the form, not this.",
             f'#include "{header_name}"', ""]
    if ui_header:
        lines += [f'#include "{ui_header}"', ""]
    lines += [f'{design}::{design}() : TForm("{form.name}")', "{"]
    if ui_header:
        lines.append(f"    Ui::{form.class_name}().setupUi(this);")
    for connection in form.connections:
        event = form.control(connection.sender).kind.events[connection.signal]
        lines.append(f"    {connection.sender}.{event}([this] {{ {connection.slot}(); }});")
    lines += ["}", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("form")
    parser.add_argument("header")
    parser.add_argument("source")
    parser.add_argument("--ui-header")
    args = parser.parse_args()
    form = read_form(args.form)
    for path, text in ((args.header, header(form, os.path.basename(args.form))),
                       (args.source, source(form, os.path.basename(args.header), args.ui_header))):
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
