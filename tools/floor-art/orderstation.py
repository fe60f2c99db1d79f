"""Writes assets/orderstation.json: the order station orderScreenMC, in the
coordinates of the visible left edge (it reaches 915 units to the right for
the widest screen): the sky `outside` with a frame per time of day behind
the lobby, the lobby's layers, the three line holders, the worker's holder
behind the shop's counter, the blue ribbon, the open sign with its day bar,
last-customer marker, freshness bar and points, and the take-order bubble."""

from common import circle, display_text, ellipse, line, outline, path, poly, rect, rrect, text, write

SKY_W, SKY_H = 915, 270
# Sky of each time of day, top and bottom colours, with the sun (or moon).
SKIES = [
    # top, bottom, body colour, body x, y, radius, label
    ("#9ED8F5", "#FFE6C7", "#FFF1A8", 200, 200, 26, "morning"),
    ("#7CC8F0", "#DDF3FB", "#FFE98A", 300, 120, 24, "late morning"),
    ("#5DB8EC", "#C4E8F8", "#FFE45C", 440, 52, 24, "noon"),
    ("#66BBEA", "#D6EEF7", "#FFE05C", 560, 90, 24, "afternoon"),
    ("#8CC1E6", "#FFE1B4", "#FFD36E", 640, 150, 26, "late afternoon"),
    ("#F29A7E", "#FFD58A", "#FF9F5A", 600, 222, 34, "sunset"),
    ("#5C5A9E", "#E895A8", "#FFF4E0", 330, 70, 16, "dusk"),
    ("#2E3570", "#5C73C8", "#FFF4E0", 240, 60, 18, "night"),
]


def sky_bitmaps():
    return [{"name": "order_sky_%d" % (i + 1), "kind": "bitmap", "about": "The sky's gradient at " + s[6] + ".",
             "recipe": {"type": "gradient", "size": [4, SKY_H], "angle": 90, "stops": [s[0], s[1]]}}
            for i, s in enumerate(SKIES)]


def cloud(x, y, s, alpha=0.9, fill="white"):
    return [ellipse(x, y, 26 * s, 10 * s, fill=fill, fillAlpha=alpha),
            ellipse(x - 14 * s, y - 4 * s, 14 * s, 10 * s, fill=fill, fillAlpha=alpha),
            ellipse(x + 8 * s, y - 9 * s, 16 * s, 12 * s, fill=fill, fillAlpha=alpha)]


def sky():
    kids = []
    for i, (top, bottom, body, bx, by, radius, label) in enumerate(SKIES):
        frame = i + 1
        kids.append({"symbol": "order_sky_%d" % frame, "span": frame, "scaleX": SKY_W / 4})
        draw = []
        if frame >= 7:  # the moon and stars
            draw += [circle(bx, by, radius, fill=body), circle(bx + 7, by - 5, radius * 0.85, fill=top)]
            for sx, sy in [(150, 40), (210, 110), (420, 30), (520, 90), (610, 50), (700, 120), (820, 40), (380, 150)]:
                draw.append(circle(sx, sy, 1.8, fill="white", fillAlpha=0.9))
        else:
            draw += [circle(bx, by, radius + 10, fill=body, fillAlpha=0.3), circle(bx, by, radius, fill=body)]
        cloud_fill = "#FFD9C9" if frame == 6 else "#C9B6E4" if frame >= 7 else "white"
        draw += cloud(180 + 40 * i, 70 + (i % 3) * 20, 1.1, 0.85, cloud_fill)
        draw += cloud(520 - 30 * i, 150 - (i % 2) * 40, 0.9, 0.8, cloud_fill)
        draw += cloud(760, 60 + i * 8, 1.2, 0.8, cloud_fill)
        kids.append({"draw": draw, "span": frame})
    return {
        "name": "order_sky",
        "about": "The sky seen through the lobby's windows, one frame per time of day: 1 morning to 6 sunset, 7 dusk, 8 night.",
        "frames": len(SKIES),
        "actions": {"1": ["stop"]},
        "children": kids,
    }


def layer():
    return {"name": "order_layer", "about": "An empty layer the game fills (lobby pieces, customer figures)."}


