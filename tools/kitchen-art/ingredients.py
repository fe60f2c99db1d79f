"""Writes assets/kitchen/ingredients.json: the sixteen mix-ins and twelve
syrups of the build station as they fall and pour into the cup and as they
look in the blend band.

Per mix-in id: chunk_<id>_1.. (single pieces), fallingbits_<id> (the pieces
falling from the machine), layer_<id> (the layer it forms in the cup; its top
at y -60, resting on the surface below it) and mix_<id> (a 200-wide band of
pieces that shrink from frame 1, unblended, to frame 10, fully blended).
Per syrup id: squirt_<id> (a falling drop, then from "land" a splash that
spreads into a puddle on the surface at y 0) and mix_<id> (a 200-wide band of
ice cream with syrup ribbons that melt into it over the ten frames).
"""
import math, random
from kit import *  # noqa: F401,F403

ICE = (0xFF, 0xF1, 0xD6)

def hx(c):
    return "#%02X%02X%02X" % c

def rgb(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))

def shade(c, t):
    c = rgb(c) if isinstance(c, str) else c
    if t < 0:
        return hx(tuple(int(round(v * (1 + t))) for v in c))
    return hx(tuple(int(round(v + (255 - v) * t)) for v in c))

def line(d, color="ink", alpha=0.45, width=2):
    return {"path": d, "stroke": color, "strokeAlpha": alpha, "width": width}

def o(geom, color, width=2):
    return fill(geom, color, style="outline", width=width)

