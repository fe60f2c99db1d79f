"""Eyes and mouths of the worker figure. Eyes come in three sets by skin
(light, med, dark: the colour of the eyelids), nine styles and two sides,
each with fourteen expression frames (2 half closed and 3 closed are the
blink) and eyebrows in "hair.inside" that take the hair tint. Mouths come
in three sets (light, dark, female), with twenty-one expression frames."""
from common import write

LIDS = {"light": "#EDBE98", "med": "#C98B58", "dark": "#86563A"}

# Eye styles: half width and height of the white, pupil radius, white shown,
# lashes, brow thickness and length.
STYLES = {
    1: dict(w=7.0, h=8.5, pr=4.2, white=1, lash=0, bt=3.2, bl=8.0),   # round eyes
    2: dict(w=5.6, h=9.5, pr=4.0, white=1, lash=0, bt=3.6, bl=7.5),   # tall ovals
    3: dict(w=6.5, h=7.8, pr=4.0, white=1, lash=1, bt=2.6, bl=7.5),   # lashes
    4: dict(w=8.2, h=6.0, pr=3.7, white=1, lash=0, bt=3.0, bl=9.0),   # almond
    5: dict(w=7.8, h=9.6, pr=5.4, white=1, lash=1, bt=2.8, bl=8.5),   # big and sparkly
    6: dict(w=5.2, h=5.2, pr=4.4, white=0, lash=0, bt=3.4, bl=7.5),   # dots
    7: dict(w=4.0, h=4.0, pr=3.2, white=0, lash=0, bt=2.6, bl=6.5),   # small dots
    8: dict(w=7.0, h=7.8, pr=3.6, white=1, lash=0, bt=4.8, bl=9.5),   # bushy brows
    9: dict(w=6.5, h=6.5, pr=4.6, white=0, lash=1, bt=2.6, bl=7.5),   # dots with lashes
}

# Where each side's eye sits from the point the figure places it at.
SIDE = {"L": dict(ox=-9, s=-1), "R": dict(ox=10, s=1)}


def eye_members():
    rows = []
    for set_name, lid in LIDS.items():
        for side, sd in SIDE.items():
            for style, st in STYLES.items():
                rows.append(["%s_%s_%d" % (set_name, side, style), set_name, side, style, sd["ox"], sd["s"], st["w"], st["h"], st["pr"], st["white"],
                             st["lash"], st["bt"], st["bl"], lid])
    return rows


