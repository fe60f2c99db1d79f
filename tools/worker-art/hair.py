"""Hair styles: one family, each member's shapes worked out here from a few
numbers (volume, hairline, fringe, length, curls, spikes, extras). Hair art
is white so that the figure's hair tint colours it; the shine lives in
"notint". Frames of the "hair" child: 1 free, 2 under a cap or wide hat
(masked below the cap line), 3 under a helmet."""
import math

from common import P, num, poly_path

CX, CY, RX, RY = -1, -35, 32, 34  # the head oval in head.inside


def E(a, grow=0.0, cx=CX, cy=CY):
    r = math.radians(a)
    return (cx + (RX + grow) * math.cos(r), cy + (RY + grow) * math.sin(r))


def arc(a0, a1, grow=0.0, steps=16, bumps=0, bump=0.0, jag=0.0):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = a0 + (a1 - a0) * t
        g = grow
        if bumps:
            g += bump * abs(math.sin(math.pi * bumps * t))
        if jag and i % 2:
            g += jag
        pts.append(E(a, g))
    return pts


def smooth(points, closed=True):
    return poly_path(points, closed=closed, smooth=True)


def scallop_path(points, depth):
    """A curly outline: each edge bulges outwards by `depth`."""
    p = P().M(*points[0])
    for i in range(1, len(points)):
        (x0, y0), (x1, y1) = points[i - 1], points[i]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1
        nx, ny = dy / ln, -dx / ln
        p.Q(mx + nx * depth, my + ny * depth, x1, y1)
    p.Z()
    return str(p)


# The hairline from behind the right ear, over it, across the forehead to the left temple.
def hairline(front_y=-47, left_y=-40, ear=True):
    pts = [E(25), (27, -22)] if ear else [E(12)]
    if ear:
        pts += [(21, -27), (18, -40), (8, -46)]
    pts += [(-6, front_y), (-20, front_y + 2), (-29, left_y)]
    return pts


def fringe_points(kind, front_y):
    if kind == "straight":
        return [(12, -44), (0, -37), (-20, -37), (-31, -36)]
    if kind == "swoop":
        return [(14, -46), (0, -44), (-16, -38), (-31, -31)]
    if kind == "spiky":
        return [(12, -44), (6, -38), (0, -44), (-7, -37), (-13, -43), (-20, -36), (-26, -42), (-32, -36)]
    if kind == "curtain":
        return [(14, -42), (4, -48), (-2, -56), (-10, -46), (-22, -38), (-32, -32)]
    if kind == "emo":
        return [(14, -46), (0, -42), (-14, -30), (-27, -20), (-34, -22)]
    if kind == "side":
        return [(14, -48), (2, -52), (-8, -44), (-22, -40), (-31, -38)]
    return [(8, -46), (-6, front_y), (-20, front_y + 2), (-29, -40)]


