"""Writes customers/props.json: what the customer figures hold in the lobby
and the parade: the book (a book, a newspaper or a comic with its four
covers), the drinks, the phone and the handheld game in five skins each, and
the parade banner with its award rosette.

Props are drawn upright around the point where the hand grips them; the rig
moves them with the hand."""
from common import *

OUT = "outline"


def prop_clip(name, about, frames, labels=None):
    """A clip of one picture per frame, each frame stopped (code picks the
    frame right after the figure starts its idle)."""
    sym = {"name": name, "about": about, "frames": len(frames)}
    if labels:
        sym["labels"] = {l: i + 1 for i, l in enumerate(labels)}
    sym["children"] = []
    for i, f in enumerate(frames, 1):
        child = dict(f)
        child["span"] = i
        sym["children"].append(child)
    sym["actions"] = {str(i): ["stop"] for i in range(1, len(frames) + 1)}
    return sym


# --- reading ---------------------------------------------------------------
# held open in front of the chest with the cover towards the viewer; the
# grip is at the bottom right corner (the front hand), the back hand holds
# the left edge

def book():
    cover, dark = "cherry", "berry"
    return {"draw": [
        {"path": "M-64 -64 L-30 -70 L-30 4 L-64 10 Z", "fill": cover, "style": OUT},
        {"path": "M-30 -70 L4 -64 L4 10 L-30 4 Z", "fill": cover, "style": OUT},
        {"path": "M-30 -70 L-30 4", "stroke": dark, "width": 4},
        {"path": "M-58 -52 L-36 -56 M-58 -44 L-36 -48", "stroke": "gold", "width": 2.5},
        {"path": "M-24 -57 L-2 -53 L-2 -34 L-24 -38 Z", "fill": "vanilla", "stroke": "gold", "width": 2},
        {"path": "M-19 -49 L-7 -47", "stroke": "caramel", "width": 2},
        {"path": "M-62 -56 Q-60 -62 -52 -62", "stroke": "white", "strokeAlpha": 0.6, "width": 2.5},
        {"path": "M4 -62 L6 -62 L6 8 L4 10", "stroke": "cream", "width": 2}]}


def newspaper():
    lines = []
    for y in (-36, -29, -22, -15, -8):
        lines.append(f"M-66 {y} L-40 {y}")
    for y in (-22, -15, -8, -1):
        lines.append(f"M-30 {y} L4 {y}")
    return {"draw": [
        {"path": "M-72 -72 L-32 -66 L10 -72 L10 8 L-32 12 L-72 8 Z", "fill": "cream", "style": OUT},
        {"path": "M-32 -66 L-32 12", "style": "detail"},
        {"roundRect": [-68, -64, 30, 11], "radius": 2, "fill": "ink", "fillAlpha": 0.75},
        {"roundRect": [-28, -60, 32, 11], "radius": 2, "fill": "ink", "fillAlpha": 0.75},
        {"path": " ".join(lines), "stroke": "ink", "strokeAlpha": 0.35, "width": 2},
        {"roundRect": [-28, -44, 18, 16], "radius": 2, "fill": "sky", "stroke": "ink", "strokeAlpha": 0.45, "width": 1.5},
        {"path": "M-26 -30 L-20 -38 L-15 -33 L-12 -36 L-10 -30 Z", "fill": "leaf"}]}


COVERS = [
    # (background, title bar, picture)
    ("sky", "cherry", [
        {"path": "M-26 -30 L-20 -46 L-14 -30 L-2 -34 L-12 -24 L-2 -14 L-16 -18 L-20 -4 L-24 -18 L-38 -14 L-28 -24 L-38 -34 Z",
         "fill": "butter", "style": OUT, "width": 2},
        {"ellipse": [-20, -25, 7, 6], "fill": "peach", "style": OUT, "width": 2},
        {"path": "M-26 -27 L-14 -27 L-14 -24 L-26 -24 Z", "fill": "blueberry"}]),
    ("grape", "butter", [
        {"path": "M-20 -48 Q-10 -36 -12 -20 L-28 -20 Q-30 -36 -20 -48 Z", "fill": "white", "style": OUT, "width": 2},
        {"circle": [-20, -34, 3.5], "fill": "sky", "style": OUT, "width": 1.5},
        {"path": "M-28 -22 L-34 -14 L-28 -16 Z M-12 -22 L-6 -14 L-12 -16 Z", "fill": "cherry", "style": OUT, "width": 1.5},
        {"path": "M-24 -18 Q-20 -8 -16 -18", "fill": "caramel"},
        {"circle": [-38, -42, 1.6], "fill": "white"}, {"circle": [-4, -46, 1.6], "fill": "white"},
        {"circle": [-6, -14, 1.6], "fill": "white"}]),
    ("leaf", "blueberry", [
        {"path": "M-38 -12 Q-40 -30 -28 -34 Q-22 -48 -10 -44 Q-4 -42 -6 -36 L-14 -36 Q-16 -30 -10 -24 L-10 -12 Z",
         "fill": "mint", "style": OUT, "width": 2},
        {"circle": [-12, -40, 1.8], "fill": "ink"},
        {"path": "M-30 -34 L-28 -40 L-24 -36 L-22 -42 L-18 -38", "stroke": "ink", "width": 1.5}]),
    ("bubblegum", "leaf", [
        {"circle": [-20, -26, 13], "fill": "cone", "style": OUT, "width": 2},
        {"path": "M-31 -33 L-34 -44 L-26 -37 Z M-9 -33 L-6 -44 L-14 -37 Z", "fill": "cone", "style": OUT, "width": 2},
        {"circle": [-25, -28, 2], "fill": "ink"}, {"circle": [-15, -28, 2], "fill": "ink"},
        {"path": "M-23 -22 Q-20 -19 -17 -22", "stroke": "ink", "width": 1.5},
        {"path": "M-34 -22 L-42 -24 M-34 -19 L-42 -18 M-6 -22 L2 -24 M-6 -19 L2 -18", "stroke": "ink", "width": 1.2}]),
]


