"""Shared helpers of the worker art generator: path building, colours, JSON output."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_by import first_line  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "worker")


def num(v):
    v = round(v, 2)
    if v == int(v):
        return str(int(v))
    return ("%.2f" % v).rstrip("0").rstrip(".")


class P:
    """An SVG path under construction, in absolute commands."""

    def __init__(self):
        self.parts = []

    def M(self, x, y):
        self.parts.append("M%s %s" % (num(x), num(y)))
        return self

    def L(self, x, y):
        self.parts.append("L%s %s" % (num(x), num(y)))
        return self

    def Q(self, cx, cy, x, y):
        self.parts.append("Q%s %s %s %s" % (num(cx), num(cy), num(x), num(y)))
        return self

    def C(self, c1x, c1y, c2x, c2y, x, y):
        self.parts.append("C%s %s %s %s %s %s" % tuple(num(v) for v in (c1x, c1y, c2x, c2y, x, y)))
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def __str__(self):
        return " ".join(self.parts)


def poly_path(points, closed=True, smooth=False):
    """A path through points; smooth rounds the corners with quadratic curves."""
    p = P()
    if not smooth:
        p.M(*points[0])
        for pt in points[1:]:
            p.L(*pt)
        if closed:
            p.Z()
        return str(p)
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
    p.M(*mids[-1] if closed else points[0])
    rng = range(n) if closed else range(1, n - 1)
    for i in rng:
        p.Q(points[i][0], points[i][1], *mids[i])
    if closed:
        p.Z()
    else:
        p.L(*points[-1])
    return str(p)


def ellipse_points(cx, cy, rx, ry, a0, a1, steps=12):
    """Points along an ellipse from angle a0 to a1 (degrees; 0 = right, 90 = down)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def hexc(rgb):
    return "#%06X" % rgb


def _palette():
    style = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "STYLE.md")
    names = {}
    with open(style) as f:
        for line in f:
            cells = [c.strip() for c in line.split("|")]
            if len(cells) > 3 and cells[1].startswith("`") and cells[2].startswith("#"):
                names[cells[1].strip("`")] = cells[2]
    return names


PALETTE_NAMES = _palette()


def parse(c):
    c = PALETTE_NAMES.get(c, c)
    return int(c.lstrip("#"), 16)


def shade(c, amount):
    """Darker (amount < 0) or lighter (amount > 0) version of '#RRGGBB'; for a
    family's colour parameter ("{c1}") the loader's own shade expression."""
    if c.startswith("{"):
        return "{shade(%s, %s)}" % (c.strip("{}"), amount)
    v = parse(c)
    r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
    if amount < 0:
        r, g, b = (int(ch * (1 + amount)) for ch in (r, g, b))
    else:
        r, g, b = (int(ch + (255 - ch) * amount) for ch in (r, g, b))
    return hexc((r << 16) | (g << 8) | b)


def mix(a, b, t):
    va, vb = parse(a), parse(b)
    ch = [int(((va >> s) & 255) * (1 - t) + ((vb >> s) & 255) * t) for s in (16, 8, 0)]
    return hexc((ch[0] << 16) | (ch[1] << 8) | ch[2])


def stable_hash(text):
    h = 2166136261
    for ch in text.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


def write(name, doc):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    with open(path, "w") as f:
        f.write(first_line())
        about = doc.pop("//", None)
        if about:
            for line in about.strip().splitlines():
                f.write("// " + line + "\n")
        f.write(compact(doc))
        f.write("\n")
    print("wrote", path)


def compact(v, indent=0, width=118):
    """JSON with short objects and lists on one line and long ones broken up."""
    flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(v, (list, dict)) or not v:
        return flat
    pad = " " * (indent + 1)
    if isinstance(v, list):
        items = [pad + compact(x, indent + 1, width) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + compact(x, indent + 1 + len(json.dumps(k)) + 2, width).lstrip()
             for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def shape(geom, value, **paint):
    d = {geom: value}
    d.update(paint)
    return d


def outline_fill(path, fill, **extra):
    d = {"path": path, "fill": fill, "style": "outline"}
    d.update(extra)
    return d


def frames_clip(frame_draws, stop=True, extra_children=None, about=None):
    """An inline clip whose frame n shows frame_draws[n-1] (a draw list)."""
    children = []
    for i, draw in enumerate(frame_draws, 1):
        if draw:
            children.append({"draw": draw, "span": i})
    if extra_children:
        children += extra_children
    sym = {"frames": len(frame_draws), "children": children}
    if stop:
        sym["actions"] = {"1": ["stop"]}
    if about:
        sym["about"] = about
    return sym
