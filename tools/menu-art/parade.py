"""Writes menu/parade.json: the customer parade's street (paradeScreenMC) and
its floats (parade_car_<id>), each with its rider slots."""

from common import (button, circle, r, display_text, ellipse, line, path, poly, rect, rrect, scallops, text, write)

HEADER = """
The customer parade: paradeScreenMC is the street the walkers and floats
cross from left to right (every one is added to holder), with fg_left and
fg_right (the game puts them at the visible edges), the message shown when
the founder's float is missing, the back button and the fader (it fades in
over frames 1 to 10 and out from "fadeout", ending on its last frame).

Every float parade_car_<id> is drawn to the left of its origin (the origin
is its front end, at deck height), so x minus its width is its back end.
Its rider slots customer0, customer1, ... are parade rigs (customerParadeMC)
facing right and standing on the deck; the player's own float holds worker
holders instead (customer_part_holder, one worker figure each).
"""

# Rider rigs stand with their feet on the deck: the rig's ankles lie 332
# units below its origin and its body's centre line 36 right of it.
RIG_SCALE = 0.21
RIG_Y = -332 * RIG_SCALE
RIG_DX = 36 * RIG_SCALE
WORKER_SCALE = 0.37

# id, name on the skirt, width, colour, trim, emblem, riders
FLOATS = [
    ("gaffobrimley", "The Founder", 200, "#F2C14E", "berry", "tophat", 1),
    ("crustwell", "Crustwell", 190, "#F29A6B", "cherry", "pizza", 1),
    ("pattyvale", "Pattyvale", 230, "#E8B46A", "chocolate", "burger", 2),
    ("salsetta", "Salsetta", 230, "#9ED46C", "cherry", "taco", 2),
    ("slushmont", "Slushmont", 290, "#F7A1B5", "berry", "cone", 3),
    ("ruduza", "Ruduza Family", 300, "#C9B6E4", "grape", "heart", 4),
    ("griddlon", "Griddlon", 230, "#FFD36E", "caramel", "pancakes", 2),
    ("flapmoor", "Flapmoor", 230, "#A7D8F0", "blueberry", "waffle", 2),
    ("diderivodaz", "Diderivodaz", 240, "#FFC8A2", "raspberry", "cupcake", 2),
    ("sprinklow", "Sprinklow", 230, "#A8E6CF", "leaf", "donut", 2),
    ("dovetack", "Dovetack", 230, "#5C73C8", "fudge", "dove", 2),
]

O = dict(style="outline")