def comic_cover(bg, bar, pic):
    draw = [{"roundRect": [-44, -62, 48, 64], "radius": 3, "fill": bg, "style": OUT},
            {"roundRect": [-42, -60, 44, 11], "radius": 2, "fill": bar},
            {"path": "M-38 -55 L-20 -55 M-14 -55 L-4 -55", "stroke": "white", "width": 3}]
    draw += pic
    draw += [{"circle": [-4, -6, 6], "fill": "white", "style": OUT, "width": 1.5},
             {"path": "M-7 -6 L-1 -6", "stroke": "cherry", "width": 2}]
    return {"draw": draw}


def comics_cover_clip():
    frames = [comic_cover(*COVERS[0])] + [comic_cover(*c) for c in COVERS]
    sym = prop_clip("customer_comics_113", "A comic held up to read, cover towards the viewer; frames 2 to 5 are the "
                    "four covers, one chosen when it is made (frame 1 is the first cover again).", frames)
    del sym["actions"]
    sym["actions"] = {"1": ["stop"]}
    return sym


# --- drinking: the front hand grips the handle, the cup stands before it ----

def coffee():
    return {"draw": [
        {"path": "M-8 -4 Q2 -4 2 6 Q2 14 -8 14", "stroke": "ink", "width": 7},
        {"path": "M-8 -4 Q2 -4 2 6 Q2 14 -8 14", "stroke": "cream", "width": 3},
        {"path": "M-32 -10 L-6 -10 L-8 20 Q-8 24 -12 24 L-26 24 Q-30 24 -30 20 Z", "fill": "cream", "style": OUT},
        {"path": "M-31 -2 L-7 -2 L-7.5 6 L-30.5 6 Z", "fill": "strawberry"},
        {"ellipse": [-19, -10, 13, 3.5], "fill": "chocolate", "style": OUT, "width": 2},
        {"path": "M-24 -18 Q-28 -24 -23 -29 M-16 -18 Q-20 -25 -15 -31", "stroke": "white", "strokeAlpha": 0.8, "width": 2.5},
        {"path": "M-27 -6 L-27 16", "stroke": "white", "strokeAlpha": 0.6, "width": 2.5}]}


def punch():
    return {"draw": [
        {"path": "M-34 -14 L-4 -14 L-8 18 Q-9 24 -14 24 L-24 24 Q-29 24 -30 18 Z", "fill": "white", "fillAlpha": 0.55, "style": OUT},
        {"path": "M-33 -6 L-5 -6 L-8.4 18 Q-9 22 -14 22 L-24 22 Q-28.6 22 -29.6 18 Z", "fill": "raspberry"},
        {"path": "M-33 -6 Q-19 -2 -5 -6", "stroke": "cherry", "width": 2},
        {"circle": [-8, -14, 6], "fill": "butter", "style": OUT, "width": 2},
        {"path": "M-8 -14 L-8 -19 M-8 -14 L-12 -11 M-8 -14 L-4 -11", "stroke": "caramel", "width": 1.5},
        {"path": "M-28 -10 L-25 16", "stroke": "white", "strokeAlpha": 0.7, "width": 2.5}]}


def soda():
    return {"draw": [
        {"path": "M-14 -18 L-8 -36 L-4 -36", "stroke": "ink", "width": 6, "caps": "round"},
        {"path": "M-14 -18 L-8 -36 L-4 -36", "stroke": "bubblegum", "width": 3},
        {"path": "M-34 -16 L-4 -16 L-8 22 Q-8 26 -12 26 L-26 26 Q-30 26 -30 22 Z", "fill": "white", "style": OUT},
        {"path": "M-33 -6 L-5 -6 L-5.6 2 L-32.4 2 Z M-31.6 10 L-6.4 10 L-7 18 L-31 18 Z", "fill": "sky"},
        {"roundRect": [-36, -21, 34, 7], "radius": 3, "fill": "cherry", "style": OUT, "width": 2},
        {"path": "M-28 -10 L-26 20", "stroke": "white", "strokeAlpha": 0.6, "width": 2.5}]}