# --- the mix-ins: variants of one piece, the colour the pieces sit in, and
# the highlight colour of the layer's top.
def chunks():
    m = {}
    m["pbcups"] = ("#8A5433", [[
        o(P("M-7 -3 L7 -3 L5 6 L-5 6 Z"), "chocolate"),
        line("M-3 -2 L-2.5 5 M1 -2 L1 5 M4.5 -2 L3.5 5", "fudge", 0.6),
        o(E(0, -3, 7, 2.6), "#D9A35B"), fill(E(-2, -3.5, 2.5, 0.9), "white", fillAlpha=0.5)]])
    m["marshmallows"] = ("#F7EEE6", [
        [o(R(-6, -5, 12, 10, 4), "white"), o(E(0, -4, 6, 2), "#FFF8F0"), fill(R(2, -2, 3, 6, 1.5), "#EADFD5")],
        [o(R(-6, -5, 12, 10, 4), "#FFD9E6"), o(E(0, -4, 6, 2), "#FFE9F0"), fill(R(2, -2, 3, 6, 1.5), "#F5C2D3")]])
    m["strawberries"] = ("#E8566E", [[
        o(P("M0 7 Q-8 2 -7 -3 Q-6 -7 0 -5 Q6 -7 7 -3 Q8 2 0 7 Z"), "#E8475F"),
        fill(P("M0 4 Q-4 1 -3.5 -2 Q0 -1 3.5 -2 Q4 1 0 4 Z"), "#F7A1B5", fillAlpha=0.8),
        fill(C(-3, -2, 0.8), "vanilla"), fill(C(3, -1, 0.8), "vanilla"), fill(C(0, 2, 0.8), "vanilla")]])
    m["mnms"] = ("#F4E3C8", [
        [o(E(0, 0, 6.5, 5), c), fill(E(-2, -1.8, 2.2, 1.2), "white", fillAlpha=0.6)]
        for c in ("#E8475F", "#5C73C8", "#F2C14E", "#6DBE6A", "#F08A3C")])
    m["blueberries"] = ("#6A5BA8", [[
        o(C(0, 0, 6), "#4F5FB8"), line("M-2 -4 L0 -2.5 L2 -4", "#2E3A7A", 0.8),
        fill(C(-2.5, 1, 1.8), "white", fillAlpha=0.45)]])
    m["pineapple"] = ("#F6D15A", [[
        o(P("M-7 5 L0 -7 L7 5 Z"), "#FFD54A"), line("M-3 2 L0 -3 L3 2", "#E0A92E", 0.8),
        fill(P("M-4 4 L0 -2 L-1 4 Z"), "white", fillAlpha=0.4)]])
    m["oreobits"] = ("#F1E6D6", [
        [o(P("M-6 -4 L3 -6 L7 1 L1 6 L-6 3 Z"), "#3B2A2E"), fill(R(-3, -1, 6, 2, 1), "cream")],
        [o(P("M-5 -5 L5 -3 L6 4 L-4 5 L-7 0 Z"), "#3B2A2E"), line("M-3 -2 L2 2", "#5A4448", 1)]])
    m["cookiedough"] = ("#E9C08E", [[
        o(P("M-6 -3 Q-5 -7 0 -6 Q6 -6 6 0 Q7 6 0 6 Q-7 6 -6 -3 Z"), "#E3B47A"),
        fill(C(-2, -2, 1.4), "fudge"), fill(C(2.5, 1, 1.4), "fudge"), fill(C(-1, 3, 1.1), "fudge")]])
    m["birthdaycake"] = ("#FFE7A6", [[
        o(R(-6, -5, 12, 10, 2), "#FFE08A"), o(R(-6, -6, 12, 4, 2), c),
        fill(R(-4, -5, 2, 1, 0.5), "#5C73C8"), fill(R(1, -5.5, 2, 1, 0.5), "#6DBE6A"), fill(R(3.5, -4.5, 1.5, 1, 0.5), "white")]
        for c in ("#FF9DBE", "#A7D8F0", "#C9B6E4")])
    m["blackberries"] = ("#5A3366", [[
        o(C(-2.5, -2, 3), "#4B2A5C", 1.6), o(C(2.5, -2, 3), "#4B2A5C", 1.6), o(C(-3, 2.5, 3), "#4B2A5C", 1.6),
        o(C(2.5, 2.5, 3), "#4B2A5C", 1.6), o(C(0, 0, 3), "#5E3873", 1.6), fill(C(-1, -1, 1), "white", fillAlpha=0.6)]])
    m["brownie"] = ("#6B3E2E", [[
        o(R(-6, -6, 12, 12, 3), "#5A3422"), fill(R(-5, -5.5, 10, 3, 1.5), "#7A4A33"),
        fill(C(2, 2, 1), "#3E2217")]])
    m["cherrycordial"] = ("#7B2B35", [[
        o(C(0, 0, 6), "#9E1B32"), fill(P("M-6 1 Q0 5 6 1 Q5 6 0 6 Q-5 6 -6 1 Z"), "chocolate"),
        fill(C(-2, -2.5, 1.6), "white", fillAlpha=0.6)]])
    m["cinnamonroll"] = ("#D6A06A", [[
        o(C(0, 0, 6.5), "#D99B5E"), line("M0 0 Q2 -1 1.5 1.5 Q-1 3 -3 0 Q-2 -4 2 -4 Q5.5 -2 4 2", "#9C5F2E", 0.9, 1.6),
        fill(P("M-5 -3 Q-2 -6 2 -5.5"), "none", stroke="white", strokeAlpha=0.9, width=2)]])
    m["cottonpuffs"] = ("#F6D3E6", [
        [fill(P("M-6 2 Q-8 -3 -3 -4 Q-1 -8 3 -5 Q8 -5 6 1 Q7 6 1 5 Q-4 7 -6 2 Z"), c, style="outline", width=2),
         fill(C(-2, -2, 1.8), "white", fillAlpha=0.7)] for c in ("#FFB7D5", "#A7D8F0")])
    m["kiwi"] = ("#9CCB5A", [[
        o(C(0, 0, 6.5), "#8BC34A"), fill(C(0, 0, 4.5), "#B9DE7A"), fill(C(0, 0, 1.8), "#F0F5D0"),
        fill(C(-2.6, -1.5, 0.7), "ink"), fill(C(2.6, -1.5, 0.7), "ink"), fill(C(0, 3, 0.7), "ink"),
        fill(C(-2.6, 1.5, 0.7), "ink"), fill(C(2.6, 1.5, 0.7), "ink"), fill(C(0, -3, 0.7), "ink")]])
    m["peach"] = ("#FFB07A", [[
        o(P("M-7 4 Q-6 -6 6 -5 Q3 1 -7 4 Z"), "#FFA86B"), fill(P("M-4 2 Q-3 -3 3 -4 Q1 0 -4 2 Z"), "#F47B5C", fillAlpha=0.6),
        fill(E(-1, -2, 2, 1), "white", fillAlpha=0.5)]])
    return m

