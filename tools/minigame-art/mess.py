"""The hidden-object search: the cluttered counter with its 74 findable
objects (families by kind, one member per object id), the bottom strip with
six thumbnail slots, ticks, three strike marks, the countdown and the level-1
hint. The game builds its picture sheet, key sheet and colour-key map from
these same objects when it starts, so the keys always match the art.

Run: python3 tools/minigame-art/mess.py (writes assets/minigames/mess.json)."""

import random

from common import *

PALETTE = ["strawberry", "mint", "sky", "lavender", "butter", "peach", "pistachio", "bubblegum", "caramel",
           "blueberry", "cherry", "grape", "leaf", "raspberry"]

O = dict(style="outline")


def kinds():
    """Each kind's drawing, about 40 units across around its origin, in the
    member colours {c1} (main) and {c2} (accent)."""
    c1, c2, d1 = "{c1}", "{c2}", "{shade(c1, -0.25)}"
    return {
        "cone": [poly([-11, -2, 11, -2, 0, 21], fill="cone", **O), line([-6, 4, 3, 14], style="detail"),
                 line([5, 2, -2, 12], style="detail"), circle(0, -8, 12, fill=c1, **O),
                 circle(-4, -12, 3.5, style="glint"), circle(3, -21, 4, fill=c2, **O)],
        "cup": [path("M-12,-10 L12,-10 L9,17 L-9,17 Z", fill=c1, **O), rect(-10, 0, 20, 6, fill=c2),
                line([3, -10, 9, -24], stroke="ink", width=5), line([3, -10, 9, -24], stroke=c2, width=2.5),
                rrect(-14, -14, 28, 6, 3, fill="cream", **O)],
        "spoon": [rrect(-3, -2, 6, 26, 3, fill=c1, **O), ellipse(0, -12, 8, 11, fill=c1, **O),
                  ellipse(-2, -15, 3, 5, style="glint")],
        "cherries": [path("M-8,4 Q-6,-14 4,-20 Q6,-8 9,2", stroke="leaf", width=2.5, fill="none"),
                     ellipse(6, -19, 7, 4, fill="leaf", **O), circle(-8, 9, 9, fill=c1, **O),
                     circle(9, 7, 9, fill=c1, **O), circle(-11, 6, 2.5, style="glint"),
                     circle(6, 4, 2.5, style="glint")],
        "donut": [circle(0, 0, 18, fill="cone", **O), path("M-15,0 A15,15 0 1 0 15,0 A15,15 0 1 0 -15,0 Z "
                                                           "M-6,0 A6,6 0 1 0 6,0 A6,6 0 1 0 -6,0 Z", fill=c1),
                  circle(0, 0, 6, fill="cream", **O), rect(-10, -10, 5, 2, fill=c2), rect(6, -8, 2, 5, fill=c2),
                  rect(-12, 5, 2, 5, fill=c2), rect(7, 8, 5, 2, fill=c2)],
        "lollipop": [rrect(-2, 6, 4, 20, 2, fill="cream", **O), circle(0, -6, 14, fill=c1, **O),
                     path("M0,-6 m-8,0 a8,8 0 1 1 8,8 a5,5 0 1 1 -5,-5", stroke=c2, width=3, fill="none")],
        "candy": [poly([-12, 0, -22, -9, -22, 9], fill=c2, **O), poly([12, 0, 22, -9, 22, 9], fill=c2, **O),
                  ellipse(0, 0, 13, 10, fill=c1, **O), ellipse(-4, -4, 4, 2.5, style="glint")],
        "cookie": [poly(star_points(0, 0, 20, 9), fill=c1, **O), circle(-3, -3, 2, fill=c2),
                   circle(4, 2, 2, fill=c2), circle(-1, 6, 2, fill=c2)],
        "mug": [path("M10,-6 Q22,-6 20,4 Q18,12 9,10", stroke="ink", width=7, fill="none"),
                path("M10,-6 Q22,-6 20,4 Q18,12 9,10", stroke=c1, width=3.5, fill="none"),
                rrect(-13, -12, 24, 28, 5, fill=c1, **O), rect(-13, -2, 24, 5, fill=c2),
                path("M-6,-16 q-3,-4 0,-8 M2,-16 q-3,-4 0,-8", style="detail")],
        "sock": [path("M-6,-20 L6,-20 L6,4 Q6,12 14,12 Q20,14 18,19 L-2,19 Q-8,18 -7,10 Z", fill=c1, **O),
                 rect(-6, -20, 12, 6, fill=c2), path("M10,12 Q19,13 18,19 L10,19 Z", fill=c2)],
        "book": [rrect(-15, -12, 30, 24, 3, fill=c1, **O), rect(-15, -12, 6, 24, fill=c2),
                 rect(12, -10, 3, 20, fill="cream"), line([-4, -4, 8, -4], style="detail"),
                 line([-4, 2, 6, 2], style="detail")],
        "bottle": [rrect(-4, -22, 8, 10, 2, fill=c2, **O), path("M-5,-13 L5,-13 Q12,-6 12,2 L12,18 L-12,18 L-12,2 "
                                                                 "Q-12,-6 -5,-13 Z", fill=c1, **O),
                   rrect(-9, 0, 18, 10, 3, fill="cream"), rect(-7, 3, 14, 3, fill=c2)],
        "teddy": [circle(-11, -11, 6, fill=c1, **O), circle(11, -11, 6, fill=c1, **O),
                  circle(0, 0, 15, fill=c1, **O), ellipse(0, 5, 7, 5, fill=c2, **O), circle(0, 3, 2, fill="ink"),
                  circle(-5, -4, 2, fill="ink"), circle(5, -4, 2, fill="ink")],
        "ball": [circle(0, 0, 16, fill=c1, **O), path("M-16,0 Q0,-10 16,0 Q0,10 -16,0 Z", fill=c2),
                 circle(0, 0, 16, fill="none", **O), circle(-6, -7, 3.5, style="glint")],
        "mitten": [path("M-10,16 L-10,-6 Q-10,-18 0,-18 Q10,-18 10,-6 L10,16 Z", fill=c1, **O),
                   path("M-10,-2 Q-20,-6 -16,-14 Q-12,-16 -10,-10", fill=c1, **O), rect(-10, 9, 20, 7, fill=c2)],
        "cupcake": [path("M-12,2 L12,2 L8,19 L-8,19 Z", fill=c2, **O), line([-4, 3, -3, 18], style="detail"),
                    line([4, 3, 3, 18], style="detail"),
                    path("M-14,3 Q-16,-8 -6,-9 Q-4,-20 6,-14 Q16,-12 14,3 Z", fill=c1, **O),
                    circle(2, -16, 3.5, fill="cherry", **O)],
        "jar": [rrect(-12, -12, 24, 30, 6, fill="sky", fillAlpha=0.6, **O), rect(-10, 2, 20, 14, fill=c2),
                rrect(-13, -18, 26, 8, 3, fill=c1, **O), rect(-8, -8, 4, 16, style="glint", fillAlpha=0.5)],
        "duck": [ellipse(2, 8, 15, 10, fill=c1, **O), circle(-6, -8, 9, fill=c1, **O),
                 path("M-14,-8 L-22,-5 L-14,-3 Z", fill=c2, **O), circle(-7, -10, 1.8, fill="ink"),
                 path("M4,6 Q10,2 14,8", style="detail")],
        "key": [circle(-9, 0, 9, fill=c1, **O), circle(-9, 0, 3.5, fill="cream", **O),
                rrect(-1, -3, 22, 6, 2, fill=c1, **O), rect(14, 3, 3, 6, fill=c1), rect(8, 3, 3, 5, fill=c1)],
    }