def eye_family():
    # Frame drawings, in terms of the family's parameters.
    def white(scale="1"):
        return {"ellipse": ["{ox}", 0, "{w * %s}" % scale, "{h * %s}" % scale], "fill": "white",
                "fillAlpha": "{white}", "stroke": "ink", "strokeAlpha": "{white}", "width": 2.2}

    def pupil(dx="0", dy="0", scale="1"):
        r = "{pr * %s * (1 + 0.25 * (1 - white))}" % scale
        return [{"circle": ["{ox + %s}" % dx, "{1 + %s}" % dy, r], "fill": "ink"},
                {"circle": ["{ox + %s - pr * 0.35}" % dx, "{%s - pr * 0.3}" % dy, "{pr * 0.38 * %s}" % scale],
                 "fill": "white", "fillAlpha": 0.9}]

    def lashes():
        return {"path": "M{ox + s * w * 0.7} {-h * 0.75} L{ox + s * (w + 3)} {-h - 2} "
                        "M{ox + s * w * 0.95} {-h * 0.35} L{ox + s * (w + 4)} {-h * 0.6}",
                "stroke": "ink", "width": 1.6, "strokeAlpha": "{lash}"}

    def lid(top_y, inner_y=None, outer_y=None):
        # A lid over the eye down to top_y, or slanted from the inner to the outer corner.
        iy = top_y if inner_y is None else inner_y
        oy = top_y if outer_y is None else outer_y
        return [{"path": "M{ox - s * (w + 1.5)} {-h - 3} L{ox + s * (w + 1.5)} {-h - 3} "
                         "L{ox + s * (w + 1.5)} {%s} L{ox - s * (w + 1.5)} {%s} Z" % (oy, iy),
                 "fill": "{lid}"},
                {"line": ["{ox - s * (w + 1)}", "{%s}" % iy, "{ox + s * (w + 1)}", "{%s}" % oy], "stroke": "ink",
                 "width": 2}]

    def closed(curve):
        return [{"path": "M{ox - w - 0.5} 0 Q{ox} {%s} {ox + w + 0.5} 0" % curve, "stroke": "ink", "width": 2.5},
                lashes()]

    open_ = [white()] + pupil() + [lashes()]
    frames = [
        open_,                                                              # 1 open
        [white()] + pupil(dy="h * 0.15") + lid("-h * 0.05") + [lashes()],     # 2 half closed
        closed("h * 0.55"),                                                 # 3 closed
        closed("-h * 0.9"),                                                 # 4 happy
        [white("1.15")] + pupil(scale="1.15") + [lashes()],                 # 5 wide
        [white()] + pupil(dy="-h * 0.4") + [lashes()],                      # 6 looking up
        [white()] + pupil(dy="h * 0.35") + lid("-h * 0.45") + [lashes()],   # 7 looking down
        [white()] + pupil(dy="h * 0.1") + lid(None, "-h * 0.05", "-h * 0.75") + [lashes()],  # 8 determined
        [white("1.15")] + pupil(scale="0.6") + [lashes()],                  # 9 surprised
        [white()] + pupil(dx="-w * 0.45") + [lashes()],                     # 10 looking left
        [white()] + pupil(dx="w * 0.45") + [lashes()],                      # 11 looking right
        [white()] + pupil(dy="h * 0.2") + lid(None, "-h * 0.8", "-h * 0.15") + [lashes()],  # 12 worried
        [white()] + pupil(dy="h * 0.2") + lid("-h * 0.35") + [lashes()],    # 13 relaxed
        [white("1.1")] + pupil(scale="1.2") + [{"path": "M{ox + 1.5} {-2.5} l1 2.2 2.2 1 -2.2 1 -1 2.2 -1 -2.2 "
                                                     "-2.2 -1 2.2 -1 z", "fill": "white"}, lashes()],  # 14 sparkle
    ]
    frames[7 - 1][0]  # keep the list shape obvious
    children = []
    for i, draw in enumerate(frames, 1):
        children.append({"draw": draw, "span": i})
    # Brows: one child over every frame, raised, lowered and tilted by the expression.
    brow = {"name": "hair", "symbol": "worker_brow_{style}", "x": "{ox}", "y": "{-h - 5 - bt * 0.5}",
            "keys": [
                {"frame": 3, "y": "{-h - 3 - bt * 0.5}"},
                {"frame": 4, "y": "{-h - 6 - bt * 0.5}"},
                {"frame": 5, "y": "{-h - 8 - bt * 0.5}"},
                {"frame": 6, "y": "{-h - 7 - bt * 0.5}"},
                {"frame": 7, "y": "{-h - 4 - bt * 0.5}"},
                {"frame": 8, "y": "{-h - 3 - bt * 0.5}", "rotation": "{s * -14}"},
                {"frame": 9, "y": "{-h - 9 - bt * 0.5}", "rotation": 0},
                {"frame": 10, "y": "{-h - 5 - bt * 0.5}"},
                {"frame": 12, "y": "{-h - 6 - bt * 0.5}", "rotation": "{s * 14}"},
                {"frame": 13, "y": "{-h - 4 - bt * 0.5}", "rotation": 0},
                {"frame": 14, "y": "{-h - 7 - bt * 0.5}"},
            ]}
    children.append(brow)
    return {
        "name": "worker_eyes",
        "about": "Eyes by skin set, side and style; frame n is expression n.",
        "key": "id",
        "params": {"id": None, "set": None, "side": None, "style": None, "ox": 0, "s": 1, "w": 5, "h": 6, "pr": 3,
                   "white": 1, "lash": 0, "bt": 2.5, "bl": 6, "lid": "#EDBE98"},
        "table": {"columns": ["id", "set", "side", "style", "ox", "s", "w", "h", "pr", "white", "lash", "bt", "bl", "lid"],
                  "rows": eye_members()},
        "symbols": [{"name": "worker_eyes_{set}_{side}_{style}", "frames": 14, "children": children,
                     "actions": {"1": ["stop"]}}],
    }


def brow_family():
    rows = [[style, st["bt"], st["bl"]] for style, st in STYLES.items()]
    return {
        "name": "worker_brows",
        "about": "Eyebrows of each eye style; white, so the hair tint gives them the hair colour.",
        "key": "style",
        "params": {"style": None, "bt": 2.5, "bl": 6},
        "table": {"columns": ["style", "bt", "bl"], "rows": rows},
        "symbols": [
            {"name": "worker_brow_{style}_art", "kind": "shape",
             "draw": [{"path": "M{-bl} {bt * 0.4} Q0 {-bt * 1.4} {bl} {bt * 0.4} Q0 {-bt * 0.2} {-bl} {bt * 0.4} Z",
                       "fill": "white", "stroke": "ink", "width": 1.4}]},
            {"name": "worker_brow_{style}", "children": [{"name": "inside", "symbol": "worker_brow_{style}_art"}]},
        ],
    }