def emblem(kind):
    """A big decoration about 80 units high standing on (0, 0)."""
    if kind == "tophat":
        return [ellipse(0, -6, 38, 8, fill="ink", **O), rect(-24, -70, 48, 64, fill="#5A3A55", **O),
                rect(-24, -30, 48, 10, fill="cherry"), ellipse(0, -70, 24, 6, fill="#6E4A66", **O),
                path("M-16 -62 V-36", style="glint", stroke="white", strokeAlpha=0.5, width=4)]
    if kind == "pizza":
        return [poly([-38, -78, 38, -78, 0, 0], fill="#FFD36E", **O), path("M-38 -78 Q0 -96 38 -78 L34 -70 Q0 -86 -34 -70 Z", fill="#D9924A", **O),
                circle(-10, -58, 7, fill="cherry", **O), circle(12, -52, 6, fill="cherry", **O), circle(0, -30, 5, fill="cherry", **O)]
    if kind == "burger":
        return [path("M-40 -44 Q-40 -84 0 -84 Q40 -84 40 -44 Z", fill="#E89B3C", **O),
                rect(-42, -44, 84, 8, fill="leaf", **O), rrect(-40, -36, 80, 14, 6, fill="#7A4326", **O),
                rrect(-40, -22, 80, 16, 8, fill="#E89B3C", **O),
                ellipse(-14, -70, 3, 2, fill="cream"), ellipse(8, -74, 3, 2, fill="cream"), ellipse(20, -62, 3, 2, fill="cream")]
    if kind == "taco":
        return [path("M-44 -8 Q-44 -80 0 -80 Q44 -80 44 -8 Z", fill="#FFD36E", **O),
                path("M-36 -40 q8 -14 16 -4 q8 -14 16 -4 q8 -14 16 -4 q8 -14 16 -4", stroke="leaf", width=7, caps="round"),
                circle(-14, -46, 5, fill="cherry"), circle(12, -48, 5, fill="cherry"),
                path("M-44 -8 Q-44 -80 0 -80 Q44 -80 44 -8", stroke="caramel", width=3, fill="none")]
    if kind == "cone":
        return [poly([-22, -46, 22, -46, 0, 0], fill="cone", **O),
                path("M-14 -40 L6 -12 M2 -46 L14 -30 M-8 -46 L10 -22", style="detail"),
                circle(0, -62, 22, fill="strawberry", **O), circle(-14, -80, 16, fill="mint", **O), circle(14, -82, 16, fill="cream", **O),
                circle(2, -104, 7, fill="cherry", **O), path("M2 -110 Q6 -120 12 -122", stroke="leaf", width=2.5)]
    if kind == "heart":
        return [path("M0 -6 C-54 -40 -40 -92 0 -66 C40 -92 54 -40 0 -6 Z", fill="bubblegum", **O),
                path("M-22 -64 Q-16 -74 -6 -70", stroke="white", strokeAlpha=0.8, width=4)]
    if kind == "pancakes":
        return [ellipse(0, -10, 40, 10, fill="#E8B46A", **O), ellipse(0, -24, 38, 10, fill="#E8B46A", **O),
                ellipse(0, -38, 36, 10, fill="#E8B46A", **O), ellipse(0, -52, 34, 10, fill="#F0C784", **O),
                path("M-20 -56 Q-22 -40 -16 -34 Q-10 -40 -4 -56 Z", fill="caramel"), rrect(-10, -66, 20, 10, 3, fill="vanilla", **O)]
    if kind == "waffle":
        return [rrect(-38, -78, 76, 76, 12, fill="#E8B46A", **O),
                path("M-19 -78 V-2 M0 -78 V-2 M19 -78 V-2 M-38 -59 H38 M-38 -40 H38 M-38 -21 H38", style="detail"),
                path("M-20 -78 Q-10 -60 -18 -50 Q-4 -56 10 -78 Z", fill="#C48A45", alpha=0.7)]
    if kind == "cupcake":
        return [path("M-30 -40 L-22 0 H22 L30 -40 Z", fill="sky", **O), path("M-14 -40 L-10 0 M0 -40 V0 M14 -40 L10 0", style="detail"),
                path("M-36 -40 Q-40 -70 -10 -72 Q0 -96 14 -74 Q40 -70 36 -40 Z", fill="strawberry", **O),
                circle(2, -90, 7, fill="cherry", **O), rect(-18, -58, 5, 2, fill="leaf"), rect(10, -52, 5, 2, fill="blueberry"), rect(-4, -64, 5, 2, fill="gold")]
    if kind == "donut":
        return [dict(path="M-40 -40 A40 36 0 1 0 40 -40 A40 36 0 1 0 -40 -40 Z M-14 -40 A14 12 0 1 1 14 -40 A14 12 0 1 1 -14 -40 Z", fill="#E8B46A", **O),
                dict(path="M-34 -46 Q-30 -70 0 -72 Q30 -70 34 -46 Q36 -30 20 -36 Q10 -24 -4 -34 Q-20 -24 -34 -36 Z M-14 -42 A14 12 0 1 1 14 -42 A14 12 0 1 1 -14 -42 Z", fill="bubblegum"),
                rect(-22, -62, 6, 2, fill="gold"), rect(14, -60, 6, 2, fill="sky"), rect(-2, -66, 6, 2, fill="leaf"), rect(22, -48, 6, 2, fill="cream")]
    if kind == "dove":
        return [path("M-40 -40 Q-20 -70 10 -56 Q30 -80 44 -72 Q36 -52 24 -44 Q30 -20 0 -18 Q-30 -20 -40 -40 Z", fill="cream", **O),
                path("M-10 -50 Q4 -78 26 -84 Q22 -60 4 -46", fill="white", **O), circle(30, -70, 2.5, fill="ink"),
                poly([42, -70, 52, -66, 42, -64], fill="caramel", **O)]
    raise ValueError(kind)


