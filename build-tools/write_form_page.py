# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Writes the page's form from a form description: the browser's own controls at the form's
places and sizes, with its texts, faces, tab order, read-only fields and accessible names and
descriptions, and the style sheet that gives them the designed look. The page's template and the
style sheet's template hold the rest of the page and of its look.

Usage: write_form_page.py FORM.ui TEMPLATE.html OUTPUT.html STYLE_TEMPLATE.css STYLE_OUTPUT.css
         [--inert] [--face FAMILY FILE [SERVED_FAMILY]]... [--define NAME=VALUE]...
         [--manifest TEMPLATE.webmanifest OUTPUT.webmanifest]

The page's @FORM_HEAD@ becomes the faces' preloads and the link to the style sheet, @FORM@ the
form; each --define replaces @NAME@. The style sheet's @FORM_STYLE@ becomes the faces and the
form's look. The page names the style sheet by its name alone: both lie in the page's folder.
Each --face serves a family the form names from a WOFF2 file beside the page (FILE is where the
build has it, the page names it by its name alone), under SERVED_FAMILY if given (a stand-in face
renamed as its licence asks). --inert: the form takes no input until the program that drives it
runs and says so. --manifest: the page's manifest, its @FORM_COLOUR@ the form's face colour, in
which an installed page's window opens.
"""

import argparse
import html
import math
import pathlib

from fontTools.ttLib import TTFont

from form_description import read_form


# The form's face colour in the design's desktop style; the page around the form has it too.
FORM_COLOUR = "#efefef"
# The look of the design's desktop style: the form's face colour, the frames of fields, buttons
# and the bar, a field's inner shadow, a button's shading, the highlight of the bar and of focus.
# The program's message box, a dialog, has the form's face, frame and buttons.
STYLE = """\
html{background:%(colour)s}
:is(.form,dialog){background:%(colour)s;color:#000;font:%(size)s %(family)s}
dialog{border:1px solid #ababab;border-radius:2px}
.form{position:relative;width:%(width)dpx;height:%(height)dpx;line-height:normal;overflow:hidden;margin:0;padding:0}
.form>*{position:absolute;box-sizing:border-box;margin:0;padding:0;font:inherit;color:inherit}
.form>div{white-space:pre;line-height:normal}
.form>.wrap{white-space:normal}
.form input{border:1px solid #ababab;border-radius:2px;background:#fff;padding:0 3px;
box-shadow:inset 0 1px 0 #ededed;outline:none;-webkit-appearance:none;appearance:none}
.form input:focus{border-color:#308cc6}
:is(.form,dialog) button{border:1px solid #ababab;border-radius:2px;padding:0 2px;white-space:nowrap;
background:linear-gradient(#fdfdfd,#eeeeee);-webkit-appearance:none;appearance:none;cursor:default}
:is(.form,dialog) button:active{background:linear-gradient(#dadada,#e2e2e2)}
:is(.form,dialog) button:focus-visible{outline:1px solid #308cc6;outline-offset:-3px}
.form button:disabled{color:#bebebe;border-color:#c4c4c4}
.form input:disabled{color:#bebebe;border-color:#c4c4c4}
.form progress{border:1px solid #ababab;border-radius:2px;background:#fff;color:#308cc6;
box-shadow:inset 0 1px 0 #ededed;-webkit-appearance:none;appearance:none;overflow:hidden}
.form progress::-webkit-progress-bar{background:transparent}
.form progress::-webkit-progress-value{background:linear-gradient(#4a9fd5,#2c81b8)}
.form progress::-moz-progress-bar{background:linear-gradient(#4a9fd5,#2c81b8)}
/* What only a screen reader reads, at a size a phone shows legibly: browsers and their audits
weigh its text with the page's. */
.visually-hidden{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%%);white-space:nowrap;font-size:16px}
"""

FACE = ("@font-face{font-family:%(family)s;src:url(%(file)s) format(\"woff2\");"
        "font-weight:%(weight)s;font-display:block}\n")
PRELOAD = '<link rel="preload" href="%s" as="font" type="font/woff2" crossorigin>\n'
STYLESHEET = '<link rel="stylesheet" href="%s">'


def quoted(family):
    return '"' + family.replace('"', "") + '"'


class Faces:
    """The families the form names, as the page serves them."""

    def __init__(self, faces):
        self.served = {}  # the form's family -> (file, served family)
        for face in faces:
            if len(face) not in (2, 3):
                raise SystemExit("--face takes FAMILY FILE [SERVED_FAMILY]")
            self.served[face[0]] = (face[1], face[2] if len(face) == 3 else face[0])
        self.ascents = {}

    def label_offset(self, font):
        """How far below a browser's a label's text lies on the desktop: there the baseline lies
        the face's ascent below the label's top, rounded up to whole pixels; a browser rounds it
        to the nearest."""
        if font.family not in self.ascents:
            face = TTFont(self.served[font.family][0])
            self.ascents[font.family] = face["hhea"].ascent / face["head"].unitsPerEm
        ascent = self.ascents[font.family] * font.pixel_size
        return math.ceil(ascent) - math.floor(ascent + 0.5)

    def family(self, font):
        if font.family not in self.served:
            raise SystemExit(f"the form names a face the page does not serve: {font.family}")
        # The desktop's fallback where the served face cannot be had.
        return f"{quoted(self.served[font.family][1])},sans-serif"

    def declarations(self, fonts):
        used = {}
        for font in fonts:
            self.family(font)
            used.setdefault(font.family, set()).add("bold" if font.bold else "normal")
        rules, preloads = [], []
        for family in sorted(used):
            file, served = self.served[family]
            for weight in sorted(used[family]):
                rules.append(FACE % {"family": quoted(served), "file": pathlib.Path(file).name, "weight": weight})
            preloads.append(PRELOAD % html.escape(pathlib.Path(file).name))
        return "".join(rules), "".join(preloads)


def font_rule(font, faces):
    # A page's CSS pixel is the designed screen's pixel.
    weight = "bold " if font.bold else ""
    return f"font:{weight}{font.pixel_size}px {faces.family(font)}"


def control_rule(control, index, form, faces):
    g = control.geometry
    parts = [f"left:{g.x}px", f"top:{g.y}px", f"width:{g.width}px", f"height:{g.height}px",
             f"z-index:{index}", f"--height:{g.height}px"]
    if control.font:
        parts.append(font_rule(control.font, faces))
    if control.kind.element == "div":
        offset = faces.label_offset(control.font or form.font)
        if offset:
            parts.append(f"padding-top:{offset}px")
    return f"#{control.name}{{{';'.join(parts)}}}\n"


def attributes(pairs):
    return "".join(f' {name}="{html.escape(str(value))}"' if value is not True else f" {name}"
                   for name, value in pairs if value is not None and value is not False)


def document_order(form):
    """The controls in the form's order, but the tab stops among them in the form's tab order:
    the browser moves the focus in the document's order, and the form's stacking is kept by
    z-index."""
    queue = iter(form.control(name) for name in form.tab_order)
    return [next(queue) if c.name in form.tab_order else c for c in form.controls]


def element(control):
    """The control as the browser's own element (its kind's), with what its properties give it."""
    tag = control.kind.element
    held = control.kind.handlers_class is not None
    pairs = [("id", control.name)]
    if tag == "input":
        pairs += [("type", "text"), ("readonly", control.read_only), ("value", control.text or None)]
        if control.prefers_numbers:
            # A number pad on touch screens; any text can still be typed.
            pairs += [("inputmode", "numeric")]
        if not control.read_only:
            pairs += [("autocomplete", "off"), ("spellcheck", "false")]
    elif tag == "button":
        pairs += [("type", "button")]
    elif tag == "progress":
        pairs += [("max", control.maximum - control.minimum), ("value", control.value - control.minimum)]
    elif control.word_wrap:
        pairs += [("class", "wrap")]
    if control.kind.focusable:
        pairs += [("tabindex", "0" if control.tab_stop else "-1")]
    if control.accessible_name:
        if tag == "div":
            # A label's text read as what it means: "=" as "ist gleich".
            pairs += [("role", "img")]
        pairs += [("aria-label", control.accessible_name)]
    if held:
        pairs += [("aria-describedby", f"{control.name}-description")]
    opening = f"<{tag}{attributes(pairs)}>"
    if tag == "input":
        text = opening
    else:
        text = f"{opening}{html.escape(control.text, quote=False)}</{tag}>"
    if held:
        description = html.escape(control.accessible_description, quote=False)
        text += f'\n<span id="{control.name}-description" class="visually-hidden">{description}</span>'
    return text + "\n"


def write(form, template, style_template, style_name, faces, defines, inert):
    """The page and its style sheet."""
    fonts = [form.font] + [c.font for c in form.controls if c.font]
    face_rules, preloads = faces.declarations(fonts)
    style = face_rules + STYLE % {"width": form.width, "height": form.height, "colour": FORM_COLOUR,
                                  "size": f"{form.font.pixel_size}px",
                                  "family": faces.family(form.font)}
    style += "".join(control_rule(c, i + 1, form, faces) for i, c in enumerate(form.controls))
    head = preloads + STYLESHEET % html.escape(style_name)
    body = f'<main id="{form.name}" class="form"{" inert" if inert else ""}>\n'
    body += "".join(element(c) for c in document_order(form))
    body += "</main>"
    text = template.replace("@FORM_HEAD@", head).replace("@FORM@", body)
    for name, value in defines:
        text = text.replace(f"@{name}@", value)
    return text, style_template.replace("@FORM_STYLE@", style.rstrip("\n"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("form")
    parser.add_argument("template")
    parser.add_argument("output")
    parser.add_argument("style_template")
    parser.add_argument("style_output")
    parser.add_argument("--face", nargs="+", action="append", default=[])
    parser.add_argument("--define", action="append", default=[])
    parser.add_argument("--inert", action="store_true")
    parser.add_argument("--manifest", nargs=2)
    args = parser.parse_args()
    defines = [d.split("=", 1) for d in args.define]
    style_output = pathlib.Path(args.style_output)
    text, style = write(read_form(args.form), pathlib.Path(args.template).read_text(encoding="utf-8"),
                        pathlib.Path(args.style_template).read_text(encoding="utf-8"), style_output.name,
                        Faces(args.face), defines, args.inert)
    pathlib.Path(args.output).write_text(text, encoding="utf-8")
    style_output.write_text(style, encoding="utf-8")
    if args.manifest:
        template, output = map(pathlib.Path, args.manifest)
        output.write_text(template.read_text(encoding="utf-8").replace("@FORM_COLOUR@", FORM_COLOUR),
                          encoding="utf-8")


if __name__ == "__main__":
    main()
