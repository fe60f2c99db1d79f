"""Writes the art of the two counter stations under assets/orders/:

  counter.json    what both counters share: the sky through the shop's front
                  (counter_sky, a frame per time of day), the stars and award
                  badges;
  takeorder.json  takeOrderMC and its speech bubble with a picture of every
                  ingredient id;
  giveorder.json  giveOrderMC: the score bubbles, the tip coins, the tip jar,
                  the tip's starburst, the quality meter with its three
                  tickets, the falling prize tickets, the award, ribbon and
                  fireworks.

Station coordinates are the 640 by 480 design screen; art that reaches the
screen's edges runs from -140 to 780."""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figure-art"))
from common import ASSETS, clip_poly, path_of, write  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import C, E, F, O, P, R, RR, S, f  # noqa: E402
from ticket import NAMES  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "orders")


def text(box, size, color="ink", font="Liberation Sans", bold=True, align="center", value="", **kw):
    t = {"box": box, "font": font, "size": size, "color": color, "align": align, "text": value}
    if bold and font == "Liberation Sans":
        t["bold"] = True
    t.update(kw)
    return t


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def rounded_star(cx, cy, outer, inner, points=5):
    """A star with soft points: quadratic curves through the inner corners."""
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(-90 + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = f"M{f((pts[-1][0] + pts[0][0]) / 2)} {f((pts[-1][1] + pts[0][1]) / 2)}"
    for i in range(0, len(pts), 2):
        tip, nxt = pts[i], pts[i + 1]
        d += f" Q{f(tip[0])} {f(tip[1])} {f((tip[0] + nxt[0]) / 2)} {f((tip[1] + nxt[1]) / 2)}"
        after = pts[(i + 2) % len(pts)]
        d += f" Q{f(nxt[0])} {f(nxt[1])} {f((nxt[0] + after[0]) / 2)} {f((nxt[1] + after[1]) / 2)}"
    return d + " Z"


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


# --- the sky ------------------------------------------------------------------------------

# Top, middle and horizon colours, the sun's (or moon's) place and colour, the
# tint of the distant town, by time of day.
SKIES = [
    ("morning", "#9CD4F0", "#CBE8F5", "#FFE3C4", (170, 150, 22, "#FFF1B8"), "#B9D7A6"),
    ("late morning", "#7CC6EE", "#B6E1F6", "#E9F6FB", (220, 90, 20, "#FFF6CC"), "#A9D39A"),
    ("noon", "#5DB8EC", "#9FD8F4", "#DDF2FB", (310, 30, 20, "#FFFBE0"), "#9DCC8E"),
    ("afternoon", "#63B3E6", "#A9D8F1", "#F2EFDA", (390, 70, 20, "#FFF3C2"), "#98C68A"),
    ("late afternoon", "#7AA9DE", "#F3C99A", "#FFD9A0", (420, 120, 22, "#FFE08A"), "#A7B97C"),
    ("sunset", "#6F7FC9", "#F29C8F", "#FFC27A", (440, 160, 26, "#FFB36B"), "#8E8A70"),
    ("night", "#1F2A55", "#34407A", "#5A5A8E", (200, 50, 15, "#F4F1DA"), "#3F4868"),
]

# The sky is drawn only where the window of the lobby behind the counters
# lets it show (station coordinates, with a margin): x, y, width, height.
SKY_WINDOW = (110, -40, 400, 290)


def sky_symbols():
    x0, y0, w, h = SKY_WINDOW
    x1, y1 = x0 + w, y0 + h
    syms = []
    for i, (name, top, mid, low, sun, town) in enumerate(SKIES):
        syms.append({"name": f"counter_sky_gradient{i + 1}", "kind": "bitmap", "about": f"The {name} sky.",
                     "recipe": {"type": "gradient", "size": [4, 96], "angle": 90,
                                "stops": [top, [mid, 0.55], low]}})
    cloud = ("M0 20 Q-4 8 10 6 Q12 -6 28 -2 Q36 -12 50 -4 Q66 -6 66 8 Q78 10 74 20 Z")
    syms.append({"name": "counter_sky_cloud", "kind": "shape", "draw": [
        F(P(cloud), "white", fillAlpha=0.9), F(E(37, 18, 34, 3), "#DDEFF9", fillAlpha=0.8)]})
    # A row of shops and trees across the street, seen low in the window.
    town = [(100, 230), (100, 150), (140, 150), (140, 118), (180, 104), (220, 118), (220, 150), (270, 150),
            (270, 132), (326, 132), (326, 160), (370, 160), (370, 122), (430, 122), (430, 150), (470, 150),
            (470, 128), (520, 128), (520, 230)]
    syms.append({"name": "counter_sky_town", "kind": "shape",
                 "draw": [F(P(path_of([clip_poly(town, x0, y0, x1, y1)])), "white")]})
    trees = [F(C(x, 178 - r * 0.6, r), "white") for x, r in [(128, 18), (245, 22), (340, 18), (455, 20)]]
    syms.append({"name": "counter_sky_trees", "kind": "shape", "draw": trees})
    # The pavement in front of the shop.
    syms.append({"name": "counter_sky_street", "kind": "shape", "draw": [
        F(R(x0, 214, w, y1 - 214), "#F4F0E8"), F(R(x0, 214, w, 5), "#FFFFFF"),
        S(P(f"M{x0} 246 L{x1} 246"), "#C9C2BC", 2)] + [
        S(P(f"M{x} 219 L{x - 14} 246 M{x - 14} 246 L{x - 18} 250"), "#C9C2BC", 2) for x in range(150, 510, 110)]})

    frames = len(SKIES)
    children = []
    for i, (name, top, mid, low, (sx, sy, sr, sc), town_c) in enumerate(SKIES):
        fr = i + 1
        children.append({"symbol": f"counter_sky_gradient{fr}", "span": fr, "x": x0, "y": y0, "scaleX": w / 4,
                         "scaleY": (214 - y0 + 4) / 96})
        if name == "night":
            stars = [F(C(x, y, r), "white", fillAlpha=0.85) for x, y, r in [
                (130, 10, 1.6), (230, 30, 1.3), (300, 70, 1.1), (370, 15, 1.7), (440, 50, 1.2), (270, 0, 1.4),
                (410, 90, 1.1), (490, 20, 1.5)]]
            children.append({"span": fr, "draw": stars})
            children.append({"span": fr, "draw": [F(C(sx, sy, sr), sc), F(C(sx + 6, sy - 4, sr * 0.85), "#34407A")]})
        else:
            children.append({"span": fr, "draw": [F(C(sx, sy, sr + 9), sc, fillAlpha=0.35), F(C(sx, sy, sr), sc)]})
            for cx, cy, sc_ in [(124, 50, 0.8), (236, 8, 0.6), (340, 64, 0.75), (450, 24, 0.6)]:
                children.append({"symbol": "counter_sky_cloud", "span": fr, "x": cx + 6 * i, "y": cy, "scale": sc_,
                                 "alpha": 0.55 if name == "sunset" else 1})
        children.append({"symbol": "counter_sky_town", "span": fr, "tint": town_c, "alpha": 0.9})
        children.append({"symbol": "counter_sky_trees", "span": fr, "tint": town_c})
        children.append({"symbol": "counter_sky_street", "span": fr, "tint": mix(town_c, "#FFFFFF", 0.55)})
    syms.append({"name": "counter_sky", "about": "The sky behind the lobby's window, a frame per time of day (7).",
                 "frames": frames, "children": children, "actions": {"1": ["stop"]}})
    return syms


# --- name plate, stars and awards --------------------------------------------------------------

AWARD_COLORS = [("bronze", "#C98A4B", "#A86C34", "#E3B07A"), ("silver", "#C9CED6", "#9AA2AE", "#EEF1F5"),
                ("gold", "#F2C14E", "#D59A1E", "#FFE69A")]


def rosette(color, dark, light, r=16):
    petals = []
    for k in range(12):
        a = math.radians(k * 30)
        petals.append(C(math.cos(a) * r * 0.78, math.sin(a) * r * 0.78, r * 0.34))
    return ([S(P(f"M-{r * 0.45} {r * 0.3} L-{r * 0.75} {r * 1.6} L-{r * 0.35} {r * 1.35} L-{r * 0.1} {r * 1.7} Z"),
               "ink", 2.5, fill="berry"),
             S(P(f"M{r * 0.45} {r * 0.3} L{r * 0.75} {r * 1.6} L{r * 0.35} {r * 1.35} L{r * 0.1} {r * 1.7} Z"), "ink",
               2.5, fill="berry")] +
            [O(c, dark, width=2) for c in petals] +
            [O(C(0, 0, r * 0.72), color, width=2), S(C(0, 0, r * 0.5), light, 2),
             F(P(rounded_star(0, 0, r * 0.38, r * 0.18)), light)])


def award_symbols():
    syms = []
    frames = {"frames": 3, "actions": {"1": ["stop"]}, "children": []}
    for i, (name, c, d, l) in enumerate(AWARD_COLORS):
        frames["children"].append({"span": i + 1, "draw": rosette(c, d, l)})
    syms.append(dict({"name": "counter_seal", "about": "The award badge: frame 1 bronze, 2 silver, 3 gold."}, **frames))

    star = rounded_star(0, 0, 11, 5)
    sparkle = [F(P(star_path(x, y, 4, 1.4, 4, 0)), "white") for x, y in [(-13, -9), (12, -12), (14, 8), (-11, 11)]]
    syms.append({"name": "counter_star", "about": "A customer's star: 1 empty, 2 held, 3 just earned, 4 just lost.",
                 "frames": 4, "actions": {"1": ["stop"]}, "children": [
                     {"span": 1, "draw": [F(P(star), "ink", fillAlpha=0.15), S(P(star), "ink", 2, strokeAlpha=0.45)]},
                     {"span": 2, "draw": [O(P(star), "gold", width=2), F(E(-3, -3, 3, 2), "white", fillAlpha=0.7)]},
                     {"span": 3, "draw": [F(C(0, 0, 17), "butter", fillAlpha=0.45), O(P(star), "gold", width=2),
                                          F(E(-3, -3, 3, 2), "white", fillAlpha=0.8)] + sparkle},
                     {"span": 4, "draw": [O(P(star), "stonelight", width=2),
                                          S(P("M-2 -9 L1 -3 L-3 1 L2 6 L0 10"), "ink", 1.8, strokeAlpha=0.6)]},
                 ]})
    # The award that grows in when a fifth star turns into the next badge.
    syms.append({"name": "counter_award", "about": "A new award: still (hidden) on frame 1, grows in from frame 2.",
                 "frames": 40, "actions": {"1": ["stop"], "40": ["stop"]}, "children": [
                     {"name": "glow", "draw": [F(P(rounded_star(0, 0, 46, 30, 12)), "butter", fillAlpha=0.55)],
                      "alpha": 0, "keys": [{"frame": 2, "alpha": 0, "scale": 0.3, "tween": True},
                                           {"frame": 14, "alpha": 1, "scale": 1.15, "rotation": 30, "tween": True},
                                           {"frame": 40, "alpha": 0.7, "scale": 1, "rotation": 60}]},
                     {"name": "seal", "symbol": "counter_seal", "alpha": 0,
                      "keys": [{"frame": 2, "alpha": 0, "scale": 0.2, "tween": True},
                               {"frame": 12, "alpha": 1, "scale": 2.4, "tween": True},
                               {"frame": 18, "scale": 2.0, "tween": True}, {"frame": 40, "scale": 2.0}]},
                 ]})
    ribbon = [O(P("M-14 6 L-24 40 L-14 34 L-8 44 L-2 10 Z"), "blueberry", width=2),
              O(P("M14 6 L24 40 L14 34 L8 44 L2 10 Z"), "blueberry", width=2),
              O(C(0, 0, 17), "#7C93E0", width=2), S(C(0, 0, 12), "white", 2, strokeAlpha=0.8),
              F(P(rounded_star(0, 0, 8, 4)), "white")]
    syms.append({"name": "counter_ribbon", "about": "The food critic's blue ribbon: hidden on frame 1, pinned on from 2.",
                 "frames": 30, "actions": {"1": ["stop"], "30": ["stop"]}, "children": [
                     {"draw": ribbon, "alpha": 0, "keys": [
                         {"frame": 2, "alpha": 0, "scale": 3, "rotation": -40, "tween": True},
                         {"frame": 12, "alpha": 1, "scale": 0.9, "rotation": 8, "tween": True},
                         {"frame": 18, "scale": 1.1, "rotation": -4, "tween": True},
                         {"frame": 30, "scale": 1, "rotation": 0}]}]})
    bursts = []
    for k, (x, y, c, start) in enumerate([(-60, -50, "bubblegum", 2), (70, -70, "butter", 6), (0, -110, "mint", 10),
                                          (-90, -120, "sky", 14), (100, -20, "lavender", 18)]):
        rays = []
        for a in range(0, 360, 30):
            rad = math.radians(a)
            rays.append(S(P(f"M{f(math.cos(rad) * 8)} {f(math.sin(rad) * 8)} L{f(math.cos(rad) * 22)} "
                            f"{f(math.sin(rad) * 22)}"), c, 3.5))
        rays.append(F(C(0, 0, 4), "white"))
        bursts.append({"draw": rays, "x": x, "y": y, "span": [start, start + 14], "scale": 0.2, "alpha": 1,
                       "keys": [{"frame": start, "scale": 0.2, "tween": True},
                                {"frame": start + 8, "scale": 1.3, "alpha": 1, "tween": True},
                                {"frame": start + 14, "scale": 1.6, "alpha": 0}]})
    syms.append({"name": "counter_fireworks", "about": "Fireworks over the name plate: empty on frame 1, bursts from 2.",
                 "frames": 34, "actions": {"1": ["stop"], "34": ["stop"]}, "children": bursts})
    return syms


def stars_block(with_extras):
    """The name plate's stars: star1 to star5, the award level badge
    `currentseal` and `award`; the hand-over adds the ribbon and fireworks."""
    children = []
    for n in range(1, 6):
        children.append({"name": f"star{n}", "symbol": "counter_star", "x": 26 * (n - 1), "y": 0})
    children.append({"name": "currentseal", "symbol": "counter_seal", "x": -34, "y": -14, "scale": 0.9})
    if with_extras:
        children.append({"name": "fireworks", "symbol": "counter_fireworks", "x": 52, "y": -10})
        children.append({"name": "ribbon", "symbol": "counter_ribbon", "x": 150, "y": -18})
    children.append({"name": "award", "symbol": "counter_award", "x": 52, "y": -50})
    return {"children": children}


def nameplate(x, y, w=250, h=70):
    """The plaque on the counter's front with the customer's name."""
    return [F(RR(x + 3, y + 4, w, h, 14), "ink", fillAlpha=0.2),
            O(RR(x, y, w, h, 14), "chocolate"),
            S(RR(x + 5, y + 5, w - 10, h - 10, 10), "caramel", 2, strokeAlpha=0.7),
            F(C(x + 10, y + 10, 2.5), "caramel"), F(C(x + w - 10, y + 10, 2.5), "caramel"),
            F(C(x + 10, y + h - 10, 2.5), "caramel"), F(C(x + w - 10, y + h - 10, 2.5), "caramel")]


def station_base(name, about, worker, countertop_y, plate, extra_children, extra_symbols=()):
    """The layers both counters share, bottom first: the sky, the lobby
    picture, the customer, the countertop, the worker seen from behind, the
    name plate with the stars."""
    px, py = plate
    children = [
        {"name": "bg", "symbol": "counter_sky"},
        {"name": "backdrop_holder", "symbol": {"children": []}},
        {"name": "customer_holder", "symbol": {"children": []}},
        {"name": "countertop", "symbol": {"children": []}, "y": countertop_y},
        {"name": "worker_holder", "symbol": {"children": []}, "x": worker[0], "y": worker[1], "scale": worker[2]},
        {"draw": nameplate(px, py)},
        {"name": "customername_txt", "text": text([px + 10, py + 8, 230, 26], 19, "cream", "Archivo Black Regular",
                                                  value="Customer", letterSpacing=-0.5)},
        {"name": "stars", "symbol": stars_block(name == "giveOrderMC"), "x": px + 73, "y": py + 50},
    ] + extra_children
    return [{"name": name, "about": about, "children": children, "actions": {"1": ["stop"]}}] + list(extra_symbols)


# --- the take-order station -------------------------------------------------------------------


def bubble_symbols():
    items = {"frames": len(NAMES) + 1, "labels": {"blank": 1}, "actions": {"1": ["stop"]}, "children": []}
    for i, (tag, label) in enumerate(NAMES):
        fr = i + 2
        items["labels"][tag] = fr
        items["children"].append({"symbol": "order_icon_" + tag, "span": fr, "y": -12, "scale": 2.5})
        items["children"].append({"span": fr, "text": text([-90, 36, 180, 24], 16, "ink", value=label)})
    body = ("M-112 -82 Q-112 -102 -92 -102 L92 -102 Q112 -102 112 -82 L112 52 Q112 72 92 72 L40 72 "
            "Q62 96 98 104 Q44 104 14 72 L-92 72 Q-112 72 -112 52 Z")
    closer = ("M-112 -82 Q-112 -102 -92 -102 L92 -102 Q112 -102 112 -82 L112 52 Q112 72 92 72 L40 72 "
              "Q62 96 98 104 Q44 104 14 72 L-92 72 Q-112 72 -112 52 Z")

    bg_pop = {"frames": 8, "actions": {"8": ["stop"]}, "children": [
        {"draw": [O(P(body), "white")], "keys": [{"frame": 1, "scale": 0.85, "tween": True},
                                                  {"frame": 4, "scale": 1.06, "tween": True},
                                                  {"frame": 7, "scale": 1}]}]}
    bg_closer = {"frames": 8, "actions": {"8": ["stop"]}, "children": [
        {"draw": [O(P(closer), "#FFF3C8", width=3), S(RR(-104, -94, 208, 158, 14), "gold", 3, strokeAlpha=0.9)],
         "keys": [{"frame": 1, "scale": 0.85, "tween": True}, {"frame": 4, "scale": 1.06, "tween": True},
                  {"frame": 7, "scale": 1}]}]}
    shadow = {"frames": 8, "actions": {"8": ["stop"]}, "children": [
        {"draw": [F(P(body), "ink", fillAlpha=0.18)], "x": 5, "y": 6,
         "keys": [{"frame": 1, "scale": 0.85, "tween": True}, {"frame": 4, "scale": 1.06, "tween": True},
                  {"frame": 7, "scale": 1}]}]}
    return [
        {"name": "takeorder_bubble_item", "about": "What the customer is saying: a frame per ingredient id.",
         **items},
        {"name": "takeorder_bubble_bg", "about": "The bubble's paper, popping in from frame 1.", **bg_pop},
        {"name": "takeorder_bubble_bg_closer", "about": "A closer's golden bubble, popping in from frame 1.",
         **bg_closer},
        {"name": "takeorder_bubble_shadow", "about": "The bubble's shadow, popping with it.", **shadow},
        {"name": "takeorder_bubble", "about": "The speech bubble: 'normal' (1) and 'closer' (2).",
         "frames": 2, "labels": {"normal": 1, "closer": 2}, "actions": {"1": ["stop"], "2": ["stop"]},
         "children": [
             {"name": "bg2", "symbol": "takeorder_bubble_shadow"},
             {"name": "bg", "symbol": "takeorder_bubble_bg", "span": 1},
             {"name": "bg", "symbol": "takeorder_bubble_bg_closer", "span": 2},
             {"name": "clip", "symbol": "takeorder_bubble_item", "y": -20},
             {"span": 2, "draw": [O(RR(-44, -112, 88, 22, 11), "berry", width=2)]},
             {"span": 2, "text": text([-44, -110, 88, 18], 12, "cream", "Archivo Black Regular",
                                      value="CLOSER", letterSpacing=1)},
         ]},
    ]


def takeorder():
    extra = [{"name": "bubble", "symbol": "takeorder_bubble", "x": 168, "y": 118}]
    return station_base("takeOrderMC", "The take-order counter: the customer speaks the order in a bubble.",
                        (105, 300, 1.4), 388, (300, 402), extra) + bubble_symbols()


# --- the hand-over station ---------------------------------------------------------------------

def clock_icon():
    return [O(C(0, 0, 13), "white", width=2), S(P("M0 -8 L0 0 L6 4"), "ink", 2.5), F(C(0, 0, 1.8), "ink"),
            F(RR(-4, -18, 8, 5, 2), "caramel")]


SCORES = [("order_score", "WAIT", "clock", "mint"), ("build_score", "BUILD", "medium", "sky"),
          ("mix_score", "MIX", "smooth", "lavender"), ("topping_score", "TOPPING", "whippedcream", "peach")]


def score_bubble(label, icon, color):
    children = []
    if icon == "clock":
        children.append({"draw": clock_icon(), "x": -44, "y": 0})
    else:
        children.append({"symbol": "order_icon_" + icon, "x": -44, "y": 1, "scale": 0.95})
    children.append({"text": text([-26, -19, 80, 14], 10.5, "caption", "Archivo Black Regular", value=label,
                                  align="left", letterSpacing=0.5)})
    children.append({"name": "score_txt", "text": text([-26, -6, 84, 26], 21, "ink", "Archivo Black Regular",
                                                       value="100%", align="left", letterSpacing=-0.5)})
    return {"draw": [F(RR(-64, -24, 132, 50, 25), "ink", fillAlpha=0.18, ),
                     O(RR(-66, -27, 132, 50, 25), color), F(RR(-58, -22, 116, 10, 5), "white", fillAlpha=0.45)],
            "children": children}


def total_bubble():
    return {"draw": [F(RR(-82, -26, 168, 56, 16), "ink", fillAlpha=0.2),
                     O(RR(-84, -30, 168, 56, 16), "gold", width=3),
                     S(RR(-77, -23, 154, 42, 11), "white", 2, strokeAlpha=0.6),
                     F(RR(-76, -25, 152, 12, 6), "white", fillAlpha=0.4)],
            "children": [{"name": "score_txt", "text": text([-82, -18, 164, 32], 21, "caption",
                                                             "Archivo Black Regular", value="100 POINTS",
                                                             letterSpacing=-0.5)}]}


def perfect_badge():
    burst = rounded_star(0, 0, 42, 30, 14)
    return {"frames": 40, "labels": {"fireworks": 2}, "actions": {"1": ["stop"], "40": ["stop"]},
            "children": [
                {"draw": [F(P(burst), "ink", fillAlpha=0.2)], "x": 3, "y": 4},
                {"draw": [O(P(burst), "cherry", width=3)],
                 "keys": [{"frame": 2, "rotation": 0, "scale": 1, "tween": True},
                          {"frame": 8, "rotation": 20, "scale": 1.25, "tween": True},
                          {"frame": 16, "rotation": 30, "scale": 1}]},
                {"text": text([-40, -12, 80, 24], 15, "white", "Archivo Black Regular", value="PERFECT!",
                              letterSpacing=-0.5),
                 "keys": [{"frame": 2, "scale": 1, "tween": True}, {"frame": 8, "scale": 1.3, "tween": True},
                          {"frame": 16, "scale": 1}]},
            ] + [
                {"draw": [F(P(star_path(0, 0, 7, 2.5, 4, 0)), c)], "x": x, "y": y, "span": [s, s + 14],
                 "keys": [{"frame": s, "scale": 0.2, "alpha": 1, "tween": True},
                          {"frame": s + 14, "scale": 1.4, "alpha": 0, "x": x * 1.6, "y": y * 1.6}]}
                for x, y, c, s in [(-40, -30, "butter", 2), (44, -26, "white", 4), (40, 34, "bubblegum", 6),
                                   (-42, 30, "mint", 8), (0, -50, "white", 10)]]}


def bubbles_symbol():
    children = []
    # Each bubble rests hidden on frame 1 and pops in after the one before.
    places = [(-60, 20), (-60, 78), (-60, 136), (-60, 194)]
    for i, ((name, label, icon, color), (x, y)) in enumerate(zip(SCORES, places)):
        start = 2 + 10 * i
        children.append({"name": name, "symbol": f"giveorder_bubble_{name}", "x": x, "y": y, "alpha": 0,
                         "keys": [{"frame": start, "alpha": 0, "scale": 0.4, "x": x - 30, "tween": True},
                                  {"frame": start + 5, "alpha": 1, "scale": 1.1, "x": x + 4, "tween": True},
                                  {"frame": start + 9, "scale": 1, "x": x}]})
    tx, ty = -60, 252
    children.append({"name": "total_score", "symbol": "giveorder_bubble_total", "x": tx, "y": ty, "alpha": 0,
                     "keys": [{"frame": 50, "alpha": 0, "scale": 0.3, "tween": True},
                              {"frame": 58, "alpha": 1, "scale": 1.2, "tween": True},
                              {"frame": 64, "scale": 1}]})
    children.append({"name": "perfect", "symbol": "giveorder_perfect", "x": 95, "y": 0, "alpha": 0,
                     "keys": [{"frame": 88, "alpha": 0, "scale": 0.3, "tween": True},
                              {"frame": 93, "alpha": 1, "scale": 1}]})
    return {"name": "giveorder_bubbles",
            "about": "The score bubbles: hidden on frame 1; 'reveal' (2) brings in waiting, building, mixing and "
                     "topping one after another, then the points; 'perfect' shows from frame 93.",
            "frames": 108, "labels": {"reveal": 2},
            "actions": {"1": ["stop"], "93": [{"playChild": "perfect", "from": "fireworks"}], "108": ["stop"]},
            "children": children}


def coin(x, y, s=1.0, edge=False):
    if edge:
        return [O(E(x, y, 9 * s, 3.5 * s), "gold", width=1.8), F(E(x, y - 1 * s, 7 * s, 2 * s), "butter")]
    return [O(C(x, y, 9 * s), "gold", width=1.8), S(C(x, y, 6 * s), "caramel", 1.5),
            F(P(f"M{x - 1.5 * s} {y - 4 * s} L{x + 1.5 * s} {y - 4 * s} L{x + 1.5 * s} {y + 4 * s} L{x - 1.5 * s} "
                f"{y + 4 * s} Z"), "caramel"), F(E(x - 3 * s, y - 4 * s, 2 * s, 1.3 * s), "white", fillAlpha=0.7)]


def tips_symbol():
    piles = [
        [],
        coin(0, -4, edge=True),
        coin(-10, -3, edge=True) + coin(8, -4, edge=True) + coin(-2, -8, edge=True),
        coin(-14, -3, edge=True) + coin(12, -3, edge=True) + coin(-2, -4, edge=True) + coin(-6, -9, edge=True) +
        coin(5, -9, edge=True) + coin(0, -14),
        coin(-20, -3, edge=True) + coin(18, -3, edge=True) + coin(-6, -4, edge=True) + coin(7, -4, edge=True) +
        coin(-13, -9, edge=True) + coin(0, -9, edge=True) + coin(13, -9, edge=True) + coin(-6, -15, edge=True) +
        coin(6, -15, edge=True) + coin(-10, -22) + coin(10, -21),
    ]
    bill = [O(P("M-30 -2 L-4 -16 L30 -6 L4 8 Z"), "#9FD39A", width=2),
            S(E(0, -4, 8, 4), "leaf", 1.8), F(C(0, -4, 2), "leaf")]
    piles.append(bill + piles[4] + coin(0, -28))
    children = [{"span": i + 1, "draw": ([F(E(0, 0, 28, 5), "ink", fillAlpha=0.15)] if i else []) + p}
                for i, p in enumerate(piles) if p or i == 0]
    children = [c for c in children if c["draw"]]
    return {"name": "giveorder_tips", "about": "The tip coins on the counter: frame 1 none to 6 a big pile.",
            "frames": 6, "actions": {"1": ["stop"]}, "children": children}


def jar_symbols():
    fills = {"frames": 10, "actions": {"1": ["stop"]}, "children": []}
    for n in range(2, 11):
        level = 68 * (n - 1) / 9  # height of the coins from the jar's floor
        top = 40 - level
        ds = [F(P(f"M-27 40 L27 40 L28 {f(top + 4)} Q14 {f(top - 3)} 0 {f(top + 1)} Q-14 {f(top - 4)} -28 {f(top + 4)} Z"),
                "gold")]
        rows = int(level // 9) + 1
        for r in range(rows):
            yy = 36 - r * 9
            if yy < top:
                break
            for k in range(-2, 3):
                ds.append(S(E(k * 11 + (r % 2) * 5, yy, 5, 2), "caramel", 1.3, strokeAlpha=0.8))
        ds.append(F(E(-12, f(top + 6), 4, 1.6), "white", fillAlpha=0.6))
        fills["children"].append({"span": n, "draw": ds})
    glass = [F(E(0, 44, 36, 6), "ink", fillAlpha=0.15),
             F(P("M-32 -26 Q-34 40 -26 42 L26 42 Q34 40 32 -26 Z"), "sky", fillAlpha=0.25)]
    front = [O(P("M-32 -26 Q-34 40 -26 42 L26 42 Q34 40 32 -26 Z"), None),
             F(P("M-25 -18 Q-27 20 -22 34 L-18 34 Q-21 20 -19 -18 Z"), "white", fillAlpha=0.55),
             O(RR(-36, -36, 72, 12, 6), "cream"), O(RR(-26, -7, 52, 26, 8), "cream")]
    return [
        {"name": "giveorder_jarcoins", "about": "Coins in the tip jar: frame 1 empty to 10 full.", **fills},
        {"name": "giveorder_jar", "about": "The tip jar's glass with its coins (`coins`).", "children": [
            {"draw": glass}, {"name": "coins", "symbol": "giveorder_jarcoins"}, {"draw": front},
            {"text": text([-26, -5, 52, 22], 14, "caramel", "Archivo Black Regular", value="TIPS")}]},
        {"name": "giveorder_tipjar", "about": "The tip jar: still on frame 1, a boing from frame 2.",
         "frames": 16, "actions": {"1": ["stop"], "16": ["stop"]}, "children": [
             {"name": "clip", "symbol": "giveorder_jar", "keys": [
                 {"frame": 2, "scaleX": 1, "scaleY": 1, "tween": True},
                 {"frame": 5, "scaleX": 1.18, "scaleY": 0.84, "tween": True},
                 {"frame": 9, "scaleX": 0.9, "scaleY": 1.12, "tween": True},
                 {"frame": 12, "scaleX": 1.05, "scaleY": 0.96, "tween": True},
                 {"frame": 16, "scaleX": 1, "scaleY": 1}]}]},
    ]


def starburst_symbols():
    burst = rounded_star(0, 0, 58, 44, 16)
    return [
        {"name": "giveorder_burst", "about": "The tip's badge with its text `money`.", "children": [
            {"draw": [F(P(burst), "ink", fillAlpha=0.2)], "x": 3, "y": 4},
            {"draw": [O(P(burst), "leaf", width=3), S(C(0, 0, 38), "white", 2, strokeAlpha=0.6)]},
            {"text": text([-40, -28, 80, 18], 12, "white", "Archivo Black Regular", value="TIP", letterSpacing=1)},
            {"name": "money", "text": text([-50, -12, 100, 30], 24, "white", "Archivo Black Regular",
                                           value="$0.00", letterSpacing=-0.5)}]},
        {"name": "giveorder_starburst", "about": "The tip shown: hidden on frame 1, bursts in from frame 2.",
         "frames": 20, "actions": {"1": ["stop"], "20": ["stop"]}, "children": [
             {"name": "burst", "symbol": "giveorder_burst", "alpha": 0, "keys": [
                 {"frame": 2, "alpha": 0, "scale": 0.2, "rotation": -30, "tween": True},
                 {"frame": 8, "alpha": 1, "scale": 1.2, "rotation": 6, "tween": True},
                 {"frame": 13, "scale": 0.95, "rotation": -2, "tween": True},
                 {"frame": 20, "scale": 1, "rotation": 0}]}]},
    ]


def prize_ticket_draw():
    body = "M-22 -12 L22 -12 L22 -5 Q17 0 22 5 L22 12 L-22 12 L-22 5 Q-17 0 -22 -5 Z"
    return [F(P(body), "ink", fillAlpha=0.2, ), O(P(body), "peach", width=2),
            S(P("M-12 -9 L-12 9"), "ink", 1.5, strokeAlpha=0.4, caps="none"),
            F(P(rounded_star(5, 0, 7, 3.2)), "cherry"), F(RR(-20, -10, 40, 4, 2), "white", fillAlpha=0.5)]


def meter_symbols():
    ball = {"frames": 24, "labels": {"earn": 2}, "actions": {"1": ["stop"], "24": ["stop"]}, "children": [
        {"span": 1, "draw": [F(C(0, 0, 13), "ink", fillAlpha=0.15), S(C(0, 0, 12), "ink", 2, strokeAlpha=0.4),
                             F(P(rounded_star(0, 0, 7, 3.2)), "ink", fillAlpha=0.25)]},
        {"span": [2, 24], "draw": [F(C(0, 0, 16), "butter", fillAlpha=0.5)],
         "keys": [{"frame": 2, "scale": 0.5, "alpha": 1, "tween": True}, {"frame": 10, "scale": 1.8, "alpha": 0}]},
        {"span": [2, 24], "draw": [O(C(0, 0, 12), "gold", width=2), F(P(rounded_star(0, 0, 7, 3.2)), "cherry")],
         "keys": [{"frame": 2, "scale": 0.4, "tween": True}, {"frame": 7, "scale": 1.4, "tween": True},
                  {"frame": 12, "scale": 1}]},
    ]}
    w = 150
    tube = RR(0, -9, w, 18, 9)
    return [
        {"name": "giveorder_meterball", "about": "A prize ticket mark on the meter: grey, then 'earn' lights it.",
         **ball},
        {"name": "giveorder_ticketmeter", "about": "The day's quality meter: `bar` grows (width scale 0 to 1) "
                                                   "inside the tube `masker`; ball1 to ball3 at 30, 60 and 90 percent.",
         "children": [
             {"draw": [F(RR(-4, -15, w + 8, 30, 15), "chocolate"), F(RR(2, -9, w, 18, 9), "ink", fillAlpha=0.25)]},
             {"name": "bar", "draw": [F(R(0, -9, w, 18), "mint"), F(R(0, -9, w, 6), "white", fillAlpha=0.45),
                                      F(R(0, 4, w, 5), "leaf", fillAlpha=0.5)], "mask": "masker"},
             {"name": "masker", "isMask": True, "draw": [F(tube, "white")]},
             {"draw": [S(RR(0, -9, w, 18, 9), "ink", 2.5), S(RR(-4, -15, w + 8, 30, 15), "ink", 2.5)]},
             {"text": text([0, -31, 150, 16], 11, "cream", "Archivo Black Regular", value="TODAY'S QUALITY",
                           align="left", letterSpacing=0.3)},
         ] + [{"name": f"ball{k + 1}", "symbol": "giveorder_meterball", "x": w * p, "y": 0}
              for k, p in enumerate((0.3, 0.6, 0.9))]},
        {"name": "game_ticket_counter", "about": "A prize ticket dropping onto the stack, fading in as it falls.",
         "frames": 6, "actions": {"6": ["stop"]}, "children": [
             {"draw": prize_ticket_draw(), "alpha": 0, "keys": [{"frame": 1, "alpha": 0, "tween": True},
                                                               {"frame": 6, "alpha": 1}]}]},
    ]


def giveorder():
    extra = [
        {"name": "tips", "symbol": "giveorder_tips", "x": 330, "y": 404},
        {"name": "tipjar", "symbol": "giveorder_tipjar", "x": 440, "y": 358, "scale": 0.95},
        {"name": "starburst", "symbol": "giveorder_starburst", "x": 545, "y": 330},
        {"name": "bubbles", "symbol": "giveorder_bubbles", "x": 152, "y": 44},
        {"draw": [F(RR(70, 430, 176, 44, 14), "ink", fillAlpha=0.25)]},
        {"name": "ticketmeter", "symbol": "giveorder_ticketmeter", "x": 84, "y": 458},
        {"name": "gameticketholder", "symbol": {"children": []}, "x": 254, "y": 446},
    ]
    syms = station_base("giveOrderMC", "The hand-over counter: the graded order's scores, the reaction, the tip "
                                       "and the day's quality meter.",
                        (150, 382, 1.4), 400, (292, 408), extra)
    syms += [{"name": f"giveorder_bubble_{name}", **score_bubble(label, icon, color)}
             for name, label, icon, color in SCORES]
    syms += [{"name": "giveorder_bubble_total", **total_bubble()},
             {"name": "giveorder_perfect", **perfect_badge()}, bubbles_symbol(), tips_symbol()]
    syms += jar_symbols() + starburst_symbols() + meter_symbols()
    return syms


def settle_keys(node):
    """A key on a placement's first frame is the placement itself: its
    values move onto the placement (the format wants later keys only)."""
    if isinstance(node, list):
        for item in node:
            settle_keys(item)
        return
    if not isinstance(node, dict):
        return
    for value in node.values():
        settle_keys(value)
    keys = node.get("keys")
    if keys:
        span = node.get("span", 1)
        start = span[0] if isinstance(span, list) else span
        if keys[0]["frame"] == start:
            first = keys.pop(0)
            for k, v in first.items():
                if k != "frame":
                    node[k] = v
        if not keys:
            del node["keys"]


def write_settled(path, header, doc):
    settle_keys(doc)
    write(path, header, doc)


def main():
    write_settled(os.path.join(OUT, "counter.json"), """
What the two counters share: the sky seen through the shop's front behind
the lobby picture (counter_sky, 7 frames by the time of day), the
customer's stars (counter_star), the award badges (counter_seal) and the
award, ribbon and fireworks that the hand-over plays. Written by
tools/orders-art/counters.py.
""", {"about": "The counters' sky, lobby backdrop, countertop, stars and awards.",
      "symbols": sky_symbols() + award_symbols()})
    write_settled(os.path.join(OUT, "takeorder.json"), """
The take-order counter, takeOrderMC: the sky `bg`, `backdrop_holder`,
`customer_holder`, `countertop`, `worker_holder`, the name plate with
`customername_txt` and `stars`, and the speech `bubble` ("normal", "closer")
whose `clip` has a frame for every ingredient id and whose `bg` and `bg2`
pop in from frame 1. Written by tools/orders-art/counters.py.
""", {"about": "The take-order station.", "symbols": takeorder()})
    write_settled(os.path.join(OUT, "giveorder.json"), """
The hand-over counter, giveOrderMC: the layers of the take-order counter
and the score `bubbles` (order_score, mix_score, build_score,
topping_score, total_score with score_txt, perfect; "reveal" at frame 2),
the tip coins `tips` (frames 1 to 6), the `tipjar` (its clip.coins frames 1
to 10), the tip's `starburst` (burst.money), the quality `ticketmeter` (bar,
masker, ball1 to ball3 with "earn") and `gameticketholder` for the falling
prize tickets (game_ticket_counter). Written by tools/orders-art/counters.py.
""", {"about": "The hand-over station.", "symbols": giveorder()})


if __name__ == "__main__":
    main()
