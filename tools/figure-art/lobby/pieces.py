import os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *

SHADOW = lambda cx, rx: {"ellipse": [cx, -3, rx, 3], "style": "shadowfill"}
O = lambda d, **k: dict(d, style="outline", **k)

# ---------------------------------------------------------------- gumball machines
def gumballs():
    gumpos = [(-9, -62), (0, -66), (9, -61), (-12, -52), (-3, -55), (6, -52), (13, -50), (-7, -45), (2, -46), (10, -42), (-1, -74), (-10, -70), (9, -71)]
    draw = [SHADOW(32, 22),
            {"path": "M18 0 L22 -30 L42 -30 L46 0 Z", "fill": "{base}", "style": "outline"},
            {"roundRect": [25, -22, 14, 10], "radius": 2, "fill": "silver", "style": "outline", "width": 2},
            {"circle": [32, -17, 2.5], "fill": "ink"},
            {"roundRect": [27, -9, 10, 6], "radius": 2, "fill": "#4A4A55"},
            {"roundRect": [17, -36, 30, 8], "radius": 3, "fill": "{trim}", "style": "outline"},
            {"circle": [32, -58, 21], "fill": "#DFF3FB", "fillAlpha": 0.75}]
    for i, (x, y) in enumerate(gumpos):
        draw.append({"circle": [32 + x, y, 4.6], "fill": "{gum%d}" % (i % 3 + 1), "stroke": "ink", "strokeAlpha": 0.5, "width": 1.2})
    draw += [{"circle": [32, -58, 21], "style": "outline"},
             {"path": "M19 -66 Q21 -74 28 -77", "stroke": "white", "strokeAlpha": 0.85, "width": 3},
             {"roundRect": [25, -82, 14, 6], "radius": 2, "fill": "{base}", "style": "outline", "width": 2}]
    members = [
        {"tag": "furni_gumball_cottoncandy", "base": "#FF7FA8", "trim": "#3CC1C6", "gum1": "#FFB3CF", "gum2": "#A7D8F0", "gum3": "#FFFFFF", "topper": "lobby_motif_F"},
        {"tag": "furni_gumball_mint", "base": "#2F3B5C", "trim": "#D93B4F", "gum1": "#A8E6CF", "gum2": "#FFFFFF", "gum3": "#6DBE6A", "topper": "lobby_motif_H"},
        {"tag": "furni_gumball_blackcherry", "base": "#3A2A2A", "trim": "#F5862A", "gum1": "#8E1E3A", "gum2": "#D93B4F", "gum3": "#4A2030", "topper": "lobby_motif_W"},
        {"tag": "furni_gumball_cloudberry", "base": "#3FB8AF", "trim": "#F7D154", "gum1": "#F6A53A", "gum2": "#FBC660", "gum3": "#FFE9B8", "topper": "lobby_motif_T"},
        {"tag": "furni_gumball_chocolate", "base": "#D93B4F", "trim": "#4F9A4A", "gum1": "#6B3E2E", "gum2": "#8B5A3C", "gum3": "#4F2C20", "topper": "lobby_motif_P"},
        {"tag": "furni_gumball_sherbet", "base": "#7B4B94", "trim": "#F2C14E", "gum1": "#FF7FA8", "gum2": "#FFD36E", "gum3": "#A8E6CF", "topper": "lobby_motif_O"},
        {"tag": "furni_halloween_gumball_licorice", "base": "#2A2230", "trim": "#F5862A", "gum1": "#2A2230", "gum2": "#D93B4F", "gum3": "#6B3E8E", "topper": "lobby_motif_S"},
        {"tag": "furni_cloudroninreturns_gumball_bobabubbles", "base": "#C0392B", "trim": "#2A2226", "gum1": "#4A2E22", "gum2": "#6B3E2E", "gum3": "#F7C6D0", "topper": "lobby_motif_N"},
        {"tag": "furni_chilifest_gumball_chocolate", "base": "#4A4A55", "trim": "#D93B4F", "gum1": "#6B3E2E", "gum2": "#D93B4F", "gum3": "#F5862A", "topper": "lobby_motif_R"},
        {"tag": "furni_thanksgiving_gumball_cloudberry", "base": "#8B5A3C", "trim": "#E8793A", "gum1": "#F6A53A", "gum2": "#FBC660", "gum3": "#E8793A", "topper": "lobby_motif_A"},
    ]
    return {"name": "lobby_gumballs", "about": "Gumball machines: a glass globe of the gum's colours on a stand in the theme's colours, the theme emblem on top.",
            "params": {"tag": None, "base": "#FFFFFF", "trim": "#FFFFFF", "gum1": "#FFFFFF", "gum2": "#FFFFFF", "gum3": "#FFFFFF", "topper": "lobby_motif_g"},
            "members": members,
            "symbols": [{"name": "{tag}", "draw": draw, "children": [{"symbol": "{topper}", "x": 32, "y": -90, "scale": 0.55}]}]}

