"""The bread-shooting game: a picnic field stretching away to the horizon
(the game clip is in play units, 1.6 to a design unit: 1024 by 768 across
the design screen), the griddle the breads jump from, the breads of three
kinds as 3D carriers and flat proxies with their shadows, bursts, the shot
flare, the target panel and icons, the shot marks and two onlookers.

Run: python3 tools/minigame-art/blast.py (writes assets/minigames/blast.json)."""

import math

from common import *

KINDS = ["pancake", "frenchtoast", "waffle"]
LOOK = {"pancake": ("vanilla", "caramel"), "frenchtoast": ("butter", "conedark"), "waffle": ("cone", "conedark")}
F = 512 / math.tan(math.radians(27.5))
O = dict(style="outline")


def proj(x, y, z):
    s = F / (F + z)
    return 512 + (x - 512) * s, 384 + (y - 384) * s


def bread_face(kind, w, h):
    """A bread seen from a slant: an ellipse w by h with the kind's marks."""
    top, edge = LOOK[kind]
    d = [ellipse(0, h * 0.35, w, h, fill=edge, **O), ellipse(0, 0, w, h, fill=top, **O)]
    if kind == "waffle":
        for i in (-2, -1, 0, 1, 2):
            d.append(line([i * w / 3.2 - w * 0.15, -h * 0.8, i * w / 3.2 + w * 0.15, h * 0.8], style="detail"))
        for j in (-1, 0, 1):
            d.append(line([-w * 0.85, j * h / 2.6, w * 0.85, j * h / 2.6], style="detail"))
    elif kind == "pancake":
        d += [ellipse(-w * 0.2, -h * 0.1, w * 0.35, h * 0.3, fill="butter"),
              rrect(-w * 0.18, -h * 0.45, w * 0.3, h * 0.45, 3, fill="vanilla", **O),
              path(f"M{-w * 0.5},{h * 0.1} Q{-w * 0.3},{h * 0.7} {-w * 0.1},{h * 0.3}", stroke="caramel",
                   width=3, fill="none")]
    else:
        d += [ellipse(w * 0.25, -h * 0.15, w * 0.3, h * 0.35, fill="caramel", fillAlpha=0.6),
              ellipse(-w * 0.3, h * 0.15, w * 0.25, h * 0.3, fill="caramel", fillAlpha=0.5),
              circle(w * 0.45, -h * 0.4, 3, fill="white"), circle(-w * 0.1, -h * 0.5, 2.5, fill="white")]
    return d


def kind_clip(name, about, draw_of, extra=None):
    return {"name": name, "about": about, "frames": 3, "labels": {k: i + 1 for i, k in enumerate(KINDS)},
            "actions": {str(i + 1): ["stop"] for i in range(3)},
            "children": [{"span": i + 1, "draw": draw_of(k)} for i, k in enumerate(KINDS)] + (extra or [])}


