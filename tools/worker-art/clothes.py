"""Shirts, jackets, pants, belts, shoes, body and arm accessories: one family
per kind, members by clothing tag with their colours and pattern."""
from catalog import rows, colors_for
import json

from common import P, write, shade, mix

# --- torso shapes (body holder space: the floor at y = 0) ----------------------------

def torso(female, grow, top, bottom, tank=False):
    g = grow
    if tank:
        # Straps over the shoulders, armholes cut in.
        w = 19.5 + g
        return str(P().M(-16, top).L(-10, top).Q(-2, top + 10, 8, top).L(14, top)
                   .Q(17 + g, top + 9, w, top + 16).L(w - (1.5 if female else 0), bottom)
                   .L(-w + (1.5 if female else 0), bottom).L(-w, top + 16).Q(-17 - g, top + 9, -16, top).Z())
    if female:
        return str(P().M(-18 - g, -106).Q(-18 - g, top, -8, top).L(8, top).Q(18 + g, top, 18 + g, -106)
                   .Q(14.5 + g, -92, 15.5 + g, -84).Q(20 + g, -76, 20 + g, bottom).L(-20 - g, bottom)
                   .Q(-20 - g, -76, -15.5 - g, -84).Q(-14.5 - g, -92, -18 - g, -106).Z())
    return str(P().M(-20 - g, -107).Q(-20 - g, top, -9, top).L(9, top).Q(20 + g, top, 20 + g, -107)
               .L(19.5 + g, bottom).L(-19.5 - g, bottom).Z())


def shade_side(top, bottom, grow=0):
    return str(P().M(11, top + 1).Q(20 + grow, top + 3, 20 + grow, -106).L(19.5 + grow, bottom).L(13, bottom)
               .Q(16, -92, 11, top + 1).Z())


# --- shirts -------------------------------------------------------------------------

SHIRT_LOOKS = {
    # id: pattern, main, second, accent
    "jacket_uniform": ("uniform", "mint", "cream", "strawberry"),
    "jacket_vazuzav": ("stripes", "#5EAE5A", "#F4F1EC", "#2E3F73"),
    "shirt_direv": ("solid", "lavender", "#F4F1EC", "cream"),
    "uniform": ("jersey", "#C9352F", "#FFD36E", "#F4F1EC"),
    "shirt_00": ("jersey", "#F2C94C", "#8A5A2B", "#F4F1EC"),
    "shirt_01": ("buttons", "#4F7FD0", "#2E3F73", "#F4F1EC"),
    "shirt_02": ("buttons", "#5EAE5A", "#2E6B3A", "#F4F1EC"),
    "shirt_03": ("plaid", "#B8403F", "#3A3236", "#F4F1EC"),
    "shirt_04": ("buttons", "#A7D8F0", "#F4F1EC", "#4F7FD0"),
    "shirt_05": ("stripes", "#F4F1EC", "#E0607A", "#2E3F73"),
    "shirt_06": ("emblem", "#7BA05B", "#4A6B32", "#D94848"),
    "shirt_07": ("twotone", "#2E9E9A", "#F4F1EC", "#F2C94C"),
    "shirt_08": ("emblem", "#F4F1EC", "#D94848", "#F2C94C"),
    "shirt_09": ("stripes", "#D94848", "#F4F1EC", "#2E3F73"),
    "shirt_10": ("plaid", "#4F7FD0", "#2E3F73", "#F4F1EC"),
    "shirt_11": ("solid", "#F4F1EC", "#A7D8F0", "#A7D8F0"),
    "shirt_12": ("solid", "#3A3236", "#F28CB0", "#F28CB0"),
    "shirt_13": ("fish", "#5FB3D9", "#F4F1EC", "#F08A3C"),
    "shirt_14": ("buttons", "#F4F1EC", "#C9CED6", "#8A5AB8"),
    "shirt_15": ("solid", "#F28CB0", "#F4F1EC", "#E0607A"),
    "shirt_16": ("star", "#2E3F73", "#F2C94C", "#F2C94C"),
    "shirt_17": ("stripes", "#2E5E3A", "#F2C94C", "#F4F1EC"),
    "shirt_18": ("jersey", "#F08A3C", "#F4F1EC", "#3A3236"),
    "shirt_19": ("twotone", "#8A5AB8", "#A8E6CF", "#F4F1EC"),
    "shirt_20": ("raglan", "#F4F1EC", "#2E3F73", "#2E3F73"),
    "luau_shirt_1": ("flowers", "#F28CB0", "#F4F1EC", "#F2C94C"),
    "luau_shirt_2": ("palms", "#A8E6CF", "#3FA67A", "#F2C94C"),
    "luau_shirt_3": ("flowers", "#FFD36E", "#F08A3C", "#D94848"),
    "luau_shirt_4": ("flowers", "#4F7FD0", "#F4F1EC", "#F2C94C"),
    "cloudronin_shirt_1": ("clouds", "#3A4A7A", "#F4F1EC", "#D94848"),
    "cloudronin_shirt_3": ("clouds", "#F4F1EC", "#A7D8F0", "#3A4A7A"),
    "cloudronin_shirt_4": ("clouds", "#A7D8F0", "#F4F1EC", "#3A4A7A"),
    "valentines_shirt_1": ("hearts", "#F4F1EC", "#E0607A", "#E0607A"),
    "valentines_shirt_4": ("hearts", "#E0607A", "#F7A1B5", "#F4F1EC"),
}


def look_for(row, table, default_pattern="solid"):
    if row.base in table:
        return table[row.base]
    c1, c2, c3 = colors_for(row)
    if any(t in row.base for t in ("batters", "buffaloes", "coconuts", "crushers", "flapjacks", "hardshells",
                                   "sizzlers", "tomatoes", "turkeys", "woollies", "gondoliers", "samurais")):
        return ("jersey", c1, c2, c3)
    return (default_pattern, c1, c2, c3)