def style_shapes(s):
    """Front view: the main shape and up to two extras, and a shine."""
    v = s.get("v", 2)
    bumps = s.get("bumps", 0)
    depth = s.get("depth", 0)
    jag = s.get("jag", 0)
    side_len = s.get("long")  # y the side hair falls to, below the chin for long hair
    fr = s.get("fringe", "none")
    top_a0, top_a1 = 188, 380
    outer = arc(top_a0, top_a1, v, steps=18, bumps=s.get("wave", 0), bump=s.get("wavesize", 0), jag=jag)
    if s.get("flat"):
        outer = [(x, min(y, CY - RY - v + s["flat"])) for x, y in outer]
    inner = []
    if side_len is not None:
        # Long hair: down the right side behind the ear and the left side in front of the cheek.
        right = [(E(10, v)[0] + 2, side_len - 6), (E(10, v)[0] - 2, side_len), (18, side_len - 2), (16, -16),
                 (20, -30), (14, -44)]
        left_edge = s.get("leftlen", side_len - 10)
        inner = right + fringe_points(fr, -47)[1:] + [(-33, -30), (-36, left_edge), (-40, left_edge + 4)]
        outer = arc(185, 370, v, steps=18, jag=jag, bumps=s.get("wave", 0), bump=s.get("wavesize", 0))
        outer = [(-40 - v * 0.3, left_edge + 4)] + outer + [(E(10, v)[0] + 3, side_len - 8)]
        pts = outer + inner[1:]
    else:
        line = fringe_points(fr, s.get("front", -47))
        ear = [E(28, max(v - 1, 0)), (26, -20), (21, -26), (18, -38)]
        inner = ear + line
        pts = outer + inner
    if s.get("bald"):
        # Hair only round the back and over the ear.
        pts = arc(-20, 40, v, steps=8) + [(22, -18), (20, -30), (23, -44)]
    if s.get("mohawk"):
        pts = [(-12, -66), (-16, -82), (-6, -74), (-2, -90), (4, -76), (12, -86), (12, -70), (18, -66), (8, -64)]
    if depth:
        main = scallop_path(pts, depth)
    else:
        main = smooth(pts)
    extras = []
    for kind, data in s.get("extras", []):
        if kind == "circle":
            x, y, r = data
            extras.append(str(P().M(x - r, y).C(x - r, y - r * 1.33, x + r, y - r * 1.33, x + r, y)
                              .C(x + r, y + r * 1.33, x - r, y + r * 1.33, x - r, y).Z()))
        elif kind == "spikes":
            n, h, a0, a1 = data
            pts2 = []
            for i in range(n * 2 + 1):
                a = a0 + (a1 - a0) * i / (n * 2)
                pts2.append(E(a, v + (h if i % 2 else -2)))
            pts2 += [E(a1, -8), E((a0 + a1) / 2, -10), E(a0, -8)]
            extras.append(poly_path(pts2))
        elif kind == "quiff":
            x, y, w, h = data
            extras.append(str(P().M(x - w, y + 6).Q(x - w - 4, y - h, x + 2, y - h - 2).Q(x + w + 6, y - h + 2,
                                                                                           x + w, y + 6).Z()))
        elif kind == "box":
            x0, y0, x1, y1 = data
            extras.append(str(P().M(x0, y1).L(x0 + 2, y0).Q(x0 + 2, y0 - 3, x0 + 6, y0 - 3).L(x1 - 6, y0 - 3)
                              .Q(x1 - 2, y0 - 3, x1 - 2, y0).L(x1, y1).Z()))
        elif kind == "path":
            extras.append(data)
    shine = str(P().M(-22, -58).Q(-8, -70, 10, -64).Q(-6, -64, -20, -54).Z())
    return main, extras, shine


def back_view(s):
    """Seen from behind: hair covers the back of the head, long hair falls on the back."""
    v = s.get("v", 2)
    if s.get("bald"):
        return smooth(arc(-10, 190, v, steps=12) + [(-26, -18), (0, -12), (24, -18)])
    if s.get("mohawk"):
        return smooth([(-6, -66), (-8, -86), (0, -80), (6, -88), (8, -66), (2, -30), (-4, -30)])
    bottom = s.get("long", -12)
    low = max(bottom, -12)
    pts = arc(160, 380, v, steps=18, bumps=s.get("wave", 0), bump=s.get("wavesize", 0), jag=s.get("jag", 0))
    pts += [(E(20, v)[0], low), (14, low + 3), (0, low + 4), (-14, low + 3), (E(160, v)[0], low)]
    if s.get("depth"):
        return scallop_path(pts, s["depth"])
    return smooth(pts)


