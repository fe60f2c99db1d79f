"""The batting game: a ballpark seen from just behind the batter, in design
units (640 by 480; the park reaches from -137 to 777 for wide screens).

The ball flies in the game's own 3D space and is projected around one
point, the park's vanishing point VP: a ball at depth z and height y (y
negative above the ground) shows at ((x - 3) * 50 / z, (y + 142) * 50 / z)
from VP, its shadow at ((x - 3) * 50 / z, 143 * 50 / z). So the pitcher's
mound, where every pitch starts (depth 150), lies 48 units below VP, the
home-run window (depths 50 to 30) 143 to 238 below it, and the plate is off
the bottom of the screen. The stands and the outfield wall sit on the
horizon, the scoreboard above them, under the show's top bar (y 0 to 40).

Run: python3 tools/minigame-art/homerun.py (writes assets/minigames/homerun.json)."""

from common import *

O = dict(style="outline")
VP = (322, 150)
MOUND_Y = VP[1] + 143 / 3  # the ground under the pitch's start
WALL_TOP, WALL_BASE = 128, 158
LEFT, RIGHT = -137, 777
CROWD = ["strawberry", "sky", "butter", "mint", "peach", "lavender", "bubblegum", "pistachio", "cream", "caramel"]
SKIN = ["peach", "cone", "conedark", "vanilla"]


def ground(depth):
    """Screen y of the ground at a depth."""
    return VP[1] + 143 * 50 / depth


def park():
    d = [rect(LEFT, 0, RIGHT - LEFT, WALL_TOP, fill="sky"),
         rect(LEFT, 30, RIGHT - LEFT, 14, fill="white", alpha=0.35)]
    # the stands: four tiers of fans, each a head on a pair of shoulders
    for row in range(4):
        y = 52 + row * 19
        d.append(rect(LEFT, y - 4, RIGHT - LEFT, 20, fill="lavender" if row % 2 == 0 else "grape", alpha=0.85))
        for i in range(66):
            x = LEFT + 6 + i * 14 + (7 if row % 2 else 0)
            k = (i * 7 + row * 3) % len(CROWD)
            d.append(rrect(x - 6, y + 5, 12, 10, 5, fill=CROWD[k]))
            d.append(circle(x, y + 2, 4.5, fill=SKIN[(i + row) % len(SKIN)]))
    # the outfield wall with its rail and distance marks
    d += [rect(LEFT, WALL_TOP, RIGHT - LEFT, WALL_BASE - WALL_TOP, fill="blueberry", **O),
          rect(LEFT, WALL_TOP - 3, RIGHT - LEFT, 6, fill="butter", **O)]
    for x, mark in ((40, "330"), (322, "400"), (604, "330")):
        d.append(rrect(x - 20, WALL_TOP + 8, 40, 16, 6, fill="cream", **O))
    # the grass in mown bands that widen towards the batter
    bands = [WALL_BASE, 168, 182, 200, 226, 262, 314, 390, 480]
    for i in range(len(bands) - 1):
        d.append(rect(LEFT, bands[i], RIGHT - LEFT, bands[i + 1] - bands[i], fill="leaf" if i % 2 else "pistachio"))
    # the infield: dirt diamond, grass inside, the bases and the foul lines
    home, first, second, third = (VP[0], 470), (VP[0] + 252, 290), (VP[0], 184), (VP[0] - 252, 290)
    d.append(poly([home[0], 530, first[0] + 56, first[1], second[0], second[1] - 6, third[0] - 56, third[1]],
                  fill="cone", **O))
    d.append(poly([home[0], 420, first[0] - 40, first[1], second[0], second[1] + 14, third[0] + 40, third[1]],
                  fill="leaf"))
    for x, y in (first, third):
        d.append(poly([x - 14, y, x, y - 6, x + 14, y, x, y + 6], fill="white", **O))
    d.append(poly([second[0] - 9, second[1], second[0], second[1] - 3, second[0] + 9, second[1], second[0],
                   second[1] + 3], fill="white", **O))
    for side in (-1, 1):
        reach = (home[1] - WALL_BASE) / (home[1] - first[1])
        d.append(line([home[0], home[1], home[0] + side * 252 * reach, WALL_BASE], stroke="white", width=3))
    # the mound and the rubber
    d += [ellipse(VP[0], MOUND_Y, 34, 9, fill="cone", **O), ellipse(VP[0], MOUND_Y - 2, 24, 5, fill="conedark",
                                                                    alpha=0.5),
          rect(VP[0] - 6, MOUND_Y - 2, 12, 3, fill="white")]
    # home plate and the batter's boxes at the bottom edge
    d += [ellipse(VP[0], 470, 200, 44, fill="cone", **O),
          poly([VP[0] - 34, 452, VP[0] + 34, 452, VP[0] + 34, 464, VP[0], 478, VP[0] - 34, 464], fill="white", **O),
          rect(VP[0] - 168, 420, 112, 80, fill="none", stroke="white", width=3),
          rect(VP[0] + 56, 420, 112, 80, fill="none", stroke="white", width=3)]
    texts = [{"text": display_text([x - 20, WALL_TOP + 8, 40, 16], mark, size=11, color="blueberry")}
             for x, mark in ((40, "330"), (322, "400"), (604, "330"))]
    return {"name": "homerun_park", "about": "The ballpark from behind the plate.", "draw": d, "children": texts}


