"""Writes assets/orders/icons.json: one picture per ingredient id of the
shop's vocabulary, `order_icon_<id>`, drawn around its centre inside a
34-unit box. The ticket shows them small beside the item's name, the
take-order bubble shows them large while the customer speaks."""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figure-art"))
from common import ASSETS, write  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shapes  # noqa: E402
from shapes import C, E, F, P, RR, S, f, rot  # noqa: E402,F401

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "orders", "icons.json")


def O(geom, fill, **kw):
    """Icons are small: their outline is 2 wide unless told."""
    kw.setdefault("width", 2)
    return shapes.O(geom, fill, **kw)


def glint(x, y, rx, ry):
    return F(E(x, y, rx, ry), "white", fillAlpha=0.75)


# Where the pieces of a heap lie, bottom row first.
HEAP = [(-9, 7), (0, 8), (9, 7), (-5, -1), (5, -1), (0, -8)]


def heap(piece, colors=None, spots=HEAP, turn=0):
    """One piece drawn at each spot of the heap, turning a little each time."""
    out = []
    for i, (x, y) in enumerate(spots):
        c = colors[i % len(colors)] if colors else None
        out += piece(x, y, c, (i * 47 + turn) % 360)
    return out


def poly(cx, cy, pts, a=0):
    q = [rot(x, y, a) for x, y in pts]
    return "M" + " L".join(f"{f(cx + x)} {f(cy + y)}" for x, y in q) + " Z"


def shadow(w=15, y=14):
    return F(E(0, y, w, 3), "ink", fillAlpha=0.15)


# --- cups, blends --------------------------------------------------------------------


def cup_icon(h):
    top, bot = -h / 2 + 3, h / 2 + 3
    wt, wb = 7 + h * 0.28, 5 + h * 0.18
    body = f"M{f(-wt)} {f(top)} L{f(wt)} {f(top)} L{f(wb)} {f(bot)} L{f(-wb)} {f(bot)} Z"
    stripes = []
    for k in (-0.45, 0, 0.45):
        stripes.append(S(P(f"M{f(k * wt)} {f(top + 2)} L{f(k * wb)} {f(bot - 1)}"), "strawberry", 3, caps="none"))
    return [shadow(wb + 3, bot + 1),
            O(P(body), "white")] + stripes + [
        O(P(body), "none"),
        O(RR(-wt - 2, top - 3, 2 * wt + 4, 5, 2), "cream"),
        O(P(f"M{f(-wt + 2)} {f(top - 3)} Q{f(-wt + 1)} {f(top - 4 - h * 0.35)} 0 {f(top - 5 - h * 0.4)} "
            f"Q{f(wt - 1)} {f(top - 4 - h * 0.35)} {f(wt - 2)} {f(top - 3)} Z"), "vanilla"),
        glint(-wt * 0.35, top - 4 - h * 0.18, 2.2, 1.3)]


def blender_icon(kind):
    jar = "M-11 -14 L11 -14 L8 9 L-8 9 Z"
    inside = [F(P("M-10 -6 L10 -6 L8 8 L-8 8 Z"), "vanilla")]
    if kind == "chunky":
        for x, y, r in [(-5, 1, 3.4), (3, -2, 3), (4, 5, 2.6), (-2, 5.5, 2.2)]:
            inside.append(O(C(x, y, r), "peach", width=1.5))
    elif kind == "mediumblend":
        for x, y in [(-5, 0), (2, -3), (5, 3), (-1, 5), (-6, 5), (6, -2)]:
            inside.append(F(C(x, y, 1.4), "caramel"))
    else:
        inside.append(S(P("M-8 -1 Q-4 -4 0 -1 Q4 2 8 -1 M-7 4 Q-3 1 1 4 Q5 7 7 4"), "cream", 1.8))
    return [shadow(12, 15)] + inside + [
        O(P(jar), "sky", fillAlpha=0.35),
        F(P("M-8 -12 L-6 -12 L-6 6 L-7 6 Z"), "white", fillAlpha=0.7),
        O(RR(-12, -17, 24, 4, 2), "strawberry"),
        O(P("M-10 9 L10 9 L12 16 L-12 16 Z"), "blueberry"),
        F(C(0, 12.5, 1.6), "cream")]