def breads():
    out = [kind_clip("blast_bread_top", "The 3D bread's top, by kind.", lambda k: bread_face(k, 100, 100)),
           kind_clip("blast_bread_bottom", "The 3D bread's underside, by kind.",
                     lambda k: [ellipse(0, 0, 100, 100, fill=LOOK[k][1], **O)]),
           {"name": "blast_bread3d", "about": "A 3D bread: only a carrier of positions; never drawn.",
            "children": [{"name": "bottom", "symbol": "blast_bread_bottom"},
                         {"name": "top", "symbol": "blast_bread_top"}]},
           kind_clip("blast_shadow3d", "The 3D bread's shadow, by kind.",
                     lambda k: [ellipse(0, 0, 100, 100, style="shadowfill")]),
           # flat proxies: 2.56 times their own size on screen at the front, so a bread of
           # about 180 play units across is 70 units wide here; seen edge-on it is flat.
           kind_clip("blast_standin", "The flat picture of a flying bread, by kind.",
                     lambda k: bread_face(k, 35, 13)),
           kind_clip("blast_shadowstandin", "The flat picture of a bread's shadow, by kind.",
                     lambda k: [ellipse(0, 0, 48, 14, fill="ink", fillAlpha=0.22)])]
    # the burst: crumbs flying out, then nothing
    crumbs = []
    for i in range(10):
        a = i * math.pi / 5 + 0.3
        crumbs.append((math.cos(a), math.sin(a), ["caramel", "vanilla", "conedark", "butter"][i % 4]))
    children = []
    for i, (cx, cy, colour) in enumerate(crumbs):
        children.append(keyed({"span": [1, 13], "draw": [circle(0, 0, 9 + (i % 3) * 3, fill=colour, **O)],
                               "keys": [{"frame": 1, "x": cx * 10, "y": cy * 10, "scale": 1, "tween": True},
                                        {"frame": 13, "x": cx * 90, "y": cy * 90 + 40, "scale": 0.4, "alpha": 0}]}))
    children.append(keyed({"span": [1, 7], "draw": [poly(star_points(0, 0, 60, 26, 8), fill="white", **O)],
                           "keys": [{"frame": 1, "scale": 0.4, "tween": True},
                                    {"frame": 7, "scale": 1.3, "alpha": 0}]}))
    out.append({"name": "blast_break", "about": "The burst where a bread is hit; plays from frame 1.",
                "frames": 14, "actions": {"14": ["stop"]}, "children": children})
    return out


def hud_pieces():
    out = []
    # target icons: a small bread, faint until earned, then golden with a tick
    frames, labels, children = 6, {}, []
    for i, k in enumerate(KINDS):
        labels[k + "_unearned"] = 2 * i + 1
        labels[k + "_earned"] = 2 * i + 2
        children.append({"span": 2 * i + 1, "draw": [circle(0, 0, 22, fill="cream", fillAlpha=0.6, **O)] +
                         [dict(s, fillAlpha=0.35) if "fill" in s else s for s in bread_face(k, 15, 9)]})
        children.append({"span": 2 * i + 2, "draw": [circle(0, 0, 22, fill="gold", **O)] + bread_face(k, 15, 9) +
                         [path("M4,10 L10,16 L20,4", stroke="leaf", width=5, caps="round")]})
    out.append({"name": "blast_icon", "about": "A target icon by kind, unearned or earned.", "frames": frames,
                "labels": labels, "actions": {str(f): ["stop"] for f in range(1, 7)}, "children": children})
    out.append({"name": "blast_shot", "kind": "shape", "about": "A shot mark: a syrup-gun cartridge.",
                "draw": [rrect(-9, -20, 18, 40, 6, fill="raspberry", **O), rrect(-9, 10, 18, 12, 4, fill="gold", **O),
                         rect(-5, -14, 4, 20, style="glint", fillAlpha=0.4)]})
    # the target panel
    inside_children = []
    for i, k in enumerate(KINDS):
        name = {"pancake": "PANCAKES", "frenchtoast": "FRENCH TOASTS", "waffle": "WAFFLES"}[k]
        inside_children.append({"span": i + 1, "draw": bread_face(k, 60, 24), "x": 0, "y": 22})
        inside_children.append({"span": i + 1, "text": display_text([-200, 58, 400, 40], name, size=30,
                                                                    color="berry")})
    inside_children.append({"name": "amount_txt", "text": display_text([-60, -66, 120, 56], "5", size=46)})
    out.append({"name": "blast_panel_inside", "about": "What to hit: the kind's picture, the count and its name.",
                "frames": 3, "labels": {k: i + 1 for i, k in enumerate(KINDS)},
                "actions": {str(i + 1): ["stop"] for i in range(3)},
                "children": [{"text": display_text([-200, -112, 400, 40], "HIT", size=28, color="caption")}] +
                            inside_children})
    card = {"draw": [rrect(-260, -130, 520, 260, 22, fill="cream", **O),
                     rrect(-244, -114, 488, 228, 16, fill="none", stroke="strawberry", width=4)]}
    pop = [{"frame": 2, "visible": True, "scale": 0.2, "alpha": 0, "tween": True},
           {"frame": 9, "scale": 1.08, "alpha": 1, "tween": True}, {"frame": 12, "scale": 1},
           {"frame": 72, "tween": True}, {"frame": 80, "scale": 0.2, "alpha": 0}, {"frame": 81, "visible": False}]
    out.append({"name": "blast_panel", "about": "The target panel of the intro; plays from 'show'.",
                "frames": 81, "labels": {"show": 2}, "actions": {"1": ["stop"], "81": ["stop"]},
                "children": [keyed({"span": [2, 81], "symbol": {"kind": "clip", "children": [card]}, "keys": pop}),
                             keyed({"name": "inside", "symbol": "blast_panel_inside", "visible": False,
                                    "keys": [dict(k) for k in [{"frame": 1, "visible": False}] + pop]})]})
    out.append({"name": "blast_flasher", "about": "The shot flare over the field; plays from 'flash'.",
                "frames": 7, "labels": {"flash": 2}, "actions": {"1": ["stop"], "7": ["stop"]},
                "children": [keyed({"span": [2, 6], "draw": [rect(-230, 0, 1500, 768, fill="white")],
                                    "keys": [{"frame": 2, "alpha": 0.45, "tween": True},
                                             {"frame": 6, "alpha": 0}]})]})
    out.append({"name": "blast_reticule", "kind": "shape", "about": "A sight picture beside the shot marks.",
                "draw": [circle(0, 0, 20, fill="none", stroke="cherry", width=4),
                         line([-28, 0, -10, 0], stroke="cherry", width=4),
                         line([10, 0, 28, 0], stroke="cherry", width=4),
                         line([0, -28, 0, -10], stroke="cherry", width=4),
                         line([0, 10, 0, 28], stroke="cherry", width=4), circle(0, 0, 3, fill="cherry")]})
    return out


