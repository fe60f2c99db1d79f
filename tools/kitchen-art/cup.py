"""Writes assets/kitchen/cup.json: the cup in its three sizes and what hangs
in it (the rising ice cream, the ice cream stream, the blend band, the spoon
and the ticket tray)."""
from kit import *  # noqa: F401,F403

SIZES = [("small", 96), ("medium", 135), ("large", 185)]
ICE = "#FFF1D6"      # vanilla soft serve
ICE_SHADE = "#F3DDB4"
GLASS = "#F4FBFE"


def cup_back(H):
    return [
        dict(E(0, 5, 47, 6), style="shadowfill"),
        fill(P(path([(-37, 0), (37, 0), (60, -H), (-60, -H)])), GLASS, fillAlpha=0.8),
        fill(P(path([(8, 0), (37, 0), (60, -H), (26, -H)])), "sky", fillAlpha=0.25),
        fill(E(0, -H, 64, 8), "#FFFFFF", fillAlpha=0.35, stroke="ink", width=2),
    ]


def cup_front(H):
    h1, h2 = 0.0, 0.24 * H
    band_bottom = [(-outer_half(h1, H) + 1, -1), (outer_half(h1, H) - 1, -1)]
    top_pts = wave(-outer_half(h2, H), outer_half(h2, H), -h2, 2.2, 16, 4, 2)
    band = band_bottom + [(outer_half(h2, H), -h2)] + list(reversed(top_pts))
    glass = "M-65 %s L-41 0 Q0 7 41 0 L65 %s Q0 %s -65 %s Z" % (-H, -H, -H + 16, -H)
    sides = "M-65 %s L-41 0 Q0 7 41 0 L65 %s" % (-H, -H)
    ey = -h2 / 2 - 1
    return [
        fill(P(glass), "white", fillAlpha=0.14),
        fill(P(path(band)), "strawberry"),
        fill(P(path([(14, -1), (41, -1), (outer_half(h2, H), -h2), (18, -h2)])), "raspberry", fillAlpha=0.35),
        {"path": path(top_pts, close=False), "stroke": "ink", "strokeAlpha": 0.55, "width": 2},
        # the shop's swirl on the band
        fill(C(0, ey, min(9, h2 / 2 - 2)), "cream", style="outline", width=2),
        {"path": "M-4 %s Q0 %s 4 %s Q0 %s -2 %s" % (n(ey + 2), n(ey - 5), n(ey), n(ey + 4), n(ey - 1)),
         "stroke": "raspberry", "width": 2},
        fill(P(path([(-57, -H + 14), (-50, -H + 14), (-35, -h2 - 6), (-40, -h2 - 6)])), "white", fillAlpha=0.6),
        fill(P(path([(50, -H + 22), (54, -H + 22), (42, -h2 - 10), (39, -h2 - 10)])), "white", fillAlpha=0.3),
        {"path": sides, "style": "outline"},
        {"path": "M-65 %s Q0 %s 65 %s" % (-H, -H + 16, -H), "style": "outline"},
        {"path": "M-56 %s Q-32 %s -10 %s" % (-H + 4, -H + 10, -H + 8), "stroke": "white", "strokeAlpha": 0.75,
         "width": 2.5},
    ]


def cup_symbol(size, H):
    return {
        "name": "cup_" + size,
        "about": "The %s cup: inner height %d, inner width 74 at the base and 120 at the rim." % (size, H),
        "actions": {"1": ["stop"]},
        "children": [
            {"name": "back", "draw": cup_back(H)},
            {"name": "inside", "symbol": "kitchen_holder"},
            {"name": "masker", "visible": False, "draw": [fill(P(path([(-37, 0), (37, 0), (60, -H), (96, -H), (96, -440),
                                                     (-96, -440), (-96, -H), (-60, -H)])), "#FF00FF")]},
            {"name": "mixinside", "symbol": "kitchen_holder"},
            {"name": "topping_back", "symbol": "kitchen_holder"},
            {"name": "topping_front", "symbol": "kitchen_holder"},
            {"name": "front", "draw": cup_front(H)},
            {"name": "spoon", "symbol": "cup_spoon", "y": -H},
            {"name": "footprint", "draw": [fill(R(-42, -52, 84, 52, 6), "white", fillAlpha=0)]},
        ],
    }