# --- mix-ins -------------------------------------------------------------------------


def pb_cup(x, y, c, a):
    return [O(P(poly(x, y, [(-4, -2), (4, -2), (3, 3), (-3, 3)], a % 30 - 15)), "chocolate", width=1.5),
            F(E(x, y - 2, 3.2, 1.2), "caramel")]


def marshmallow(x, y, c, a):
    return [O(RR(x - 3.5, y - 3, 7, 6, 2.5), "white", width=1.5), F(E(x, y - 1.5, 2.5, 1), "#F4E8F0")]


def strawberry(x, y, c, a):
    t = a % 40 - 20
    return [O(P(poly(x, y, [(-4, -3), (4, -3), (0, 5)], t)), "cherry", width=1.5),
            F(P(poly(x, y, [(-3, -4), (3, -4), (0, -2)], t)), "leaf"),
            F(C(x - 1, y, 0.6), "butter"), F(C(x + 1.3, y - 0.8, 0.6), "butter"), F(C(x, y + 2, 0.6), "butter")]


def candy(x, y, c, a):
    return [O(E(x, y, 3.6, 3), c, width=1.5), glint(x - 1, y - 1, 1.2, 0.7)]


def pineapple(x, y, c, a):
    return [O(P(poly(x, y, [(-4, 3), (4, 3), (0, -4)], a % 60 - 30)), "#FFD84A", width=1.5),
            F(C(x, y + 1, 0.7), "caramel")]


def dough(x, y, c, a):
    return [O(P(f"M{x - 4} {y + 1} Q{x - 4} {y - 4} {x} {y - 3} Q{x + 5} {y - 4} {x + 4} {y + 1} "
                f"Q{x + 3} {y + 4} {x} {y + 3} Q{x - 4} {y + 4} {x - 4} {y + 1} Z"), "#E9C48A", width=1.5),
            F(C(x - 1.5, y, 0.9), "fudge"), F(C(x + 1.5, y + 0.8, 0.8), "fudge")]


def cookie_bit(x, y, c, a):
    return [O(P(poly(x, y, [(-4, -2), (3, -3), (4, 2), (-2, 3)], a % 50)), "fudge", width=1.5),
            F(C(x, y, 0.9), "cream")]


def berry(x, y, c, a):
    return [O(C(x, y, 3.3), c, width=1.5), S(P(f"M{x - 1} {y - 2} L{x} {y - 1} L{x + 1} {y - 2}"), "ink", 1,
                                               strokeAlpha=0.5),
            glint(x - 1.2, y - 0.6, 1, 0.7)]


def kiwi(x, y, c, a):
    return [O(C(x, y, 3.8), "#8BC34A", width=1.5), F(C(x, y, 2.6), "#C5E29A"), F(C(x, y, 0.9), "cream")] + [
        F(C(x + 1.8 * math.cos(math.radians(k * 60)), y + 1.8 * math.sin(math.radians(k * 60)), 0.45), "ink")
        for k in range(6)]


def brownie(x, y, c, a):
    return [O(RR(x - 3.5, y - 3.5, 7, 7, 1.5), "fudge", width=1.5), F(RR(x - 2.5, y - 2.5, 5, 2, 1), "chocolate")]


def cake(x, y, c, a):
    return [O(RR(x - 3.5, y - 3, 7, 6.5, 1), "#FFE08A", width=1.5), F(RR(x - 3.5, y - 3, 7, 2.2, 1), "bubblegum"),
            F(C(x - 1.5, y + 1.5, 0.6), "blueberry"), F(C(x + 1.5, y + 1, 0.6), "leaf")]


def cordial(x, y, c, a):
    return [O(C(x, y, 3.6), "fudge", width=1.5), F(C(x, y - 0.5, 1.8), "cherry"), glint(x - 0.8, y - 1.2, 0.7, 0.5)]