def objects():
    """74 members: every kind in several colours, ids in kind order."""
    members = []
    names = list(kinds())
    i = 0
    while len(members) < 74:
        kind = names[i % len(names)]
        v = i // len(names)
        c1 = PALETTE[(names.index(kind) * 3 + v * 5) % len(PALETTE)]
        c2 = PALETTE[(names.index(kind) * 5 + v * 3 + 7) % len(PALETTE)]
        if c2 == c1:
            c2 = "cream"
        members.append((len(members), kind, c1, c2))
        i += 1
    return members


def families(members):
    out = []
    for kind, draw in kinds().items():
        rows = [[m[0], m[2], m[3]] for m in members if m[1] == kind]
        out.append({"name": "mess_" + kind, "params": {"id": None, "c1": "strawberry", "c2": "mint"}, "key": "id",
                    "table": {"columns": ["id", "c1", "c2"], "rows": rows},
                    "symbols": [{"name": "mess_obj_{id}", "about": "Findable object {id} (" + kind + ").",
                                 "draw": draw}]})
    return out


def scene(members):
    rnd = random.Random(32)
    cells = [(c, rr) for rr in range(7) for c in range(12)]
    rnd.shuffle(cells)
    cells = sorted(cells[:74], key=lambda cr: (cr[1], cr[0]))
    order = list(range(74))
    rnd.shuffle(order)
    objs = []
    for (c, rr), oid in zip(cells, order):
        x = 46 + c * 50 + rnd.uniform(-9, 9)
        y = 70 + rr * 44 + rnd.uniform(-6, 6)
        objs.append({"name": f"obj{oid}", "symbol": f"mess_obj_{oid}", "x": r(x), "y": r(y),
                     "rotation": r(rnd.uniform(-35, 35)), "scale": r(rnd.uniform(0.95, 1.15))})
    objs.sort(key=lambda o: int(o["name"][3:]))
    # the counter: a gingham cloth under a jumble of crumbs and spills
    bg = [rect(-140, 0, 920, 480, fill="cream")]
    for k in range(-6, 34):
        bg.append(rect(k * 24, 36, 12, 364, fill="strawberry", fillAlpha=0.18))
    for k in range(16):
        bg.append(rect(-140, 36 + k * 24, 920, 12, fill="strawberry", fillAlpha=0.18))
    for k in range(14):
        x, y = rnd.uniform(0, 640), rnd.uniform(50, 380)
        bg.append(ellipse(x, y, rnd.uniform(14, 30), rnd.uniform(8, 16),
                          fill=rnd.choice(["caramel", "chocolate", "strawberry", "mint"]), fillAlpha=0.22))
    bg += [rect(-140, 392, 920, 88, fill="chocolate"), rect(-140, 392, 920, 5, fill="caramel")]
    strip = []
    for i in range(6):
        x = 150 + i * 60
        strip.append(rrect(x - 4, 409, 53, 53, 8, fill="fudge", fillAlpha=0.6))
    strip.append(rrect(518, 412, 112, 46, 10, fill="fudge", **O))
    children = [{"name": "objects", "symbol": {"kind": "clip", "children": objs}}]
    for i in range(6):
        x = 150 + i * 60
        children.append({"name": f"thumb{i + 1}", "symbol": "mess_thumbslot", "x": x, "y": 413})
        children.append({"name": f"check{i + 1}", "symbol": "mess_check", "x": x + 36, "y": 448})
    for j in range(3):
        children.append({"name": f"strike_{j + 1}", "symbol": "mess_strike", "x": 32 + j * 38, "y": 436})
    children += [
        {"text": text([14, 454, 120, 16], "3 misses and out", size=10, bold=True, color="cream")},
        {"name": "time_txt", "text": display_text([520, 416, 64, 40], "20", size=30, color="cream",
                                                  align="right")},
        {"name": "cents_txt", "text": display_text([584, 428, 44, 26], ":00", size=17, color="butter",
                                                   align="left")},
        {"name": "trainer", "symbol": "mess_trainer", "x": 320, "y": 378},
        {"name": "banner", "symbol": "mess_banner", "x": 320, "y": 220}]
    return {"name": "minigameMessMC", "about": "The search: 74 objects on a cluttered counter, the wanted ones shown "
                                               "in the strip below with the strikes and the countdown.",
            "draw": bg + strip, "children": children}