# --- devices: five skins each --------------------------------------------------

SKINS = ["strawberry", "sky", "mint", "lavender", "butter"]


def phone(skin):
    return {"draw": [
        {"roundRect": [-14, -18, 20, 34], "radius": 5, "fill": skin, "style": OUT},
        {"roundRect": [-11, -14, 14, 24], "radius": 2, "fill": "blueberry"},
        {"path": "M-9 -11 L-1 -11 M-9 -6 L1 -6 M-9 -1 L-3 -1", "stroke": "white", "strokeAlpha": 0.7, "width": 2},
        {"circle": [-4, 13, 1.6], "fill": "ink", "fillAlpha": 0.6}]}


def handheld(skin):
    return {"draw": [
        {"roundRect": [-50, -14, 56, 30], "radius": 12, "fill": skin, "style": OUT},
        {"roundRect": [-34, -9, 24, 19], "radius": 3, "fill": "mint", "stroke": "ink", "width": 2},
        {"path": "M-30 4 L-26 -2 L-22 2 L-17 -4 L-13 4", "stroke": "leaf", "width": 2},
        {"circle": [-22, -4, 2], "fill": "cherry"},
        {"path": "M-44 1 L-38 1 M-41 -2 L-41 4", "stroke": "ink", "width": 3},
        {"circle": [-3, -2, 2.6], "fill": "cherry", "stroke": "ink", "width": 1.2},
        {"circle": [0, 4, 2.6], "fill": "butter", "stroke": "ink", "width": 1.2},
        {"path": "M-44 -9 Q-40 -12 -34 -12", "stroke": "white", "strokeAlpha": 0.6, "width": 2.5}]}


# --- the parade banner ------------------------------------------------------

ROSETTE = {"gold": ("cherry", "gold", "vanilla", "caramel"), "silver": ("blueberry", "silver", "white", "stonedark"),
           "bronze": ("leaf", "bronze", "peach", "conedark")}


def rosette(ribbon, face, inner, ring):
    return {"draw": [
        {"poly": [-11, 6, -17, 26, -9, 21, -5, 28, -2, 8], "fill": ribbon, "style": OUT},
        {"poly": [11, 6, 17, 26, 9, 21, 5, 28, 2, 8], "fill": ribbon, "style": OUT},
        {"circle": [0, 0, 13], "fill": face, "style": OUT},
        {"circle": [0, 0, 8], "fill": inner, "stroke": ring, "width": 2},
        {"path": "M-4 -5 Q-1 -8 3 -6", "stroke": "white", "width": 2}]}


PENNANT = "M3 -140 H78 V-70 Q70 -62 62 -70 Q54 -62 46 -70 Q38 -62 30 -70 Q22 -62 14 -70 Q8 -64 3 -70 Z"


def symbols():
    syms = [
        prop_clip("customer_prop_book", "What a reading customer holds: a book, a newspaper or a comic.",
                  [book(), newspaper(), {"symbol": "customer_comics_113"}], ["book", "newspaper", "comics"]),
        comics_cover_clip(),
        prop_clip("customer_prop_mug", "A drink in the front hand: a mug of coffee, a glass of punch, a soda.",
                  [coffee(), punch(), soda()], ["coffee", "punch", "soda"]),
        prop_clip("customer_prop_phone", "A phone in five skins (cases).", [phone(s) for s in SKINS]),
        prop_clip("customer_prop_handheld", "A handheld game in five skins.", [handheld(s) for s in SKINS]),
    ]
    inside = prop_clip("parade_banner_inside", "The award on the parade banner: a rosette in gold, silver or bronze.",
                       [rosette(*ROSETTE[k]) for k in ("gold", "silver", "bronze")], ["gold", "silver", "bronze"])
    inside["actions"] = {"1": ["stop"]}
    syms.append(inside)
    syms.append({
        "name": "parade_banner",
        "about": "The banner the first walker of an award group carries: a pole held at the hand and a scalloped pennant "
                 "with the award on it.",
        "draw": [
            {"roundRect": [-3, -150, 6, 160], "radius": 3, "fill": "cone", "style": OUT},
            {"circle": [0, -154, 6], "fill": "gold", "style": OUT},
            {"path": PENNANT, "fill": "cream", "style": OUT},
            {"path": "M3 -140 H78 V-128 H3 Z", "fill": "strawberry"},
            {"path": PENNANT, "style": OUT}],
        "children": [{"name": "inside", "symbol": "parade_banner_inside", "x": 40, "y": -106}]})
    return syms


if __name__ == "__main__":
    write(out_path("customers/props.json"), """
What the customer figures hold, written by tools/figure-art/props.py: the
reading prop (book, newspaper, comic), the comic's four covers, the drinks,
the phone and the handheld game in five skins each, and the parade banner.
Each is drawn upright around the point where the hand grips it.
""", {"about": "Props of the customer figures and the parade banner.", "symbols": symbols()})