def blackberry(x, y, c, a):
    out = []
    for dx, dy in [(-1.6, -1.6), (1.6, -1.6), (-1.6, 1.6), (1.6, 1.6), (0, 0)]:
        out.append(O(C(x + dx, y + dy, 1.7), "grape", width=1))
    return out + [glint(x - 1.5, y - 2, 0.6, 0.4)]


def peach(x, y, c, a):
    t = a % 40 - 20
    return [O(P(poly(x, y, [(-4, 2), (-2, -2.5), (2, -3), (4, 1), (0, 3)], t)), "#FFB26B", width=1.5),
            F(P(poly(x, y, [(-2.5, 1), (-1, -1.5), (1.5, -2)], t)), "#FF8A5C", fillAlpha=0.7)]


def cinnamon(x, y, c, a):
    return [O(C(x, y, 3.8), "#D9A066", width=1.5),
            S(P(f"M{x} {y} Q{x + 1.5} {y - 1} {x + 1.5} {y + 0.6} Q{x} {y + 2.4} {x - 2} {y + 0.5} "
                f"Q{x - 2} {y - 2.6} {x + 1} {y - 2.8}"), "chocolate", 1)]


def puff(x, y, c, a):
    return [O(P(f"M{x - 4} {y + 1} Q{x - 5} {y - 3} {x - 1.5} {y - 3} Q{x} {y - 5} {x + 2} {y - 3} "
                f"Q{x + 5} {y - 2} {x + 4} {y + 1} Q{x + 3} {y + 3.5} {x} {y + 3} Q{x - 3} {y + 3.5} {x - 4} {y + 1} Z"),
              c, width=1.3)]


MIXABLES = {
    "pbcups": heap(pb_cup),
    "marshmallows": heap(marshmallow),
    "strawberries": heap(strawberry),
    "mnms": heap(candy, ["cherry", "butter", "blueberry", "leaf", "caramel", "bubblegum"]),
    "pineapple": heap(pineapple),
    "cookiedough": heap(dough),
    "oreobits": heap(cookie_bit),
    "blueberries": heap(berry, ["blueberry"]),
    "kiwi": heap(kiwi, spots=[(-7, 5), (7, 5), (0, -4)]),
    "brownie": heap(brownie),
    "birthdaycake": heap(cake),
    "cherrycordial": heap(cordial),
    "blackberries": heap(blackberry, spots=[(-7, 6), (7, 6), (0, 5), (-4, -3), (4, -3)]),
    "peach": heap(peach),
    "cinnamonroll": heap(cinnamon, spots=[(-7, 5), (7, 5), (0, -3)]),
    "cottonpuffs": heap(puff, ["#FFC2DD", "#BFE3FF"], spots=[(-6, 5), (6, 5), (0, -3)]),
}


def bowl(content):
    """The pieces heaped in a little dish."""
    return [shadow(15, 15)] + content + [
        O(P("M-15 8 Q-14 16 0 16 Q14 16 15 8 Z"), "sky"),
        S(P("M-11 10 Q-10 13 -4 14"), "white", 1.5, strokeAlpha=0.8)]


# --- syrups and sauces -----------------------------------------------------------------

DROP = "M0 -15 Q4 -7 8 -1 Q12 7 6 12 Q0 16 -6 12 Q-12 7 -8 -1 Q-4 -7 0 -15 Z"


def drop(bands):
    """A syrup drop in one colour or in bands from the top down: the bands
    are cut to the drop's shape by a mask, the outline drawn over them."""
    n = len(bands)
    strips = [F(RR(-13, -16 + 32 * i / n, 26, 32 / n + 0.5, 0), c) for i, c in enumerate(bands)]
    return [shadow(12, 16)], [
        {"name": "bands", "draw": strips, "mask": "shape"},
        {"name": "shape", "draw": [F(P(DROP), "white")], "isMask": True},
        {"draw": [O(P(DROP), "none"), glint(-3.5, -1, 1.8, 3.2)]}]