# ---------------------------------------------------------------- arcade cabinets
SCREENS = {
 "rumpo": [{"rect": [0, 0, 44, 34], "fill": "#1B2A4A"}, {"path": "M0 26 Q12 18 22 24 Q32 30 44 22 L44 34 L0 34 Z", "fill": "#6DBE6A"},
           {"circle": [14, 19, 5], "fill": "#FF7FA8", "stroke": "white", "width": 1.5}, {"path": "M26 10 l2 3 l3 0 l-2 2 l1 3 l-3 -2 l-3 2 l1 -3 l-2 -2 l3 0 Z", "fill": "#FFD36E"}],
 "pellow": [{"rect": [0, 0, 44, 34], "fill": "#101018"}, {"path": "M4 6 H40 M4 28 H40 M4 6 V28 M40 6 V28 M22 6 V16", "stroke": "#5C73C8", "width": 2},
            {"path": "M12 17 L18 13 A7 7 0 1 0 18 21 Z", "fill": "#FFD36E"}, {"circle": [26, 17, 1.5], "fill": "white"}, {"circle": [32, 17, 1.5], "fill": "white"},
            {"path": "M33 22 Q33 14 37 14 Q41 14 41 22 L39 20 L37 22 L35 20 Z", "fill": "#FF7FA8"}],
 "gaffo": [{"rect": [0, 0, 44, 34], "fill": "#FFE9B8"}, {"path": "M10 20 Q10 10 22 10 Q34 10 34 20 Z", "fill": "#E6A24E", "stroke": "ink", "width": 1.5},
           {"rect": [9, 20, 26, 3], "fill": "#6DBE6A"}, {"rect": [10, 23, 24, 3], "fill": "#6B3E2E"}, {"path": "M10 26 H34 Q34 30 22 30 Q10 30 10 26 Z", "fill": "#E6A24E", "stroke": "ink", "width": 1.5},
           {"path": "M36 6 l1.5 2.5 l2.5 0 l-2 2 l1 2.5 l-3 -1.5 l-3 1.5 l1 -2.5 l-2 -2 l2.5 0 Z", "fill": "#D93B4F"}],
 "hammer": [{"rect": [0, 0, 44, 34], "fill": "#3A2E4A"}, {"ellipse": [12, 27, 7, 3], "fill": "#1E1828"}, {"ellipse": [32, 27, 7, 3], "fill": "#1E1828"},
            {"path": "M27 27 Q27 17 32 17 Q37 17 37 27 Z", "fill": "#C98A4B"}, {"circle": [30, 21, 1], "fill": "ink"}, {"circle": [34, 21, 1], "fill": "ink"},
            {"rect": [8, 6, 14, 8], "fill": "#F2C14E", "stroke": "ink", "width": 1.2}, {"line": [15, 14, 22, 24], "stroke": "#8B5A3C", "width": 3}],
 "paco": [{"rect": [0, 0, 44, 34], "fill": "#F5862A"}, {"rect": [0, 24, 44, 10], "fill": "#4A4A55"}, {"path": "M4 24 H40 M4 18 H40", "stroke": "white", "width": 1.2},
          {"circle": [14, 14, 6], "fill": "#D93B4F", "stroke": "ink", "width": 1.5}, {"circle": [30, 14, 6], "fill": "#5C73C8", "stroke": "ink", "width": 1.5},
          {"path": "M20 10 L24 8 L22 13 Z", "fill": "#FFD36E"}],
}
def arcades():
    syms = [{"name": f"lobby_arcade_screen_{k}", "kind": "shape", "draw": v} for k, v in SCREENS.items()]
    x0, w = 44, 72   # the cabinet stands in the middle of its five cells
    draw = [SHADOW(80, 60),
            {"path": f"M{x0} 0 L{x0} -96 L{x0 + 6} -132 L{x0 + w - 6} -132 L{x0 + w} -96 L{x0 + w} 0 Z", "fill": "{body}", "style": "outline"},
            {"path": f"M{x0 + w - 10} -128 L{x0 + w - 4} -96 L{x0 + w - 4} -4 L{x0 + w - 12} -4 L{x0 + w - 12} -96 Z", "fill": "ink", "fillAlpha": 0.12},
            {"roundRect": [x0 + 4, -130, w - 8, 18], "radius": 4, "fill": "{marquee}", "style": "outline"},
            {"roundRect": [x0 + 10, -106, 52, 42], "radius": 4, "fill": "#2A2226", "style": "outline"},
            {"path": f"M{x0 - 4} -58 L{x0 + w + 4} -58 L{x0 + w + 8} -44 L{x0 - 8} -44 Z", "fill": "{trim}", "style": "outline"},
            {"circle": [x0 + 18, -52, 4], "fill": "cherry", "style": "outline", "width": 1.5}, {"line": [x0 + 18, -56, x0 + 18, -62], "stroke": "ink", "width": 2.5},
            {"circle": [x0 + 18, -64, 3.5], "fill": "cherry", "style": "outline", "width": 1.5},
            {"circle": [x0 + 42, -51, 3.5], "fill": "butter", "style": "outline", "width": 1.5}, {"circle": [x0 + 52, -51, 3.5], "fill": "sky", "style": "outline", "width": 1.5},
            {"roundRect": [x0 + 26, -30, 20, 14], "radius": 2, "fill": "#4A4A55", "style": "outline", "width": 2},
            {"roundRect": [x0 + 33, -27, 6, 8], "radius": 1, "fill": "gold"},
            {"path": f"M{x0 + 8} -4 L{x0 + w - 8} -4", "stroke": "{trim}", "width": 4}]
    fam = {"name": "lobby_arcades", "about": "Arcade cabinets: a cabinet in its game's colours with the game's name on the marquee and a scene from it on the screen.",
           "params": {"tag": None, "body": "#FFFFFF", "trim": "#FFFFFF", "marquee": "#FFFFFF", "title": "", "titleColor": "#FFFFFF", "screen": "rumpo"},
           "members": [
               {"tag": "furni_arcade_rumpnrollo", "body": "#3CC1C6", "trim": "#FF7FA8", "marquee": "#FFD36E", "title": "RUMPO", "titleColor": "#D93B4F", "screen": "rumpo"},
               {"tag": "furni_arcade_pellow", "body": "#F7D154", "trim": "#3FB8AF", "marquee": "#2A2226", "title": "PELLOW", "titleColor": "#FFD36E", "screen": "pellow"},
               {"tag": "furni_arcade_gaffobrimley", "body": "#D93B4F", "trim": "#4F9A4A", "marquee": "#FFFFFF", "title": "GAFFO", "titleColor": "#D93B4F", "screen": "gaffo"},
               {"tag": "furni_arcade_hammerby", "body": "#2E8C8C", "trim": "#E8B83E", "marquee": "#F4F1EA", "title": "HAMMERBY", "titleColor": "#9A6B1E", "screen": "hammer"},
               {"tag": "furni_chilifest_arcade_paco", "body": "#4A4A55", "trim": "#D93B4F", "marquee": "#F5862A", "title": "PACO!", "titleColor": "#FFFFFF", "screen": "paco"}],
           "symbols": [{"name": "{tag}", "draw": draw, "children": [
               {"symbol": "lobby_arcade_screen_{screen}", "x": x0 + 14, "y": -102},
               {"draw": [{"path": f"M{x0 + 14} -102 h44 v12 Q{x0 + 36} -96 {x0 + 14} -88 Z", "fill": "white", "fillAlpha": 0.18}]},
               {"text": {"box": [x0 + 2, -132, w - 4, 20], "font": "Archivo Black Regular", "size": 11, "color": "{titleColor}", "align": "center", "text": "{title}"}}]}]}
    return syms, fam