def back_part(s):
    """The part behind the head: ponytails, buns, long hair behind the shoulders."""
    kind = s.get("backpart")
    if not kind:
        return None, None
    if kind == "ponytail":
        front = "M18 -48 Q40 -44 42 -18 Q44 6 34 22 Q30 4 28 -12 Q26 -30 14 -38 Z"
        back = "M-6 -40 Q6 -44 8 -36 Q12 -10 4 18 Q0 24 -4 18 Q-12 -10 -6 -40 Z"
    elif kind == "long":
        front = "M-34 -40 Q-46 -10 -42 28 L40 28 Q46 -10 34 -40 Q0 -72 -34 -40 Z"
        back = "M-30 -20 Q-34 10 -30 30 L30 30 Q34 10 30 -20 Z"
    elif kind == "mullet":
        front = "M10 -34 Q34 -30 34 -6 Q30 12 22 8 Q18 -10 8 -22 Z"
        back = "M-22 -18 Q-24 2 -18 10 L18 10 Q24 2 22 -18 Z"
    elif kind == "bun":
        front = "M12 -66 C12 -82 34 -82 34 -66 C34 -50 12 -50 12 -66 Z"
        back = "M-10 -72 C-10 -88 10 -88 10 -72 C10 -56 -10 -56 -10 -72 Z"
    elif kind == "pigtails":
        front = "M20 -30 Q40 -30 40 0 Q38 14 30 18 Q32 0 26 -14 Z M-30 -30 Q-46 -20 -46 2 Q-44 14 -38 16 Q-40 0 -34 -14 Z"
        back = "M22 -28 Q40 -24 38 4 Q30 12 26 4 Q28 -12 20 -18 Z M-24 -28 Q-42 -24 -40 4 Q-32 12 -28 4 Q-30 -12 -22 -18 Z"
    elif kind == "twintails":
        front = "M18 -62 Q46 -62 46 -20 Q46 14 36 30 Q32 0 28 -24 Q24 -48 12 -52 Z M-22 -62 Q-50 -56 -50 -16 Q-48 14 -40 28 Q-38 0 -34 -26 Q-30 -48 -18 -54 Z"
        back = "M14 -62 Q40 -58 38 -16 Q36 12 28 26 Q26 -4 22 -28 Q20 -48 10 -52 Z M-18 -62 Q-44 -58 -42 -16 Q-40 12 -32 26 Q-30 -4 -26 -28 Q-22 -48 -14 -52 Z"
    elif kind == "braid":
        front = "M20 -40 Q38 -36 36 -14 Q34 4 32 20 Q28 30 26 20 Q26 4 24 -12 Q22 -28 14 -32 Z"
        back = "M-6 -30 Q6 -32 6 -20 Q6 0 4 24 Q0 32 -4 24 Q-6 0 -6 -30 Z"
    elif kind == "locks":
        front = "M14 -50 Q40 -46 42 -10 Q42 10 38 24 L32 8 L30 22 L24 2 Q22 -20 12 -36 Z"
        back = "M-30 -40 Q-34 0 -30 22 L-24 10 L-18 26 L-10 10 L-2 26 L6 10 L14 26 L22 10 L30 22 Q34 0 30 -40 Z"
    elif kind == "odango":
        front = "M14 -70 C14 -84 32 -84 32 -70 C32 -56 14 -56 14 -70 Z M-22 -74 C-22 -88 -4 -88 -4 -74 C-4 -60 -22 -60 -22 -74 Z"
        back = "M8 -74 C8 -88 26 -88 26 -74 C26 -60 8 -60 8 -74 Z M-26 -74 C-26 -88 -8 -88 -8 -74 C-8 -60 -26 -60 -26 -74 Z"
    else:
        raise ValueError(kind)
    return front, back