def mouth_family():
    # Drawn around (9, 0) from the point the figure places the mouth at; the
    # nose and the near cheek's blush come with the mouth.
    def line(d, w="{lw}"):
        return {"path": d, "stroke": "{lip}", "width": w}

    def opening(d, teeth=False, tongue=False):
        out = [{"path": d, "fill": "{inner}", "stroke": "{lip}", "width": "{lw}"}]
        if teeth:
            out.insert(1, {"path": "M4 -1.5 L14 -1.5 L13.5 1 L4.5 1 Z", "fill": "white"})
        if tongue:
            out.insert(1, {"ellipse": [10, 5.5, 3.8, 2.2], "fill": "strawberry"})
        return out

    nose = {"path": "M5 -11 Q0.5 -8 5 -5.5", "stroke": "ink", "width": 2, "strokeAlpha": 0.55}
    blush = {"ellipse": [19, -3, 5, 3.2], "fill": "{blush}", "fillAlpha": "{blushAlpha}"}
    frames = [
        [line("M3 -1 Q9 5 15 -1")],                                                 # 1 smile
        opening("M2 -2 Q9 -1 16 -2 Q15 8 9 8 Q3 8 2 -2 Z", teeth=True, tongue=True),  # 2 open smile
        [{"path": "M2 -2 Q9 -2.5 16 -2 Q15 5 9 5 Q3 5 2 -2 Z", "fill": "white", "stroke": "{lip}", "width": "{lw}"},
         {"line": [3, 1, 15, 1], "stroke": "ink", "width": 1, "strokeAlpha": 0.5}],  # 3 toothy grin
        [line("M4 1 L14 1")],                                                       # 4 flat
        opening("M9 -2.5 Q12.5 -2.5 12.5 1 Q12.5 4.5 9 4.5 Q5.5 4.5 5.5 1 Q5.5 -2.5 9 -2.5 Z"),  # 5 o
        opening("M1 -3 Q9 -2 17 -3 Q16 11 9 11 Q2 11 1 -3 Z", teeth=True, tongue=True),  # 6 laughing
        opening("M2 -2 Q9 0 16 -2 Q14 7 9 7 Q4 7 2 -2 Z", tongue=True),           # 7 cheeky
        [line("M4 1.5 Q10 2.5 15 -2")],                                             # 8 smirk
        [line("M3 3 Q9 -2.5 15 3")],                                                # 9 frown
        [line("M3 1 Q5.5 -1.5 8 1 Q10.5 3.5 13 1 Q14.5 0 15.5 1")],                 # 10 wobbly
        opening("M4 4 Q9 -2 14 4 Q9 2.5 4 4 Z"),                                    # 11 sad
        opening("M9 -1.5 Q13 -1.5 13 1 Q13 3.5 9 3.5 Q5 3.5 5 1 Q5 -1.5 9 -1.5 Z"),  # 12 talking
        [line("M3 -0.5 Q6 3.5 9 0 Q12 3.5 15 -0.5")],                               # 13 cat smile
        opening("M9 -3 Q13.5 -3 13.5 2 Q13.5 8 9 8 Q4.5 8 4.5 2 Q4.5 -3 9 -3 Z", tongue=True),  # 14 ah
        [{"path": "M6 1 Q9 -1.5 12 1 Q9 3.5 6 1 Z", "fill": "{inner}", "stroke": "{lip}", "width": "{lw}"}],  # 15 pout
        opening("M3 6 Q3 -2 9 -2 Q15 -2 15 6 Q9 4 3 6 Z"),                          # 16 dismay
        opening("M2 -2.5 L16 -2.5 Q16 9 9 9 Q2 9 2 -2.5 Z", teeth=True, tongue=True),  # 17 big grin
        [line("M3 -1 Q9 4 15 -1"), {"path": "M7 1.5 L12 1.5 Q12.5 7 9.5 7 Q6.5 7 7 1.5 Z", "fill": "strawberry",
                                    "stroke": "{lip}", "width": 1.5}],              # 18 tongue out
        [{"circle": [9, 1, 2.2], "fill": "{inner}", "stroke": "{lip}", "width": "{lw}"}],  # 19 whistle
        [line("M3 1 Q8 2.5 15 -3")],                                                # 20 lopsided
        [{"roundRect": [2, -2.5, 14, 6], "radius": 2.5, "fill": "white", "stroke": "{lip}", "width": "{lw}"},
         {"path": "M5.5 -2.5 V3.5 M9 -2.5 V3.5 M12.5 -2.5 V3.5", "stroke": "ink", "width": 1, "strokeAlpha": 0.5}],  # 21
    ]
    children = [{"draw": [nose, blush], "span": [1, 21]}]
    for i, draw in enumerate(frames, 1):
        children.append({"draw": draw, "span": i})
    return {
        "name": "worker_mouths",
        "about": "Mouths by set; frame n is expression n. The nose and a blush come with the mouth.",
        "key": "set",
        "params": {"set": None, "lip": "chocolate", "lw": 2.5, "inner": "berry", "blush": "strawberry",
                   "blushAlpha": 0.45},
        "table": {"columns": ["set", "lip", "lw", "inner", "blush", "blushAlpha"],
                  "rows": [["light", "#6B3E2E", 2.4, "#8E3B5E", "strawberry", 0.45],
                           ["dark", "#3A1E16", 2.4, "#5E2236", "raspberry", 0.3],
                           ["female", "#C0405A", 3.0, "#8E3B5E", "bubblegum", 0.4]]},
        "symbols": [{"name": "worker_mouth_{set}_1", "frames": 21, "children": children,
                     "actions": {"1": ["stop"]}}],
    }


def main():
    write("face.json", {"//": "Eyes, eyebrows and mouths of the worker figure. Generated by tools/worker-art.",
                        "families": [brow_family(), eye_family(), mouth_family()]})


if __name__ == "__main__":
    main()