# ---------------------------------------------------------------- fences
def fences():
    fams = []
    # picket fences: a rail and eight pickets of the set's shape across the width
    pickets = {
        "bat": {"path": "M-3 0 L-4 -30 Q-5 -44 0 -46 Q5 -44 4 -30 L3 0 Z", "fill": "#E6B677", "style": "outline"},
        "plank": {"path": "M-6 0 L-6 -36 L0 -44 L6 -36 L6 0 Z", "fill": "white", "style": "outline"},
        "breadstick": {"roundRect": [-5, -44, 10, 44], "radius": 5, "fill": "#E6B677", "style": "outline"},
        "bamboo": {"roundRect": [-5, -48, 10, 48], "radius": 3, "fill": "#9CCB6A", "style": "outline"},
    }
    syms = [{"name": f"lobby_picket_{k}", "kind": "shape", "draw": [v] + (
        [{"path": "M-5 -16 L5 -16 M-5 -32 L5 -32", "style": "detail"}] if k == "bamboo" else
        [{"path": "M-2 -12 L-2 -6 M1 -22 L1 -16", "style": "detail"}] if k == "breadstick" else
        [{"path": "M-2 -34 L-2 -14", "stroke": "white", "strokeAlpha": 0.5, "width": 2}] if k == "bat" else [])} for k, v in pickets.items()]
    kids = [{"draw": [{"roundRect": [0, -34, "{cells * 32}", 7], "radius": 3, "fill": "{rail}", "style": "outline"},
                      {"roundRect": [0, -16, "{cells * 32}", 7], "radius": 3, "fill": "{rail}", "style": "outline"}]}]
    for i in range(8):
        kids.append({"symbol": "lobby_picket_{picket}", "x": "{cells * 32 * %g}" % ((i + 0.5) / 8), "tint": "{picketTint%d}" % (i % 2 + 1)})
    kids.append({"symbol": "lobby_motif_{theme}", "x": "{cells * 16}", "y": -26, "scale": 0.75})
    fams.append({"name": "lobby_picket_fences", "about": "Fences of pickets shaped for their set (bats, planks, breadsticks, bamboo) on two rails, the set's emblem in the middle.",
                 "params": {"tag": None, "cells": 4, "theme": "g", "picket": "plank", "rail": "#FFFFFF", "picketTint1": "#FFFFFF", "picketTint2": "#FFFFFF"},
                 "members": [
                     {"tag": "furni_wurstbay_fence", "cells": 4, "theme": "H", "picket": "bat", "rail": "#2F3B5C"},
                     {"tag": "furni_taco_fence", "cells": 4, "theme": "T", "picket": "plank", "rail": "#3FB8AF", "picketTint1": "#F7D154", "picketTint2": "#F5A623"},
                     {"tag": "furni_pizza_fence", "cells": 4, "theme": "P", "picket": "breadstick", "rail": "#D93B4F"},
                     {"tag": "furni_cloudroninreturns_fence", "cells": 4, "theme": "N", "picket": "bamboo", "rail": "#2A2226"}],
                 "symbols": [{"name": "{tag}", "draw": [{"ellipse": ["{cells * 16}", -3, "{cells * 16 - 1}", 3], "style": "shadowfill"}], "children": kids}]})
    # walls of blocks, logs and chain link
    bricks = []
    for r, y in enumerate((-40, -27, -14)):
        off = 0 if r % 2 == 0 else 16
        for k in range(-1, 6):
            x0, x1 = max(2, off + k * 32 + 1), min(126, off + k * 32 + 31)
            if x1 - x0 > 6:
                bricks.append({"roundRect": [x0, y, x1 - x0, 12], "radius": 3, "fill": "{brick%d}" % ((r + k) % 2 + 1), "style": "outline", "width": 2})
    fams.append({"name": "lobby_block_walls", "about": "A low wall of rounded blocks topped with the set's emblem.",
                 "params": {"tag": None, "cells": 4, "theme": "g", "brick1": "#FFFFFF", "brick2": "#FFFFFF", "cap": "#FFFFFF"},
                 "members": [{"tag": "furni_burger_fence", "cells": 4, "theme": "B", "brick1": "#E6A24E", "brick2": "#D99440", "cap": "#D93B4F"}],
                 "symbols": [{"name": "{tag}", "draw": [{"ellipse": ["{cells * 16}", -3, "{cells * 16 - 1}", 3], "style": "shadowfill"}],
                              "children": [{"draw": bricks},
                                           {"draw": [{"roundRect": [0, -48, "{cells * 32}", 9], "radius": 4, "fill": "{cap}", "style": "outline"},
                                                     {"rect": [0, -44, "{cells * 32}", 44], "style": "outline"}]},
                                           {"symbol": "lobby_motif_{theme}", "x": "{cells * 16}", "y": -52, "scale": 0.7}]}]})
    logs = [{"roundRect": [1, y, "{cells * 32 - 2}", 10], "radius": 5, "fill": "#A8743F", "style": "outline"} for y in (-38, -22)]
    logs += [{"ellipse": [5, y + 5, 4, 5], "fill": "#E6B677", "style": "outline", "width": 1.8} for y in (-38, -22)]
    posts = [{"roundRect": ["{cells * 32 * %g - 6}" % f, -48, 12, 48], "radius": 4, "fill": "#8B5A3C", "style": "outline"} for f in (0.08, 0.5, 0.92)]
    fams.append({"name": "lobby_log_fences", "about": "Split-rail log fences.", "params": {"tag": None, "cells": 4},
                 "members": [{"tag": "furni_cabin_fence", "cells": 4}],
                 "symbols": [{"name": "{tag}", "draw": [{"ellipse": ["{cells * 16}", -3, "{cells * 16 - 1}", 3], "style": "shadowfill"}] + posts + logs +
                              [{"path": "M10 -34 L30 -34 M60 -18 L90 -18", "style": "detail"}]}]})
    mesh = [clip_segments([(x, -6), (x + 36, -58)], 3, -57, 157, -7) for x in range(-40, 170, 12)]
    mesh += [clip_segments([(x, -58), (x + 36, -6)], 3, -57, 157, -7) for x in range(-40, 170, 12)]
    chain = [{"path": " ".join(m for m in mesh if m), "stroke": "#8C94A0", "width": 1.6}]
    fams.append({"name": "lobby_chainlink_fences", "about": "A rowdy chain-link fence with a warning sign.", "params": {"tag": None, "cells": 5},
                 "members": [{"tag": "furni_chilifest_chainlink", "cells": 5}],
                 "symbols": [{"name": "{tag}", "draw": [{"ellipse": ["{cells * 16}", -3, "{cells * 16 - 1}", 3], "style": "shadowfill"}],
                              "children": [{"draw": chain},
                                           {"draw": [{"line": [2, -58, "{cells * 32 - 2}", -58], "stroke": "#6E7682", "width": 3},
                                                     {"roundRect": [1, -64, 7, 62], "radius": 3, "fill": "#A39A92", "style": "outline"},
                                                     {"roundRect": ["{cells * 16 - 3}", -64, 7, 62], "radius": 3, "fill": "#A39A92", "style": "outline"},
                                                     {"roundRect": ["{cells * 32 - 8}", -64, 7, 62], "radius": 3, "fill": "#A39A92", "style": "outline"},
                                                     {"roundRect": [30, -44, 40, 24], "radius": 3, "fill": "#F2C14E", "style": "outline"}]},
                                           {"text": {"box": [30, -42, 40, 20], "font": "Archivo Black Regular", "size": 10, "color": "#D93B4F", "align": "center", "text": "ROWDY"}},
                                           {"symbol": "lobby_motif_R", "x": 120, "y": -32, "scale": 0.8}]}]})
    # velvet ropes between brass stanchions
    fams.append({"name": "lobby_velvet_ropes", "about": "Velvet ropes swagging between three polished stanchions.",
                 "params": {"tag": None, "cells": 5, "rope": "#FFFFFF", "post": "#FFFFFF"},
                 "members": [{"tag": "furni_velvet_rope", "cells": 5, "rope": "#C0392B", "post": "#E8B83E"},
                             {"tag": "furni_velvet_rope_purple", "cells": 5, "rope": "#7B4B94", "post": "#F2C14E"}],
                 "symbols": [{"name": "{tag}", "draw": [
                     {"ellipse": ["{cells * 16}", -3, "{cells * 16 - 1}", 3], "style": "shadowfill"},
                     {"path": "M10 -48 Q{cells * 8 + 5} -24 {cells * 16} -48 Q{cells * 24 - 5} -24 {cells * 32 - 10} -48", "stroke": "ink", "width": 8},
                     {"path": "M10 -48 Q{cells * 8 + 5} -24 {cells * 16} -48 Q{cells * 24 - 5} -24 {cells * 32 - 10} -48", "stroke": "{rope}", "width": 4.5},
                     {"path": "M10 -49 Q{cells * 8 + 5} -26 {cells * 16} -49", "stroke": "white", "strokeAlpha": 0.3, "width": 1.5}] +
                     [d for x, left in ((10, 7), ("{cells * 16}", "{cells * 16 - 3}"), ("{cells * 32 - 10}", "{cells * 32 - 13}")) for d in (
                         {"roundRect": [left, -52, 6, 48], "radius": 2, "fill": "{post}", "style": "outline"},
                         {"ellipse": [x, -4, 10, 3], "fill": "{post}", "style": "outline"},
                         {"circle": [x, -56, 5], "fill": "{post}", "style": "outline"})]}]})
    return syms, fams

