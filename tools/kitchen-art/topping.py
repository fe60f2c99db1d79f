"""Writes assets/toppingstation.json: the topping station (toppingScreenMC
with its wall, shelf, counter, eight piece bins, holders and the finish and
trash buttons), the six bottles (four sauces, two creams) and the eight
shakers, and the parts they share (the icon, the count and the grab hint).

Every bottle and shaker has its origin at its pour point: upright it hangs
below that point, turned by 180 degrees it stands above it."""
from kit import *  # noqa: F401,F403

GLASS = "#F4FBFE"
WALL = "#FFF6EA"
TILE = "#F3E3CF"

SAUCES = {  # id: (body colour, shade, emblem colour)
    "strawberrytop": ("#F05A78", "#C93A58", "#E0304F"),
    "chocotop": ("chocolate", "fudge", "#7A4331"),
    "buttertop": ("caramel", "#C9771F", "#D98A2B"),
    "blueberrytop": ("blueberry", "#3F55A8", "#4A5FC0"),
}
CREAMS = {"whippedcream": ("cream", "#E9DCC4", "topping_whippedcream_chunk"),
          "chococream": ("#A0674B", "#7E4C35", "topping_chococream_chunk")}
SHAKERS = {  # id: cap colour
    "derps": "lavender", "nuts": "cone", "mints": "mint", "chips": "chocolate", "sprinkles": "bubblegum",
    "charms": "sky", "coconut": "#F4EFE6", "pomegranate": "raspberry",
}
# The two groups of four bins, left and right of the cup: their top-left corners.
BIN_LEFT, BIN_RIGHT = (58, 226), (370, 226)
PIECES = ["cherries", "bananas", "oreos", "cookies", "gummies", "cloudberry", "swizzle", "waffle"]
BIN_W, BIN_H = 56, 50


def shared():
    icon = {"name": "topping_bottle_icon", "about": "A bottle's pour icon: start (not pouring), none (flowing), up "
            "(the stream is blocked: lift the bottle).", "frames": 3, "labels": {"start": 1, "none": 2, "up": 3},
            "actions": {"1": ["stop"]}, "children": [
                {"span": 3, "draw": [fill(C(0, 0, 10), "cherry", style="outline", width=2),
                                     {"path": "M0 4 L0 -4 M-3.5 -0.5 L0 -4 L3.5 -0.5", "stroke": "white",
                                      "width": 2.5}]}]}
    timer = {"name": "topping_timer_text", "kind": "text", "box": [-14, -10, 28, 20],
             "font": "Archivo Black Regular", "size": 14, "color": "ink", "align": "center", "text": ""}
    keys = [{"frame": 1, "scale": 0.6, "alpha": 0.0}, {"frame": 2, "scale": 0.6, "alpha": 0.9, "tween": True},
            {"frame": 14, "scale": 1.5, "alpha": 0.0}]
    grab = {"name": "topping_grab_hint", "about": "Pulses over a hovering bottle: press to grab it.", "frames": 16,
            "actions": {"1": ["stop"], "16": [{"gotoAndPlay": 2}]}, "children": [
                {"draw": [{"circle": [0, 0, 18], "stroke": "white", "width": 4}], "scale": 0.6, "alpha": 0,
                 "keys": keys[1:]},
                {"draw": [{"circle": [0, 0, 18], "stroke": "bubblegum", "width": 2.5}], "scale": 0.6, "alpha": 0,
                 "keys": keys[1:]}]}
    return [icon, timer, grab]


def parts(gauge_y, grab_y, icon_y):
    """The children every bottle and shaker carries."""
    return [
        {"name": "icon", "symbol": "topping_bottle_icon", "x": 0, "y": gauge_y},
        {"name": "timer_txt", "symbol": "topping_timer_text", "x": 0, "y": gauge_y},
        {"name": "grabicon", "symbol": "topping_grab_hint", "x": 0, "y": grab_y},
    ]