def float_symbol(fid, name, width, colour, trim, kind, riders):
    W = width
    draw = [
        ellipse(-W / 2, 44, W / 2 + 8, 8, style="shadowfill"),
        circle(-W + 34, 36, 15, fill="fudge", **O), circle(-W + 34, 36, 6, fill="stone"),
        circle(-34, 36, 15, fill="fudge", **O), circle(-34, 36, 6, fill="stone"),
        rrect(-W, -6, W, 14, 6, fill=colour, **O),
        path("M%s 8 H0 V26 %s Z" % (-W, scallops(0, -W, 26, 7)[len("M0 26"):].strip()), fill="%s" % colour, **O),
        path("M%s 8 H0 V26 H%s Z" % (-W, -W), fill="ink", fillAlpha=0.12),
        path(scallops(-W + 6, -6, 8, 5), stroke=trim, width=3, fill="none"),
        rect(-W + 10, -4, W - 20, 4, style="glint"),
    ]
    children = [{"symbol": {"draw": emblem(kind)}, "x": -W + 48, "y": -6, "scale": 0.9}]
    children.append({"text": display_text([-W + 90, 8, W - 100, 18], name, size=13, color="cream",
                                          align="center"), "name": "title_txt"})
    # The riders stand between the emblem at the back and the front end.
    first, last = -W + 100, -22
    for k in range(riders):
        cx = first + (last - first) * ((k + 0.5) / riders)
        if fid == "slushmont":
            children.append({"name": "customer%d" % k, "symbol": "customer_part_holder",
                             "x": round(cx), "y": -4, "scale": WORKER_SCALE})
        else:
            children.append({"name": "customer%d" % k, "symbol": "customerParadeMC",
                             "x": round(cx + RIG_DX, 2), "y": round(RIG_Y - 4, 2),
                             "scaleX": -RIG_SCALE, "scaleY": RIG_SCALE})
    return {"name": "parade_car_" + fid, "about": "The %s float, %d wide, with %d rider slot%s." % (
        name, W, riders, "" if riders == 1 else "s"), "draw": draw, "children": children}


def street():
    """The street from -140 to 780: sky, a row of shop fronts, bunting, the
    crowd's sidewalk and the road the parade crosses."""
    d = [rect(-140, 0, 920, 230, fill="#CFEAF7"), rect(-140, 150, 920, 80, fill="#E3F2F9")]
    houses = ["#F7C6D0", "#FFE9B8", "#C8E8D8", "#DCCFF0", "#FFD9BF", "#CFE3F7"]
    x = -140
    i = 0
    while x < 780:
        w = 96 + (i * 23) % 40
        h = 120 + (i * 37) % 60
        top = 232 - h
        c = houses[i % len(houses)]
        d.append(rect(x, top, w, h, fill=c, **O))
        d.append(path("M%s %s h%s" % (x - 4, top, w + 8), stroke="ink", width=5))
        for wx in range(2):
            d.append(rrect(x + 14 + wx * (w - 44), top + 18, 16, 22, 4, fill="#FFF8E8", **O))
        d.append(rrect(x + w / 2 - 12, 232 - 40, 24, 40, 4, fill="#B77A55", **O))
        x += w
        i += 1
    # Bunting across the street.
    d.append(path("M-140 40 Q40 78 220 40 Q400 78 580 40 Q700 70 780 44", stroke="ink", width=2, fill="none"))
    flags = ["strawberry", "mint", "butter", "sky", "lavender"]
    for k in range(30):
        fx = -132 + k * 31
        seg = ((fx + 140) % 360) / 360.0
        fy = 40 + 38 * 4 * seg * (1 - seg) * 0.9
        d.append(poly([fx, fy, fx + 18, fy + 1, fx + 9, fy + 20], fill=flags[k % 5], **O))
    # Sidewalk, curb and road.
    d += [rect(-140, 230, 920, 44, fill="#EADFD3"), path("M-140 252 H780", style="detail"),
          rect(-140, 272, 920, 8, fill="#D8C8B8", **O),
          rect(-140, 280, 920, 150, fill="#B9AFA6"),
          rect(-140, 428, 920, 8, fill="#D8C8B8", **O), rect(-140, 436, 920, 44, fill="#EADFD3")]
    for k in range(16):
        d.append(rrect(-130 + k * 60, 352, 34, 5, 2, fill="cream", fillAlpha=0.85))
    return {"name": "parade_street", "kind": "shape", "about": "The parade's street, -140 to 780.", "draw": d}


