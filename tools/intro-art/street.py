"""Rewrites the street and the crowd of the story intro in assets/intro.json.

The rest of the intro is drawn by hand in that file; this script owns only the
symbols it names below and leaves every other symbol as it stands:

- intro_customer_1 .. intro_customer_4: the first rush of customers, simple
  people about three heads tall (big head, shirt, mitten hands, legs and
  shoes), standing on y 92, centred on x 0, each with a hair style and
  colours of their own;
- intro_town: the street of houses with the pavement in front. The street
  scene pans 60 to the left, so the pavement and the houses reach well past
  the widest window on both sides.

    cd tools/intro-art && python3 street.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, "..", "..", "assets", "intro.json")

# Foot line and the parts' heights (design units).
FOOT = 92
HEAD_CY = 4
HEAD_R = (21, 20)

CUSTOMERS = [
    # shirt, trim, pants, shoes, skin, hair colour, hair style, extra
    dict(shirt="mint", trim="leaf", pants="blueberry", shoes="chocolate", skin="peach",
         hair="fudge", style="short", extra=None),
    dict(shirt="strawberry", trim="berry", pants="lavender", shoes="berry", skin="#F2C29B",
         hair="caramel", style="ponytail", extra="bow"),
    dict(shirt="sky", trim="blueberry", pants="chocolate", shoes="fudge", skin="#C98F62",
         hair="ink", style="curly", extra="glasses"),
    dict(shirt="butter", trim="caramel", pants="grape", shoes="chocolate", skin="#FFD9BC",
         hair="#B5542D", style="bob", extra="cap"),
]


def shadow():
    return {"ellipse": [0, FOOT, 24, 5], "style": "shadowfill"}


def legs(c):
    d = []
    for side in (-1, 1):
        x = side * 8
        d.append({"roundRect": [x - 6, 60, 12, 28], "radius": 5, "fill": c["pants"], "style": "outline"})
    for side in (-1, 1):
        x = side * 9
        d.append({"path": "M{0} {1} Q{0} {2} {3} {2} H{4} Q{5} {2} {5} {1} Z".format(
            x - 7, FOOT, FOOT - 8, x - 2, x + 3, x + 9 * (1 if side > 0 else 0.6)),
            "fill": c["shoes"], "style": "outline"})
    return d


def torso(c):
    # A rounded shirt from the shoulders (y 24) to the hips (y 66), a collar
    # and a shade band on the lower right.
    body = "M-17 66 Q-20 40 -15 29 Q-10 23 0 23 Q10 23 15 29 Q20 40 17 66 Z"
    return [
        {"path": body, "fill": c["shirt"], "style": "outline"},
        {"path": "M8 30 Q15 44 13 64 H16 Q19 42 14 30 Z", "fill": c["trim"], "fillAlpha": 0.35},
        {"path": "M-7 24 Q0 31 7 24", "stroke": c["trim"], "width": 2.5},
        {"path": "M-16 58 H16", "style": "detail"},
    ]


def arms(c):
    d = []
    for side in (-1, 1):
        sx = side * 14
        hx = side * 21
        d.append({"path": "M{0} 28 Q{1} 38 {2} 52".format(sx, side * 22, hx),
                  "stroke": "ink", "width": 10.5, "caps": "round"})
        d.append({"path": "M{0} 28 Q{1} 38 {2} 52".format(sx, side * 22, hx),
                  "stroke": c["shirt"], "width": 6, "caps": "round"})
        d.append({"ellipse": [hx, 55, 5.5, 6], "fill": c["skin"], "style": "outline"})
    return d


def head(c):
    cx, cy = 0, HEAD_CY
    rx, ry = HEAD_R
    d = []
    style = c["style"]
    if style == "ponytail":
        d.append({"path": "M14 -8 Q34 -6 30 18 Q28 28 22 30 Q26 14 14 4 Z", "fill": c["hair"], "style": "outline"})
    if style == "bob":
        d.append({"path": "M-23 2 Q-25 -22 0 -22 Q25 -22 23 2 V20 Q23 25 17 25 H-17 Q-23 25 -23 20 Z",
                  "fill": c["hair"], "style": "outline"})
    if style == "curly":
        for x, y, r in ((-18, -6, 8), (-10, -16, 9), (2, -19, 9), (13, -14, 9), (19, -4, 7)):
            d.append({"circle": [x, y, r], "fill": c["hair"], "style": "outline"})
    # Ears, then the face.
    d.append({"ellipse": [-rx + 1, cy + 3, 4.5, 6], "fill": c["skin"], "style": "outline"})
    d.append({"ellipse": [rx - 1, cy + 3, 4.5, 6], "fill": c["skin"], "style": "outline"})
    d.append({"ellipse": [cx, cy, rx, ry], "fill": c["skin"], "style": "outline"})
    # Hair over the brow.
    if style == "short":
        d.append({"path": "M-20 0 Q-22 -18 0 -17 Q22 -18 20 0 Q16 -8 8 -9 Q-2 -4 -12 -8 Q-18 -6 -20 0 Z",
                  "fill": c["hair"], "style": "outline"})
    elif style == "ponytail":
        d.append({"path": "M-20 -1 Q-21 -18 0 -17 Q21 -18 20 -1 Q12 -12 -2 -10 Q-12 -9 -20 -1 Z",
                  "fill": c["hair"], "style": "outline"})
    elif style == "bob":
        d.append({"path": "M-20 2 Q-21 -17 0 -17 Q21 -17 20 2 Q18 -8 6 -8 Q-4 -12 -12 -6 Q-17 -3 -20 2 Z",
                  "fill": c["hair"], "style": "outline"})
    elif style == "curly":
        for x, y, r in ((-12, -11, 7), (-2, -14, 7), (9, -12, 7)):
            d.append({"circle": [x, y, r], "fill": c["hair"]})
    # Eyes with a glint, cheeks and a smile.
    for ex in (-7, 7):
        d.append({"ellipse": [ex, cy + 2, 2.8, 3.6], "fill": "ink"})
        d.append({"circle": [ex - 0.9, cy + 0.6, 1], "fill": "white"})
        d.append({"ellipse": [ex * 1.75, cy + 9, 3.5, 2.2], "fill": "bubblegum", "fillAlpha": 0.4})
    d.append({"path": "M-5 {0} Q0 {1} 5 {0}".format(cy + 10, cy + 15), "stroke": "ink", "width": 2, "caps": "round"})
    extra = c["extra"]
    if extra == "bow":
        d.append({"path": "M14 -16 L8 -23 Q6 -16 8 -10 Z M14 -16 L21 -23 Q23 -16 21 -10 Z",
                  "fill": "cherry", "style": "outline", "width": 2})
        d.append({"circle": [14, -16, 2.5], "fill": "cherry", "style": "outline", "width": 2})
    elif extra == "glasses":
        for ex in (-7, 7):
            d.append({"circle": [ex, cy + 2, 5.5], "stroke": "ink", "width": 2})
        d.append({"line": [-1.5, cy + 1, 1.5, cy + 1], "stroke": "ink", "width": 2})
    elif extra == "cap":
        d.append({"path": "M-20 -4 Q-20 -24 0 -24 Q20 -24 20 -4 Z", "fill": "cherry", "style": "outline"})
        d.append({"path": "M-20 -4 H6 Q30 -6 32 0 H-20 Z", "fill": "cherry", "style": "outline"})
        d.append({"circle": [0, -23, 2.5], "fill": "cream", "style": "outline", "width": 2})
    return d


def customer(i, c):
    draw = [shadow()] + legs(c) + torso(c) + arms(c) + head(c)
    return {"name": "intro_customer_%d" % i, "kind": "shape", "draw": draw,
            "about": "Customer %d of the rush, standing on y %d." % (i, FOOT)}


def house(x, top, width, wall, roof):
    d = [{"rect": [x, top + 10, width, 330 - top - 10], "fill": wall, "style": "outline"},
         {"rect": [x - 4, top, width + 8, 12], "fill": roof, "style": "outline"}]
    for row in range(3):
        for col in range(2):
            d.append({"roundRect": [x + 14 + col * 34 + (width - 82) / 2, top + 28 + row * 44, 18, 24], "radius": 4,
                      "fill": "cream", "style": "outline", "width": 2})
    return d


EXTRA_HOUSE_X = 822


def widen_town(sym):
    """The pavement and its kerb reach from -220 to 900, past both edges of the
    widest window even when the street has panned 60 to the left; one more
    house stands at the right end of the row for the pan to show."""
    draw = sym["draw"]
    if not any(d.get("rect", [None])[0] == EXTRA_HOUSE_X for d in draw):
        at = next(i for i, d in enumerate(draw) if d.get("rect", [0, 0])[1] == 330)
        draw[at:at] = house(EXTRA_HOUSE_X, 170, 100, "mint", "leaf")
    for d in draw:
        r = d.get("rect")
        if r and r[0] == -137 and r[2] == 914 and r[1] >= 300:
            r[0], r[2] = -220, 1120
        p = d.get("path")
        if p == "M-137 410 H777":
            d["path"] = "M-220 410 H900"
    return sym


def load(path):
    text = open(path, encoding="utf-8").read()
    header = "".join(line for line in text.splitlines(True) if line.lstrip().startswith("//"))
    body = re.sub(r"^\s*//.*\n", "", text, flags=re.M)
    return header, json.loads(body)


def main():
    header, doc = load(TARGET)
    people = {"intro_customer_%d" % i: customer(i, c) for i, c in enumerate(CUSTOMERS, 1)}
    out = []
    for sym in doc["symbols"]:
        name = sym["name"]
        if name in people:
            out.append(people.pop(name))
        elif name == "intro_town":
            out.append(widen_town(sym))
        else:
            out.append(sym)
    doc["symbols"] = out
    with open(TARGET, "w", encoding="utf-8") as f:
        f.write(header + json.dumps(doc, indent=1) + "\n")


if __name__ == "__main__":
    main()
