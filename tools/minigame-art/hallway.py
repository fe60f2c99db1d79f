"""The doors-and-eyes game: a hallway with four doors in design units (640
by 480). Doors 1 to 4 stand at x 243, 397, 88 and 552 (their bottoms on the
floor line at y 330); the customers in front of them stand in holders on
the floor; behind each door a holder shows its customer only through the
open doorway (the mask). The dark cover hides the hallway; pairs of eyes
wander in the band y 232 to 300 and slip away at the doors (y 180).

Run: python3 tools/minigame-art/hallway.py (writes assets/minigames/hallway.json)."""

from common import *

O = dict(style="outline")
DOOR_X = {1: 243, 2: 397, 3: 88, 4: 552}
DOOR_W, DOOR_TOP, FLOOR = 96, 150, 330
LOOKS = [("lavender", "grape", "cone"), ("mint", "leaf", "conedark"), ("peach", "caramel", "chocolate")]


def hallway_bg():
    children = []
    for i, (wall, trim, floor) in enumerate(LOOKS):
        d = [rect(-20, 40, 680, 300, fill=wall), rect(-20, 40, 680, 18, fill=trim, **O)]
        for k in range(-1, 17):
            d.append(line([k * 40 + 10, 70, k * 40 + 10, 320], stroke=trim, width=2, alpha=0.25))
        d += [rect(-20, 300, 680, 30, fill=trim, **O), rect(-20, 330, 680, 170, fill=floor, **O)]
        for k in range(1, 8):
            d.append(line([k * 80, 330, 320 + (k * 80 - 320) * 1.25, 480], style="detail"))
        for x in DOOR_X.values():
            d.append(rect(x - DOOR_W / 2 - 8, DOOR_TOP - 8, DOOR_W + 16, FLOOR - DOOR_TOP + 8, fill=trim, **O))
            d.append(rect(x - DOOR_W / 2, DOOR_TOP, DOOR_W, FLOOR - DOOR_TOP, fill="fudge"))
        # lamps between doors
        for x in (165, 320, 475):
            d += [line([x, 40, x, 70], stroke="ink", width=2), ellipse(x, 80, 16, 10, fill="butter", **O)]
        children.append({"span": i + 1, "draw": d})
    return {"name": "hallway_bg", "about": "The hallway, three looks.", "frames": 3,
            "actions": {str(i): ["stop"] for i in (1, 2, 3)}, "children": children}


def door():
    w, h = DOOR_W, FLOOR - DOOR_TOP
    slab = [rect(-w / 2, -h, w, h, fill="cone", **O), rrect(-w / 2 + 12, -h + 14, w - 24, h / 2 - 24, 6,
                                                             fill="conedark", **O),
            rrect(-w / 2 + 12, -h / 2 + 6, w - 24, h / 2 - 20, 6, fill="conedark", **O),
            circle(w / 2 - 14, -h / 2, 6, fill="gold", **O)]
    # the door swings on its left hinge: it narrows to a sliver
    keys = [{"frame": 2, "scaleX": 1, "tween": True}, {"frame": 9, "scaleX": 0.12}]
    return {"name": "hallway_door", "about": "A door; swings open from 'open'.", "frames": 9, "labels": {"open": 2},
            "actions": {"1": ["stop"], "9": ["stop"]},
            "children": [{"span": 1, "symbol": {"kind": "clip", "children": [{"draw": slab, "x": w / 2}]}, "x": -w / 2},
                         keyed({"span": [2, 9], "symbol": {"kind": "clip", "children": [{"draw": slab, "x": w / 2}]},
                                "x": -w / 2, "keys": keys})]}


def eyes():
    look = [ellipse(-9, 0, 7, 9, fill="white", **O), ellipse(9, 0, 7, 9, fill="white", **O)]
    children = []
    for f, dx in ((1, 0), (4, -3), (7, 3)):
        children.append({"span": [f, f + 2], "draw": [circle(-9 + dx, 1, 3.5, fill="ink"),
                                                      circle(9 + dx, 1, 3.5, fill="ink")]})
    inside = {"name": "hallway_eyes_inside", "about": "A pair of eyes glancing about.", "frames": 12,
              "children": [{"draw": look}] + children + [{"span": [10, 12], "draw": [
                  line([-16, 0, -2, 0], stroke="ink", width=3, caps="round"),
                  line([2, 0, 16, 0], stroke="ink", width=3, caps="round")]}]}
    pair = {"name": "hallway_eyes", "about": "A pair of eyes in the dark.",
            "children": [{"name": "inside", "symbol": "hallway_eyes_inside"}]}
    return [inside, pair]


