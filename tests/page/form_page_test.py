#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The page's form as build-tools/write_form_page.py writes it from a small form of its own whose
tab order differs from the order of its controls: every control under its name at its place, the
tab stops in the document in the form's tab order, the others out of it, read-only and number
fields, the accessible names and descriptions, the faces the form names served, the look in a
style sheet of its own that the page names. And a form that names a face the page does not serve,
or a tab stop outside its tab order, is no page.

Usage: form_page_test.py SCRATCH_DIR WRITE_FORM_PAGE.py DEJAVU_SANS.ttf
"""
import html.parser
import os
import shutil
import subprocess
import sys

FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TSmall</class>
 <widget class="QWidget" name="Small">
  <property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>100</height></rect></property>
  <property name="font"><font><family>Face</family><pointsize>8</pointsize></font></property>
  <property name="windowTitle"><string>Klein</string></property>
  <widget class="QLabel" name="Sign">
   <property name="geometry"><rect><x>5</x><y>6</y><width>7</width><height>8</height></rect></property>
   <property name="accessibleName"><string>ist gleich</string></property>
   <property name="font"><font><family>Face</family><pointsize>16</pointsize></font></property>
   <property name="text"><string>=</string></property>
  </widget>
  <widget class="QLineEdit" name="Shown">
   <property name="geometry"><rect><x>10</x><y>20</y><width>30</width><height>21</height></rect></property>
   <property name="accessibleName"><string>Aufgabe</string></property>
   <property name="accessibleDescription"><string>Was zu rechnen ist</string></property>
   <property name="focusPolicy"><enum>Qt::ClickFocus</enum></property>
   <property name="readOnly"><bool>true</bool></property>
  </widget>
  <widget class="QLineEdit" name="Second">
   <property name="geometry"><rect><x>50</x><y>20</y><width>30</width><height>21</height></rect></property>
   <property name="accessibleName"><string>Nenner</string></property>
   <property name="inputMethodHints"><set>Qt::ImhPreferNumbers</set></property>
  </widget>
  <widget class="QPushButton" name="Go">
   <property name="geometry"><rect><x>100</x><y>20</y><width>75</width><height>25</height></rect></property>
   <property name="text"><string>Prüfen &amp; weiter</string></property>
  </widget>
  <widget class="QLineEdit" name="First">
   <property name="geometry"><rect><x>50</x><y>50</y><width>30</width><height>21</height></rect></property>
   <property name="accessibleName"><string>Zähler</string></property>
  </widget>
  <widget class="QProgressBar" name="Bar">
   <property name="geometry"><rect><x>10</x><y>80</y><width>180</width><height>16</height></rect></property>
   <property name="maximum"><number>10</number></property>
  </widget>
 </widget>
 <tabstops>
  <tabstop>First</tabstop>
  <tabstop>Second</tabstop>
  <tabstop>Go</tabstop>
 </tabstops>
</ui>
"""
TEMPLATE = "<head>@FORM_HEAD@</head><body>@FORM@<p>@WORKER@</p></body>\n"
STYLE_TEMPLATE = "@FORM_STYLE@\n.page{}\n"


class Elements(html.parser.HTMLParser):
    """The page's elements with their attributes and text, in the document's order."""

    def __init__(self):
        super().__init__()
        self.elements = []
        self.preloads = []
        self.stylesheets = []
        self.open = []

    def handle_starttag(self, tag, attrs):
        element = {"tag": tag, **dict(attrs), "text": ""}
        if tag == "link" and element["rel"] == "preload":
            self.preloads.append(element["href"])
        elif tag == "link" and element["rel"] == "stylesheet":
            self.stylesheets.append(element["href"])
        elif tag != "input":
            self.open.append(element)
        self.elements.append(element)

    def handle_endtag(self, tag):
        if self.open and self.open[-1]["tag"] == tag:
            self.open.pop()

    def handle_data(self, data):
        if self.open:
            self.open[-1]["text"] += data


def write(scratch, tool, face, form_text, *options):
    form = os.path.join(scratch, "small.ui")
    with open(form, "w", encoding="utf-8") as f:
        f.write(form_text)
    template = os.path.join(scratch, "template.html")
    with open(template, "w", encoding="utf-8") as f:
        f.write(TEMPLATE)
    style_template = os.path.join(scratch, "template.css")
    with open(style_template, "w", encoding="utf-8") as f:
        f.write(STYLE_TEMPLATE)
    output = os.path.join(scratch, "page.html")
    style = os.path.join(scratch, "page.css")
    for written in (output, style):
        if os.path.exists(written):
            os.remove(written)
    result = subprocess.run([sys.executable, "-B", tool, form, template, output, style_template, style,
                             "--face", "Face", face, "Served Face", *options], capture_output=True, text=True)
    return result, output, style