def labelled(name, about, static, squeeze, kids):
    return {"name": name, "about": about, "frames": 2, "labels": {"static": 1, "squeeze": 2},
            "actions": {"1": ["stop"], "2": ["stop"]},
            "children": [{"span": 1, "draw": static}, {"span": 2, "draw": squeeze}] + kids}


def sauce_bottle(tid, body, shade, emblem):
    def art(pinch):
        w = 18 - pinch
        b = "M-18 34 Q-18 26 -10 26 L10 26 Q18 26 18 34 Q%s 68 18 100 Q18 110 8 110 L-8 110 Q-18 110 -18 100 " \
            "Q%s 68 -18 34 Z" % (w, -w)
        return [
            fill(P("M-2 0 L2 0 L5 14 L-5 14 Z"), "cream", style="outline", width=2),
            fill(R(-11, 13, 22, 14, 5), "cream", style="outline", width=2),
            fill(P(b), body, style="outline"),
            fill(P("M6 30 Q14 30 14 40 L14 100 Q14 106 8 106 L6 106 Z"), shade, fillAlpha=0.5),
            fill(R(-15 + pinch, 46, 30 - 2 * pinch, 30, 6), "cream", style="outline", width=2),
            fill(P("M0 50 C4 55 8 59 8 64 C8 68 4.5 71 0 71 C-4.5 71 -8 68 -8 64 C-8 59 -4 55 0 50 Z"), emblem,
                 style="outline", width=2),
            fill(E(-3, 64, 1.8, 2.6), "white", fillAlpha=0.8),
            fill(R(-13, 32, 5, 60, 2.5), "white", fillAlpha=0.35),
            fill(C(0, 93, 10), "cream", style="outline", width=2),
        ]
    return labelled("bottle_" + tid, "The %s squeeze bottle; its nozzle tip is the pour point." % tid,
                    art(0), art(3), parts(93, 66, 61))


def cream_can(tid, body, shade, dollop):
    def art(pinch):
        return [
            fill(P("M-3 0 L3 0 L6 6 L4 18 L-4 18 L-6 6 Z"), "stonelight", style="outline", width=2),
            fill(R(-13, 17, 26, 13, 5), "silver", style="outline", width=2),
            fill(R(-19 + pinch, 29, 38 - 2 * pinch, 82, 9), body, style="outline"),
            fill(R(6, 33, 9 - pinch, 74, 4), shade, fillAlpha=0.5),
            fill(R(-19 + pinch, 44, 38 - 2 * pinch, 6, 0), "strawberry"),
            fill(R(-15, 33, 5, 70, 2.5), "white", fillAlpha=0.4),
            fill(C(0, 93, 10), "cream", style="outline", width=2),
        ]
    dollops = [{"symbol": dollop, "x": 0, "y": 66, "scale": 0.9}]
    return labelled("bottle_" + tid, "The %s can; its nozzle tip is the pour point." % tid, art(0), art(2),
                    dollops + parts(93, 66, 60))


def shaker(tid, cap):
    piece = "topping_%s_chunk" % tid
    glass = fill(R(-21, 16, 42, 68, 10), GLASS, fillAlpha=0.9, style="outline")
    contents = [{"symbol": piece, "x": x, "y": y, "rotation": r}
                for x, y, r in ((-11, 72, 20), (0, 74, 100), (11, 71, 200), (-6, 63, 300), (7, 62, 45),
                                (-12, 54, 130), (1, 55, 250), (11, 52, 80))]
    def lid(shake):
        d = [
            fill(R(-17, 0, 34, 17, 6), cap, style="outline"),
            fill(R(-13, 2, 26, 4, 2), "white", fillAlpha=0.4),
        ] + [fill(C(x, 10, 1.6), "ink", fillAlpha=0.7) for x in (-8, -3, 3, 8)]
        if shake:
            d += [{"path": "M-28 30 Q-31 40 -28 50 M28 30 Q31 40 28 50", "stroke": "ink", "strokeAlpha": 0.5,
                   "width": 2}]
        return d
    window = [fill(R(-19, 20, 8, 56, 4), "white", fillAlpha=0.45), fill(C(0, 36, 10), "cream", style="outline",
                                                                       width=2)]
    sym = labelled("shaker_" + tid, "The %s shaker: a glass jar of the pieces; its lid is the pour point." % tid,
                   [glass], [glass], [])
    sym["children"] = [sym["children"][0], sym["children"][1]] + contents + [
        {"span": 1, "draw": window + lid(False)}, {"span": 2, "draw": window + lid(True)}] + parts(36, 46, 24)
    return sym