def pattern_shapes(pattern, c2, c3, top, bottom, female):
    """Decoration drawn over a torso between top and bottom."""
    out = []
    xl = -18 if female else -19.5
    if pattern == "stripes":
        for y in range(int(top) + 10, int(bottom) - 4, 11):
            out.append({"rect": [xl, y, -2 * xl, 4.5], "fill": c2})
    elif pattern == "plaid":
        for y in range(int(top) + 8, int(bottom) - 2, 12):
            out.append({"rect": [xl, y, -2 * xl, 4], "fill": c2, "fillAlpha": 0.55})
        for x in (-13, -3, 7, 15):
            out.append({"rect": [x, top + 2, 3.5, bottom - top - 3], "fill": c2, "fillAlpha": 0.4})
        out.append({"path": "M-16 %d L16 %d" % (top + 14, top + 14), "stroke": c3, "width": 1, "strokeAlpha": 0.7})
    elif pattern == "jersey":
        out.append({"rect": [xl, top + 16, -2 * xl, 5], "fill": c2})
        out.append({"path": "M-6 %s L-2 %s L-2 %s" % (top + 27, top + 24, top + 38), "stroke": c2, "width": 3})
        out.append({"path": "M3 %s Q8 %s 8 %s Q8 %s 3 %s L8 %s" % (top + 25, top + 23, top + 28, top + 32, top + 38,
                                                                    top + 38), "stroke": c2, "width": 3})
    elif pattern == "buttons":
        out.append({"line": [-2, top + 3, -2, bottom - 2], "style": "detail"})
        for i in range(4):
            out.append({"circle": [-4.5, top + 10 + i * 12, 1.6], "fill": c3})
        out.append({"roundRect": [6, top + 13, 9, 8], "radius": 2, "fill": c3, "stroke": "ink", "strokeAlpha": 0.35,
                    "width": 1.5})
    elif pattern == "emblem":
        out.append({"circle": [-3, top + 22, 9], "fill": c2, "style": "outline", "width": 2})
        out.append({"circle": [-3, top + 22, 4], "fill": c3})
    elif pattern == "twotone":
        out.append({"path": "M%s %s L%s %s L%s %s L%s %s Z" % (xl, top + 24, -xl, top + 14, -xl, bottom, xl, bottom),
                    "fill": c2})
    elif pattern == "raglan":
        out.append({"path": "M-14 %s Q-2 %s 10 %s" % (top + 2, top + 10, top + 2), "stroke": c2, "width": 4})
    elif pattern == "fish":
        for (x, y) in ((-10, top + 16), (6, top + 28), (-8, top + 40)):
            out.append({"path": "M%s %s q5 -4 9 0 q-4 4 -9 0 z m9 0 l4 -3 v6 z" % (x, y), "fill": c3})
    elif pattern == "star":
        out.append({"path": "M-2 %s l3.5 7 7.6 1 -5.5 5.3 1.3 7.6 -6.9 -3.6 -6.9 3.6 1.3 -7.6 -5.5 -5.3 7.6 -1 z"
                            % (top + 12), "fill": c2, "style": "outline", "width": 1.5})
    elif pattern == "flowers":
        for (x, y) in ((-12, top + 12), (8, top + 20), (-4, top + 34), (12, top + 42), (-15, top + 44)):
            for dx, dy in ((0, -3), (3, 0), (0, 3), (-3, 0)):
                out.append({"circle": [x + dx, y + dy, 2.6], "fill": c2})
            out.append({"circle": [x, y, 1.6], "fill": c3})
    elif pattern == "palms":
        for (x, y) in ((-10, top + 18), (9, top + 36)):
            out.append({"path": "M%s %s q-6 -6 -12 -2 M%s %s q6 -6 12 -2 M%s %s q0 -7 -6 -10 M%s %s l1 14"
                                % (x, y, x, y, x, y, x, y), "stroke": c2, "width": 2.5})
    elif pattern == "clouds":
        for (x, y) in ((-9, top + 16), (8, top + 34)):
            out.append({"path": "M%s %s a4 4 0 0 1 7 -3 a5 5 0 0 1 9 2 a3.5 3.5 0 0 1 0 7 h-15 a3.5 3.5 0 0 1 -1 -6 z"
                                % (x - 8, y), "fill": c2, "fillAlpha": 0.9})
        out.append({"path": "M-19 %s Q0 %s 19 %s" % (bottom - 8, bottom - 14, bottom - 8), "stroke": c3, "width": 2.5})
    elif pattern == "hearts":
        for (x, y) in ((-11, top + 14), (8, top + 22), (-5, top + 36), (12, top + 42)):
            out.append({"path": "M%s %s c-3 -4 -8 -1 -4 3 l4 4 4 -4 c4 -4 -1 -7 -4 -3 z" % (x, y), "fill": c2})
    elif pattern == "uniform":
        # The shop's shirt: a cream apron bib over mint, the strawberry badge.
        out.append({"path": "M-12 %s L10 %s L11 %s L-13 %s Z" % (top + 12, top + 12, bottom, bottom), "fill": c2,
                    "style": "outline", "width": 2})
        out.append({"circle": [-1, top + 22, 4.5], "fill": c3, "style": "outline", "width": 1.5})
        out.append({"path": "M-3 %s l2 -3 2 3" % (top + 19), "stroke": "leaf", "width": 1.5})
    return out


def clip2(name, front, back, about=None):
    """A worn part: frame 1 seen from the front, frame 2 from behind."""
    children = []
    if front:
        children.append({"draw": front, "span": 1})
    if back:
        children.append({"draw": back, "span": 2})
    sym = {"name": name, "frames": 2, "children": children, "actions": {"1": ["stop"]}}
    if about:
        sym["about"] = about
    return sym


# --- jackets ------------------------------------------------------------------------

JACKET_LOOKS = {
    "jacket_01": ("open", "#3A3236", "#5A5058", "#C9CED6"),      # leather
    "jacket_02": ("track", "#2E3F73", "#F4F1EC", "#D94848"),
    "jacket_03": ("open", "#2E3F73", "#24315C", "#F2C94C"),      # blazer
    "jacket_04": ("letter", "#7A2430", "#F4F1EC", "#F2C94C"),
    "jacket_05": ("hoodie", "#8C8C96", "#6E6E78", "#F4F1EC"),
    "jacket_06": ("closed", "#F2C94C", "#D9A832", "#3A3236"),    # rain coat
    "jacket_07": ("open", "#5173A8", "#3E5B8A", "#F2C94C"),      # denim
    "jacket_08": ("track", "#3FA6A0", "#F4F1EC", "#2E3F73"),
    "jacket_09": ("open", "#D94848", "#B83535", "#3A3236"),      # down vest
    "jacket_10": ("open", "#5173A8", "#3E5B8A", "#C48A45"),      # denim vest
    "jacket_11": ("open", "#2E3A5E", "#24315C", "#C9CED6"),      # peacoat
    "jacket_12": ("knit", "#B8403F", "#F4F1EC", "#F4F1EC"),      # sweater
    "jacket_13": ("open", "#F4F1EC", "#DADDE2", "#A7D8F0"),      # lab coat
    "jacket_14": ("open", "#3A3236", "#F4F1EC", "#D94848"),      # tuxedo
    "jacket_15": ("open", "#F08A3C", "#F4F1EC", "#5EAE5A"),      # camp shirt
    "jacket_16": ("open", "#5173A8", "#3E5B8A", "#F4F1EC"),      # work shirt
    "jacket_16b": ("open", "#8C8C96", "#6E6E78", "#F4F1EC"),
    "jacket_17": ("open", "#E0607A", "#F4F1EC", "#F2C94C"),      # Sprinklow vest
    "jacket_17b": ("open", "#5EAE5A", "#F4F1EC", "#F2C94C"),
    "cloudronin_jacket_1": ("robe", "#3A4A7A", "#F4F1EC", "#D94848"),
    "valentines_jacket_1": ("knit", "#F28CB0", "#F4F1EC", "#E0607A"),
}


def panel(outer_side, gap, top, bottom, female, vest):
    """One front panel of an open jacket: outer_side -1 the left panel, 1 the right."""
    s = outer_side
    w = 23
    waist = 18.5 if female else 23
    if vest:
        return str(P().M(s * gap, top).L(s * 14, top).Q(s * 20, top + 9, s * w, top + 16)
                   .L(s * (w - (1 if female else 0)), bottom).L(s * gap, bottom).Z())
    return str(P().M(s * gap, top).L(s * 10, top).Q(s * w, top, s * w, top + 14).Q(s * waist, -86, s * w, bottom)
               .L(s * gap, bottom).Z())


# --- pants --------------------------------------------------------------------------

PANTS_LOOKS = {
    # id: cut (long, shorts, capri, skirt), main, second, pattern
    "pants_vazuzav": ("long", "chocolate", "#4F2C20", "plain"),
    "pants_direv": ("long", "lavender", "#9A84C9", "plain"),
    "uniform_pants": ("long", "#F4F1EC", "#C9352F", "stripe"),
    "pants_01": ("long", "#3A3236", "#2A2428", "plain"),
    "pants_02": ("long", "#C8B27A", "#A8925A", "plain"),
    "pants_03": ("long", "#5173A8", "#3E5B8A", "seams"),
    "pants_04": ("shorts", "#8A8A5A", "#6E6E44", "pockets"),
    "pants_05": ("long", "#B8403F", "#3A3236", "plaid"),
    "pants_06": ("long", "#2E3F73", "#F4F1EC", "stripe"),
    "pants_07": ("long", "#8A5A3B", "#6E4428", "plain"),
    "pants_08": ("long", "#8C8C96", "#6E6E78", "plain"),
    "pants_09": ("shorts", "#3FA6A0", "#F2C94C", "stripe"),
    "pants_10": ("long", "#8A5AB8", "#6E4494", "plain"),
    "pants_11": ("long", "#D94848", "#B83535", "plain"),
    "pants_12": ("long", "#9A9AA6", "#7E7E8A", "cuffs"),
    "pants_13": ("long", "#F4F1EC", "#4F7FD0", "pinstripe"),
    "pants_14": ("long", "#F4F1EC", "#DADDE2", "plain"),
    "pants_15": ("shorts", "#5EAE5A", "#3E8E3A", "plain"),
    "luau_pants_1": ("shorts", "#F28CB0", "#F2C94C", "flowers"),
    "cloudronin_pants_1": ("long", "#3A4A7A", "#F4F1EC", "pleats"),
    "cloudronin_pants_2": ("long", "#F4F1EC", "#3A4A7A", "stripe"),
    "valentines_pants_1": ("long", "#E0607A", "#F7A1B5", "hearts"),
    "valentines_pants_2": ("shorts", "#F7A1B5", "#E0607A", "hearts"),
}
FEMALE_CUTS = {"pants_01": "skirt", "pants_03": "skirt", "pants_05": "skirt", "pants_07": "skirt",
               "pants_08": "skirt", "pants_10": "skirt", "pants_11": "skirt", "pants_14": "skirt",
               "pants_02": "capri", "uniform_pants": "skirt", "luau_pants_1": "skirt", "valentines_pants_2": "skirt"}


