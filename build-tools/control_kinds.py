# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The kinds of control a form may hold, one row each: every tool that reads or writes a form
reads this table, and a kind of control that is not in it is refused at build time. A new kind is
a row here and its implementation on each platform (platform/*/controls.cpp, and on Windows what
its window needs beyond its class's; build-tools/write_form_page.py for its element's attributes).

- form_class: its class in the Qt Designer form, which is also what uic builds on Linux;
- handlers_class: the class of platform/controls.h that stands for it where the form's handlers
  reach it (None: they never do, and the form draws it but holds none);
- focusable: whether it takes the focus;
- properties: those it may carry in the form, beside the ones every control may;
- events: the platform's event for each signal of it that a form may connect, by the signal;
- windows: Windows' control for it (platform/win32): its name among the kinds (TControlKind), its
  window class, the styles it always has, its extended styles and the role a screen reader is
  told, each as C++ names them;
- element: the page's element for it.
"""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class WindowsControl:
    kind: str
    window_class: str
    style: str
    extended_style: str
    role: str


@dataclass(frozen=True)
class ControlKind:
    form_class: str
    handlers_class: str | None
    focusable: bool
    properties: frozenset[str]
    windows: WindowsControl
    element: str
    events: dict[str, str] = field(default_factory=dict)


# What every control may carry.
COMMON_PROPERTIES = frozenset({"geometry", "font", "accessibleName", "accessibleDescription", "focusPolicy"})

KINDS = {kind.form_class: kind for kind in (
    ControlKind("QLabel", None, False, frozenset({"text", "alignment", "wordWrap"}),
                WindowsControl("Label", 'L"STATIC"', "SS_NOPREFIX", "0", "ROLE_SYSTEM_STATICTEXT"), "div"),
    ControlKind("QLineEdit", "TEdit", True, frozenset({"readOnly", "inputMethodHints", "text"}),
                WindowsControl("Edit", 'L"EDIT"', "ES_AUTOHSCROLL", "WS_EX_CLIENTEDGE", "ROLE_SYSTEM_TEXT"), "input"),
    ControlKind("QPushButton", "TButton", True, frozenset({"text"}),
                WindowsControl("Button", 'L"BUTTON"', "BS_PUSHBUTTON", "0", "ROLE_SYSTEM_PUSHBUTTON"), "button",
                {"clicked": "OnClick"}),
    ControlKind("QProgressBar", "TProgressBar", False, frozenset({"minimum", "maximum", "value", "textVisible"}),
                WindowsControl("ProgressBar", "PROGRESS_CLASSW", "PBS_SMOOTH", "0", "ROLE_SYSTEM_PROGRESSBAR"), "progress"),
)}