def counter():
    """The shop's counter at the visible left edge, in front of the worker:
    cream panels with a strawberry band and the shop's badge; its top edge
    meets the countertop slab of the backdrop."""
    return {
        "name": "order_counter",
        "about": "The front of the shop's counter at the visible left edge, in front of the worker.",
        "draw": [
            path("M-160 128 H92 Q100 128 100 136 V490 H-160 Z", fill="cream"),
            rect(-160, 128, 260, 10, fill="ink", fillAlpha=0.12),
            path("M-160 150 H100 V176 H-160 Z", fill="strawberry"),
            path("M-160 176 Q-148 186 -136 176 Q-124 186 -112 176 Q-100 186 -88 176 Q-76 186 -64 176 Q-52 186 -40 176 "
                 "Q-28 186 -16 176 Q-4 186 8 176 Q20 186 32 176 Q44 186 56 176 Q68 186 80 176 Q90 184 100 176 V170 H-160 Z",
                 fill="strawberry"),
            line([-160, 156, 100, 156], stroke="white", width=2, strokeAlpha=0.7),
            rrect(-150, 214, 120, 250, 10, fill="vanilla", stroke="caramel", width=2),
            rrect(-20, 214, 108, 250, 10, fill="vanilla", stroke="caramel", width=2),
            # the shop's badge: a cup with a swirl
            circle(34, 300, 30, fill="butter", **outline()),
            circle(34, 300, 24, stroke="caramel", width=2),
            poly([20, 296, 48, 296, 44, 322, 24, 322], fill="strawberry", **outline(width=2)),
            path("M18 296 Q22 280 34 282 Q42 270 50 284 Q54 290 50 296 Z", fill="cream", **outline(width=2)),
            circle(40, 276, 3.5, fill="cherry", **outline(width=1.5)),
            path("M92 128 Q100 128 100 136 V490", **outline()),
            line([-160, 128, 92, 128], **outline()),
            rect(90, 136, 10, 354, fill="ink", fillAlpha=0.1),
        ],
    }


def ribbon():
    return {
        "name": "order_ribbon",
        "about": "The blue ribbon the food critic awarded, on the wall above the counter.",
        "draw": [
            line([0, -14, 0, 0], stroke="stonedark", width=2),
            circle(0, -15, 2.5, fill="stonedark"),
            poly([-9, 18, -17, 48, -7, 42, -3, 52, 2, 22], fill="blueberry", **outline(width=2)),
            poly([9, 18, 17, 48, 7, 42, 3, 52, -2, 22], fill="blueberry", **outline(width=2)),
            circle(0, 14, 17, fill="sky", **outline()),
            circle(0, 14, 12, fill="blueberry"),
            path("M-5 13 L-1 18 L7 8", stroke="white", width=3),
            ellipse(-6, 7, 4, 2.5, style="glint"),
        ],
    }


def sign_panel():
    """The open sign's board: the day bar with the last customer's marker,
    the lobby's freshness and its points. Centred on x 0."""
    return {
        "name": "order_sign_panel",
        "about": "The open sign's board: the day bar (bar, scaled 0 to 1 across 80 units from x -40), the last customer's marker, the freshness bar behind its mask, and the lobby points.",
        "children": [
            {"draw": [
                # the day row: a sun and the bar's track
                circle(-52, 41, 5.5, fill="butter", stroke="caramel", width=1.8),
                rrect(-41, 36, 82, 11, 5.5, fill="fudge", fillAlpha=0.35),
                # the freshness row: a leaf and the bar's window
                path("M-58 66 Q-58 56 -47 56 Q-47 66 -58 66 Z", fill="leaf", stroke="ink", width=1.8),
                rrect(-26, 59, 56, 11, 5.5, fill="fudge", fillAlpha=0.35),
                # the points row: a star
                path("M-52 78 L-49.6 83.3 L-44 83.8 L-48.3 87.4 L-47 93 L-52 90 L-57 93 L-55.7 87.4 L-60 83.8 L-54.4 83.3 Z",
                     fill="gold", stroke="ink", width=1.5),
            ]},
            {"name": "bar", "draw": [rrect(0, 0, 80, 9, 4.5, fill="sky"), rect(0, 0, 80, 3, fill="white", fillAlpha=0.5)],
             "x": -40, "y": 37},
            {"name": "marker", "draw": [
                line([0, 0, 0, 16], stroke="cherry", width=2.5),
                path("M0 10 H10 L7 13.5 L10 17 H0 Z", fill="cherry", stroke="ink", width=1.5),
            ], "x": -40, "y": 34},
            {"name": "freshbar", "draw": [rect(-54, 0, 54, 9, fill="mint"), rect(-54, 0, 54, 3, fill="white", fillAlpha=0.5),
                                         line([-2, 0, -2, 9], stroke="leaf", width=2)],
             "x": -25, "y": 60, "mask": "freshmask"},
            {"name": "freshmask", "draw": [rrect(-25, 60, 54, 9, 4.5, fill="ink")], "isMask": True},
            {"name": "points_txt",
             "text": display_text([-40, 78, 92, 18], "0/0", size=14, color="cream", align="left")},
        ],
    }


