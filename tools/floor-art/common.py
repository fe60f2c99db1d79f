"""Small helpers shared by the floor's art scripts: shapes, texts, buttons
and the writer that puts a symbol file under assets/."""

import json
import os
import sys

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_shapes import circle, ellipse, line, path, poly, r, rect, rrect  # noqa: E402,F401
from generated_by import first_line  # noqa: E402


def outline(**extra):
    return dict(style="outline", **extra)


def text(box, value, size=14, font="Liberation Sans", color="ink", align="center", **more):
    t = dict(box=[r(b) for b in box], font=font, size=size, color=color, align=align, text=value)
    t.update(more)
    return t


def display_text(box, value, size=14, color="caption", align="center", **more):
    return text(box, value, size=size, font="Archivo Black Regular", color=color, align=align,
                letterSpacing=-0.5, **more)


def button(name, look, hit, about=None, lift=16, press=0.92):
    """A button whose over state lightens its look and whose down state
    sinks it by two units."""
    b = {
        "name": name,
        "kind": "button",
        "up": {"children": [{"symbol": look}]},
        "over": {"children": [{"symbol": look, "color": {"offset": [lift, lift, lift, 0]}}]},
        "down": {"children": [{"symbol": look, "y": 2, "color": {"multiply": [press, press, press, 1]}}]},
        "hit": hit,
    }
    if about:
        b["about"] = about
    return b


def write(relative, about, symbols, header):
    """Writes assets/<relative> with a comment header."""
    target = os.path.join(ASSETS, relative)
    body = json.dumps({"about": about, "symbols": symbols}, indent=1, ensure_ascii=False)
    comment = "".join("// " + l + "\n" if l else "//\n" for l in header.strip("\n").split("\n"))
    with open(target, "w", encoding="utf-8") as f:
        f.write(first_line())
        f.write(comment)
        f.write(body)
        f.write("\n")
    print("wrote", target, len(symbols), "symbols")