STYLES = {
    "hair_short_1": dict(v=3),
    "hair_wedge_1": dict(v=4, fringe="swoop"),
    "hair_fade_1": dict(v=1.5, flat=3),
    "hair_wave_1": dict(v=3, wave=5, wavesize=2.5),
    "hair_swoop_1": dict(v=4, fringe="swoop", extras=[("quiff", (-12, -62, 17, 8))]),
    "hair_fauxhawk_1": dict(v=1.5, extras=[("spikes", (3, 9, 250, 300))]),
    "hair_pompadour_1": dict(v=3, front=-50, extras=[("quiff", (-10, -62, 20, 15))]),
    "hair_hitopfade_1": dict(v=1, extras=[("box", (-22, -92, 18, -58))]),
    "hair_shaved_1": dict(v=0.5, front=-52),
    "hair_mohawk_1": dict(v=1, mohawk=True),
    "hair_afro_1": dict(v=14, depth=4, front=-50),
    "hair_cornrows_1": dict(v=1.5, lines=True),
    "hair_twist_1": dict(v=5, depth=2.6),
    "hair_dreadlocks_1": dict(v=5, depth=2, backpart="locks"),
    "hair_mullet_1": dict(v=3, fringe="spiky", backpart="mullet"),
    "hair_primitive_1": dict(v=5, jag=5, fringe="spiky", backpart="long"),
    "hair_curly_1": dict(v=6, depth=3.2),
    "hair_sidepart_1": dict(v=3, fringe="side", parting=True),
    "hair_bald_1": dict(v=2, bald=True),
    "hair_combover_1": dict(v=1, front=-58, combover=True),
    "hair_spiked_1": dict(v=2, fringe="spiky", extras=[("spikes", (6, 8, 200, 340))]),
    "hair_vazuzav_1": dict(v=3, fringe="side", extras=[("quiff", (-8, -62, 22, 9))]),
    "hair_emo_1": dict(v=5, fringe="emo", backpart="mullet"),
    "hair_shaggy_1": dict(v=5, jag=3, fringe="spiky", long=-8, leftlen=-22, backpart="mullet"),
    "hair_curtains_1": dict(v=4, fringe="curtain", long=-14, leftlen=-24, backpart="mullet"),
    "hair_ponytailbangs_1": dict(v=3, fringe="straight", backpart="ponytail"),
    "hair_ponytail_1": dict(v=3, front=-50, backpart="ponytail"),
    "hair_straight_1": dict(v=4, fringe="side", long=26, backpart="long"),
    "hair_curls_1": dict(v=6, depth=3, long=18, backpart="long"),
    "hair_wavy_1": dict(v=5, wave=6, wavesize=2.5, long=22, backpart="long"),
    "hair_cascade_1": dict(v=6, fringe="swoop", long=40, backpart="long"),
    "hair_darid_1": dict(v=5, fringe="straight", long=-2, leftlen=-10, backpart="mullet"),
    "hair_crimped_1": dict(v=6, jag=3, long=24, backpart="long"),
    "hair_pinup_1": dict(v=3, backpart="mullet", extras=[("circle", (-18, -68, 9)), ("circle", (2, -74, 9))]),
    "hair_direv_1": dict(v=6, fringe="swoop", wave=4, wavesize=2, long=24, backpart="long"),
    "hair_flipped_1": dict(v=5, fringe="side", long=4, leftlen=-8, backpart="mullet",
                           extras=[("path", "M-44 -6 Q-48 -2 -40 0 Q-38 -6 -36 -10 Z")]),
    "hair_glam_1": dict(v=9, wave=5, wavesize=3, fringe="swoop", long=28, backpart="long"),
    "hair_chelsea_1": dict(v=2, fringe="straight", long=-6, leftlen=-14, backpart="mullet"),
    "hair_pixie_1": dict(v=3, fringe="swoop", front=-44),
    "hair_ravov_1": dict(v=3, front=-48, backpart="braid"),
    "hair_odango_1": dict(v=3, fringe="straight", backpart="odango"),
    "hair_pigtails_1": dict(v=3, fringe="straight", backpart="pigtails"),
    "hair_twintails_1": dict(v=3, fringe="straight", backpart="twintails"),
    "hair_afropuffs_1": dict(v=3, depth=1.5, extras=[("circle", (-22, -70, 13)), ("circle", (18, -72, 13))]),
    "hair_bun_1": dict(v=3, front=-50, backpart="bun"),
}

NONE = "M0 -35 L1 -35 Z"


def member(tag):
    s = STYLES[tag]
    main, extras, shine = style_shapes(s)
    extras = extras + [NONE] * (2 - len(extras))
    detail = NONE
    if s.get("lines"):
        detail = "M-24 -56 Q-4 -70 20 -58 M-28 -46 Q-4 -62 24 -48 M-30 -38 Q0 -52 26 -36"
    if s.get("parting"):
        detail = "M-6 -68 Q-4 -58 -8 -48"
    if s.get("combover"):
        detail = "M-20 -62 Q0 -72 22 -60 M-18 -56 Q2 -66 24 -54"
    bk = back_view(s)
    front_part, back_part_b = back_part(s)
    row = {"tag": tag, "main": main, "x1": extras[0], "x2": extras[1], "x1a": 1 if extras[0] != NONE else 0,
           "x2a": 1 if extras[1] != NONE else 0, "detail": detail, "da": 1 if detail != NONE else 0,
           "shine": shine, "back": bk, "alpha": 0.75 if tag == "hair_shaved_1" else 1}
    if front_part:
        row["bf"] = front_part
        row["bb"] = back_part_b
        row["ba"] = 1
    else:
        row["without"] = ["worker_{tag}_back", "worker_{tag}_backpart", "worker_{tag}_backpart_hair"]
    return row