SYRUPS = {
    "chocosyrup": ["chocolate"], "berrysyrup": ["#F26D8D"], "mintsyrup": ["#7FD9B0"],
    "bananasyrup": ["#FFE066"], "vanillasyrup": ["vanilla"],
    "rainbowsyrup": ["#FF8FA3", "#FFD36E", "#A8E6CF", "#A7D8F0"],
    "pumpkinsyrup": ["#F2994A"], "powsiclesyrup": ["#E84855", "white", "#4C7BD9"],
    "neapolitansyrup": ["#F7A1B5", "vanilla", "chocolate"], "purpleburplesyrup": ["#9B5DE5"],
    "redvelvetsyrup": ["#B3263A"], "bluemoonsyrup": ["#5CA8E8"],
}


def drizzle(color):
    """A sauce drizzled on a dish in loops."""
    return [shadow(15, 13), O(E(0, 8, 15, 5), "white"),
            S(P("M-13 -2 Q-9 -12 -5 -2 Q-1 8 3 -2 Q7 -12 11 -2 Q13 3 12 7"), "ink", 7),
            S(P("M-13 -2 Q-9 -12 -5 -2 Q-1 8 3 -2 Q7 -12 11 -2 Q13 3 12 7"), color, 4.5),
            S(P("M-10 -6 Q-8 -9 -6 -6"), "white", 1.3, strokeAlpha=0.8)]


SAUCES = {"chocotop": "chocolate", "buttertop": "caramel", "strawberrytop": "cherry", "blueberrytop": "blueberry"}


def dollop(color, ridge):
    """A rosette of piped cream: three tiers and a curled tip."""
    return [shadow(14, 14),
            O(P("M-14 9 Q-16 3 -10 2 Q-8 -1 0 -1 Q8 -1 10 2 Q16 3 14 9 Q12 14 0 14 Q-12 14 -14 9 Z"), color),
            S(P("M-9 8 Q-5 11 0 8 Q5 11 9 8"), ridge, 1.6),
            O(P("M-10 1 Q-11 -4 -6 -5 Q-3 -8 2 -7 Q8 -7 8 -3 Q11 1 8 3 Q0 6 -8 3 Z"), color),
            S(P("M-6 0 Q-2 2 2 0 Q5 2 7 -1"), ridge, 1.4),
            O(P("M-5 -6 Q-6 -11 -1 -12 Q1 -16 4 -16 Q2 -13 4 -11 Q6 -8 4 -6 Q0 -4 -5 -6 Z"), color),
            glint(-8, 5, 2.4, 1.3), glint(-4, -2, 1.6, 0.9)]


def on_dish(draw, extra=()):
    return [shadow(15, 15), O(E(0, 13, 15, 3.5), "sky")] + draw[1:] + list(extra)


SHAVINGS = [S(P("M-7 -3 Q-5 -5 -3 -3"), "fudge", 1.8), S(P("M1 -9 Q3 -11 5 -9"), "fudge", 1.8),
            S(P("M4 4 Q6 2 8 4"), "fudge", 1.8), S(P("M-9 7 Q-7 5 -5 7"), "fudge", 1.8)]
CREAMS = {"whippedcream": on_dish(dollop("white", "#D8D0C8")),
          "chococream": on_dish(dollop("#E2B898", "#B07A57"), SHAVINGS)}

# --- shaken toppings ---------------------------------------------------------------------


def sprinkle_pile(piece, colors, n=9):
    spots = [(-10, 8), (-4, 9), (3, 9), (10, 8), (-7, 3), (0, 3), (7, 3), (-3, -3), (4, -3)][:n]
    return [shadow(14, 13), O(P("M-15 11 Q-12 -2 0 -7 Q12 -2 15 11 Z"), "cream", strokeAlpha=0.6)] + heap(
        piece, colors, spots)


def chip(x, y, c, a):
    return [O(P(f"M{x} {y - 3} Q{x + 3} {y + 1} {x + 2.5} {y + 2} L{x - 2.5} {y + 2} Q{x - 3} {y + 1} {x} {y - 3} Z"),
              "fudge", width=1.2)]