# --- belts --------------------------------------------------------------------------

BELT_LOOKS = {
    "belt_01": ("#8A5A3B", "#E8B84A", "plain"), "belt_02": ("#2E3F73", "#C9CED6", "anchor"),
    "belt_03": ("#3A3236", "#C9CED6", "plain"), "belt_04": ("#C48A45", "#8A5A3B", "braid"),
    "belt_05": ("#C8B27A", "#C9CED6", "plain"), "belt_06": ("#8A5A3B", "#E8B84A", "big"),
    "belt_07": ("#D94848", "#F2C94C", "rainbow"), "belt_08": ("#F4F1EC", "#C9CED6", "plain"),
    "belt_09": ("#E8B84A", "#F2C94C", "chain"), "belt_10": ("#2E3F73", "#D94848", "stripe"),
    "belt_11": ("#8A5A3B", "#8C8C96", "tools"), "belt_12": ("#D94848", "#D94848", "sash"),
    "belt_13": ("#B8403F", "#3A3236", "plaid"), "luau_belt_1": ("#6DBE6A", "#F28CB0", "lei"),
}


# --- shoes --------------------------------------------------------------------------

SHOE_LOOKS = {
    1: ("#D94848", "#F4F1EC", "#F4F1EC", 0, "sneaker"), 2: ("#3A3236", "#F4F1EC", "#F4F1EC", 6, "hightop"),
    3: ("#8A5A3B", "#4F2C20", "#8A5A3B", 0, "loafer"), 4: ("#C48A45", "#8A5A3B", "#C48A45", 0, "sandal"),
    5: ("#8A5A3B", "#3A3236", "#E8B84A", 9, "boot"), 6: ("#4F7FD0", "#F4F1EC", "#F2C94C", 0, "sneaker"),
    7: ("#3A3236", "#F4F1EC", "#F4F1EC", 0, "checker"), 8: ("#F4F1EC", "#3A3236", "#3A3236", 0, "saddle"),
    9: ("#3A3236", "#F4F1EC", "#D94848", 0, "cleat"), 10: ("#F2C94C", "#D9A832", "#F2C94C", 12, "boot"),
    11: ("#D94848", "#2E3F73", "#F4F1EC", 0, "bowling"), 12: ("#C48A45", "#8A5A3B", "#C48A45", 2, "clog"),
    13: ("#8A5AB8", "#F4F1EC", "#F2C94C", 2, "sneaker"), 14: ("#D94848", "#3A3236", "#F2C94C", 0, "maryjane"),
    15: ("#8A5A3B", "#4F2C20", "#E8B84A", 12, "cowboy"), 16: ("#6B8E23", "#4F2C20", "#D94848", 8, "boot"),
    17: ("#F7A1B5", "#F4F1EC", "#A8E6CF", 0, "sneaker"), 18: ("#8A5A3B", "#5EAE5A", "#5EAE5A", 0, "sneaker"),
    19: ("#F4F1EC", "#B9A3E0", "#B9A3E0", 0, "sneaker"),
}


# --- arm accessories ----------------------------------------------------------------

def arm_symbols(row):
    t = row.base
    syms = []
    if row.has("HAS_BICEP") and row.has("HAS_FOREARM"):
        c1, c2 = ("#3A3236", "#8A5AB8") if t == "armwarmers" else ("#F28CB0", "#F4F1EC")
        fore = [{"roundRect": [-7.2, -2, 14.4, 22], "radius": 6.5, "fill": c1, "style": "outline"}]
        up = [{"roundRect": [-7.6, 6, 15.2, 22], "radius": 6.5, "fill": c1, "style": "outline"}]
        for y in (2, 9, 16):
            fore.append({"rect": [-6, y, 12, 3], "fill": c2})
        for y in (10, 17):
            up.append({"rect": [-6.4, y, 12.8, 3], "fill": c2})
        syms.append(clip2("worker_" + row.tag + "_forearm", fore, fore))
        syms.append(clip2("worker_" + row.tag + "_upperarm", up, up))
        return syms
    y = 15
    if t == "bracelets":
        draw = [{"roundRect": [-7, y + i * 3.2, 14, 3], "radius": 1.5, "fill": c, "style": "outline", "width": 1.2}
                for i, c in enumerate(["#F28CB0", "#5FB3D9", "#F2C94C"])]
    elif t == "goldbracelets":
        draw = [{"roundRect": [-7, y + i * 3.4, 14, 3], "radius": 1.5, "fill": "#E8B84A", "style": "outline",
                 "width": 1.2} for i in range(2)] + [{"circle": [3, y + 1, 0.9], "fill": "white"}]
    elif t == "charmbracelets":
        draw = [{"roundRect": [-7, y + 2, 14, 3.5], "radius": 1.5, "fill": "#8A5AB8", "style": "outline", "width": 1.2},
                {"circle": [-5, y + 7.5, 2.2], "fill": "#F2C94C", "style": "outline", "width": 1}]
    elif t == "pukawrist":
        draw = [{"roundRect": [-7, y + 2, 14, 3.5], "radius": 1.5, "fill": "#8A5A3B"}] + \
               [{"circle": [-5.5 + i * 3.6, y + 3.8, 1.7], "fill": "#F4F1EC", "stroke": "ink", "width": 0.8}
                for i in range(4)]
    else:  # watches
        band = "#8C8C96" if t == "wristwatch" else "#E8B84A"
        draw = [{"roundRect": [-7, y + 1, 14, 5], "radius": 2, "fill": band, "style": "outline", "width": 1.4},
                {"circle": [-6, y + 3.5, 3.6], "fill": "#F4F1EC", "stroke": band if t == "goldwatch" else "ink",
                 "width": 1.6},
                {"path": "M-6 %s v-2 m0 2 h1.6" % (y + 3.5), "stroke": "ink", "width": 0.9}]
    syms.append(clip2("worker_" + row.tag, draw, draw))
    return syms


# --- body accessories ---------------------------------------------------------------

