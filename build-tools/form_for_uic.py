# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the form for uic without its connections and slots: uic would connect them by the
slots' names, which only a Qt class can take, and the form's own class is no Qt class. The
connections are bound by the code build-tools/write_form_binding.py writes from the same form.

Usage: form_for_uic.py FORM.ui OUTPUT.ui
"""

import sys
import xml.etree.ElementTree as ElementTree


def main(form, output):
    tree = ElementTree.parse(form)
    root = tree.getroot()
    for part in ("connections", "slots"):
        for element in root.findall(part):
            root.remove(element)
    tree.write(output, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