def onlooker(name, about, body):
    walk = [{"frame": 1, "x": -160, "y": 0, "tween": True}, {"frame": 4, "y": -8, "tween": True},
            {"frame": 8, "y": 0, "tween": True}, {"frame": 12, "y": -8, "tween": True},
            {"frame": 16, "x": 0, "y": 0}, {"frame": 17, "y": -24, "rotation": -8, "tween": True},
            {"frame": 22, "y": 0, "rotation": 6, "tween": True}, {"frame": 27, "y": -20, "rotation": -6,
                                                                  "tween": True},
            {"frame": 32, "y": 0, "rotation": 5, "tween": True}, {"frame": 40, "y": 0, "rotation": 0}]
    mouth_smile = [path("M-14,-78 Q0,-64 14,-78", stroke="ink", width=3.5, caps="round")]
    mouth_laugh = [path("M-16,-82 Q0,-56 16,-82 Z", fill="cherry", **O)]
    return {"name": name, "about": about, "frames": 40, "labels": {"walk": 1, "laugh": 17},
            "actions": {"16": ["stop"], "40": [{"gotoAndStop": 16}]},
            "children": [keyed({"name": "figure", "symbol": {"kind": "clip", "draw": body, "children": [
                {"span": [1, 16], "draw": mouth_smile}, {"span": [17, 40], "draw": mouth_laugh}]},
                "keys": walk})]}


def onlookers():
    feet = [ellipse(0, 0, 50, 10, style="shadowfill"), ellipse(-16, -6, 16, 8, fill="fudge", **O),
            ellipse(16, -6, 16, 8, fill="fudge", **O), line([-14, -10, -14, -40], stroke="ink", width=6),
            line([14, -10, 14, -40], stroke="ink", width=6)]
    eyes = [ellipse(-14, -104, 6, 8, fill="white", **O), ellipse(14, -104, 6, 8, fill="white", **O),
            circle(-13, -102, 3, fill="ink"), circle(15, -102, 3, fill="ink")]
    cookie = feet + [circle(0, -90, 52, fill="cone", **O), circle(-24, -118, 7, fill="fudge"),
                     circle(26, -70, 8, fill="fudge"), circle(-30, -66, 6, fill="fudge"),
                     circle(30, -116, 6, fill="fudge"), circle(4, -136, 5, fill="fudge"),
                     circle(-38, -96, 5, fill="fudge")] + eyes
    pickle = feet + [rrect(-36, -170, 72, 132, 36, fill="leaf", **O),
                     circle(-16, -140, 5, fill="pistachio"), circle(18, -60, 6, fill="pistachio"),
                     circle(-22, -70, 4, fill="pistachio"), circle(22, -132, 4, fill="pistachio")] + eyes
    return [onlooker("blast_cookie", "Cookie, an onlooker: walks in, laughs at a dropped bread.", cookie),
            onlooker("blast_pickle", "Pickle, an onlooker: walks in, laughs at a dropped bread.", pickle)]