def body_acc_symbols(row):
    t = row.tag
    syms = []

    def add(end, front, back):
        syms.append(clip2("worker_" + t + end, front, back))

    if t in ("body_backpack01", "body_backpack02", "camppack"):
        c1 = {"body_backpack01": "#F08A3C", "body_backpack02": "#5EAE5A", "camppack": "#3FA6A0"}[t]
        c2 = shade(c1, -0.25)
        tall = 8 if t == "camppack" else 0
        pack_side = [{"roundRect": [12, -118 - tall, 16, 46 + tall], "radius": 6, "fill": c1, "style": "outline"}]
        pack_back = [{"roundRect": [-17, -118 - tall, 34, 48 + tall], "radius": 9, "fill": c1, "style": "outline"},
                     {"roundRect": [-11, -92, 22, 16], "radius": 5, "fill": c2, "style": "outline", "width": 2},
                     {"line": [-9, -88, 9, -88], "style": "detail"}]
        if t == "camppack":
            roll = {"roundRect": [-20, -132, 40, 12], "radius": 6, "fill": "#C48A45", "style": "outline"}
            pack_back.insert(0, roll)
            pack_side.insert(0, {"roundRect": [10, -131, 20, 12], "radius": 6, "fill": "#C48A45", "style": "outline"})
        add("_back", pack_side, pack_back)
        straps = [{"path": "M-16 -120 Q-19 -100 -15 -78", "stroke": c2, "width": 5},
                  {"path": "M13 -120 Q14 -104 12 -84", "stroke": c2, "width": 4.5}]
        add("_front", straps, [])
    elif t in ("body_backbag01", "body_backbag02", "bodyacc_01_female", "bodyacc_02_female", "bodyacc_03_female",
               "bodyacc_04_female"):
        c1 = {"body_backbag01": "#8A5A3B", "body_backbag02": "#5A6B3A", "bodyacc_01_female": "#D94848",
              "bodyacc_02_female": "#F28CB0", "bodyacc_03_female": "#8A5AB8", "bodyacc_04_female": "#3FA6A0"}[t]
        big = t.startswith("body_")
        w, h = (20, 18) if big else (15, 14)
        bag = [{"roundRect": [-30, -84, w, h], "radius": 4, "fill": c1, "style": "outline"},
               {"path": "M-30 %d h%d v6 q-%d 4 -%d 0 z" % (-84, w, w / 2, w), "fill": shade(c1, -0.2), "style": "outline",
                "width": 2}]
        if t == "bodyacc_03_female":
            bag.append({"path": "M-24 -74 l2 -4 2 4 -2 4 z", "fill": "#F2C94C"})
        bag_back = [{"roundRect": [10, -84, w, h], "radius": 4, "fill": c1, "style": "outline"}]
        add("_back", bag, bag_back)
        add("_front", [{"path": "M14 -120 L-20 -82", "stroke": shade(c1, -0.3), "width": 4}],
            [{"path": "M-14 -120 L20 -82", "stroke": shade(c1, -0.3), "width": 4}])
    elif t in ("body_cape01", "body_cape02"):
        c1 = "#D93B4F" if t == "body_cape01" else "#7B4B94"
        inner = "#F2C94C" if t == "body_cape01" else "#3A3236"
        side = [{"path": "M-22 -120 L22 -120 L32 -40 Q0 -34 -32 -40 Z", "fill": c1, "style": "outline"},
                {"path": "M22 -120 L32 -40 L25 -41 Z", "fill": inner}]
        over = [{"path": "M-22 -122 L22 -122 L30 -42 Q0 -36 -30 -42 Z", "fill": c1, "style": "outline"},
                {"path": "M-8 -120 Q-10 -80 -14 -44 M8 -120 Q10 -80 14 -44", "style": "detail"}]
        add("_back", side, over)
        add("_neck", [{"path": "M-14 -3 Q-2 6 10 -3 L10 1 Q-2 10 -14 1 Z", "fill": c1, "style": "outline", "width": 2},
                      {"circle": [-2, 4, 3], "fill": "#F2C94C", "style": "outline", "width": 1.5}],
            [{"path": "M-14 -5 Q-2 2 10 -5 L10 -1 Q-2 6 -14 -1 Z", "fill": c1, "style": "outline", "width": 2}])
    elif t in ("body_scarf01", "body_scarf02"):
        c1, c2 = ("#B8403F", "#2E3F73") if t == "body_scarf01" else ("#3E8E3A", "#F4F1EC")
        add("_neck", [{"roundRect": [-13, -5, 22, 10], "radius": 5, "fill": c1, "style": "outline"},
                      {"line": [-6, -4, -6, 4, 2, -4, 2, 4], "stroke": c2, "width": 2}],
            [{"roundRect": [-13, -7, 22, 10], "radius": 5, "fill": c1, "style": "outline"}])
        tail = [{"roundRect": [-12, -118, 8, 28], "radius": 3, "fill": c1, "style": "outline"},
                {"rect": [-11, -104, 6, 3], "fill": c2}, {"path": "M-11 -90 v4 m2 -4 v4 m2 -4 v4", "stroke": c1, "width": 1.5}]
        add("_front", tail, [])
        add("_back", [{"roundRect": [12, -120, 8, 22], "radius": 3, "fill": c1, "style": "outline"}],
            [{"roundRect": [2, -120, 9, 30], "radius": 3, "fill": c1, "style": "outline"},
             {"rect": [3, -104, 7, 3], "fill": c2}])
    elif t == "body_necklace":
        add("_front", [{"path": "M-13 -120 Q-3 -100 7 -120", "stroke": "#E8B84A", "width": 1.8},
                       {"path": "M-3 -110 l3 4 -3 5 -3 -5 z", "fill": "#A7D8F0", "style": "outline", "width": 1.2}],
            [{"path": "M-13 -121 Q-3 -117 7 -121", "stroke": "#E8B84A", "width": 1.8}])
    elif t == "body_puka":
        shells = [{"path": "M-11 -2 Q-2 8 7 -2", "stroke": "#8A5A3B", "width": 1.2}] + \
                 [{"circle": [x, 2.8 - abs(x + 2) * 0.35, 1.7], "fill": "#F4F1EC", "stroke": "ink", "width": 0.8}
                  for x in (-9, -5.5, -2, 1.5, 5)]
        add("_neck", shells, [{"path": "M-11 -4 Q-2 1 7 -4", "stroke": "#8A5A3B", "width": 1.5}])
    elif t in ("bodyacc_01_male", "bodyacc_02_male"):
        c1 = "#D94848"
        add("_neck", [{"path": "M-5 -1 L1 -1 L0 4 L-4 4 Z", "fill": c1, "style": "outline", "width": 1.6}], [])
        blade = [{"path": "M-4 -114 L0 -114 L2 -92 L-2 -87 L-6 -92 Z", "fill": c1, "style": "outline", "width": 1.8}]
        if t == "bodyacc_02_male":
            blade += [{"path": "M-5 -108 l6 -3 M-5 -101 l7 -3 M-5 -94 l7 -3", "stroke": "#2E3F73", "width": 2}]
        add("_front", blade, [])
    elif t in ("bodyacc_03_male", "bodyacc_04_male"):
        c1 = "#8A5AB8" if t == "bodyacc_03_male" else "#3E8E3A"
        add("_neck", [{"path": "M-2 2 L-11 -3 L-11 7 Z M-2 2 L7 -3 L7 7 Z", "fill": c1, "style": "outline", "width": 1.6},
                      {"circle": [-2, 2, 2.5], "fill": shade(c1, -0.2), "style": "outline", "width": 1.4}],
            [{"line": [-12, -3, 8, -3], "stroke": c1, "width": 2.5}])
    return syms



# --- layers and families ------------------------------------------------------------------------
#
# A piece is drawn in layers: white shapes that the member's colours tint (c1,
# c2, c3) and shapes in their own colours (ink outlines, fixed details). The
# layers are shared symbols; a family's template places them tinted by its
# members' colours.

import re

TOKENS = {"{c1}": ("c1", 1.0), "{c2}": ("c2", 1.0), "{c3}": ("c3", 1.0)}
SHADE = re.compile(r"^\{shade\((c[123]), (-0\.\d+)\)\}$")
PRESET_STROKES = {"outline": {"stroke": "ink", "width": 2.5, "caps": "round", "joints": "round"},
                  "detail": {"stroke": "ink", "width": 2, "strokeAlpha": 0.45, "caps": "round", "joints": "round"}}
GEOMETRY = ("rect", "roundRect", "circle", "ellipse", "line", "poly", "path")


def token(c):
    if not isinstance(c, str):
        return None
    if c in TOKENS:
        return TOKENS[c]
    m = SHADE.match(c)
    if m:
        return m.group(1), 1 + float(m.group(2))
    return None


def grey(f):
    v = max(0, min(255, int(round(255 * f))))
    return "#%02X%02X%02X" % (v, v, v)


def split_layers(shapes):
    """{layer: [shapes]} for layers c1, c2, c3 (white, to be tinted) and plain."""
    out = {"c1": [], "c2": [], "c3": [], "plain": []}
    for sh in shapes:
        geom = {k: v for k, v in sh.items() if k in GEOMETRY or k == "radius"}
        style = sh.get("style")
        stroke = dict(PRESET_STROKES.get(style, {})) if style else {}
        for k in ("stroke", "width", "strokeAlpha", "caps", "joints"):
            if k in sh:
                stroke[k] = sh[k]
        fill = sh.get("fill")
        if fill and fill != "none":
            t = token(fill)
            f = dict(geom, fill=grey(t[1]) if t else fill)
            if "fillAlpha" in sh:
                f["fillAlpha"] = sh["fillAlpha"]
            out[t[0] if t else "plain"].append(f)
        if stroke.get("stroke"):
            t = token(stroke["stroke"])
            st = dict(geom, **stroke)
            if t:
                st["stroke"] = grey(t[1])
            out[t[0] if t else "plain"].append(st)
    return out


LAYER_SYMBOLS = {}