def sign_board(face, face_color):
    return [
        line([-50, -40, -44, 0], stroke="stonedark", width=2.5),
        line([50, -40, 44, 0], stroke="stonedark", width=2.5),
        rrect(-66, 0, 132, 104, 12, style="shadowfill"),
        rrect(-68, -2, 132, 104, 12, fill="chocolate", **outline()),
        rrect(-62, 4, 120, 92, 8, fill="fudge"),
        rrect(-56, 6, 108, 22, 8, fill=face_color, **outline(width=2)),
        circle(-44, -1, 3, fill="stone", **outline(width=1.5)),
        circle(40, -1, 3, fill="stone", **outline(width=1.5)),
    ]


def open_sign():
    inner = {
        "name": "order_sign",
        "about": "The open sign's inner clip: OPEN on frame 1 (stopped); from frame 2 a LAST CUSTOMER tag swings in below it and stays (the day's last customer came in).",
        "frames": 30,
        "actions": {"1": ["stop"], "30": ["stop"]},
        "children": [
            {"draw": sign_board("OPEN", "mint")},
            {"text": display_text([-56, 8, 108, 20], "OPEN", size=15, color="fudge")},
            {"name": "opensign", "symbol": "order_sign_panel", "x": -2},
            {"span": [2, 30], "symbol": {
                "draw": [line([-30, 0, -30, 10], stroke="stonedark", width=2), line([26, 0, 26, 10], stroke="stonedark", width=2),
                         rrect(-58, 10, 112, 26, 8, fill="cherry", **outline())],
                "children": [{"text": display_text([-58, 14, 112, 18], "LAST CUSTOMER", size=11.5, color="white")}]},
             "y": 100, "rotation": -24, "tween": True,
             "keys": [{"frame": 8, "rotation": 12, "tween": True}, {"frame": 14, "rotation": -7, "tween": True},
                      {"frame": 20, "rotation": 4, "tween": True}, {"frame": 25, "rotation": -1.5, "tween": True},
                      {"frame": 30, "rotation": 0}]},
        ],
    }
    outer = {
        "name": "order_opensign",
        "about": "The open sign hanging near the right edge: rolled up out of sight on frame 1; from frame 2 it drops down, swings and stops.",
        "frames": 18,
        "actions": {"1": ["stop"], "18": ["stop"]},
        "children": [{"name": "sign", "symbol": "order_sign", "x": -72, "y": -140, "tween": True,
                      "keys": [{"frame": 2, "y": -140, "tween": True}, {"frame": 9, "y": 34, "tween": True},
                               {"frame": 12, "y": 22, "tween": True}, {"frame": 15, "y": 30, "tween": True},
                               {"frame": 18, "y": 28}]}],
    }
    return [inner, outer]