def bin_symbol(pid):
    piece = "topping_%s_chunk" % pid
    heap = [{"symbol": piece, "span": [1, 2], "x": x, "y": y, "rotation": r}
            for x, y, r in ((15, 24, -20), (41, 24, 25), (28, 17, 10))]
    for part in heap:
        part["scale"] = 0.8
    tub = [fill(R(2, 8, BIN_W - 4, BIN_H - 8, 10), "#FCEFF3", style="outline"),
           fill(R(6, 12, BIN_W - 12, 14, 6), "ink", fillAlpha=0.12)]
    front = [fill(P("M2 26 L%d 26 L%d %d Q%d %d %d %d L12 %d Q2 %d 2 %d Z" % (
        BIN_W - 2, BIN_W - 2, BIN_H - 10, BIN_W - 2, BIN_H, BIN_W - 12, BIN_H, BIN_H, BIN_H, BIN_H - 10)),
        "strawberry", style="outline"),
        {"path": "M8 32 L%d 32" % (BIN_W - 8), "stroke": "white", "strokeAlpha": 0.6, "width": 2.5}]
    locked = [fill(R(2, 8, BIN_W - 4, BIN_H - 8, 10), "stonelight", style="outline"),
              fill(R(2, 26, BIN_W - 4, BIN_H - 26, 10), "stone", style="outline"),
              {"path": "M26 22 L26 16 Q32 8 38 16 L38 22", "stroke": "stonedark", "width": 3},
              fill(R(22, 21, 20, 16, 4), "stonedark", style="outline", width=2),
              fill(C(32, 28, 2.5), "stonelight")]
    return {"name": "topping_bin_" + pid, "about": "The %s bin: frame 1 open, 3 locked." % pid, "frames": 3,
            "actions": {"1": ["stop"], "3": ["stop"]}, "children": [{"span": [1, 2], "draw": tub}] + heap + [
                {"span": [1, 2], "draw": front}, {"span": 3, "draw": locked},
                {"name": "hitclip", "draw": [fill(R(0, 4, BIN_W, BIN_H - 4, 8), "white", fillAlpha=0.01)]}]}


def buttons():
    def pill(face, dy=0):
        return {"draw": [fill(R(-40, -18 + dy, 80, 36, 18), "leaf", style="outline"),
                         fill(R(-36, -16 + dy, 72, 30, 15), face),
                         fill(R(-30, -13 + dy, 44, 8, 4), "white", fillAlpha=0.45)],
                "children": [{"text": {"box": [-40, -10 + dy, 80, 22], "font": "Archivo Black Regular", "size": 14,
                                       "color": "#2F6B2E", "align": "center", "text": "FINISH"}}]}
    finish = {"name": "topping_finish_btn", "kind": "button", "up": pill("mint"), "over": pill("#C4F0DD"),
              "down": pill("#C4F0DD", 2)}

    def can(face, dy=0):
        return {"draw": [fill(C(0, dy, 23), face, style="outline"),
                         fill(P("M-9 %s L9 %s L7 %s L-7 %s Z" % (-6 + dy, -6 + dy, 12 + dy, 12 + dy)), "cream",
                              style="outline", width=2),
                         fill(R(-11, -11 + dy, 22, 5, 2), "cream", style="outline", width=2),
                         fill(R(-3, -14 + dy, 6, 4, 2), "cream", style="outline", width=2),
                         {"path": "M-3 %s L-3 %s M3 %s L3 %s" % (-2 + dy, 8 + dy, -2 + dy, 8 + dy), "stroke": "ink",
                          "strokeAlpha": 0.5, "width": 2}]}
    trash = {"name": "topping_trash_btn", "kind": "button", "up": can("rosewater"), "over": can("#FFDCDC"),
             "down": can("#FFDCDC", 2)}
    return [finish, trash]