def field():
    d = [rect(-240, -20, 1520, 420, fill="sky")]
    for i, (y, col, a) in enumerate(((0, "blueberry", 0.25), (120, "blueberry", 0.12), (230, "white", 0.18),
                                     (320, "white", 0.3))):
        d.append(rect(-240, y, 1520, 130, fill=col, fillAlpha=a))
    for cx, cy, s in ((120, 110, 1), (700, 70, 1.3), (1060, 150, 0.9), (-120, 170, 0.8)):
        d += [ellipse(cx, cy, 60 * s, 22 * s, fill="white", **O), ellipse(cx + 30 * s, cy - 18 * s, 34 * s, 24 * s,
                                                                       fill="white", **O),
              ellipse(cx, cy, 58 * s, 20 * s, fill="white")]
    # far hills on the horizon (y = 384)
    d.append(path("M-240,384 Q-80,320 90,370 Q260,300 470,364 Q700,310 880,372 Q1080,318 1280,370 L1280,400 "
                  "L-240,400 Z", fill="pistachio", **O))
    # the field: stripes of grass running to the vanishing point
    d.append(rect(-240, 380, 1520, 400, fill="pistachio"))
    def ray_end(x):
        """Where the ground line through x (at the front) leaves the picture:
        the bottom edge at y 780 or a side edge at x -260 or 1300."""
        x1, y1 = proj(x, 650, -200)
        bx = 512 + (x1 - 512) * (780 - 384) / (y1 - 384)
        if -260 <= bx <= 1300:
            return (bx, 780)
        edge = 1300 if bx > 1300 else -260
        return (edge, 384 + (780 - 384) * (edge - 512) / (bx - 512))

    for i in range(-9, 10):
        a, b = ray_end(512 + i * 260), ray_end(512 + (i + 0.5) * 260)
        pts = [512, 384, a[0], a[1]]
        if a[1] == 780 and b[1] != 780:
            pts += [b[0], 780]
        pts += [b[0], b[1]]
        if abs(a[1] - b[1]) > 0.5 or abs(a[0] - b[0]) > 0.5:
            d.append(poly(pts, fill="leaf", fillAlpha=0.28))
    d.append(line([-240, 384, 1280, 384], style="detail"))
    return {"name": "blast_field", "kind": "shape", "about": "The picnic field running to the horizon.", "draw": d}


def fence():
    d = []
    z = 2700
    y0 = proj(0, 605.8, z)[1]
    s = F / (F + z)
    d.append(rect(-240, y0 - 28, 1520, 7, fill="cream", stroke="ink", width=2))
    d.append(rect(-240, y0 - 12, 1520, 7, fill="cream", stroke="ink", width=2))
    for i in range(-20, 40):
        x = proj(i * 140 - 400, 605.8, z)[0]
        d.append(path(f"M{x - 5},{y0} V{y0 - 34} L{x},{y0 - 40} L{x + 5},{y0 - 34} V{y0} Z", fill="cream",
                      stroke="ink", width=2))
    # a flag on the near side of the fence, to tell the distance by
    for x0 in (-150, 1200):
        x, y = proj(x0, 605.8, 1500)
        s = F / (F + 1500)
        d += [line([x, y, x, y - 160 * s], stroke="ink", width=4),
              poly([x, y - 160 * s, x + 70 * s, y - 135 * s, x, y - 110 * s], fill="cherry", **O)]
    return {"name": "blast_fence", "kind": "shape", "about": "The picket fence far down the field; breads beyond "
                                                               "it are drawn behind it.", "draw": d}