def bubble():
    normal_look = {
        "name": "order_bubble_look",
        "about": "The take-order bubble of an ordinary customer: a speech bubble with a note pad.",
        "draw": [
            path("M-34 -64 H34 Q44 -64 44 -54 V-20 Q44 -10 34 -10 H10 L0 4 L-8 -10 H-34 Q-44 -10 -44 -20 V-54 Q-44 -64 -34 -64 Z",
                 fill="white", **outline()),
            rrect(-15, -57, 30, 38, 4, fill="vanilla", **outline(width=2)),
            line([-9, -46, 9, -46], stroke="ink", width=2, strokeAlpha=0.5),
            line([-9, -38, 9, -38], stroke="ink", width=2, strokeAlpha=0.5),
            line([-9, -30, 3, -30], stroke="ink", width=2, strokeAlpha=0.5),
            rect(-10, -60, 20, 6, fill="cherry", **outline(width=1.8)),
            path("M14 -22 L28 -50 L33 -47 L19 -19 L13 -16 Z", fill="butter", stroke="ink", width=1.8),
        ],
    }
    closer_look = {
        "name": "order_bubble_closer_look",
        "about": "The take-order bubble of a closer: a gold bubble with a crown.",
        "draw": [
            path("M-34 -64 H34 Q44 -64 44 -54 V-20 Q44 -10 34 -10 H10 L0 4 L-8 -10 H-34 Q-44 -10 -44 -20 V-54 Q-44 -64 -34 -64 Z",
                 fill="gold", **outline()),
            path("M-34 -60 H34 Q40 -60 40 -54 V-48 H-40 V-54 Q-40 -60 -34 -60 Z", fill="white", fillAlpha=0.35),
            path("M-20 -22 L-24 -50 L-10 -38 L0 -56 L10 -38 L24 -50 L20 -22 Z", fill="butter", **outline(width=2)),
            circle(0, -30, 3.5, fill="cherry", stroke="ink", width=1.5),
            circle(-13, -29, 2.5, fill="blueberry"),
            circle(13, -29, 2.5, fill="blueberry"),
        ],
    }
    hit = {"draw": [rrect(-46, -66, 92, 72, 12, fill="ink")]}
    buttons = []
    for name, look in [("order_takeorder_btn", "order_bubble_look"), ("order_closer_btn", "order_bubble_closer_look")]:
        buttons.append({"name": name, "kind": "button", "about": "Takes the order of the customer at the head of the line.",
                        "up": {"children": [{"symbol": look}]},
                        "over": {"children": [{"symbol": look, "scale": 1.06}]},
                        "down": {"children": [{"symbol": look, "scale": 0.97, "y": 1}]},
                        "hit": hit})
    face = {
        "name": "order_bubble_face",
        "about": "The bubble's face: \"normal\" with a soft glow, \"closer\" with a gold starburst; the game shows the matching button.",
        "frames": 2,
        "labels": {"normal": 1, "closer": 2},
        "actions": {"1": ["stop"], "2": ["stop"]},
        "children": [
            {"span": 1, "draw": [ellipse(0, -36, 58, 42, fill="white", fillAlpha=0.35)]},
            {"span": 2, "draw": [path("M0 -96 L10 -66 L40 -84 L30 -54 L64 -52 L38 -30 L60 -4 L26 -10 L14 20 L0 -2 "
                                      "L-14 20 L-26 -10 L-60 -4 L-38 -30 L-64 -52 L-30 -54 L-40 -84 L-10 -66 Z",
                                      fill="gold", fillAlpha=0.45)]},
            {"name": "takeorder_btn", "symbol": "order_takeorder_btn"},
            {"name": "takeorder_closer_btn", "symbol": "order_closer_btn"},
        ],
    }
    outer = {
        "name": "order_takeorder_bubble",
        "about": "The take-order bubble over the head of the order line, bobbing gently.",
        "frames": 40,
        "children": [{"name": "clip", "symbol": "order_bubble_face", "tween": True,
                      "keys": [{"frame": 20, "y": -5, "tween": True}, {"frame": 40, "y": 0}]}],
    }
    return [normal_look, closer_look] + buttons + [face, outer]


def station():
    kids = [{"name": "outside", "symbol": "order_sky"}]
    for name in ["backdrop_holder", "wall_layer", "floor0_layer", "waitline_holder", "floor1_layer",
                 "leaveline_holder", "orderline_holder", "floor2_layer", "worker_holder"]:
        kids.append({"name": name, "symbol": "order_layer"})
    kids += [
        {"name": "counter", "symbol": "order_counter"},
        {"name": "ribbon", "symbol": "order_ribbon", "x": 96, "y": 22},
        {"name": "opensign", "symbol": "order_opensign", "x": 495},
        {"name": "takeorder_bubble", "symbol": "order_takeorder_bubble", "x": 127, "y": 202},
    ]
    return {
        "name": "orderScreenMC",
        "about": "The order station, from the visible left edge: sky, lobby layers, customer lines, the worker behind the counter, the ribbon, the open sign and the take-order bubble.",
        "actions": {"1": ["stop"]},
        "children": kids,
    }


def main():
    symbols = sky_bitmaps() + [sky(), layer(), counter(), ribbon(), sign_panel()] + open_sign() + bubble() + [station()]
    write("orderstation.json", "The order station (orderScreenMC): sky, lobby layers, counter, sign and bubble.", symbols,
          __doc__)


if __name__ == "__main__":
    main()