def board():
    """The scoreboard above the centre-field wall; its screen lights up on a home run."""
    return [rect(270, 98, 8, 30, fill="fudge", **O), rect(366, 98, 8, 30, fill="fudge", **O),
            rrect(232, 44, 180, 58, 10, fill="chocolate", **O), rrect(240, 50, 164, 46, 6, fill="fudge")]


def board_texts():
    return [{"text": text([244, 52, 80, 14], "GUESTS", size=10, bold=True, color="cream", align="left")},
            {"text": text([244, 70, 80, 14], "HOME", size=10, bold=True, color="cream", align="left")},
            {"text": display_text([360, 48, 40, 18], "0", size=14, color="butter", align="right")},
            {"text": display_text([360, 66, 40, 18], "0", size=14, color="butter", align="right")}]


def scoreboard():
    """The lit screen: HOME RUN in flashing bulbs, fireworks over the stands; loops."""
    lit = [rrect(240, 50, 164, 46, 6, fill="berry")]
    bulbs_a = [circle(248 + i * 12.3, 55, 2.5, fill="butter" if i % 2 else "white") for i in range(14)]
    bulbs_b = [circle(248 + i * 12.3, 55, 2.5, fill="white" if i % 2 else "butter") for i in range(14)]
    word = lambda color: {"text": display_text([240, 60, 164, 30], "HOME RUN!", size=22, color=color)}

    def burst(x, y, color, r):
        rays = []
        for k in range(8):
            import math
            a = k * math.pi / 4
            rays.append(line([x + math.cos(a) * r * 0.35, y + math.sin(a) * r * 0.35, x + math.cos(a) * r,
                              y + math.sin(a) * r], stroke=color, width=3, caps="round"))
        return rays + [circle(x, y, r * 0.22, fill="white")]

    children = [{"draw": lit},
                {"span": [1, 6], "draw": bulbs_a}, {"span": [7, 12], "draw": bulbs_b},
                dict(word("butter"), span=[1, 6]), dict(word("white"), span=[7, 12]),
                keyed({"symbol": {"kind": "clip", "draw": burst(0, 0, "gold", 22)}, "x": 150, "y": 70,
                       "keys": [{"frame": 1, "scale": 0.2, "alpha": 1, "tween": True},
                                {"frame": 12, "scale": 1.2, "alpha": 0}]}),
                keyed({"symbol": {"kind": "clip", "draw": burst(0, 0, "bubblegum", 26)}, "x": 500, "y": 64,
                       "keys": [{"frame": 1, "scale": 1.1, "alpha": 0.4, "tween": True},
                                {"frame": 4, "scale": 1.3, "alpha": 0},
                                {"frame": 5, "scale": 0.2, "alpha": 1, "tween": True},
                                {"frame": 12, "scale": 1.1, "alpha": 0.4}]})]
    return {"name": "homerun_scoreboard", "about": "The scoreboard's screen on a home run; loops.", "frames": 12,
            "children": children}


def miss_light():
    unlit = [circle(0, 0, 10, fill="stonedark", **O), circle(-3, -3, 3, fill="stonelight")]
    lit = [circle(0, 0, 13, fill="cherry", alpha=0.35), circle(0, 0, 10, fill="cherry", **O),
           circle(-3, -3, 3, style="glint")]
    return {"name": "homerun_strikelight", "about": "A miss light: 1 unlit, 2 lit.", "frames": 2,
            "actions": {"1": ["stop"], "2": ["stop"]},
            "children": [{"span": 1, "draw": unlit}, {"span": 2, "draw": lit}]}


SIGNS = {
    "strike": ("STRIKE!", "cream", "cherry", None),
    "foul": ("FOUL BALL!", "butter", "caption", None),
    "homerun": ("HOME RUN!", "gold", "berry", "sparkles"),
    "out": ("YOU'RE OUT!", "cherry", "cream", None),
}