def station():
    wall = [fill(R(-140, -40, 920, 440, 0), WALL)]
    for y in range(0, 400, 40):
        wall.append({"path": "M-140 %d L780 %d" % (y, y), "stroke": TILE, "width": 2})
    for k, x in enumerate(range(-140, 780, 40)):
        wall.append({"path": "M%d -40 L%d 400" % (x, x), "stroke": TILE, "width": 2})
    wall += [fill(R(-140, 300, 920, 80, 0), "strawberry", fillAlpha=0.35),
             {"path": "M-140 300 L780 300", "stroke": "ink", "strokeAlpha": 0.35, "width": 2}]
    shelf = []
    for x0, x1 in ((-140, 176), (326, 486)):
        shelf += [fill(R(x0, 194, x1 - x0, 12, 4), "cone", style="outline"),
                  fill(R(x0 + 4, 196, x1 - x0 - 8, 3, 1.5), "white", fillAlpha=0.5)]
        for bx in (x0 + 14, x1 - 14):
            shelf.append(fill(P("M%d 206 L%d 206 L%d 218 Z" % (bx - 6, bx + 6, bx - 6)), "conedark",
                              style="outline", width=2))
    for x0 in (BIN_LEFT[0], BIN_RIGHT[0]):
        shelf.append(fill(R(x0 - 6, 224, 2 * BIN_W + 14, 2 * BIN_H + 16, 14), "#FBE6EC", style="outline"))
    counter = [fill(R(-140, 380, 920, 52, 0), "#FFE3EA"),
               {"path": "M-140 380 L780 380", "style": "outline"},
               fill(R(-140, 428, 920, 90, 0), "raspberry"),
               {"path": path(wave(-140, 780, 430, 3, 40), close=False), "style": "outline"},
               fill(R(-140, 440, 920, 6, 0), "white", fillAlpha=0.25)]
    kids = [{"draw": wall}, {"draw": shelf}]
    for i, pid in enumerate(PIECES):
        left = BIN_LEFT if i < 4 else BIN_RIGHT
        kids.append({"name": "bin_" + pid, "symbol": "topping_bin_" + pid, "x": left[0] + (BIN_W + 2) * (i % 2),
                     "y": 226 + (BIN_H + 4) * (i % 4 // 2)})
    kids += [{"name": "bottleholder", "symbol": "kitchen_holder"}, {"draw": counter},
             {"name": "shakerholder", "symbol": "kitchen_holder"},
             {"name": "cupholder", "symbol": "kitchen_holder"},
             {"name": "finish_btn", "symbol": "topping_finish_btn", "x": 526, "y": 451},
             {"name": "trash_btn", "symbol": "topping_trash_btn", "x": 112, "y": 451},
             {"name": "topholder", "symbol": "kitchen_holder"}]
    return {"name": "toppingScreenMC", "about": "The topping station: the cup's base stands at (242, 400).",
            "actions": {"1": ["stop"]}, "children": kids}


def main():
    syms = shared()
    syms += [sauce_bottle(t, *c) for t, c in SAUCES.items()]
    syms += [cream_can(t, *c) for t, c in CREAMS.items()]
    syms += [shaker(t, c) for t, c in SHAKERS.items()]
    syms += [bin_symbol(p) for p in PIECES]
    syms += buttons()
    syms.append(station())
    write(os.path.join(ASSETS, "toppingstation.json"), "The topping station, its bottles, shakers and bins. Written by "
          "tools/kitchen-art/topping.py.",
          {"about": "Kitchen: the topping station with its fourteen bottles and shakers and eight piece bins.",
           "symbols": syms})


main()