def rod(x, y, c, a):
    dx, dy = rot(2.5, 0, a)
    return [S(P(f"M{f(x - dx)} {f(y - dy)} L{f(x + dx)} {f(y + dy)}"), c, 2.4)]


def flake(x, y, c, a):
    return [O(P(poly(x, y, [(-3, -1), (2, -2), (3, 1), (-2, 2)], a)), c, width=1.2)]


def nut(x, y, c, a):
    return [O(E(x, y, 3, 2), "#D9A45B", width=1.2), S(P(f"M{x - 1} {y - 1} L{x + 1} {y + 1}"), "ink", 0.8,
                                                        strokeAlpha=0.4)]


def star(x, y, c, a):
    pts = []
    for k in range(10):
        r = 3.4 if k % 2 == 0 else 1.5
        pts.append(rot(0, -r, k * 36 + a % 72))
    return [O(P(poly(x, y, pts)), c, width=1)]


def derp(x, y, c, a):
    return [O(C(x, y, 2.8), c, width=1.2), F(C(x - 0.9, y - 0.5, 0.45), "ink"), F(C(x + 0.9, y - 0.5, 0.45), "ink"),
            S(P(f"M{x - 1} {y + 0.9} Q{x} {y + 1.8} {x + 1} {y + 0.9}"), "ink", 0.7)]


def seed(x, y, c, a):
    return [O(P(poly(x, y, [(0, -2.8), (2.2, 0), (0, 2.8), (-2.2, 0)], a % 90)), "#D6214B", width=1),
            glint(x - 0.6, y - 0.8, 0.7, 0.5)]


SHAKERS = {
    "chips": sprinkle_pile(chip, None),
    "sprinkles": sprinkle_pile(rod, ["cherry", "butter", "blueberry", "leaf", "bubblegum", "grape"]),
    "mints": sprinkle_pile(flake, ["#7FD9B0", "#C9F2E0"]),
    "nuts": sprinkle_pile(nut, None),
    "charms": sprinkle_pile(star, ["bubblegum", "butter", "sky", "mint", "lavender"]),
    "derps": sprinkle_pile(derp, ["#E0607A", "#9B5DE5", "#5C73C8"], 6),
    "coconut": sprinkle_pile(flake, ["white", "#F4EFE6"]),
    "pomegranate": sprinkle_pile(seed, None),
}

PLACEABLES = {"cherries": 0.8, "oreos": 0.9, "cookies": 0.9, "bananas": 1.0, "gummies": 0.8, "swizzle": 0.55,
              "waffle": 0.6, "cloudberry": 0.95}


def icon(name, draw=None, children=None):
    s = {"name": "order_icon_" + name}
    if draw: s["draw"] = draw
    if children: s["children"] = children
    return s


def main():
    symbols = []
    for size, h in (("small", 14), ("medium", 20), ("large", 26)):
        symbols.append(icon(size, cup_icon(h)))
    for blend in ("chunky", "mediumblend", "smooth"):
        symbols.append(icon(blend, blender_icon(blend)))
    for mix, pieces in MIXABLES.items():
        symbols.append(icon(mix, bowl(pieces)))
    for syrup, bands in SYRUPS.items():
        symbols.append(icon(syrup, *drop(bands)))
    for sauce, color in SAUCES.items():
        symbols.append(icon(sauce, drizzle(color)))
    for cream, draw in CREAMS.items():
        symbols.append(icon(cream, draw))
    for shaker, draw in SHAKERS.items():
        symbols.append(icon(shaker, draw))
    for piece, scale in PLACEABLES.items():
        symbols.append(icon(piece, [shadow(12, 14)],
                            [{"symbol": "topping_" + piece + "_chunk", "scale": scale, "y": 2}]))
    write(OUT, """
The shop's ingredients as small pictures, order_icon_<id>, one for every id
of the vocabulary (cup sizes, blends, mix-ins, syrups, sauces, creams,
shaken toppings and placeable pieces), each drawn around its centre inside
a 34-unit box. Written by tools/orders-art/icons.py.
""", {"about": "Ingredient pictures for the order tickets and the take-order bubble.", "symbols": symbols})


if __name__ == "__main__":
    main()