# ---------------------------------------------------------------- balloons
def balloons():
    draw = [SHADOW(48, 14),
            {"path": "M48 -8 Q40 -40 30 -70 M48 -8 Q50 -50 50 -86 M48 -8 Q58 -40 68 -66", "stroke": "ink", "strokeAlpha": 0.6, "width": 1.5},
            {"roundRect": [38, -12, 20, 12], "radius": 3, "fill": "{weight}", "style": "outline"},
            {"path": "M30 -70 C14 -72 12 -100 28 -104 C44 -106 46 -74 30 -70 Z", "fill": "{c1}", "style": "outline"},
            {"path": "M68 -66 C52 -68 52 -96 68 -98 C84 -98 84 -68 68 -66 Z", "fill": "{c3}", "style": "outline"},
            {"path": "M50 -86 C32 -88 30 -120 50 -124 C70 -124 68 -88 50 -86 Z", "fill": "{c2}", "style": "outline"},
            {"path": "M20 -94 Q22 -100 27 -101 M42 -112 Q44 -118 50 -119 M60 -88 Q62 -93 66 -94", "stroke": "white", "strokeAlpha": 0.75, "width": 3}]
    return {"name": "lobby_balloons", "about": "A bunch of three balloons tied to a weight, the middle one printed with the set's emblem.",
            "params": {"tag": None, "c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "weight": "#FFFFFF", "theme": "g"},
            "members": [{"tag": "furni_pattyvale_balloon", "c1": "#F2C14E", "c2": "#D93B4F", "c3": "#6DBE6A", "weight": "#6B3E2E", "theme": "B"},
                        {"tag": "furni_pizza_balloons", "c1": "#4F9A4A", "c2": "#FFFFFF", "c3": "#D93B4F", "weight": "#E6B677", "theme": "P"},
                        {"tag": "furni_fantasmo_balloon", "c1": "#FF7FA8", "c2": "#7B4B94", "c3": "#F2C14E", "weight": "#3A2A4A", "theme": "O"}],
            "symbols": [{"name": "{tag}", "draw": draw, "children": [{"symbol": "lobby_motif_{theme}", "x": 50, "y": -106, "scale": 0.8}]}]}

# ---------------------------------------------------------------- flags
def flags():
    draw = [SHADOW(16, 12), {"ellipse": [16, -3, 10, 3.5], "fill": "#6E7682", "style": "outline", "width": 2},
            {"roundRect": [13, -118, 5, 116], "radius": 2, "fill": "#C9CED6", "style": "outline", "width": 2},
            {"circle": [15.5, -120, 4], "fill": "gold", "style": "outline", "width": 1.8},
            {"path": "M18 -112 Q34 -118 50 -112 Q58 -110 62 -112 L62 -76 Q54 -74 48 -76 Q34 -82 18 -76 Z", "fill": "{flag}", "style": "outline"},
            {"path": "M18 -84 Q34 -90 48 -84 Q56 -82 62 -84", "stroke": "{stripe}", "width": 5}]
    return {"name": "lobby_flags", "about": "Sauce flags on poles: each wing sauce's colours, a wing in the middle.",
            "params": {"tag": None, "flag": "#FFFFFF", "stripe": "#FFFFFF", "label": "", "labelColor": "#FFFFFF"},
            "members": [{"tag": "furni_flag1", "flag": "#8BC34A", "stripe": "#FFF4E0", "label": "GARLIC", "labelColor": "#3E5A1E"},
                        {"tag": "furni_flag2", "flag": "#8B5A3C", "stripe": "#F2C14E", "label": "TERIYAKI", "labelColor": "#FFF4E0"},
                        {"tag": "furni_flag3", "flag": "#D93B4F", "stripe": "#F2C14E", "label": "ATOMIC", "labelColor": "#FFF4E0"}],
            "symbols": [{"name": "{tag}", "draw": draw, "children": [
                {"symbol": "lobby_motif_W", "x": 40, "y": -102, "scale": 0.55},
                {"text": {"box": [18, -96, 44, 14], "font": "Archivo Black Regular", "size": 7, "color": "{labelColor}", "align": "center", "text": "{label}"}}]}]}

# ---------------------------------------------------------------- ball lamps and pine trees
def lamps():
    return {"name": "lobby_ball_lamps", "about": "Floor lamps whose shades are giant baseballs, low and high.",
            "params": {"tag": None, "h": 60},
            "members": [{"tag": "furni_wurstbay_ball_lamp1", "h": 56}, {"tag": "furni_wurstbay_ball_lamp2", "h": 100}],
            "symbols": [{"name": "{tag}", "draw": [
                SHADOW(32, 16), {"path": "M18 0 Q18 -8 32 -8 Q46 -8 46 0 Z", "fill": "#2F3B5C", "style": "outline"},
                {"roundRect": [29, "{-h}", 6, "{h - 6}"], "radius": 2, "fill": "#C9CED6", "style": "outline", "width": 2},
                {"circle": [32, "{-h - 16}", 20], "fill": "#FFF8E0", "style": "outline"},
                {"path": "M19 {-h - 30} Q25 {-h - 16} 19 {-h - 2} M45 {-h - 30} Q39 {-h - 16} 45 {-h - 2}", "stroke": "cherry", "width": 2.5},
                {"path": "M21 {-h - 26} L24 {-h - 24} M20 {-h - 18} L24 {-h - 18} M21 {-h - 9} L24 {-h - 11} M43 {-h - 26} L40 {-h - 24} M44 {-h - 18} L40 {-h - 18} M43 {-h - 9} L40 {-h - 11}", "stroke": "cherry", "width": 1.6},
                {"circle": [32, "{-h - 16}", 26], "fill": "#FFF3B0", "fillAlpha": 0.25},
                {"path": "M24 {-h - 30} Q28 {-h - 34} 34 {-h - 35}", "stroke": "white", "width": 3}]}]}

def pines():
    return {"name": "lobby_pines", "about": "Pine trees in log-cabin tubs, small and large.",
            "params": {"tag": None, "cells": 3, "s": 1},
            "members": [{"tag": "furni_cabin_pinetree_small", "cells": 3, "s": 0.8}, {"tag": "furni_cabin_pinetree", "cells": 4, "s": 1.05}],
            "symbols": [{"name": "{tag}", "draw": [{"ellipse": ["{cells * 16}", -3, "{cells * 10}", 3], "style": "shadowfill"}],
                         "children": [{"symbol": "lobby_pine_art", "x": "{cells * 16}", "scale": "{s}"}]}]}

def pine_art():
    return {"name": "lobby_pine_art", "kind": "shape", "about": "A pine tree in a wooden tub, drawn around the tub's bottom centre.", "draw": [
        {"roundRect": [-5, -40, 10, 22], "radius": 2, "fill": "#8B5A3C", "style": "outline"},
        {"path": "M-20 0 L-24 -24 L24 -24 L20 0 Z", "fill": "#B07A48", "style": "outline"},
        {"path": "M-23 -16 L23 -16 M-21 -6 L21 -6", "stroke": "#7A4E2A", "width": 2.5},
        {"path": "M0 -140 L22 -104 L12 -104 L34 -72 L20 -72 L44 -36 L-44 -36 L-20 -72 L-34 -72 L-12 -104 L-22 -104 Z", "fill": "#3E7A3E", "style": "outline"},
        {"path": "M0 -140 L22 -104 L12 -104 L34 -72 L20 -72 L44 -36 L12 -36 L18 -70 L8 -72 L14 -104 L6 -106 Z", "fill": "#2E5E2E", "fillAlpha": 0.6},
        {"path": "M-14 -92 Q-6 -96 2 -94 M-26 -56 Q-14 -60 -2 -58", "stroke": "#8BC34A", "width": 2.5},
        {"circle": [-16, -58, 3], "fill": "cherry"}, {"circle": [14, -86, 3], "fill": "butter"}, {"circle": [24, -46, 3], "fill": "sky"}]}