def riser():
    kids = []
    for k in range(8):
        top = wave(-76, 76, 0, 2.4, 38, k * 38 / 8, 4)
        body = top + [(76, 240), (-76, 240)]
        hi = wave(-52, -14, 7, 1.6, 38, k * 38 / 8, 4)
        kids.append({"span": k + 1, "draw": [
            fill(P(path(body)), ICE),
            fill(R(14, 12, 62, 228, 0), ICE_SHADE, fillAlpha=0.45),
            {"path": path(hi, close=False), "stroke": "white", "strokeAlpha": 0.8, "width": 3},
            {"path": path(top, close=False), "style": "outline"},
        ]})
    return {"name": "icecream_riserMC", "about": "The ice cream in the cup: its top at the origin, waving while it rises.",
            "frames": 8, "labels": {"wavy": 1}, "actions": {"8": [{"gotoAndPlay": "wavy"}]}, "children": kids}


def stream():
    body_frames = []
    for k in range(8):
        stripes = []
        y = -14 + k * 14 / 8
        while y < 214:
            stripes.append({"path": "M-7 %s Q0 %s 7 %s" % (n(y), n(y + 6), n(y + 3)), "stroke": "ink",
                            "strokeAlpha": 0.28, "width": 2})
            stripes.append({"path": "M-5 %s Q-1 %s 2 %s" % (n(y + 7), n(y + 10), n(y + 9)), "stroke": "white",
                            "strokeAlpha": 0.7, "width": 2})
            y += 14
        body_frames.append({"span": k + 1, "draw": stripes})
    body = {"name": "icecream_stream_body", "frames": 8,
            "draw": [fill(P("M-8 -6 L8 -6 L8 204 Q0 214 -8 204 Z"), ICE),
                     fill(R(2, -6, 6, 210, 0), ICE_SHADE, fillAlpha=0.6),
                     {"path": "M-8 -6 L-8 204 M8 -6 L8 204", "style": "outline"}],
            "children": body_frames}
    return [body, {
        "name": "iceCreamStreamMC",
        "about": "The ice cream stream: it grows from the nozzle (origin) to the cup's bottom 206 below by frame 24, then flows.",
        "frames": 25, "actions": {"25": [{"gotoAndPlay": 24}]},
        "children": [{"name": "body", "symbol": "icecream_stream_body", "scaleY": 0.04, "tween": True,
                      "keys": [{"frame": 24, "scaleY": 1}]}]}]


def spoon():
    art = {"name": "cup_spoon_art", "kind": "shape", "draw": [
        fill(R(-4, -104, 8, 92, 4), "bubblegum", style="outline"),
        fill(R(-1.5, -98, 3, 70, 1.5), "white", fillAlpha=0.55),
        fill(E(0, -6, 10, 13), "bubblegum", style="outline"),
        fill(E(-3, -9, 3.5, 5), "white", fillAlpha=0.6),
    ]}
    kids, labels, actions = [], {}, {}
    for i, (size, H) in enumerate(SIZES):
        f0 = i * 10 + 1
        labels[size] = f0
        actions[str(f0 + 9)] = ["stop"]
        kids.append({"name": "art", "symbol": "cup_spoon_art", "span": [f0, f0 + 9], "x": 24, "y": -40,
                     "rotation": 22, "alpha": 0, "tween": True,
                     "keys": [{"frame": f0 + 5, "y": 2, "alpha": 1, "tween": True}, {"frame": f0 + 7, "y": -2},
                              {"frame": f0 + 9, "y": 0}]})
    return [art, {"name": "cup_spoon", "about": "The spoon stuck into a finished sundae; one take per cup size.",
                  "frames": 30, "labels": labels, "actions": actions, "children": kids}]


def tray():
    return {"name": "ticketHolderMC", "about": "The ticket tray beside a finished cup; the ticket drops into it.",
            "actions": {"1": ["stop"]}, "draw": [
                fill(R(-12, -4, 16, 8, 3), "silver", style="outline", width=2),
                fill(R(0, -34, 56, 14, 6), "stonelight", style="outline"),
                fill(R(4, -22, 48, 34, 6), "silver", style="outline"),
                fill(R(8, -18, 40, 6, 3), "white", fillAlpha=0.6),
                fill(C(28, -27, 5), "cherry", style="outline", width=2),
                fill(C(26.5, -28.5, 1.6), "white", fillAlpha=0.8),
            ]}


def main():
    syms = [{"name": "kitchen_holder", "about": "An empty holder that code fills."}]
    syms += [cup_symbol(s, H) for s, H in SIZES]
    syms.append(riser())
    syms += stream()
    syms += spoon()
    syms.append(tray())
    syms.append({"name": "icecream_blendingclip",
                 "about": "The blend band: code puts two copies of each ingredient's mix_ band, 200 apart, in holder.",
                 "children": [{"name": "holder", "symbol": "kitchen_holder"}]})
    write(out("cup.json"), "The cup and what hangs in it. Written by tools/kitchen-art/cup.py.",
          {"about": "Kitchen: the cup in three sizes, the rising ice cream, the stream, the blend band, spoon and ticket tray.",
           "symbols": syms})


main()