MIXINS = ["pbcups", "marshmallows", "strawberries", "mnms", "blueberries", "pineapple", "oreobits", "cookiedough",
          "birthdaycake", "blackberries", "brownie", "cherrycordial", "cinnamonroll", "cottonpuffs", "kiwi", "peach"]

# syrup id: (main colour, ribbon accent colours, the ice cream's colour once fully blended)
SYRUPS = {
    "chocosyrup": ("#6B3E2E", ["#4F2C20"], "#B58463"),
    "berrysyrup": ("#E0607A", ["#C9405C"], "#F4A9B8"),
    "mintsyrup": ("#63C98E", ["#3FA76E"], "#BDEBCB"),
    "bananasyrup": ("#FFDD55", ["#EFC234"], "#FFF0A6"),
    "vanillasyrup": ("#F6D98E", ["#E7BF62"], "#FFEDC2"),
    "rainbowsyrup": ("#FF7FA8", ["#F2C14E", "#6DBE6A", "#5C9BE0", "#A77BD6"], "#F5D1EA"),
    "bluemoonsyrup": ("#5C9BE0", ["#3E74C2"], "#B9D8F7"),
    "neapolitansyrup": ("#F08FA8", ["#6B3E2E", "#F7E3C0"], "#F2C6BC"),
    "powsiclesyrup": ("#E9485A", ["#4A70D0", "#FFFFFF"], "#F3B2C4"),
    "pumpkinsyrup": ("#F08A3C", ["#C7672A"], "#F8C48E"),
    "purpleburplesyrup": ("#9B5FD0", ["#7A3FB0"], "#D6BDF0"),
    "redvelvetsyrup": ("#B3283E", ["#8A1A2E"], "#E49AA5"),
}


def mixin_symbols(mid, base, variants):
    syms = []
    names = []
    for k, draw in enumerate(variants):
        name = "chunk_%s_%d" % (mid, k + 1)
        syms.append(shape(name, draw))
        names.append(name)
    rnd = random.Random(mid)

    def piece(x, y, i, **kw):
        d = {"symbol": names[i % len(names)], "x": n(x), "y": n(y), "rotation": rnd.choice([0, -25, 20, 40, -40, 70])}
        d.update(kw)
        return d

    # falling pieces: a loose cluster around the origin
    cluster = [(0, 0), (-11, -6), (10, -7), (-5, 9), (7, 8), (-15, 5), (14, 3), (1, -14)]
    syms.append({"name": "fallingbits_" + mid, "actions": {"1": ["stop"]},
                 "children": [piece(x, y, i) for i, (x, y) in enumerate(cluster)]})

    # the layer: a bed of pieces with a bumpy top at -60, down to +24
    kids = []
    for row, y in enumerate((-53, -41, -29, -17, -5)):
        x = -70 + (row % 2) * 7
        i = row
        while x <= 72:
            kids.append(piece(x + rnd.uniform(-2, 2), y + rnd.uniform(-1.5, 1.5), i))
            x += 14
            i += 1
    bed = [fill(P("M-74 -52 Q-60 -58 -46 -52 Q-32 -58 -18 -52 Q-4 -58 10 -52 Q24 -58 38 -52 Q52 -58 66 -52 L76 -52 "
                  "L76 24 L-74 24 Z"), base),
           fill(R(-74, -34, 150, 58, 0), shade(base, -0.12), fillAlpha=0.6)]
    syms.append({"name": "layer_" + mid, "about": "The %s layer: its top at -60." % mid, "actions": {"1": ["stop"]},
                 "draw": bed, "children": kids})

    # the blend band: pieces that shrink as the cup blends
    kids = []
    spots = []
    for j in range(16):
        spots.append((12 + (j * 47) % 176 + rnd.uniform(-4, 4), -10 - (j * 11.3) % 170 - rnd.uniform(0, 6)))
    for i, (x, y) in enumerate(spots):
        kids.append(piece(x, y, i, tween=True, keys=[{"frame": 10, "scale": 0.3, "alpha": 0.7}]))
    syms.append({"name": "mix_" + mid, "frames": 10, "actions": {"1": ["stop"]}, "children": kids})
    return syms


