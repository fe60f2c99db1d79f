"""The right-ticket game: the shop counter the customers step up to, the two
holders they walk in, the showman's stand-in clip with the game's labels
(around the show's own showman), the speech panel with the customer's name,
the five round lights and the layer the tickets slide in on. The tickets are
the order tickets of the shop (ticketMC).

Run: python3 tools/minigame-art/ruzevude.py (writes assets/minigames/ruzevude.json)."""

from common import *

O = dict(style="outline")


def light():
    looks = [("stone", "stonelight"), ("leaf", "pistachio"), ("cherry", "rosewater")]
    children = []
    for f, (fill, glint) in enumerate(looks, start=1):
        d = [circle(0, 0, 13, fill=fill, **O), circle(-4, -4, 4, fill=glint)]
        if f == 2:
            d.append(path("M-6,0 L-2,5 L7,-5", stroke="white", width=3, caps="round"))
        if f == 3:
            d.append(path("M-5,-5 L5,5 M5,-5 L-5,5", stroke="white", width=3, caps="round"))
        children.append({"span": f, "draw": d})
    return {"name": "ruzevude_light", "about": "A round light: 1 not yet played, 2 right, 3 wrong.", "frames": 3,
            "actions": {str(f): ["stop"] for f in (1, 2, 3)}, "children": children}


def showman():
    labels = {"stand": 1, "talk": 21, "okaytostand": 41, "okay": 51, "win": 71, "lose": 101, "wintostand": 111}
    keys = [{"frame": 1, "y": 0, "rotation": 0, "tween": True}, {"frame": 10, "y": 2, "tween": True},
            {"frame": 20, "y": 0},
            {"frame": 21, "y": 0, "rotation": 0, "tween": True}, {"frame": 25, "y": -3, "rotation": 2, "tween": True},
            {"frame": 30, "y": 0, "rotation": -2, "tween": True}, {"frame": 35, "y": -3, "rotation": 2,
                                                                    "tween": True},
            {"frame": 40, "y": 0, "rotation": 0},
            {"frame": 51, "y": 0, "tween": True}, {"frame": 58, "y": -12, "tween": True}, {"frame": 70, "y": 0},
            {"frame": 71, "y": 0, "scale": 1, "tween": True}, {"frame": 80, "y": -24, "scale": 1.08, "tween": True},
            {"frame": 90, "y": 0, "scale": 1, "tween": True}, {"frame": 95, "y": -10, "tween": True},
            {"frame": 100, "y": 0},
            {"frame": 101, "y": 0, "rotation": 0, "tween": True}, {"frame": 110, "y": 4, "rotation": -4},
            {"frame": 111, "y": 0, "rotation": 0}]
    return {"name": "ruzevude_fantasmo", "about": "The showman at the counter, with the game's labels: stand, "
                                                  "talk, okaytostand, okay, win, lose, wintostand.",
            "frames": 112, "labels": labels,
            "actions": {"20": [{"gotoAndPlay": "stand"}], "40": [{"gotoAndPlay": "talk"}],
                        "41": [{"gotoAndPlay": "stand"}], "70": [{"gotoAndPlay": "stand"}], "100": ["stop"],
                        "101": [{"playChild": "figure", "from": "lose"}], "110": ["stop"],
                        "111": [{"gotoAndPlay": "stand"}]},
            "children": [keyed({"name": "figure", "symbol": "minigame_fantasmo", "keys": keys})]}


def scene():
    bg = [rect(-137, 0, 914, 480, fill="lavender"),
          rect(-137, 40, 914, 8, fill="berry", fillAlpha=0.35)]
    for k in range(-137, 777, 48):
        bg.append(rect(k, 48, 24, 282, fill="white", fillAlpha=0.18))
    counter = [rect(-137, 322, 914, 22, fill="cream", **O), rect(-137, 344, 914, 136, fill="chocolate", **O),
               rect(-137, 352, 914, 6, fill="fudge"),
               rrect(150, 436, 340, 38, 12, fill="fudge", **O)]
    children = [
        {"draw": bg},
        {"name": "previousholder", "symbol": {"kind": "clip"}, "x": 280, "y": 165, "scale": 0.55},
        {"name": "customerholder", "symbol": {"kind": "clip"}, "x": 690, "y": 165, "scale": 0.55},
        {"draw": counter},
        {"name": "fantasmoholder", "symbol": {"kind": "clip"}},
        {"name": "talktext", "symbol": {"kind": "clip", "draw": [
            rrect(0, 0, 170, 40, 12, fill="cream", **O), poly([18, 38, 30, 38, 14, 52], fill="cream", **O),
            rect(15, 35, 17, 5, fill="cream")],
            "children": [{"name": "customername_txt",
                          "text": display_text([6, 8, 158, 26], "", size=17, color="caption")}]},
         "x": 380, "y": 262},
    ]
    for i in range(1, 6):
        children.append({"name": f"light{i}", "symbol": "ruzevude_light", "x": 320 + (i - 3) * 56, "y": 455})
    children.append({"name": "holder", "symbol": {"kind": "clip"}})
    return {"name": "minigameRuzevudeMC", "about": "The right-ticket game on the design screen: the counter, the "
                                                   "customers' holders, the showman, the name panel, the round "
                                                   "lights and the tickets' layer.",
            "children": children}


write("minigames/ruzevude.json", "The right-ticket game.", [light(), showman(), scene()], """
The right-ticket game of the mini-game show: the round light, the showman
with the game's labels and the scene minigameRuzevudeMC.""")
