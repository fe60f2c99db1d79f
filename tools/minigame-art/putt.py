"""The putting game: the green with its waffle-block tiles (five frames, one
per tile code), the candy-stick fences, the four fruit bumpers, ball, tee,
hole with its drop, the club with its pull-back and swing and its aiming
arrows, the strokes and par boxes and the result banner with its eight
outcomes. Everything is in design units (640 by 480); the game places tiles,
fences and bumpers in the scene's `holder`.

Run: python3 tools/minigame-art/putt.py (writes assets/minigames/putt.json)."""

import math

from common import *

O = dict(style="outline")
T = 64


def tile():
    # Solid part of each code, as a polygon in the tile's own corner-origin units.
    solids = {1: [0, 0, T, 0, T, T, 0, T], 2: [0, 0, T, 0, T, T], 3: [0, 0, T, 0, 0, T],
              4: [0, 0, 0, T, T, T], 5: [T, 0, T, T, 0, T]}
    faces = {2: [0, 0, T, T], 3: [T, 0, 0, T], 4: [0, 0, T, T], 5: [T, 0, 0, T]}
    children = []
    for code, pts in solids.items():
        d = [poly(pts, fill="cone")]
        # The waffle grid, cut to the solid part by drawing it only where it lies inside.
        for k in (16, 32, 48):
            for seg in grid_lines(code, k):
                d.append(line(seg, stroke="conedark", width=2, strokeAlpha=0.7))
        if code in faces:
            f = faces[code]
            d.append(line(f, stroke="ink", width=3, caps="round"))
        children.append({"span": code, "draw": d})
    return {"name": "minigame_putt_tile", "about": "One 64-unit course tile, frames 1 to 5 by tile code: a waffle "
                                                   "block, then the four half-blocks cut along a diagonal.",
            "frames": 5, "actions": {str(f): ["stop"] for f in range(1, 6)}, "children": children}


def inside(code, x, y):
    """Whether a point of the tile lies in the solid part of the code."""
    if code == 1:
        return True
    if code == 2:
        return x >= y
    if code == 3:
        return x + y <= T
    if code == 4:
        return y >= x
    return x + y >= T


def grid_lines(code, k):
    """The parts of the waffle lines x = k and y = k that lie in the solid part."""
    out = []
    for vertical in (True, False):
        pts = [(k, t) if vertical else (t, k) for t in range(0, T + 1, 2)]
        run = []
        for p in pts:
            if inside(code, *p):
                run.append(p)
            elif run:
                if len(run) > 1:
                    out.append([run[0][0], run[0][1], run[-1][0], run[-1][1]])
                run = []
        if len(run) > 1:
            out.append([run[0][0], run[0][1], run[-1][0], run[-1][1]])
    return out


def fences():
    out = []
    for i, length in enumerate((140, 86, 50)):
        d = [rrect(-2, -5, length + 4, 10, 5, fill="white", **O)]
        for s in range(4, length, 12):
            d.append(poly([s, -4, s + 6, -4, s + 2, 4, s - 4, 4], fill="cherry"))
        d.append(rrect(-2, -5, length + 4, 10, 5, fill="none", **O))
        out.append({"name": f"putt_fence{i + 1}",
                    "about": f"A candy-stick fence, {length} units along +x from the origin.", "draw": d})
    return out


def bumpers():
    seeds = [circle(14 * math.cos(a * math.pi / 3), 14 * math.sin(a * math.pi / 3), 2, fill="ink", fillAlpha=0.6)
             for a in range(6)]
    return [
        {"name": "putt_blueberry", "about": "A blueberry bumper, radius 5.",
         "draw": [circle(0, 0, 5, fill="blueberry", **O), circle(-1.5, -1.5, 1.3, style="glint")]},
        {"name": "putt_cookie", "about": "A cookie bumper, radius 12.",
         "draw": [circle(0, 0, 12, fill="cone", **O), circle(-4, -3, 2.2, fill="fudge"), circle(4, -1, 2, fill="fudge"),
                  circle(-1, 5, 2.2, fill="fudge")]},
        {"name": "putt_banana", "about": "A banana-slice bumper, radius 32.",
         "draw": [circle(0, 0, 32, fill="vanilla", **O), circle(0, 0, 25, fill="butter", fillAlpha=0.45),
                  circle(0, 0, 6, fill="caramel", fillAlpha=0.5)] + seeds +
                 [path("M-20,-16 Q-8,-26 6,-24", stroke="white", width=3, caps="round", strokeAlpha=0.8)]},
        {"name": "putt_cherry", "about": "A cherry bumper, radius 20.",
         "draw": [circle(0, 0, 20, fill="cherry", **O), path("M2,-14 Q6,-26 16,-30", stroke="leaf", width=3,
                                                             caps="round"),
                  ellipse(-7, -8, 4, 6, style="glint")]},
    ]