def family():
    members = [member(tag) for tag in STYLES]
    paint = {"fill": "white", "fillAlpha": "{alpha}", "stroke": "ink", "width": 2.5, "caps": "round", "joints": "round"}
    art = [dict(path="{x1}", **dict(paint, fillAlpha="{x1a * alpha}", strokeAlpha="{x1a}")),
           dict(path="{main}", **paint),
           dict(path="{x2}", **dict(paint, fillAlpha="{x2a * alpha}", strokeAlpha="{x2a}")),
           {"path": "{detail}", "style": "detail", "strokeAlpha": "{da * 0.6}"}]

    def three_frames(art_symbol):
        return {"frames": 3, "actions": {"1": ["stop"]}, "children": [
            {"name": "cap_line", "draw": [{"rect": [-90, -79, 180, 230], "fill": "white"}], "span": 2, "isMask": True},
            {"name": "helmet_line", "draw": [{"rect": [-90, -26, 180, 200], "fill": "white"}], "span": 3,
             "isMask": True},
            {"symbol": art_symbol, "span": 1},
            {"symbol": art_symbol, "span": 2, "mask": "cap_line"},
            {"symbol": art_symbol, "span": 3, "mask": "helmet_line"}]}

    shine = {"frames": 3, "actions": {"1": ["stop"]}, "children": [
        {"draw": [{"path": "{shine}", "fill": "white", "fillAlpha": 0.35}], "span": 1}]}
    blank = "worker_hair_blank"
    symbols = [
        {"name": "worker_{tag}_art", "kind": "shape", "draw": art},
        {"name": "worker_{tag}_rear", "kind": "shape",
         "draw": [dict(path="{bb}", **dict(paint, fillAlpha="{ba * alpha}", strokeAlpha="{ba}")),
                  dict(path="{back}", **paint)]},
        dict(name="worker_{tag}_front_hair", **three_frames("worker_{tag}_art")),
        dict(name="worker_{tag}_shine", **shine),
        {"name": "worker_{tag}_rear_hair", "frames": 3, "actions": {"1": ["stop"]},
         "children": [{"symbol": "worker_{tag}_rear"}]},
        {"name": "worker_{tag}", "frames": 2, "actions": {"1": ["stop"]},
         "about": "Hair: frame 1 from the front, 2 from behind; `hair` takes the hair tint.",
         "children": [{"name": "hair", "symbol": "worker_{tag}_front_hair", "span": 1},
                      {"name": "notint", "symbol": "worker_{tag}_shine", "span": 1},
                      {"name": "hair", "symbol": "worker_{tag}_rear_hair", "span": 2},
                      {"name": "notint", "symbol": blank, "span": 2}]},
        {"name": "worker_{tag}_backpart", "kind": "shape", "draw": [dict(path="{bf}", **paint)]},
        {"name": "worker_{tag}_backpart_hair", "frames": 3, "actions": {"1": ["stop"]},
         "children": [{"symbol": "worker_{tag}_backpart"}]},
        {"name": "worker_{tag}_back", "frames": 2, "actions": {"1": ["stop"]},
         "about": "The part of the hair behind the head (seen from behind it is drawn with the hair itself).",
         "children": [{"name": "hair", "symbol": "worker_{tag}_backpart_hair", "span": 1},
                      {"name": "notint", "symbol": blank, "span": 1},
                      {"name": "hair", "symbol": blank, "span": 2},
                      {"name": "notint", "symbol": blank, "span": 2}]},
    ]
    params = {c: None for c in ("tag", "main", "back", "shine")}
    params.update({"x1": NONE, "x2": NONE, "x1a": 0, "x2a": 0, "detail": NONE, "da": 0, "alpha": 1, "bf": NONE,
                   "bb": NONE, "ba": 0})
    return {"name": "worker_hair", "about": "Hair styles by tag.", "key": "tag", "params": params,
            "members": members, "symbols": symbols}


def blank_symbol():
    return {"name": "worker_hair_blank", "frames": 3, "actions": {"1": ["stop"]},
            "about": "An empty hair child: nothing to tint on this view."}