def layer_symbols(prefix, shapes):
    """Registers the layers of a drawing as shared symbols prefix_c1 ... prefix_plain (empty ones included)."""
    for layer, draw in split_layers(shapes).items():
        name = "%s_%s" % (prefix, layer)
        sym = {"name": name, "kind": "shape", "draw": draw} if draw else {"name": name}
        if name in LAYER_SYMBOLS and LAYER_SYMBOLS[name] != sym:
            raise ValueError("layer %s drawn two ways" % name)
        LAYER_SYMBOLS[name] = sym
    return prefix


def layered(prefix, span=None, tints=("{c1}", "{c2}", "{c3}"), extra=None):
    """Placements of a drawing's four layers, tinted by the member's colours."""
    out = []
    for layer, tint in zip(("c1", "c2", "c3"), tints):
        place = {"symbol": "%s_%s" % (prefix, layer), "tint": tint}
        if span is not None:
            place["span"] = span
        out.append(place)
    place = {"symbol": "%s_plain" % prefix}
    if span is not None:
        place["span"] = span
    out.append(place)
    return out


C1, C2, C3 = "{c1}", "{c2}", "{c3}"


def without_missing_parts(row, member):
    """Leaves out the arm and neck templates of parts the row's option bits say it lacks."""
    without = ["worker_{tag}_" + part for part, bit in (("upperarm", "HAS_BICEP"), ("forearm", "HAS_FOREARM"),
                                                        ("neck", "HAS_NECK")) if not row.has(bit)]
    if without:
        member["without"] = without
    return member


# --- shirts ------------------------------------------------------------------------------------------

SHIRT_CUTS = {  # cut: female, grow, tank
    "m": (False, 1.5, False), "f": (True, 1.5, False), "mb": (False, 3.5, False),
    "mt": (False, 1.5, True), "ft": (True, 1.5, True)}
PATTERNS = ["solid", "stripes", "plaid", "jersey", "buttons", "emblem", "twotone", "raglan", "fish", "star",
            "flowers", "palms", "clouds", "hearts", "uniform"]
BACK_PATTERNS = {"stripes", "plaid", "twotone", "hearts", "flowers", "clouds"}


def shirt_layers():
    top_of = {"m": -121, "f": -121, "mb": -122, "mt": -121, "ft": -121}
    for cut, (female, g, tank) in SHIRT_CUTS.items():
        top, bottom = top_of[cut], -67
        body = torso(female, g, top, bottom, tank)
        layer_symbols("worker_shirt_%s" % cut, [
            {"path": body, "fill": C1},
            {"path": shade_side(top, bottom, g - 1.5), "fill": "ink", "fillAlpha": 0.12},
            {"rect": [-20 - g, bottom - 4, 40 + 2 * g, 4], "fill": "ink", "fillAlpha": 0.15},
            {"path": body, "style": "outline"}])
    for g in ("m", "f"):
        for pattern in PATTERNS:
            layer_symbols("worker_shirtpat_%s_%s" % (pattern, g), pattern_shapes(pattern, C2, C3, -121, -67, g == "f"))
        # Seen from behind a jersey keeps only its number.
        layer_symbols("worker_shirtpat_jerseyback_%s" % g, pattern_shapes("jersey", C2, C3, -121, -67, g == "f")[1:])
    layer_symbols("worker_shirt_crew", [{"path": "M-11 -121 Q-2 -111 7 -121", "stroke": C2, "width": 3.5}])
    for length, name in ((18, "short"), (31, "long")):
        for w, wn in ((8, "n"), (9.5, "b")):
            up = [{"roundRect": [-w, -5, 2 * w, length], "radius": w - 1, "fill": C1, "style": "outline"}]
            if length == 18:
                up.append({"rect": [-w + 1.2, length - 9, 2 * w - 2.4, 3.5], "fill": C2})
            else:
                for y in (6, 16):
                    up.append({"rect": [-w + 1.2, y, 2 * w - 2.4, 3.5], "fill": C3})
            layer_symbols("worker_sleeve_%s_%s" % (name, wn), up)
    for w, wn in ((8, "n"), (9.5, "b")):
        fw = w - 1.2
        layer_symbols("worker_cuff_%s" % wn, [
            {"roundRect": [-fw, -4, 2 * fw, 24], "radius": fw - 1, "fill": C1, "style": "outline"},
            {"rect": [-fw + 1.2, 15, 2 * fw - 2.4, 4], "fill": C2}])
    layer_symbols("worker_collar", [{"path": "M-12 -4 L-3 7 L-2 -3 Z", "fill": C1, "style": "outline", "width": 2},
                                    {"path": "M8 -4 L-1 7 L-2 -3 Z", "fill": C1, "style": "outline", "width": 2}])
    layer_symbols("worker_collar_back", [{"path": "M-12 -4 Q-2 3 8 -4 L8 0 Q-2 7 -12 0 Z", "fill": C1,
                                          "style": "outline", "width": 2}])


def shirt_member(row):
    pattern, c1, c2, c3 = look_for(row, SHIRT_LOOKS)
    bulky = row.tag.endswith("_bulky")
    tank = not row.has("HAS_BICEP")
    cut = ("f" if row.female else "m") + ("t" if tank else ("b" if bulky and not row.female else ""))
    g = "f" if row.female else "m"
    long_ = row.has("HAS_FOREARM")
    sleeve = c2 if pattern in ("raglan", "twotone") else c1
    cuff = c3 if pattern == "uniform" else (c2 if pattern != "solid" else shade(c1, -0.2))
    collar = c3 if pattern == "uniform" else (c2 if pattern in ("jersey", "buttons", "twotone") else mix(c1, "#FFFFFF", 0.3))
    back = pattern if pattern in BACK_PATTERNS else ("jerseyback" if pattern == "jersey" else "solid")
    m = {"tag": row.tag, "c1": c1, "c2": c2, "c3": c3, "cut": cut, "pat": "%s_%s" % (pattern, g),
         "bpat": "%s_%s" % (back, g), "crew": 0 if row.has("HAS_NECK") else 1, "sleeve": sleeve, "cuff": cuff,
         "collar": collar, "slen": "long" if long_ else "short", "w": "b" if bulky else "n",
         "stripes": c2 if pattern == "stripes" else sleeve}
    return without_missing_parts(row, m)


def shirt_family(members):
    body = []
    for span, pat in ((1, "{pat}"), (2, "{bpat}")):
        body += layered("worker_shirt_{cut}", span)[:1]
        body += layered("worker_shirtpat_" + pat, span)[1:]
        body += layered("worker_shirt_{cut}", span)[1:]
        body.append({"symbol": "worker_shirt_crew_c2", "tint": "{c2}", "alpha": "{crew}", "span": span})
    return {"name": "worker_shirts", "key": "tag",
            "about": "Shirts: a cut (by gender, sleeves and bulk), a pattern and the member's colours.",
            "params": {k: None for k in ("tag", "c1", "c2", "c3", "cut", "pat", "bpat", "crew", "sleeve", "cuff",
                                         "collar", "slen", "w", "stripes")},
            "members": members,
            "symbols": [
                {"name": "worker_{tag}_body", "frames": 2, "actions": {"1": ["stop"]}, "children": body},
                {"name": "worker_{tag}_upperarm", "frames": 2, "actions": {"1": ["stop"]},
                 "children": layered("worker_sleeve_{slen}_{w}", tints=("{sleeve}", "{cuff}", "{stripes}"))},
                {"name": "worker_{tag}_forearm", "frames": 2, "actions": {"1": ["stop"]},
                 "children": layered("worker_cuff_{w}", tints=("{sleeve}", "{cuff}", "{c3}"))},
                {"name": "worker_{tag}_neck", "frames": 2, "actions": {"1": ["stop"]},
                 "children": layered("worker_collar", 1, tints=("{collar}", "{c2}", "{c3}")) +
                             layered("worker_collar_back", 2, tints=("{collar}", "{c2}", "{c3}"))},
            ]}


# --- jackets ------------------------------------------------------------------------------------------

JACKET_STYLES = ["open", "closed", "track", "letter", "hoodie", "knit", "robe", "team"]
OPEN_STYLES = {"open"}