def pieces():
    ball = {"name": "putt_ball", "kind": "shape", "about": "The ball, radius 10.",
            "draw": [ellipse(2, 3, 10, 9, fill="ink", fillAlpha=0.25), circle(0, 0, 10, fill="white", **O),
                     circle(3, 2, 1.4, fill="stone"), circle(-2, 4, 1.4, fill="stone"), circle(4, -3, 1.4, fill="stone"),
                     circle(-3, -3, 2.5, fill="white")]}
    tee = {"name": "putt_tee", "kind": "shape", "about": "The tee mat under the ball's start.",
           "draw": [rrect(-18, -18, 36, 36, 8, fill="mint", **O), rrect(-12, -12, 24, 24, 6, fill="pistachio")]}
    # The hole stands on frame 1; from "hole" a splash ring widens and fades as the ball drops.
    hole = {"name": "putt_hole", "about": "The hole and its flag; plays from 'hole' when the ball drops.",
            "frames": 14, "labels": {"hole": 2}, "actions": {"1": ["stop"], "14": ["stop"]},
            "draw": [ellipse(0, 0, 14, 12, fill="fudge", **O), ellipse(0, 2, 10, 7, fill="ink", fillAlpha=0.6)],
            "children": [
                {"draw": [line([0, 0, 0, -44], stroke="ink", width=3, caps="round"),
                          poly([0, -44, 22, -37, 0, -30], fill="cherry", **O)]},
                keyed({"span": [2, 14], "draw": [circle(0, 0, 14, fill="none", stroke="white", width=3)],
                       "keys": [{"frame": 2, "scale": 1, "alpha": 1, "tween": True},
                                {"frame": 14, "scale": 2.4, "alpha": 0}]}),
            ]}
    arrow_draw = lambda length: [
        poly([20, -4, length - 14, -4, length - 14, -11, length, 0, length - 14, 11, length - 14, 4, 20, 4],
             fill="butter", **O)]

    def arrow(name, length):
        return {"name": name, "about": "An aiming arrow along +x; idle on frame 1, fades from 'swing'.",
                "frames": 8, "labels": {"swing": 2}, "actions": {"1": ["stop"], "8": ["stop"]},
                "children": [keyed({"draw": arrow_draw(length), "alpha": 0.85,
                                    "keys": [{"frame": 2, "alpha": 0.85, "tween": True},
                                             {"frame": 8, "alpha": 0}]})]}

    drag = {"name": "putt_dragarrows", "about": "The hint: pull the club back and let go.",
            "children": [{"draw": [poly([-34, -31, -64, -31, -64, -37, -78, -28, -64, -19, -64, -25, -34, -25],
                                        fill="white", fillAlpha=0.9, **O)]},
                         {"text": text([-150, -58, 150, 18], "Pull back, let go!", size=13, bold=True, color="white",
                                       align="center")}]}
    head = [line([-16, 0, -70, 22], stroke="ink", width=6, caps="round"),
            line([-16, 0, -70, 22], stroke="stone", width=3, caps="round"),
            rrect(-24, -14, 9, 28, 4, fill="silver", **O), rect(-21, -10, 3, 20, fill="white", fillAlpha=0.6),
            rrect(-78, 18, 16, 10, 4, fill="cherry", **O)]
    club_keys = [{"frame": 1, "x": 0},
                 {"frame": 2, "x": 0, "tween": True}, {"frame": 12, "x": -28},
                 {"frame": 13, "x": -28, "tween": True}, {"frame": 15, "x": 4, "tween": True},
                 {"frame": 18, "x": 0}]
    club = {"name": "putt_club", "about": "The club set on the ball, pointing along +x: idle on frame 1, 'pullback' "
                                          "draws it back, 'swing' strikes.",
            "frames": 18, "labels": {"pullback": 2, "swing": 13}, "actions": {"1": ["stop"], "12": ["stop"],
                                                                              "18": ["stop"]},
            "children": [
                {"name": "grabarea", "draw": [circle(-10, 0, 34, fill="white", fillAlpha=0.01)]},
                {"name": "dragarrows", "symbol": "putt_dragarrows"},
                {"name": "arrow", "symbol": "putt_arrow"},
                {"name": "shortarrow", "symbol": "putt_shortarrow"},
                keyed({"draw": head, "keys": club_keys}),
            ]}
    return [ball, tee, hole, arrow("putt_arrow", 110), arrow("putt_shortarrow", 62), drag, club]


