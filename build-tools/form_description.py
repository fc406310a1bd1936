# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Reads a Qt Designer form (.ui) into plain values, for the tools that build each platform's
window from it: the C++ binding of controls and handlers, and the page's HTML and CSS.

Only what the program's forms use is read; anything else in a form is an error, so a change to
the form that a platform would silently drop is noticed at build time.
"""

from dataclasses import dataclass, field
import math
import xml.etree.ElementTree as ElementTree

from control_kinds import COMMON_PROPERTIES, KINDS, ControlKind

# The screen the form is designed on, in pixels per inch: its places and sizes are in this screen's
# pixels.
DESIGNED_DPI = 96


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int


@dataclass(frozen=True)
class Font:
    family: str
    point_size: int
    bold: bool = False

    @property
    def pixel_size(self):
        """The size a desktop draws the face at on the designed screen: its points as pixels,
        rounded to whole ones, as Qt does."""
        return math.floor(self.point_size * DESIGNED_DPI / 72 + 0.5)


@dataclass
class Control:
    """One control of the form, in the order the form lists them (later ones lie above)."""

    kind: ControlKind
    name: str
    geometry: Rect
    text: str = ""
    font: Font | None = None  # None: the form's font
    accessible_name: str = ""
    accessible_description: str = ""
    read_only: bool = False
    # Qt::StrongFocus by default: reached by the tab key and by clicking; Qt::ClickFocus: only by
    # clicking, no tab stop.
    tab_stop: bool = True
    prefers_numbers: bool = False
    word_wrap: bool = False
    minimum: int = 0
    maximum: int = 100
    value: int = 0


@dataclass
class Connection:
    sender: str
    signal: str  # without its parameter list: "clicked"
    slot: str  # likewise: "Button1Click"


@dataclass
class Form:
    class_name: str  # TForm1
    name: str  # Form1
    width: int
    height: int
    font: Font
    title: str
    controls: list[Control] = field(default_factory=list)
    tab_order: list[str] = field(default_factory=list)
    connections: list[Connection] = field(default_factory=list)

    def control(self, name):
        return next(c for c in self.controls if c.name == name)


# Left and top alignment is every platform's default for these labels; any other is not drawn.
_TOP_LEFT = {"Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop", "Qt::AlignLeft|Qt::AlignTop"}


def _font(element):
    family = element.findtext("family")
    size = element.findtext("pointsize")
    if family is None or size is None:
        raise ValueError("a font must name its family and point size")
    return Font(family, int(size), element.findtext("bold") == "true")


def _rect(element):
    return Rect(*(int(element.findtext(part)) for part in ("x", "y", "width", "height")))


def _read_control(widget):
    kind = KINDS.get(widget.get("class"))
    if kind is None:
        raise ValueError(f"{widget.get('name')}: controls of class {widget.get('class')} are not supported")
    control = Control(kind=kind, name=widget.get("name"), geometry=Rect(0, 0, 0, 0))
    for prop in widget.findall("property"):
        name = prop.get("name")
        if name not in COMMON_PROPERTIES | kind.properties:
            raise ValueError(f"{control.name}: property {name} is not supported")
        value = prop[0]
        if name == "geometry":
            control.geometry = _rect(value.find("rect") if value.tag != "rect" else value)
        elif name == "font":
            control.font = _font(value)
        elif name == "text":
            control.text = value.text or ""
        elif name == "accessibleName":
            control.accessible_name = value.text or ""
        elif name == "accessibleDescription":
            control.accessible_description = value.text or ""
        elif name == "readOnly":
            control.read_only = value.text == "true"
        elif name == "focusPolicy":
            if value.text not in ("Qt::ClickFocus", "Qt::StrongFocus"):
                raise ValueError(f"{control.name}: focus policy {value.text} is not supported")
            control.tab_stop = value.text == "Qt::StrongFocus"
        elif name == "inputMethodHints":
            control.prefers_numbers = "Qt::ImhPreferNumbers" in value.text
        elif name == "wordWrap":
            control.word_wrap = value.text == "true"
        elif name == "alignment":
            if value.text not in _TOP_LEFT:
                raise ValueError(f"{control.name}: alignment {value.text} is not supported")
        elif name in ("minimum", "maximum", "value"):
            setattr(control, name, int(value.text))
        elif name == "textVisible":
            # Only Qt draws a bar's text.
            if value.text != "false":
                raise ValueError(f"{control.name}: a bar's text is not supported")
    return control


def _bare(signature):
    return signature.partition("(")[0]


def read_form(path):
    root = ElementTree.parse(path).getroot()
    top = root.find("widget")
    props = {p.get("name"): p[0] for p in top.findall("property")}
    geometry = _rect(props["geometry"])
    form = Form(
        class_name=root.findtext("class"),
        name=top.get("name"),
        width=geometry.width,
        height=geometry.height,
        font=_font(props["font"]),
        title=props["windowTitle"].text or "",
    )
    form.controls = [_read_control(w) for w in top.findall("widget")]
    form.tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    form.connections = [
        Connection(c.findtext("sender"), _bare(c.findtext("signal")), _bare(c.findtext("slot")))
        for c in root.findall("connections/connection")
    ]
    kinds = {c.name: c.kind for c in form.controls}
    for connection in form.connections:
        if connection.sender not in kinds:
            raise ValueError(f"a connection names no control of the form: {connection.sender}")
        if connection.signal not in kinds[connection.sender].events:
            raise ValueError(f"{connection.sender}: no platform offers an event for {connection.signal}")
    for name in form.tab_order:
        if name not in kinds:
            raise ValueError(f"the tab order names no control of the form: {name}")
    unlisted = [c.name for c in form.controls if c.kind.focusable and c.tab_stop and c.name not in form.tab_order]
    if unlisted:
        raise ValueError(f"controls with a tab stop but no place in the tab order: {', '.join(unlisted)}")
    return form
