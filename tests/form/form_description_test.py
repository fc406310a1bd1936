# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The form reader that every platform's window is written from: the real form reads whole, and
a form with something a platform would silently leave out is refused at build time.

Usage: form_description_test.py BUILD_TOOLS FORM.ui
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
FORM = sys.argv.pop(1)
from form_description import read_form  # noqa: E402


def with_edit(extra_property="", connection_sender="Button1", tab_stop="Edit4", label_property=""):
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm1</class>
 <widget class="QWidget" name="Form1">
  <property name="geometry"><rect><x>0</x><y>0</y><width>428</width><height>282</height></rect></property>
  <property name="font"><font><family>Tahoma</family><pointsize>8</pointsize></font></property>
  <property name="windowTitle"><string>Titel</string></property>
  <widget class="QLineEdit" name="Edit4">
   <property name="geometry"><rect><x>1</x><y>2</y><width>3</width><height>4</height></rect></property>
   {extra_property}
  </widget>
  <widget class="QLabel" name="Label1">
   <property name="geometry"><rect><x>9</x><y>9</y><width>9</width><height>9</height></rect></property>
   {label_property}
  </widget>
  <widget class="QPushButton" name="Button1">
   <property name="geometry"><rect><x>5</x><y>6</y><width>7</width><height>8</height></rect></property>
   <property name="text"><string>Start</string></property>
  </widget>
 </widget>
 <tabstops><tabstop>{tab_stop}</tabstop><tabstop>Button1</tabstop></tabstops>
 <connections>
  <connection><sender>{connection_sender}</sender><signal>clicked()</signal><receiver>Form1</receiver><slot>Button1Click()</slot></connection>
 </connections>
</ui>
"""


class FormDescriptionTest(unittest.TestCase):
    def read(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".ui", delete=False, encoding="utf-8") as f:
            f.write(text)
        try:
            return read_form(f.name)
        finally:
            os.unlink(f.name)

    def test_the_window_reads_whole(self):
        form = read_form(FORM)
        self.assertEqual((form.class_name, form.name, form.width, form.height), ("TForm1", "Form1", 428, 282))
        self.assertEqual(form.tab_order, ["Button1", "Edit4", "Edit5", "Button2", "Button5"])
        self.assertEqual({(c.sender, c.slot) for c in form.connections},
                         {(f"Button{n}", f"Button{n}Click") for n in range(1, 6)})
        edit4 = form.control("Edit4")
        self.assertEqual((edit4.accessible_name, edit4.prefers_numbers, edit4.read_only, edit4.tab_stop),
                         ("Zähler deiner Antwort", True, False, True))
        self.assertFalse(form.control("Edit1").tab_stop)
        self.assertEqual(form.control("Button5").text, "Zeige Lösung")

    def test_a_small_form_reads_as_written(self):
        form = self.read(with_edit('<property name="readOnly"><bool>true</bool></property>'))
        edit = form.control("Edit4")
        self.assertEqual((edit.geometry.x, edit.geometry.y, edit.geometry.width, edit.geometry.height), (1, 2, 3, 4))
        self.assertTrue(edit.read_only)
        self.assertEqual(form.title, "Titel")

    def test_what_a_platform_would_drop_is_refused(self):
        refused = {
            "a property no platform writes":
                with_edit('<property name="maxLength"><number>3</number></property>'),
            "an alignment no platform draws":
                with_edit(label_property='<property name="alignment"><set>Qt::AlignRight</set></property>'),
            "a focus policy no platform has":
                with_edit('<property name="focusPolicy"><enum>Qt::TabFocus</enum></property>'),
            "a connection from no control": with_edit(connection_sender="Button9"),
            "a signal no platform offers an event for":
                with_edit().replace("<signal>clicked()</signal>", "<signal>pressed()</signal>"),
            "a bar's text, which only Qt draws":
                with_edit().replace('class="QLineEdit"', 'class="QProgressBar"').replace(
                    "</widget>\n  <widget class=\"QLabel\"",
                    '<property name="textVisible"><bool>true</bool></property></widget>\n  <widget class="QLabel"', 1),
            "a tab stop of no control": with_edit(tab_stop="Edit9"),
            "a control with a tab stop outside the tab order": with_edit(tab_stop="Button1"),
            "a kind of control no platform has":
                with_edit().replace('class="QPushButton"', 'class="QCheckBox"'),
        }
        for case, text in refused.items():
            with self.subTest(case):
                with self.assertRaises(ValueError):
                    self.read(text)


if __name__ == "__main__":
    unittest.main()