def griddle():
    d = [rect(-240, 700, 1520, 80, fill="stonedark", **O), rect(-240, 700, 1520, 14, fill="stonelight"),
         rect(-240, 714, 1520, 6, fill="ink", fillAlpha=0.3)]
    for i in range(8):
        x = -180 + i * 200
        d += [rrect(x, 730, 60, 26, 8, fill="cherry", **O), circle(x + 30, 743, 6, fill="gold", **O)]
    return {"name": "blast_griddle", "kind": "shape", "about": "The long griddle at the front the breads jump from.",
            "draw": d}


def scene():
    children = [{"symbol": "blast_field"},
                {"name": "backholder", "symbol": {"kind": "clip"}},
                {"name": "standin_backholder", "symbol": {"kind": "clip"}, "scale": 1.6},
                {"symbol": "blast_fence"},
                {"name": "shadowmask", "isMask": True, "draw": [rect(-240, 384, 1520, 400, fill="white")]},
                {"name": "shadowholder", "symbol": {"kind": "clip"}, "scale": 1.6},
                {"name": "topholder", "symbol": {"kind": "clip"}},
                {"name": "standin_topholder", "symbol": {"kind": "clip"}, "scale": 1.6},
                {"symbol": "blast_griddle"}]
    for i in (1, 2):
        children += [{"name": f"bread{i}", "symbol": "blast_bread3d", "x": 300 * i, "y": 650, "scaleY": 0.3},
                     {"name": f"shadow{i}", "symbol": "blast_shadow3d", "x": 300 * i, "y": 605.8, "scaleY": 0.3},
                     {"name": f"standin{i}", "symbol": "blast_standin", "x": 1000},
                     {"name": f"shadowstandin{i}", "symbol": "blast_shadowstandin", "x": 1000}]
    children += [{"name": "break1", "symbol": "blast_break", "x": -1000},
                 {"name": "break2", "symbol": "blast_break", "x": -1000},
                 {"name": "cookie", "symbol": "blast_cookie", "x": 1120, "y": 690, "scale": 0.9},
                 {"name": "pickle", "symbol": "blast_pickle", "x": 1120, "y": 690, "scale": 0.9}]
    for k in range(10):
        children.append({"name": f"icon_{k}", "symbol": "blast_icon", "x": 60 + k * 52, "y": 100})
    children.append({"draw": [rrect(730, 642, 280, 64, 14, fill="fudge", fillAlpha=0.85, **O)]})
    for i in range(5):
        children.append({"name": f"shot_{i}", "symbol": "blast_shot", "x": 770 + i * 30, "y": 674})
    children += [
        {"name": "reticule", "symbol": "blast_reticule", "x": 980, "y": 674},
        {"name": "shots_txt", "text": display_text([730, 612, 280, 30], "5 shots", size=22, color="ink")},
        {"draw": [rrect(738, 72, 276, 60, 14, fill="cream", fillAlpha=0.92, **O)]},
        {"name": "round_txt", "text": display_text([740, 78, 272, 30], "Round 1 of 5", size=22)},
        {"name": "hit_txt", "text": text([740, 106, 272, 22], "Hit 0", size=16, bold=True, color="berry")},
        {"name": "panel", "symbol": "blast_panel", "x": 512, "y": 360},
        {"name": "flasher", "symbol": "blast_flasher"}]
    return {"name": "minigameBlastMC", "about": "The bread-shooting game, in play units (1.6 to a design unit).",
            "children": children}


write("minigames/blast.json", "The bread-shooting game.", breads() + hud_pieces() + onlookers() +
      [field(), fence(), griddle(), scene()], """
The bread-shooting game of the mini-game show, drawn in play units (the
game shows its clip at 1/1.6): the field running to the horizon at y 384,
the fence at depth 2700 that hides breads flying beyond it, the griddle at
the front, breads of three kinds (3D carriers that are never drawn, flat
proxies and shadows), bursts, the shot flare, the target panel and icons,
the shot marks and the two onlookers.""")