def ribbon(y, phase, thick, color, alpha=1.0):
    top = wave(0, 200, y, 7, 100, phase, 5)
    bottom = wave(0, 200, y + thick, 6, 100, phase + 8, 5)
    return fill(P(path(top + list(reversed(bottom)))), color, fillAlpha=alpha)


def syrup_symbols(sid, main, accents, blended):
    syms = []
    ice, end = ICE, rgb(blended)
    mult0 = [n(v / 255) for v in ice] + [1]
    mult1 = [n(v / 255) for v in end] + [1]
    colors = [main] + accents
    ribbons = []
    for i, y in enumerate((-22, -58, -96, -134, -172)):
        c = colors[i % len(colors)]
        ribbons.append(ribbon(y, i * 31, 9, c))
        ribbons.append(ribbon(y + 2, i * 31 + 3, 2.5, "white", 0.35))
    syms.append({"name": "mix_" + sid, "frames": 10, "actions": {"1": ["stop"]}, "children": [
        {"name": "base", "draw": [fill(R(0, -220, 200, 228, 0), "white")], "color": {"multiply": mult0},
         "tween": True, "keys": [{"frame": 10, "color": {"multiply": mult1}}]},
        {"name": "ribbons", "draw": ribbons, "tween": True, "keys": [{"frame": 10, "alpha": 0, "y": -6}]},
    ]})

    # squirt: frames 1-4 a falling drop, "land" (5) to 20 a splash that
    # settles into a puddle on the surface (y 0)
    drop = [fill(P("M0 -26 Q3 -14 7 -4 Q9 6 0 8 Q-9 6 -7 -4 Q-3 -14 0 -26 Z"), main, style="outline"),
            fill(E(-2.5, -2, 2, 3.5), "white", fillAlpha=0.6)]
    kids = []
    for k in range(4):
        kids.append({"span": k + 1, "draw": drop, "scaleY": [1.0, 1.08, 1.0, 0.94][k], "scaleX": [1.0, 0.94, 1.0, 1.05][k]})
    accent = accents[0]
    for f in range(5, 21):
        t = (f - 5) / 15
        grow = 1 - (1 - t) ** 3
        rx, ry = 8 + 38 * grow, 3 + 3.5 * grow
        draw = [fill(E(0, 1, rx, ry), main, style="outline"),
                fill(E(-rx * 0.3, 0, rx * 0.35, ry * 0.35), "white", fillAlpha=0.5),
                fill(E(rx * 0.35, 2, rx * 0.25, ry * 0.3), accent, fillAlpha=0.7)]
        if f < 12:
            s = (f - 5) / 6
            for dx, dy, r in ((-14, -14, 3), (12, -18, 2.5), (22, -8, 2), (-24, -6, 2.2)):
                draw.append(fill(C(n(dx * (0.6 + s)), n(dy * (1 - s * 0.8) + s * 6), r * (1 - s * 0.5)), main,
                                 style="outline", width=1.5))
        kids.append({"span": f, "draw": draw})
    syms.append({"name": "squirt_" + sid, "frames": 20, "labels": {"land": 5},
                 "actions": {"4": [{"gotoAndPlay": 1}], "20": ["stop"]}, "children": kids})
    return syms


def main():
    syms = []
    table = chunks()
    for mid in MIXINS:
        base, variants = table[mid]
        syms += mixin_symbols(mid, base, variants)
    for sid, (main_c, accents, blended) in SYRUPS.items():
        syms += syrup_symbols(sid, main_c, accents, blended)
    write(out("ingredients.json"), "The mix-ins and syrups in the cup. Written by tools/kitchen-art/ingredients.py.",
          {"about": "Kitchen: mix-in pieces, layers and blend bands; syrup squirts and blend bands.", "symbols": syms})


main()