def message():
    frames = []
    for i, (label, (words, skin, ink, extra)) in enumerate(SIGNS.items(), 1):
        d = [rrect(-126, -30, 256, 64, 14, fill="ink", alpha=0.18),
             rrect(-130, -36, 256, 64, 14, fill=skin, **O),
             rrect(-122, -30, 240, 9, 4, style="glint")]
        if extra:
            d += [poly(star_points(x, y, 12, 5), fill="white", **O) for x, y in ((-140, -36), (136, -30), (118, 30))]
        frames.append({"span": i, "draw": d})
        frames.append({"span": i, "text": display_text([-126, -27, 248, 46], words, size=29, color=ink)})
    inside = {"name": "homerun_message_inside", "about": "The message sign, one frame a message.",
              "frames": len(SIGNS), "labels": {k: i for i, k in enumerate(SIGNS, 1)},
              "actions": {str(i): ["stop"] for i in range(1, len(SIGNS) + 1)}, "children": frames}
    keys = [{"frame": 1, "visible": False},
            {"frame": 2, "visible": True, "scale": 0.3, "alpha": 0, "tween": True},
            {"frame": 7, "scale": 1.12, "alpha": 1, "tween": True},
            {"frame": 10, "scale": 1},
            {"frame": 48, "tween": True},
            {"frame": 56, "scale": 0.4, "alpha": 0},
            {"frame": 57, "visible": False}]
    sign = {"name": "homerun_message", "about": "The message sign: frame 1 empty; plays from 'show', pops in, "
                                               "holds and pops out.",
            "frames": 57, "labels": {"show": 2}, "actions": {"1": ["stop"], "57": ["stop"]},
            "children": [keyed({"name": "inside", "symbol": "homerun_message_inside", "keys": keys})]}
    return [inside, sign]


def ball():
    seam = dict(stroke="cherry", width=2.5, fill="none", caps="round")
    d = [circle(0, 0, 14, fill="white", **O), path("M-8,-11 Q-2,0 -8,11", **seam), path("M8,-11 Q2,0 8,11", **seam),
         circle(-4, -5, 4, fill="cream")]
    return [{"name": "homerun_ball", "about": "The baseball, drawn at its size at the camera.", "draw": d},
            {"name": "homerun_shadow", "about": "The ball's shadow on the ground.",
             "draw": [ellipse(0, 0, 16, 6, style="shadowfill")]}]


def standin():
    """The batter's place in the art: a quiet silhouette the game hides."""
    return {"name": "homerun_standin", "about": "Where the batter stands; hidden by the game.",
            "draw": [ellipse(0, -150, 36, 40, fill="stone", alpha=0.6), rrect(-34, -112, 68, 110, 20, fill="stone",
                                                                               alpha=0.6)]}


def hint():
    keys = [{"frame": 1, "alpha": 0, "tween": True}, {"frame": 8, "alpha": 1}, {"frame": 80, "tween": True},
            {"frame": 95, "alpha": 0}, {"frame": 96, "visible": False}]
    body = {"kind": "clip", "draw": [rrect(-130, -30, 260, 60, 12, fill="cream", **O)],
            "children": [{"text": display_text([-124, -25, 248, 24], "TAP TO SWING!", size=18)},
                         {"text": text([-124, 0, 248, 20], "Hit the ball as it reaches the plate.", size=13,
                                       bold=True, color="ink")}]}
    return {"name": "homerun_hint", "about": "How to swing; shows at the start, then fades.", "frames": 96,
            "actions": {"96": ["stop"]}, "children": [keyed({"symbol": body, "keys": keys})]}


def scene():
    ch = [{"symbol": "homerun_park"},
          {"draw": board(), "name": "board"}] + [dict(t) for t in board_texts()]
    ch.append({"name": "scoreboard", "symbol": "homerun_scoreboard"})
    ch.append({"name": "pitcher", "symbol": {"kind": "clip"}, "x": VP[0], "y": MOUND_Y, "scale": 0.6})
    ch.append({"name": "shadowholder", "symbol": {"kind": "clip", "children": [
        {"name": "shadow", "symbol": "homerun_shadow"}]}, "x": VP[0], "y": VP[1]})
    ch.append({"name": "batter", "symbol": {"kind": "clip", "children": [
        {"name": "standin", "symbol": "homerun_standin"}]}, "x": 214, "y": 488, "scale": 1.55})
    ch.append({"name": "ballholder", "symbol": {"kind": "clip", "children": [
        {"name": "ball", "symbol": "homerun_ball"}]}, "x": VP[0], "y": VP[1]})
    # the miss lights on a small board at the lower right
    ch.append({"draw": [rrect(520, 404, 112, 62, 12, fill="chocolate", **O)]})
    ch.append({"text": display_text([520, 408, 112, 18], "STRIKES", size=13, color="cream")})
    for i in range(1, 4):
        ch.append({"name": f"strike_{i}", "symbol": "homerun_strikelight", "x": 576 + (i - 2) * 30, "y": 442})
    # the message and the hint beside the batter, clear of the pitch
    ch.append({"name": "message", "symbol": "homerun_message", "x": 472, "y": 322})
    ch.append({"name": "hint", "symbol": "homerun_hint", "x": 472, "y": 322})
    return {"name": "minigameHomeRunMC", "about": "The batting game; takes the presses.", "children": ch}


write("minigames/homerun.json", "The batting game.",
      [park(), scoreboard(), miss_light()] + message() + ball() + [standin(), hint(), scene()], """
The batting game of the mini-game show, in design units: the ballpark seen
from behind the plate with its stands, wall, scoreboard and infield; the
holders of the batter (seen from behind) and of the pitcher on the mound;
the ball and its shadow, which the game places around the park's vanishing
point; the scoreboard's HOME RUN screen, the three miss lights, the message
sign with its four messages and the how-to-swing hint.""")