def arrow():
    return {"name": "hallway_arrow", "about": "The arrow over the named customer; bobs.", "frames": 20,
            "children": [keyed({"symbol": {"kind": "clip", "draw": [
                path("M-14,-40 H14 V-14 H28 L0,14 L-28,-14 H-14 Z", fill="cherry", **O)]},
                "keys": [{"frame": 1, "y": 0, "tween": True}, {"frame": 10, "y": -8, "tween": True},
                         {"frame": 20, "y": 0}]})]}


def button():
    return {"name": "hallway_doorbtn", "about": "The press area of a door.",
            "draw": [rect(-DOOR_W / 2, DOOR_TOP - FLOOR, DOOR_W, FLOOR - DOOR_TOP, fill="white", fillAlpha=0.01),
                     rect(-DOOR_W / 2 + 4, DOOR_TOP - FLOOR + 4, DOOR_W - 8, FLOOR - DOOR_TOP - 8, fill="none",
                          stroke="butter", width=4)]}


def scene():
    ch = [{"name": "bg", "symbol": "hallway_bg"}]
    behind = [{"name": f"back_{d}", "symbol": {"kind": "clip"}, "x": x - 14, "y": FLOOR - 2 - 348 * 0.45, "scale": 0.45}
              for d, x in DOOR_X.items()]
    ch.append({"name": "behind", "symbol": {"kind": "clip", "children": behind}})
    ch.append({"name": "doormask", "draw": [rect(x - DOOR_W / 2, DOOR_TOP, DOOR_W, FLOOR - DOOR_TOP, fill="white")
                                            for x in DOOR_X.values()]})
    for d, x in DOOR_X.items():
        ch.append({"name": f"door_{d}", "symbol": "hallway_door", "x": x, "y": FLOOR})
    for d, x in DOOR_X.items():
        ch.append({"name": f"front_{d}", "symbol": {"kind": "clip"}, "x": x - 18, "y": 414 - 348 * 0.56, "scale": 0.56})
    ch.append({"name": "arrow", "symbol": "hallway_arrow", "x": 243, "y": 176})
    ch.append({"name": "darkcover", "draw": [rect(-20, 40, 680, 460, fill="ink", fillAlpha=0.97)]})
    for i in range(1, 5):
        ch.append({"name": f"eyes_{i}", "symbol": "hallway_eyes", "x": DOOR_X[i], "y": 232})
    for i, (x, y) in enumerate(((-40, 250), (680, 280), (-90, 300), (730, 240)), 1):
        ch.append({"name": f"extraeyes_{i}", "symbol": "hallway_eyes", "x": x, "y": y})
    for d, x in DOOR_X.items():
        ch.append({"name": f"btn_{d}", "symbol": "hallway_doorbtn", "x": x, "y": FLOOR})
    ch.append({"draw": [rrect(440, 378, 190, 94, 14, fill="cream", **O),
                        circle(482, 425, 34, fill="vanilla", **O)]})
    ch.append({"name": "headshotholder", "symbol": {"kind": "clip"}, "x": 460, "y": 394, "scale": 0.55})
    ch.append({"text": text([520, 386, 106, 18], "WHERE IS", size=12, bold=True, color="caption")})
    ch.append({"name": "customername_txt", "text": display_text([518, 404, 110, 60], "", size=15, color="berry",
                                                                wrap=True)})
    return {"name": "minigameHallwayMC", "about": "The doors-and-eyes game.", "children": ch}


write("minigames/hallway.json", "The doors-and-eyes game.", [hallway_bg(), door()] + eyes() +
      [arrow(), button(), scene()], """
The doors-and-eyes game of the mini-game show, in design units: the hallway
in three looks, four doors that swing open from 'open', the holders in
front of and behind the doors (the mask shows the ones behind only through
open doorways), the dark cover, the pairs of eyes, the door buttons, the
arrow and the named customer's head and name.""")
