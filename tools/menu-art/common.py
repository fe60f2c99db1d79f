"""Small helpers shared by the menu and parade art scripts: shapes, texts,
buttons and a compact writer that puts a symbol file under assets/."""

import json
import os
import sys

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_shapes import circle, ellipse, line, path, poly, r, rect, rrect  # noqa: E402,F401
from generated_by import first_line  # noqa: E402


def text(box, value, size=14, font="Liberation Sans", color="ink", align="center", **more):
    t = dict(box=[r(b) for b in box], font=font, size=size, color=color, align=align, text=value)
    t.update(more)
    return t


def display_text(box, value, size=14, color="caption", align="center", **more):
    return text(box, value, size=size, font="Archivo Black Regular", color=color, align=align,
                letterSpacing=-0.5, **more)


def button(look, hit, name=None, lift=18, press=0.92):
    """A button whose over state lightens its look and whose down state
    sinks it by two units; `look` is a symbol name or an inline symbol."""
    b = {
        "kind": "button",
        "up": {"children": [{"symbol": look}]},
        "over": {"children": [{"symbol": look, "color": {"offset": [lift, lift, lift, 0]}}]},
        "down": {"children": [{"symbol": look, "y": 2, "color": {"multiply": [press, press, press, 1]}}]},
        "hit": hit,
    }
    if name:
        b["name"] = name
    return b


def scallops(x0, x1, y, size=10, **paint):
    """A wavy lower edge from x0 to x1 at y (a path of half circles)."""
    n = max(1, int(round((x1 - x0) / (size * 2))))
    step = (x1 - x0) / n
    d = "M%s %s" % (r(x0), r(y))
    for _ in range(n):
        d += " q%s %s %s 0" % (r(step / 2), r(size), r(step))
    return d


def write(relative, about, symbols, header):
    """Writes assets/<relative>: a comment header, then one symbol a line."""
    target = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    comment = "".join("// " + l + "\n" if l else "//\n" for l in header.strip("\n").split("\n"))
    with open(target, "w", encoding="utf-8") as f:
        f.write(first_line())
        f.write(comment)
        f.write('{"about": ' + json.dumps(about) + ',\n"symbols": [\n')
        f.write(",\n".join(json.dumps(s, separators=(",", ":"), ensure_ascii=False) for s in symbols))
        f.write("\n]}\n")
    print("wrote", target, len(symbols), "symbols", os.path.getsize(target), "bytes")