def crowd():
    """The crowd behind the barrier: round heads in many colours."""
    d = []
    skins = ["#F2C9A5", "#D9A27A", "#A56B4A", "#7A4A33", "#F7D9C0"]
    shirts = ["strawberry", "mint", "butter", "sky", "lavender", "peach", "pistachio"]
    for k in range(34):
        x = -134 + k * 27.5 + (k % 3) * 3
        y = 250 + (k % 2) * 6
        d.append(rrect(x - 11, y - 4, 22, 26, 9, fill=shirts[k % 7], **O))
        d.append(circle(x, y - 14, 10, fill=skins[k % 5], **O))
        if k % 4 == 1:
            d.append(path("M%s %s l10 -26" % (x + 8, y - 2), stroke="ink", width=2.5))
            d.append(poly([x + 18, y - 28, x + 32, y - 24, x + 20, y - 16], fill=flags_colour(k), **O))
    d.append(rect(-140, 266, 920, 6, fill="cream", **O))
    for k in range(24):
        d.append(rect(-136 + k * 40, 258, 5, 14, fill="cream", **O))
    return {"name": "parade_crowd", "kind": "shape", "about": "Cheering neighbours behind the barrier.", "draw": d}


def flags_colour(k):
    return ["cherry", "blueberry", "leaf", "grape"][k % 4]


def foreground(side):
    """A lamp post with a bunch of balloons and a bush, at the screen edge."""
    s = 1 if side == "left" else -1
    X = lambda v: r(v * s)
    d = [ellipse(X(46), 470, 70, 26, fill="leaf", **O), ellipse(X(12), 458, 40, 24, fill="#8ACB79", **O),
         rect(X(30) - (5 if s > 0 else 5), 300, 10, 170, fill="blueberry", **O),
         ellipse(X(35), 298, 20, 8, fill="blueberry", **O), rrect(X(35) - 10, 276, 20, 20, 6, fill="vanilla", **O)]
    for k, c in enumerate(["bubblegum", "gold", "mint"]):
        bx, by = X(58 + k * 20), 226 + (k % 2) * 16
        d.append(path("M%s 290 Q%s 270 %s %s" % (X(38), X(50 + k * 12), bx, by + 20), stroke="ink", width=1.5, fill="none"))
        d.append(ellipse(bx, by, 15, 19, fill=c, **O))
        d.append(ellipse(bx - 5 * s, by - 7, 4, 6, style="glint"))
    return {"name": "parade_fg_" + side, "kind": "shape", "about": "The %s foreground, drawn %s of its origin." % (
        side, "right" if s > 0 else "left"), "draw": d}


def back_button():
    look = {"draw": [rrect(2, 3, 92, 34, 12, style="shadowfill"), rrect(0, 0, 92, 34, 12, fill="rosewater", **O),
                     rrect(6, 4, 80, 10, 5, style="glint")],
            "children": [{"text": display_text([0, 7, 92, 22], "BACK", size=16, color="redcaption")}]}
    return button(look, {"draw": [rrect(-4, -4, 100, 42, 12, fill="ink")]}, name="parade_back_btn")


def screen():
    fader = {"frames": 26, "labels": {"fadein": 1, "fadeout": 11},
             "children": [{"draw": [rect(-140, 0, 920, 480, fill="fudge")], "alpha": 1, "tween": True,
                           "keys": [{"frame": 10, "alpha": 0}, {"frame": 11, "alpha": 0, "tween": True}, {"frame": 26, "alpha": 1}]}],
             "actions": {"10": ["stop"], "26": ["stop"]}}
    message = {"draw": [rrect(-170, -4, 340, 42, 14, style="shadowfill"), rrect(-172, -6, 340, 42, 14, fill="cream", **O)],
               "children": [{"text": text([-166, 0, 328, 34], "The founder's float is still in the garage.\nKeep serving customers to bring him out!",
                                          size=13, color="ink", bold=True, multiline=True)}]}
    return {"name": "paradeScreenMC", "about": "The parade's street with its layers.",
            "children": [{"symbol": "parade_street"}, {"symbol": "parade_crowd"},
                         {"name": "holder", "symbol": "customer_part_holder"},
                         {"name": "fg_left", "symbol": "parade_fg_left", "x": 0},
                         {"name": "fg_right", "symbol": "parade_fg_right", "x": 640},
                         {"name": "message", "symbol": message, "x": 320, "y": 92},
                         {"name": "backtogame_btn", "symbol": "parade_back_btn", "x": 530, "y": 14},
                         {"name": "fader", "symbol": fader}]}


def main():
    symbols = [street(), crowd(), foreground("left"), foreground("right"), back_button()]
    symbols += [float_symbol(*f) for f in FLOATS]
    symbols.append(screen())
    write("menu/parade.json", "The customer parade: its street and its floats.", symbols, HEADER)


if __name__ == "__main__":
    main()