def jacket_deco(style, top, bottom, back):
    out = []
    if style in ("team", "letter", "track"):
        out.append({"rect": [-23, bottom - 6, 46, 6], "fill": C2})
        if not back:
            out.append({"line": [-1, top + 6, -1, bottom], "stroke": C2, "width": 2})
    if style == "letter" and not back:
        out.append({"path": "M-15 %d h8 l-4 10 z" % (top + 18), "fill": C3, "style": "outline", "width": 1.5})
    if style == "team" and back:
        out.append({"circle": [-1, top + 24, 8], "fill": C2, "style": "outline", "width": 2})
    if style == "hoodie":
        if back:
            out.append({"path": "M-13 %d Q-1 %d 11 %d Q-1 %d -13 %d Z" % (top + 1, top + 24, top + 1, top + 8, top + 1),
                        "fill": shade(C1, -0.15), "style": "outline", "width": 2})
        else:
            out.append({"path": "M-10 %d Q-1 %d 8 %d" % (bottom + 2, bottom - 14, bottom + 2), "stroke": "ink",
                        "strokeAlpha": 0.4, "width": 2})
            out.append({"line": [-5, top + 6, -6, top + 20, 3, top + 6, 4, top + 20], "stroke": C3, "width": 1.5})
    if style == "knit":
        for y in range(top + 10, bottom - 4, 9):
            out.append({"path": "M-20 %d l5 3 5 -3 5 3 5 -3 5 3 5 -3 5 3 5 -3" % y, "stroke": C2, "width": 1.6,
                        "strokeAlpha": 0.8})
        out.append({"rect": [-23, bottom - 6, 46, 6], "fill": shade(C1, -0.2)})
    if style == "robe":
        out.append({"path": "M-14 %d L4 %d" % (top + 2, bottom - 8), "stroke": C2, "width": 5})
        out.append({"rect": [-23, -80, 46, 6], "fill": C3})
    if style == "open" and not back:
        for i in range(3):
            out.append({"circle": [-7.5, top + 18 + i * 13, 1.6], "fill": C3})
    return out


def jacket_layers():
    top, bottom = -123, -60
    for female in (False, True):
        g = "f" if female else "m"
        for vest in (False, True):
            v = "v" if vest else "s"
            outer = torso(female, 3, top, bottom, tank=vest)
            layer_symbols("worker_jacket_closed_%s%s" % (g, v), [
                {"path": outer, "fill": C1}, {"path": shade_side(top, bottom, 1.5), "fill": "ink", "fillAlpha": 0.12},
                {"path": outer, "style": "outline"}])
            left = panel(-1, 5, top, bottom, female, vest)
            right = panel(1, 5, top, bottom, female, vest)
            layer_symbols("worker_jacket_open_%s%s" % (g, v), [
                {"path": left, "fill": C1}, {"path": right, "fill": C1},
                {"path": right, "fill": "ink", "fillAlpha": 0.1},
                {"path": left, "style": "outline"}, {"path": right, "style": "outline"}])
    for style in JACKET_STYLES:
        layer_symbols("worker_jdeco_%s" % style, jacket_deco(style, top, bottom, False))
        layer_symbols("worker_jdeco_%s_back" % style, jacket_deco(style, top, bottom, True))
    for length, name in ((33, "long"), (19, "short")):
        up = [{"roundRect": [-9, -6, 18, length], "radius": 8.5, "fill": C1, "style": "outline"},
              {"rect": [-7.8, 2, 3.5, length - 8], "fill": C2}]
        if name == "short":
            up.append({"rect": [-7.8, length - 10, 15.6, 3.5], "fill": shade(C1, -0.2)})
        layer_symbols("worker_jsleeve_%s" % name, up)
    layer_symbols("worker_jcuff", [{"roundRect": [-8, -5, 16, 26], "radius": 7.5, "fill": C1, "style": "outline"},
                                   {"rect": [-6.8, -3, 3.5, 16], "fill": C2},
                                   {"rect": [-6.8, 15, 13.6, 5], "fill": C3}])
    layer_symbols("worker_lapels", [{"path": "M-14 -5 L-5 16 L-5 -4 Z", "fill": C1, "style": "outline", "width": 2},
                                    {"path": "M10 -5 L1 16 L1 -4 Z", "fill": C1, "style": "outline", "width": 2}])
    layer_symbols("worker_vestcollar", [{"path": "M-14 -5 Q-2 5 10 -5 L10 0 Q-2 10 -14 0 Z", "fill": C1,
                                         "style": "outline", "width": 2}])
    layer_symbols("worker_jcollar_back", [{"path": "M-14 -6 Q-2 2 10 -6 L10 -1 Q-2 8 -14 -1 Z", "fill": C1,
                                           "style": "outline", "width": 2}])


def jacket_member(row):
    if row.base in JACKET_LOOKS:
        style, c1, c2, c3 = JACKET_LOOKS[row.base]
    else:
        c1, c2, c3 = colors_for(row)
        style = "team"
    sleeves = row.has("HAS_BICEP")
    vest = not sleeves
    kind = "open" if style in OPEN_STYLES or vest else "closed"
    g = "f" if row.female else "m"
    stripe = c2 if style in ("team", "track", "letter") else c1
    cuff = c2 if style in ("team", "track", "letter", "knit") else shade(c1, -0.22)
    lapel = c2 if row.base in ("jacket_03", "jacket_11") else ("#3A3236" if row.base == "jacket_14"
                                                                else mix(c1, "#FFFFFF", 0.15))
    m = {"tag": row.tag, "c1": c1, "c2": c2, "c3": c3, "cut": "%s_%s%s" % (kind, g, "v" if vest else "s"),
         "bcut": "closed_%s%s" % (g, "v" if vest else "s"),
         "deco": style, "stripe": stripe, "cuff": cuff, "lapel": lapel,
         "jlen": "long" if row.has("HAS_FOREARM") else "short",
         "collar": "vestcollar" if row.base in ("jacket_09", "jacket_10") else "lapels"}
    return without_missing_parts(row, m)


def jacket_family(members):
    body = []
    for span, deco, cut in ((1, "worker_jdeco_{deco}", "{cut}"), (2, "worker_jdeco_{deco}_back", "{bcut}")):
        body += layered("worker_jacket_" + cut, span)[:1]
        body += layered(deco, span)[:3]
        body += layered("worker_jacket_" + cut, span)[3:]
        body += layered(deco, span)[3:]
    return {"name": "worker_jackets", "key": "tag",
            "about": "Jackets and vests: open or closed, sleeved or not, a decoration and the member's colours.",
            "params": {k: None for k in ("tag", "c1", "c2", "c3", "cut", "bcut", "deco", "stripe", "cuff", "lapel", "jlen",
                                         "collar")},
            "members": members,
            "symbols": [
                {"name": "worker_{tag}_body", "frames": 2, "actions": {"1": ["stop"]}, "children": body},
                {"name": "worker_{tag}_upperarm", "frames": 2, "actions": {"1": ["stop"]},
                 "children": layered("worker_jsleeve_{jlen}", tints=("{c1}", "{stripe}", "{c3}"))},
                {"name": "worker_{tag}_forearm", "frames": 2, "actions": {"1": ["stop"]},
                 "children": layered("worker_jcuff", tints=("{c1}", "{stripe}", "{cuff}"))},
                {"name": "worker_{tag}_neck", "frames": 2, "actions": {"1": ["stop"]},
                 "children": layered("worker_{collar}", 1, tints=("{lapel}", "{c2}", "{c3}")) +
                             layered("worker_jcollar_back", 2, tints=("{lapel}", "{c2}", "{c3}"))},
            ]}


# --- pants --------------------------------------------------------------------------------------------

PANTS_CUTS = {"long": -5, "shorts": -40, "capri": -22, "skirt": -36}
PANTS_PATTERNS = ["plain", "stripe", "team", "pinstripe", "plaid", "hearts", "flowers", "pleats", "cuffs",
                  "pockets", "seams"]