def pieces():
    tick = path("M-11,0 L-3,8 L12,-9", stroke="ink", width=8, caps="round")
    tick2 = path("M-11,0 L-3,8 L12,-9", stroke="leaf", width=4.5, caps="round")
    check = {"name": "mess_check", "about": "The tick over a found object's thumbnail; plays from frame 2.",
             "frames": 8, "actions": {"1": ["stop"], "8": ["stop"]},
             "children": [keyed({"span": [2, 8], "draw": [circle(0, 0, 15, fill="white", fillAlpha=0.85, **O),
                                                          tick, tick2],
                                 "keys": [{"frame": 2, "scale": 0.2, "tween": True},
                                          {"frame": 6, "scale": 1.25, "tween": True}, {"frame": 8, "scale": 1}]})]}
    cross = "M-8,-8 L8,8 M8,-8 L-8,8"
    strike = {"name": "mess_strike", "about": "A miss mark: open on frame 1, spent on frame 2.",
              "frames": 2, "actions": {"1": ["stop"], "2": ["stop"]},
              "children": [{"span": 1, "draw": [circle(0, 0, 15, fill="fudge", **O),
                                                path(cross, stroke="cream", strokeAlpha=0.35, width=4)]},
                           {"span": 2, "draw": [circle(0, 0, 15, fill="cherry", **O),
                                                path(cross, stroke="white", width=4.5)]}]}
    trainer = {"name": "mess_trainer", "about": "The first game's hint.",
               "draw": [rrect(-170, -16, 340, 32, 10, fill="butter", **O),
                        poly([-10, 16, 10, 16, 0, 28], fill="butter", **O), rect(-9, 13, 18, 4, fill="butter")],
               "children": [{"text": text([-164, -9, 328, 20], "Find the things shown below and tap them!",
                                          size=14, bold=True)}]}
    banner_children = []
    labels = {}
    for i, (label, words, colour) in enumerate((("found", "ALL FOUND!", "leaf"), ("timeup", "TIME'S UP!", "cherry"),
                                                ("misses", "THREE MISSES!", "cherry"))):
        f = 2 + i
        labels[label] = f
        banner_children.append({"span": f, "draw": [rrect(-150, -34, 300, 68, 14, fill="cream", **O),
                                                    rrect(-140, -24, 280, 48, 10, fill=colour)]})
        banner_children.append({"span": f, "text": display_text([-140, -17, 280, 36], words, size=28,
                                                                color="white")})
    banner = {"name": "mess_banner", "about": "How the search ended, shown through the last moments.",
              "frames": 4, "labels": labels, "actions": {str(f): ["stop"] for f in range(1, 5)},
              "children": banner_children}
    slot = {"name": "mess_thumbslot", "about": "A thumbnail's frame; the game adds the picture at its origin.",
            "draw": [rrect(-4, -4, 53, 53, 8, fill="cream", **O)]}
    return [check, strike, trainer, slot, banner]


members = objects()
write("minigames/mess.json", "The hidden-object search.", pieces() + [scene(members)], """
The hidden-object search of the mini-game show: 74 findable objects (one
family per kind, mess_obj_<id>), the scene minigameMessMC with the objects in
its child `objects`, six thumbnail slots with their ticks, three strike
marks, the countdown and the first game's hint.""", families(members))
