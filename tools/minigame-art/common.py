"""Small helpers shared by the mini-game art scripts: shapes, texts, buttons,
pop-in keys and the writer that puts a symbol file under assets/minigames/."""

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


def star_points(cx, cy, outer, inner, n=5):
    import math
    pts = []
    for i in range(n * 2):
        a = -math.pi / 2 + i * math.pi / n
        rad = outer if i % 2 == 0 else inner
        pts += [cx + rad * math.cos(a), cy + rad * math.sin(a)]
    return pts


def button(name, look, hit, about=None, lift=16, press=0.92):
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


def write(relative, about, symbols, header, families=None):
    target = os.path.join(ASSETS, relative)
    doc = {"about": about, "symbols": symbols}
    if families:
        doc["families"] = families
    body = json.dumps(doc, indent=None, separators=(",", ":"), ensure_ascii=False)
    # One symbol a line keeps the file small and still readable in a diff.
    body = body.replace(',{"name"', ',\n{"name"')
    comment = "".join("// " + l + "\n" if l else "//\n" for l in header.strip("\n").split("\n"))
    with open(target, "w", encoding="utf-8") as f:
        f.write(first_line())
        f.write(comment)
        f.write(body)
        f.write("\n")
    print("wrote", target, len(symbols), "symbols", os.path.getsize(target), "bytes")


def keyed(placement):
    """Moves a key on the placement's first frame into the placement itself
    (the format holds the first frame's values on the placement)."""
    keys = placement.get("keys")
    if not keys:
        return placement
    span = placement.get("span", 1)
    first = span[0] if isinstance(span, list) else span
    if keys[0]["frame"] == first:
        k = dict(keys[0])
        del k["frame"]
        placement.update(k)
        placement["keys"] = keys[1:]
        if not placement["keys"]:
            del placement["keys"]
    return placement