def pants_shapes(cut, pattern, back):
    bottom, top = PANTS_CUTS[cut], -75
    out = []
    if cut == "skirt":
        path = "M-20 %d L20 %d L26 %d Q0 %d -26 %d Z" % (top, top, bottom, bottom + 4, bottom)
        base = [{"path": path, "fill": C1}]
        if pattern == "plaid":
            for y in (top + 10, top + 22, top + 32):
                out.append({"path": "M-23 %d L23 %d" % (y, y), "stroke": C2, "width": 3, "strokeAlpha": 0.7})
        if pattern == "flowers":
            for x in (-16, -8, 0, 8, 16):
                out.append({"line": [x, top + 6, x * 1.25, bottom], "stroke": "#6DBE6A", "width": 3})
        if pattern == "hearts":
            for (x, y) in ((-12, top + 16), (8, top + 24), (-2, top + 32)):
                out.append({"path": "M%d %d c-2 -3 -6 -1 -3 2 l3 3 3 -3 c3 -3 -1 -5 -3 -2 z" % (x, y), "fill": C2})
        out.append({"path": "M-20 %d L20 %d" % (top + 5, top + 5), "stroke": C2, "width": 2.5})
        line = [{"path": path, "style": "outline"}]
        return base, out, line
    base = [{"rect": [-20, top, 40, 12], "fill": C1},
            {"roundRect": [-18.5, top + 4, 17, bottom - top - 4], "radius": 6, "fill": C1},
            {"roundRect": [1.5, top + 4, 17, bottom - top - 4], "radius": 6, "fill": C1},
            {"rect": [-20, top, 40, 12], "fill": C1}]
    legs = [{"roundRect": [-18.5, top + 4, 17, bottom - top - 4], "radius": 6, "style": "outline"},
            {"roundRect": [1.5, top + 4, 17, bottom - top - 4], "radius": 6, "style": "outline"}]
    # The waistband covers the tops of the leg outlines.
    line = [{"rect": [-19, top + 1, 38, 11], "fill": C1},
            {"line": [-20, top, 20, top], "style": "outline"}, {"line": [-20, top, -20, top + 10], "style": "outline"},
            {"line": [20, top, 20, top + 10], "style": "outline"}]
    base = base + legs
    if pattern in ("stripe", "team"):
        out.append({"rect": [-18.5, top + 8, 3, bottom - top - 10], "fill": C2})
        out.append({"rect": [15.5, top + 8, 3, bottom - top - 10], "fill": C2})
    if pattern == "pinstripe":
        for x in (-14, -8, 5, 11):
            out.append({"line": [x, top + 4, x, bottom - 2], "stroke": C2, "width": 1.2})
    if pattern == "plaid":
        for y in range(top + 10, bottom - 2, 12):
            out.append({"rect": [-18, y, 36, 3.5], "fill": C2, "fillAlpha": 0.5})
    if pattern == "hearts":
        for (x, y) in ((-10, top + 20), (10, top + 34), (-9, top + 50)):
            if y < bottom - 4:
                out.append({"path": "M%d %d c-2 -3 -6 -1 -3 2 l3 3 3 -3 c3 -3 -1 -5 -3 -2 z" % (x, y), "fill": C2})
    if pattern == "flowers":
        for (x, y) in ((-10, top + 14), (10, top + 24)):
            for dx, dy in ((0, -2.5), (2.5, 0), (0, 2.5), (-2.5, 0)):
                out.append({"circle": [x + dx, y + dy, 2.2], "fill": "#F4F1EC"})
            out.append({"circle": [x, y, 1.3], "fill": C2})
    if pattern == "pleats":
        for x in (-13, -6, 6, 13):
            out.append({"line": [x, top + 8, x * 1.1, bottom - 2], "stroke": "ink", "width": 1.5, "strokeAlpha": 0.35})
    if pattern == "cuffs" or cut == "capri":
        out.append({"rect": [-18, bottom - 6, 16, 5], "fill": C2})
        out.append({"rect": [2, bottom - 6, 16, 5], "fill": C2})
    if not back:
        out.append({"line": [-1, top + 2, -1, top + 16], "style": "detail"})
        if pattern == "pockets":
            out.append({"roundRect": [-18, top + 22, 7, 9], "radius": 2, "fill": C2, "style": "outline", "width": 1.5})
            out.append({"roundRect": [11, top + 22, 7, 9], "radius": 2, "fill": C2, "style": "outline", "width": 1.5})
        if pattern == "seams":
            out.append({"path": "M-18 %d Q-12 %d -10 %d" % (top + 6, top + 8, top + 14), "style": "detail"})
            out.append({"path": "M18 %d Q12 %d 10 %d" % (top + 6, top + 8, top + 14), "style": "detail"})
    else:
        out.append({"roundRect": [-15, top + 14, 8, 9], "radius": 2, "fill": C2, "fillAlpha": 0.5})
        out.append({"roundRect": [6, top + 14, 8, 9], "radius": 2, "fill": C2, "fillAlpha": 0.5})
    return base, out, line


def pants_layers(used):
    for cut in PANTS_CUTS:
        base, _, line = pants_shapes(cut, "plain", False)
        layer_symbols("worker_pants_%s" % cut, base)
        # (the base's plain layer holds the leg outlines, the line's c1 layer the waistband)
        layer_symbols("worker_pants_%s_line" % cut, line)
    for cut, pattern in used:
        for back in (False, True):
            _, deco, _ = pants_shapes(cut, pattern, back)
            layer_symbols("worker_ppat_%s_%s%s" % (pattern, cut, "_back" if back else ""), deco)


def pants_member(row):
    if row.base in PANTS_LOOKS:
        cut, c1, c2, pattern = PANTS_LOOKS[row.base]
    else:
        t1, t2, _ = colors_for(row)
        cut, c1, c2, pattern = "long", "#F4F1EC", t1, "team"
    if row.female and row.base in FEMALE_CUTS:
        cut = FEMALE_CUTS[row.base]
    return {"tag": row.tag, "c1": c1, "c2": c2, "cut": cut, "pat": "%s_%s" % (pattern, cut)}, (cut, pattern)


def pants_family(members):
    children = []
    for span, pat in ((1, "worker_ppat_{pat}"), (2, "worker_ppat_{pat}_back")):
        children += layered("worker_pants_{cut}", span)
        children += layered("worker_pants_{cut}_line", span)
        children += layered(pat, span)
    return {"name": "worker_pants", "key": "tag",
            "about": "Pants, shorts and skirts: a cut, a pattern and the member's colours.",
            "params": {"tag": None, "c1": None, "c2": None, "cut": None, "pat": None},
            "members": members,
            "symbols": [{"name": "worker_{tag}", "frames": 2, "actions": {"1": ["stop"]},
                         "children": [dict(c, tint=c.get("tint", "{c1}").replace("{c3}", "{c2}"))
                                      if "tint" in c else c for c in children]}]}


# --- belts --------------------------------------------------------------------------------------------

BELT_STYLES = ["plain", "anchor", "braid", "big", "rainbow", "chain", "stripe", "tools", "sash", "plaid", "lei"]


def belt_shapes(style, back):
    y, h = -70, 7
    band = [{"rect": [-21, y, 42, h], "fill": C1}]
    line = [{"rect": [-21, y, 42, h], "style": "outline", "width": 2}]
    deco = []
    if back:
        if style == "lei":
            return belt_shapes("lei", False)
        deco = [{"rect": [-7, y - 0.5, 3, h + 1], "fill": shade(C1, -0.2)}, {"rect": [5, y - 0.5, 3, h + 1],
                                                                           "fill": shade(C1, -0.2)}]
        return band, deco, line
    if style == "rainbow":
        for i, c in enumerate(["#D94848", "#F08A3C", "#F2C94C", "#5EAE5A", "#4F7FD0", "#8A5AB8"]):
            deco.append({"rect": [-20 + i * 6.7, y + 1, 6.7, h - 2], "fill": c})
    if style in ("stripe", "plaid"):
        deco.append({"rect": [-20, y + 2.5, 40, 2], "fill": C2})
    if style == "braid":
        deco.append({"path": "M-20 %d " % (y + 3.5) + " ".join("q2 -3 4 0 q2 3 4 0" for _ in range(5)),
                     "stroke": C2, "width": 1.5})
    if style == "chain":
        for i in range(8):
            deco.append({"circle": [-18 + i * 5.2, y + 3.5, 2.2], "stroke": shade(C1, -0.3), "width": 1.2})
    if style == "lei":
        band = [{"rect": [-21, y + 1, 42, h - 2], "fill": C1}]
        line = []
        for i in range(9):
            deco.append({"circle": [-20 + i * 5, y + 3.5, 3], "fill": [C2, "#FFD36E", "#F4F1EC"][i % 3],
                         "style": "outline", "width": 1.2})
    elif style == "sash":
        deco.append({"path": "M-12 %d l-4 14 5 -2 z M-10 %d l1 14 4 -4 z" % (y + 4, y + 4), "fill": shade(C1, -0.15),
                     "style": "outline", "width": 1.5})
    elif style == "tools":
        deco.append({"roundRect": [8, y + 4, 9, 12], "radius": 2, "fill": shade(C1, -0.1), "style": "outline",
                     "width": 1.5})
        deco.append({"rect": [10, y - 2, 2, 7], "fill": "#C9CED6"})
    else:
        bw = 12 if style == "big" else 8
        deco.append({"roundRect": [-10 - bw / 2, y - 1.5, bw, h + 3], "radius": 2, "fill": C2, "style": "outline",
                     "width": 1.8})
        if style == "anchor":
            deco.append({"path": "M-10 %s v5 m-2.5 -1 q2.5 3 5 0" % (y + 0.5), "stroke": "ink", "width": 1.2})
        else:
            deco.append({"rect": [-10.5, y + 2, 1.5, 3], "fill": "ink", "fillAlpha": 0.6})
    return band, deco, line