BANNERS = [("PAR!", "leaf"), ("BIRDIE!", "blueberry"), ("EAGLE!", "grape"), ("HOLE IN ONE!", "gold"),
           ("BOGEY", "caramel"), ("DOUBLE BOGEY", "caramel"), ("TRIPLE BOGEY", "raspberry"),
           ("TOO MANY STROKES", "cherry")]


def banner():
    inside_children = []
    for i, (words, colour) in enumerate(BANNERS):
        f = i + 1
        inside_children.append({"span": f, "draw": [rrect(-170, -34, 340, 68, 14, fill="cream", **O),
                                                    rrect(-160, -24, 320, 48, 10, fill=colour)]})
        inside_children.append({"span": f, "text": display_text([-160, -17, 320, 36], words,
                                                                size=26 if len(words) < 13 else 22,
                                                                color="white")})
    inside = {"name": "putt_score_inside", "about": "The result's words, frames 1 to 8: par, birdie, eagle, "
                                                    "hole in one, bogey, double, triple, too many strokes.",
              "frames": 8, "actions": {str(f): ["stop"] for f in range(1, 9)}, "children": inside_children}
    score = {"name": "putt_score", "about": "The result banner: empty on frame 1, pops in from frame 2.",
             "frames": 12, "actions": {"1": ["stop"], "12": ["stop"]},
             "children": [keyed({"name": "inside", "symbol": "putt_score_inside", "span": [1, 12], "visible": False,
                                 "keys": [{"frame": 2, "visible": True, "scale": 0.2, "alpha": 0, "tween": True},
                                          {"frame": 8, "scale": 1.1, "alpha": 1, "tween": True},
                                          {"frame": 12, "scale": 1}]})]}
    return [inside, score]


def scene():
    bg = [rect(-137, 0, 914, 480, fill="pistachio"),
          rect(0, 46, 640, 402, fill="leaf")]
    for k in range(0, 640, 64):
        bg.append(rect(k, 46, 32, 402, fill="pistachio", fillAlpha=0.25))
    bg.append(rect(0, 46, 640, 402, fill="none", **O))
    strip = [rrect(8, 450, 624, 28, 8, fill="chocolate", **O)]
    children = [
        {"name": "holder", "symbol": {"kind": "clip"}},
        {"name": "starter", "symbol": "putt_tee", "x": 100, "y": 300},
        {"name": "hole", "symbol": "putt_hole", "x": 500, "y": 260},
        {"name": "ball", "symbol": "putt_ball", "x": 100, "y": 300},
        {"name": "club", "symbol": "putt_club", "x": 100, "y": 300},
        {"text": display_text([200, 453, 80, 22], "STROKES", size=14, color="cream", align="right")},
        {"name": "stroke_txt", "text": display_text([288, 451, 40, 24], "0", size=18, color="butter", align="left")},
        {"text": display_text([340, 453, 50, 22], "PAR", size=14, color="cream", align="right")},
        {"name": "par_txt", "text": display_text([398, 451, 40, 24], "2", size=18, color="butter", align="left")},
        {"name": "score", "symbol": "putt_score", "x": 320, "y": 240},
        {"name": "switch_btn", "draw": [rrect(580, 452, 50, 24, 6, fill="butter", **O)]},
    ]
    return {"name": "minigamePuttMC", "about": "The putting game on the design screen: the green, the holder the "
                                               "game fills with tiles, fences and bumpers, tee, hole, ball, club, "
                                               "the strokes and par and the result banner.",
            "draw": bg + strip, "children": children}


write("minigames/putt.json", "The putting game.", [tile()] + fences() + bumpers() + pieces() + banner() + [scene()], """
The putting game of the mini-game show: the course tile (frames 1 to 5 by
tile code), fences, fruit bumpers, ball, tee, hole, club with its arrows,
the result banner and the scene minigamePuttMC with its `holder`.""")