def failures_of_page(page, styles):
    failures = []
    parser = Elements()
    parser.feed(page)
    by_id = {e["id"]: e for e in parser.elements if "id" in e}

    def expect(what, actual, expected):
        if actual != expected:
            failures.append(f"{what}: {actual!r}, not {expected!r}")

    form = by_id.get("Small", {})
    expect("the form", (form.get("tag"), "inert" in form), ("main", True))
    expect("the style sheet, named by the page, the template's rules after the form's",
           (parser.stylesheets, styles.endswith("\n.page{}\n")), (["page.css"], True))
    expect("the form's size", "width:200px;height:100px" in styles, True)
    expect("the controls", sorted(i for i in by_id if not i.endswith("-description") and i != "Small"),
           sorted(["Sign", "Shown", "Second", "Go", "First", "Bar"]))
    expect("Second's place", "#Second{left:50px;top:20px;width:30px;height:21px" in styles, True)
    expect("the sign's face", "#Sign{left:5px;top:6px;width:7px;height:8px;z-index:1" in styles
           and 'font:21px "Served Face",sans-serif' in styles, True)
    expect("the face served", ("Served Face" in styles and "url(dejavu.ttf)" in styles,
                               parser.preloads), (True, ["dejavu.ttf"]))
    focusable = [e["id"] for e in parser.elements if e["tag"] in ("input", "button") and e.get("tabindex") == "0"]
    expect("the tab stops in the document", focusable, ["First", "Second", "Go"])
    expect("Shown out of the tab order", by_id["Shown"].get("tabindex"), "-1")
    expect("Shown read-only", "readonly" in by_id["Shown"], True)
    expect("the number field", (by_id["Second"].get("inputmode"), by_id["Second"].get("autocomplete"),
                                "readonly" in by_id["Second"]), ("numeric", "off", False))
    expect("a field for any text", "inputmode" in by_id["First"], False)
    expect("the button", (by_id["Go"]["tag"], by_id["Go"].get("type"), by_id["Go"]["text"]),
           ("button", "button", "Prüfen & weiter"))
    expect("the bar", (by_id["Bar"]["tag"], by_id["Bar"].get("max"), by_id["Bar"].get("value")),
           ("progress", "10", "0"))
    expect("the sign", (by_id["Sign"].get("role"), by_id["Sign"].get("aria-label"), by_id["Sign"]["text"]),
           ("img", "ist gleich", "="))
    for name in ("Shown", "Second", "Go", "First", "Bar"):
        described = by_id[name].get("aria-describedby")
        expect(f"{name}'s description", described in by_id and "visually-hidden" in by_id[described].get("class", ""),
               True)
    expect("Shown's description", by_id["Shown-description"]["text"], "Was zu rechnen ist")
    expect("Shown's name", by_id["Shown"].get("aria-label"), "Aufgabe")
    expect("the template's own value", "<p>sw.js</p>" in page, True)
    return failures


def main():
    scratch, tool, face = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    served = os.path.join(scratch, "dejavu.ttf")
    shutil.copy(face, served)
    failures = []

    result, output, style = write(scratch, tool, served, FORM, "--define", "WORKER=sw.js", "--inert")
    if result.returncode != 0:
        failures.append(f"the small form was not written: {result.stderr}")
    else:
        with open(output, encoding="utf-8") as f, open(style, encoding="utf-8") as g:
            failures += failures_of_page(f.read(), g.read())

    refused = [
        ("a face the page does not serve", FORM.replace("<family>Face</family><pointsize>16",
                                                        "<family>Other</family><pointsize>16"), "Other"),
        ("a tab stop outside the tab order", FORM.replace("<tabstop>Second</tabstop>", ""), "Second"),
    ]
    for case, form_text, named in refused:
        result, output, style = write(scratch, tool, served, form_text)
        if result.returncode == 0 or named not in result.stderr or os.path.exists(output) or os.path.exists(style):
            failures.append(f"{case} was not refused naming {named}: {result.stderr}")

    shutil.rmtree(scratch)
    if failures:
        sys.exit("\n".join(failures))
    print("the form's page holds every control as the form describes it")


if __name__ == "__main__":
    main()