def belt_layers():
    for style in BELT_STYLES:
        for back in (False, True):
            band, deco, line = belt_shapes(style, back)
            layer_symbols("worker_belt_%s%s" % (style, "_back" if back else ""), band + line + deco)


def belt_member(row):
    c1, c2, style = BELT_LOOKS.get(row.base, ("#8A5A3B", "#E8B84A", "plain"))
    return {"tag": row.tag, "c1": c1, "c2": c2, "style": style}


def belt_family(members):
    children = layered("worker_belt_{style}", 1, tints=("{c1}", "{c2}", "{c2}")) + \
               layered("worker_belt_{style}_back", 2, tints=("{c1}", "{c2}", "{c2}"))
    return {"name": "worker_belts", "key": "tag", "about": "Belts: a style and the member's colours.",
            "params": {"tag": None, "c1": None, "c2": None, "style": None}, "members": members,
            "symbols": [{"name": "worker_{tag}", "frames": 2, "actions": {"1": ["stop"]}, "children": children}]}


# --- shoes --------------------------------------------------------------------------------------------

SHOE_STYLES = {"sneaker": 0, "hightop": 6, "loafer": 0, "sandal": 0, "boot": 10, "checker": 0, "saddle": 0,
               "cleat": 0, "bowling": 0, "clog": 2, "maryjane": 0, "cowboy": 12}


def shoe_shapes(style):
    boot = SHOE_STYLES[style]
    top = -10 - boot
    upper = "M-15 0 Q-16 -7 -9 -8 L-1 -9 Q2 %d 4 %d L9 %d L9 0 Z" % (top, top, top)
    side = [{"path": upper, "fill": C1, "style": "outline"},
            {"roundRect": [-16.5, -2.5, 27, 5], "radius": 2.5, "fill": C2, "style": "outline", "width": 2}]
    if style in ("sneaker", "hightop", "cleat", "checker"):
        side.append({"path": "M-9 -7 l3 -1 m-1 2 l3 -1 m-1 2 l3 -1", "stroke": C3, "width": 1.6})
        side.append({"path": "M-15 -2 Q-16 -6 -12 -7", "stroke": C3, "width": 2})
    if style == "checker":
        for i in range(4):
            side.append({"rect": [-2 + i * 2.5, -7 + (i % 2) * 2.5, 2.5, 2.5], "fill": C2})
    if style == "saddle":
        side.append({"path": "M-8 -8 L2 -9 L3 -2 L-7 -2 Z", "fill": C2})
    if style == "sandal":
        side = [{"roundRect": [-16.5, -3, 27, 4.5], "radius": 2, "fill": C2, "style": "outline", "width": 2},
                {"path": "M-12 -3 L-6 -8 M-2 -3 L-4 -8 M4 -3 L5 -10", "stroke": C1, "width": 3},
                {"path": "M-14 -3 Q-15 -6 -11 -6 L6 -7 L7 -3 Z", "fill": "#F4F1EC", "stroke": "ink", "width": 1.5}]
    if style == "maryjane":
        side.append({"path": "M-6 -8 L1 -10", "stroke": "ink", "width": 2})
        side.append({"circle": [1, -9.5, 1.5], "fill": C3})
    if style == "bowling":
        side.append({"path": "M-9 -8 L1 -9 L1 -2 L-9 -2 Z", "fill": C2, "fillAlpha": 0.8})
    if style == "cowboy":
        side.append({"path": "M0 %d l3 4 3 -4" % (top + 4), "stroke": C3, "width": 1.6})
        side.append({"path": "M7 -2 L11 3 L6 3 Z", "fill": C2})
    if style == "cleat":
        for x in (-12, -6, 0, 6):
            side.append({"rect": [x, 2, 3, 2.5], "fill": C2})
    if style == "clog":
        side[1] = {"roundRect": [-16.5, -4, 27, 6.5], "radius": 2.5, "fill": C2, "style": "outline", "width": 2}
    if boot:
        side.append({"rect": [-1, top, 10, 3], "fill": shade(C1, -0.2)})
    heel = [{"roundRect": [-7.5, top + 2, 15, -top + 1], "radius": 6, "fill": C1, "style": "outline"},
            {"roundRect": [-8, -2.5, 16, 5], "radius": 2.5, "fill": C2, "style": "outline", "width": 2}]
    return side, heel


def shoe_layers():
    for style in SHOE_STYLES:
        side, heel = shoe_shapes(style)
        layer_symbols("worker_shoe_%s" % style, side)
        layer_symbols("worker_shoe_%s_heel" % style, heel)


SHOE_STYLE_OF = {n: look[4] for n, look in SHOE_LOOKS.items()}


def shoe_member(row):
    n = int(row.tag[len("shoes"):])
    c1, c2, c3, _, style = SHOE_LOOKS[n]
    style = "boot" if style == "boot" else style
    return {"tag": row.tag, "c1": c1, "c2": c2, "c3": c3, "style": style}


def shoe_family(members):
    side = layered("worker_shoe_{style}")
    heel = layered("worker_shoe_{style}_heel")
    return {"name": "worker_shoes", "key": "tag", "about": "Shoes: a style and the member's colours.",
            "params": {"tag": None, "c1": None, "c2": None, "c3": None, "style": None}, "members": members,
            "symbols": [
                {"name": "worker_{tag}_side", "children": side},
                {"name": "worker_{tag}_heel", "children": heel},
                {"name": "worker_{tag}", "frames": 4, "actions": {"1": ["stop"]},
                 "about": "Shoe: 1 standing, 2 on its toes, 3 lifted, 4 seen from behind.",
                 "children": [{"symbol": "worker_{tag}_side", "span": 1},
                              {"symbol": "worker_{tag}_side", "span": 2, "x": -1.1, "y": -5.6, "rotation": -22},
                              {"symbol": "worker_{tag}_side", "span": 3, "x": 0, "y": -3, "rotation": 14},
                              {"symbol": "worker_{tag}_heel", "span": 4}]}]}


def main():
    shirt_layers()
    jacket_layers()
    belt_layers()
    shoe_layers()
    shirts, jackets, pants, belts, shoes, plain = [], [], [], [], [], []
    pants_used = set()
    for row in rows():
        if row.type == "shirt":
            shirts.append(shirt_member(row))
        elif row.type == "jacket":
            jackets.append(jacket_member(row))
        elif row.type == "pants":
            m, used = pants_member(row)
            pants.append(m)
            pants_used.add(used)
        elif row.type == "accb":
            belts.append(belt_member(row))
        elif row.type == "shoes":
            shoes.append(shoe_member(row))
        elif row.type == "accc":
            plain += arm_symbols(row)
        elif row.type == "acca":
            plain += body_acc_symbols(row)
    pants_layers(sorted(pants_used))
    families = [shirt_family(shirts), jacket_family(jackets), pants_family(pants), belt_family(belts),
                shoe_family(shoes)]
    write("clothes.json", {"//": "The wardrobe's clothes. Shirts, jackets, pants, belts and shoes are families:\n"
                                 "each piece is a cut and a pattern drawn in layers (white layers tinted by the\n"
                                 "member's colours, and ink). Body and arm accessories are drawn one by one.\n"
                                 "Everything is named \"worker_\" + tag + a part ending. Generated by tools/worker-art.",
                           "symbols": sorted(LAYER_SYMBOLS.values(), key=lambda s: s["name"]) + plain,
                           "families": families})


if __name__ == "__main__":
    main()
