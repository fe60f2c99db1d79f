import math, os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *



WW, WH = 130, 280    # a wallpaper piece
FW, FH = 120, 220    # a flooring piece

def bg(w, h, color="{c1}"): return {"rect": [0, 0, w, h], "fill": color}

def fam(name, about, params, members, draw, children=None, prefix="lobby_wall_"):
    t = {"name": prefix + "{n}", "kind": "clip", "draw": draw}
    if children: t["children"] = children
    p = {"n": None}; p.update(params)
    return {"name": name, "about": about, "params": p, "members": members, "symbols": [t]}

def wainscot(w, h, color="{c3}"):
    # a chair rail and a panelled dado along the bottom of a wall piece
    d = [{"rect": [0, h - 70, w, 70], "fill": color}, {"rect": [0, h - 74, w, 8], "fill": "#FFFFFF", "fillAlpha": 0.55}]
    for x in (8, 73):
        d.append({"roundRect": [x, h - 58, 49, 48], "radius": 4, "stroke": "#000000", "strokeAlpha": 0.15, "width": 2.5})
    d.append({"rect": [0, h - 74, w, 2], "fill": "#000000", "fillAlpha": 0.15})
    return d

def walls():
    F = []
    # stripes: five pairs across the piece
    d = [bg(WW, WH)] + [{"rect": [x, 0, 13, WH], "fill": "{c2}"} for x in range(0, WW, 26)] + \
        [{"rect": [x + 5, 0, 3, WH], "fill": "{c4}", "fillAlpha": "{fine}"} for x in range(13, WW, 26)] + wainscot(WW, WH)
    F.append(fam("lobby_wall_stripes", "Striped wallpapers over a panelled dado.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "c4": "#FFFFFF", "fine": 0},
                 [{"n": 1, "c1": "#FFF4E0", "c2": "#FFE1E8", "c3": "#F7A1B5", "c4": "#F7A1B5", "fine": 0.6},
                  {"n": 2, "c1": "#2F3B5C", "c2": "#34426A", "c3": "#D93B4F", "c4": "#FFFFFF", "fine": 0.5},
                  {"n": 8, "c1": "#F5862A", "c2": "#3A2A2A", "c3": "#3A2A2A", "c4": "#F5862A", "fine": 0},
                  {"n": 10, "c1": "#FFFFFF", "c2": "#E0505F", "c3": "#B8283A", "c4": "#FFFFFF", "fine": 0},
                  {"n": 20, "c1": "#FFFFFF", "c2": "#7CC472", "c3": "#4F9A4A", "c4": "#FFFFFF", "fine": 0},
                  {"n": 29, "c1": "#F5862A", "c2": "#2A2230", "c3": "#6B3E8E", "c4": "#F5862A", "fine": 0},
                  {"n": 37, "c1": "#F5862A", "c2": "#D93B4F", "c3": "#4A4A55", "c4": "#FFD36E", "fine": 0.7}], d))
    # a motif repeated on a plain ground (three to a row, rows staggered inside the piece)
    kids = []
    for r, y in enumerate(range(26, WH - 80, 44)):
        for k in range(3):
            x = 21.67 + 43.33 * k + (0 if r % 2 == 0 else (10 if k < 2 else -10))
            kids.append({"symbol": "{motif}", "x": round(x, 2), "y": y, "scale": "{s}", "rotation": (-12 if (r + k) % 2 else 12) * 1, "alpha": "{a}"})
    d = [bg(WW, WH)] + [{"circle": [21.67 + 43.33 * k, y + 22, 2], "fill": "{c2}"} for k in range(3) for y in range(26, WH - 80, 44)]
    F.append(fam("lobby_wall_motifs", "Wallpapers printed with a set's emblem or a favourite thing, over a panelled dado.",
                 {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "motif": "lobby_motif_g", "s": 0.9, "a": 1},
                 [{"n": 4, "c1": "#F4F1EA", "c2": "#D93B4F", "c3": "#2F3B5C", "motif": "lobby_motif_H"},
                  {"n": 5, "c1": "#CFE8C0", "c2": "#3E7A3E", "c3": "#9C6B3E", "motif": "lobby_motif_M"},
                  {"n": 7, "c1": "#E8DCC8", "c2": "#9C6B3E", "c3": "#7A4E2A", "motif": "lobby_wall_silverware", "s": 1},
                  {"n": 11, "c1": "#BFEFF0", "c2": "#FF7FA8", "c3": "#3CC1C6", "motif": "lobby_motif_g"},
                  {"n": 14, "c1": "#FFF1C4", "c2": "#F5A623", "c3": "#3FB8AF", "motif": "lobby_motif_R"},
                  {"n": 15, "c1": "#CFEBC8", "c2": "#F7D154", "c3": "#6DBE6A", "motif": "lobby_wall_shell", "s": 1},
                  {"n": 16, "c1": "#F5A623", "c2": "#FFF1C4", "c3": "#D93B4F", "motif": "lobby_motif_T"},
                  {"n": 17, "c1": "#FFE9B8", "c2": "#E6A24E", "c3": "#D93B4F", "motif": "lobby_motif_B"},
                  {"n": 18, "c1": "#DDEFC9", "c2": "#8BC34A", "c3": "#4F8A3A", "motif": "lobby_wall_parsley", "s": 1},
                  {"n": 21, "c1": "#F2D4B8", "c2": "#D93B4F", "c3": "#4F9A4A", "motif": "lobby_motif_P"},
                  {"n": 23, "c1": "#5B3E78", "c2": "#F2C14E", "c3": "#3A2A4A", "motif": "lobby_motif_O", "s": 0.7},
                  {"n": 25, "c1": "#FFE0EC", "c2": "#7B4B94", "c3": "#7B4B94", "motif": "lobby_wall_ticket", "s": 1},
                  {"n": 31, "c1": "#3A2E4A", "c2": "#F5862A", "c3": "#2A2230", "motif": "lobby_motif_S"},
                  {"n": 35, "c1": "#C9CED6", "c2": "#4A4A55", "c3": "#D93B4F", "motif": "lobby_motif_R"},
                  {"n": 38, "c1": "#F2D48A", "c2": "#B8442E", "c3": "#8B5A3C", "motif": "lobby_motif_A"}],
                 d, kids + [{"draw": wainscot(WW, WH)}]))
    # wood: vertical planks or horizontal logs
    d = [bg(WW, WH)]
    for i, x in enumerate(range(0, WW, 26)):
        d += [{"rect": [x, 0, 26, WH], "fill": "{c%d}" % (i % 2 + 1)}, {"rect": [x, 0, 2.5, WH], "fill": "{c3}"},
              {"path": f"M{x + 8} {40 + 37 * i % 90} q3 14 0 28 M{x + 16} {150 + 23 * i % 70} q-3 12 0 24", "stroke": "{c3}", "strokeAlpha": 0.4, "width": 2},
              {"circle": [x + 13, 18, 1.8], "fill": "{c3}"}, {"circle": [x + 13, WH - 18, 1.8], "fill": "{c3}"}]
    F.append(fam("lobby_wall_planks", "Walls of upright wooden planks.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 3, "c1": "#C48A45", "c2": "#B97F3E", "c3": "#7A4E2A"}, {"n": 36, "c1": "#A8743F", "c2": "#9C6B3E", "c3": "#5A3A22"}], d))
    d = [bg(WW, WH)]
    for i, y in enumerate(range(0, WH, 28)):
        d += [{"rect": [0, y, WW, 28], "fill": "{c%d}" % (i % 2 + 1)}, {"rect": [0, y + 4, WW, 6], "fill": "#FFFFFF", "fillAlpha": 0.18},
              {"path": f"M{10 + 29 * i % 60} {y + 12} h26 M{70 + 17 * i % 40} {y + 19} h20", "stroke": "{c3}", "strokeAlpha": 0.45, "width": 2},
              {"rect": [0, y + 25.5, WW, 2.5], "fill": "{c3}"}]
    F.append(fam("lobby_wall_logs", "A log-cabin wall of round logs.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 6, "c1": "#B07A48", "c2": "#A8743F", "c3": "#5A3A22"}], d))
    # bricks
    d = [bg(WW, WH, "{c3}")]
    for r, y in enumerate(range(0, WH, 20)):
        off = 0 if r % 2 == 0 else 21.67
        for k in range(-1, 4):
            x = off + 43.33 * k
            x0, x1 = max(0, x + 1.5), min(WW, x + 43.33 - 1.5)
            if x1 - x0 > 4:
                d.append({"roundRect": [round(x0, 2), y + 1.5, round(x1 - x0, 2), 17], "radius": "{r}", "fill": "{c%d}" % ((r + k) % 2 + 1)})
    F.append(fam("lobby_wall_bricks", "Walls of bricks or rounded blocks.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "r": 2},
                 [{"n": 19, "c1": "#E6A24E", "c2": "#D99440", "c3": "#A0652A", "r": 6},
                  {"n": 26, "c1": "#B9B6C2", "c2": "#A9A6B2", "c3": "#7A7784", "r": 2}], d))
    # horizontal colour bands: sunsets and red skies
    d = [{"rect": [0, 0, WW, WH], "fill": "{c1}"}, {"rect": [0, 70, WW, 70], "fill": "{c2}"}, {"rect": [0, 140, WW, 70], "fill": "{c3}"},
         {"rect": [0, 210, WW, 70], "fill": "{c4}"}, {"rect": [0, 66, WW, 8], "fill": "{c2}", "fillAlpha": 0.5},
         {"rect": [0, 136, WW, 8], "fill": "{c3}", "fillAlpha": 0.5}, {"rect": [0, 206, WW, 8], "fill": "{c4}", "fillAlpha": 0.5}]
    kids = [{"symbol": "{deco}", "x": 46, "y": 120}, {"symbol": "{deco}", "x": 98, "y": 64, "scale": 0.7}]
    F.append(fam("lobby_wall_bands", "Skies painted in bands of colour, with the set's silhouettes.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "c4": "#FFFFFF", "deco": "lobby_wall_palm"},
                 [{"n": 13, "c1": "#FFD36E", "c2": "#FFB27A", "c3": "#FF7FA8", "c4": "#9B6BC0", "deco": "lobby_wall_palm"},
                  {"n": 33, "c1": "#F7C6D0", "c2": "#F08A7A", "c3": "#D95548", "c4": "#A4243B", "deco": "lobby_wall_cloud"}], d, kids))
    # curtains
    d = [bg(WW, WH)]
    for x in range(0, WW, 26):
        d += [{"path": f"M{x} 0 Q{x + 6} {WH / 2} {x} {WH} L{x + 26} {WH} Q{x + 20} {WH / 2} {x + 26} 0 Z", "fill": "{c2}"},
              {"path": f"M{x + 13} 16 Q{x + 17} {WH / 2} {x + 13} {WH - 8}", "stroke": "#FFFFFF", "strokeAlpha": 0.25, "width": 4}]
    d += [{"path": "M0 0 H130 V30 Q119 42 108 30 Q97 42 86 30 Q75 42 65 30 Q54 42 43 30 Q32 42 22 30 Q11 42 0 30 Z", "fill": "{c3}"},
          {"path": "M0 28 H130 V30 Q119 42 108 30 Q97 42 86 30 Q75 42 65 30 Q54 42 43 30 Q32 42 22 30 Q11 42 0 30 Z", "fill": "{c4}", "fillAlpha": 0.9}]
    d += [{"circle": [x, 44, 4], "fill": "{c4}"} for x in (11, 32.5, 54, 75.5, 97, 118.5)]
    F.append(fam("lobby_wall_curtains", "Stage curtains, pleated, with a scalloped pelmet.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "c4": "#FFFFFF"},
                 [{"n": 24, "c1": "#A4243B", "c2": "#C0392B", "c3": "#7B4B94", "c4": "#F2C14E"},
                  {"n": 28, "c1": "#237070", "c2": "#2E8C8C", "c3": "#F4F1EA", "c4": "#E8B83E"}], d))
    # plaid
    d = [bg(WW, WH)] + [{"rect": [x, 0, 14, WH], "fill": "{c2}", "fillAlpha": 0.6} for x in range(8, WW, 43)] + \
        [{"rect": [0, y, WW, 14], "fill": "{c2}", "fillAlpha": 0.6} for y in range(8, WH, 43)] + \
        [{"rect": [x + 5, 0, 3, WH], "fill": "{c3}"} for x in range(8, WW, 43)] + [{"rect": [0, y + 5, WW, 3], "fill": "{c3}"} for y in range(8, WH, 43)]
    F.append(fam("lobby_wall_plaid", "A plaid wallpaper.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 30, "c1": "#6B3E8E", "c2": "#3A2E4A", "c3": "#F5862A"}], d))
    # dots
    d = [bg(WW, WH)]
    for r, y in enumerate(range(12, WH - 6, 22)):
        for k in range(5):
            x = 13 + 26 * k + (0 if r % 2 == 0 else 13)
            if x < WW - 4:
                d.append({"circle": [x, y, "{r}"], "fill": "{c2}"})
    F.append(fam("lobby_wall_dots", "Polka-dot wallpapers.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "r": 4},
                 [{"n": 22, "c1": "#E8D2AE", "c2": "#C49A62", "r": 2.5}, {"n": 32, "c1": "#C0392B", "c2": "#FFF4E0", "r": 5}], d))
    # diner tiles under a cream wall
    d = [bg(WW, WH)]
    for r, y in enumerate(range(WH - 110, WH, 22)):
        for k in range(6):
            x0, x1 = round(WW * k / 6, 2), round(WW * (k + 1) / 6, 2)
            d.append({"rect": [x0, y, round(x1 - x0, 2), 22], "fill": "{c%d}" % ((r + k) % 2 + 2)})
    d += [{"rect": [0, WH - 116, WW, 8], "fill": "{c4}"}, {"rect": [0, 40, WW, 10], "fill": "{c4}"}]
    F.append(fam("lobby_wall_diner", "A diner wall: checker tiles up to a chrome rail.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "c4": "#FFFFFF"},
                 [{"n": 9, "c1": "#FFE0B8", "c2": "#D93B4F", "c3": "#FFFFFF", "c4": "#C9CED6"}], d))
    # swirls and waves
    d = [bg(WW, WH)]
    for r, y in enumerate(range(30, WH, 56)):
        for k in range(3):
            x = 21.67 + 43.33 * k
            d.append({"path": f"M{x:.2f} {y} m0 -2 a2 2 0 1 1 0 4 a6 6 0 1 1 0 -12 a10 10 0 1 1 0 20", "stroke": "{c2}", "width": 4})
    F.append(fam("lobby_wall_swirls", "Candy swirls on a pastel wall.", {"c1": "#FFFFFF", "c2": "#FFFFFF"},
                 [{"n": 12, "c1": "#FFE1E8", "c2": "#FF7FA8"}], d))
    arcs = []
    for r, y in enumerate(range(20, WH + 20, 20)):
        off = 0 if r % 2 == 0 else 21.67
        for k in range(-1, 4):
            x = off + 43.33 * k
            for rad in (20, 14, 8):
                pts = [(x - rad * math.cos(math.pi * i / 16), y - rad * math.sin(math.pi * i / 16)) for i in range(17)]
                arcs.append(clip_segments(pts, 1.5, 1.5, WW - 1.5, WH - 1.5))
    d = [bg(WW, WH), {"path": " ".join(a for a in arcs if a), "stroke": "{c2}", "width": 2.5, "caps": "none"}]
    F.append(fam("lobby_wall_waves", "A wave pattern of nested arcs.", {"c1": "#FFFFFF", "c2": "#FFFFFF"},
                 [{"n": 34, "c1": "#2A2226", "c2": "#C0392B"}], d))
    # panels
    d = [bg(WW, WH)] + [{"roundRect": [x, 60, 49, 120], "radius": 3, "stroke": "{c2}", "width": 3} for x in (8, 73)] + wainscot(WW, WH)
    F.append(fam("lobby_wall_panels", "A plain painted wall with gilded panels.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 27, "c1": "#FBF8F1", "c2": "#E8B83E", "c3": "#F4F1EA"}], d))
    return F

def wall_extras():
    return [
     {"name": "lobby_wall_silverware", "kind": "shape", "draw": [
        {"path": "M-6 -10 L-6 -2 Q-6 1 -4 1 L-4 12 M-8 -10 L-8 -3 M-4 -10 L-4 -3", "stroke": "#7A4E2A", "width": 2},
        {"path": "M5 -10 Q9 -4 5 2 L5 12", "stroke": "#7A4E2A", "width": 2.5}]},
     {"name": "lobby_wall_shell", "kind": "shape", "draw": [{"path": "M-10 6 Q-10 -8 0 -8 Q10 -8 10 6 Z", "fill": "#F7D154", "style": "outline", "width": 2},
                                                         {"path": "M-6 4 Q-6 -4 0 -5 Q6 -4 6 4", "stroke": "#6DBE6A", "width": 2.5}]},
     {"name": "lobby_wall_parsley", "kind": "shape", "draw": [{"path": "M0 10 Q0 0 -6 -6 M0 2 Q4 -4 8 -6", "stroke": "#4F8A3A", "width": 2},
                                                           {"circle": [-7, -8, 4], "fill": "#8BC34A"}, {"circle": [-3, -11, 3.5], "fill": "#8BC34A"},
                                                           {"circle": [8, -8, 4], "fill": "#8BC34A"}, {"circle": [10, -4, 3], "fill": "#8BC34A"}]},
     {"name": "lobby_wall_ticket", "kind": "shape", "draw": [{"path": "M-12 -7 H12 V-3 A3 3 0 0 0 12 3 V7 H-12 V3 A3 3 0 0 0 -12 -3 Z", "fill": "#F2C14E", "style": "outline", "width": 2},
                                                          {"path": "M-6 -4 L-6 4", "stroke": "#7B4B94", "width": 1.5, "caps": "none"}, {"circle": [3, 0, 2.5], "fill": "#7B4B94"}]},
     {"name": "lobby_wall_palm", "kind": "shape", "draw": [{"path": "M0 160 Q4 100 -4 40 L2 40 Q10 100 6 160 Z", "fill": "#7A3A5A"},
                                                        {"path": "M0 40 Q-20 26 -40 36 Q-20 32 0 42 Q-14 18 -34 14 Q-10 18 2 40 Q8 14 30 10 Q12 22 4 42 Q24 28 44 38 Q22 34 2 44 Z", "fill": "#7A3A5A"}]},
     {"name": "lobby_wall_cloud", "kind": "shape", "draw": [{"path": "M-30 10 Q-40 -4 -22 -6 Q-20 -20 -4 -16 Q4 -26 16 -16 Q32 -18 30 -2 Q42 4 30 10 Z", "fill": "#FFF4E0", "fillAlpha": 0.8},
                                                         {"path": "M-16 2 Q-10 -6 -2 -2 M6 0 Q12 -8 18 -2", "stroke": "#D95548", "width": 2}]},
    ]

def floors():
    F = []
    # checker and tile grids: squares of 20 or 30
    for size in (20, 30, 40):
        d = [bg(FW, FH)]
        for r in range(FH // size + 1):
            for k in range(FW // size):
                if (r + k) % 2:
                    d.append({"rect": [k * size, r * size, size, min(size, FH - r * size)], "fill": "{c2}"})
        d += [{"rect": [k * size - 1, 0, 2, FH], "fill": "{c3}", "fillAlpha": "{grout}"} for k in range(1, FW // size)]
        d += [{"rect": [0, r * size - 1, FW, 2], "fill": "{c3}", "fillAlpha": "{grout}"} for r in range(1, FH // size + 1) if r * size < FH]
        d.append({"path": "M6 8 L14 8 M{sh} 12 l6 0".replace("{sh}", str(size + 6)), "stroke": "#FFFFFF", "strokeAlpha": 0.35, "width": 2})
        members = {20: [{"n": 10, "c1": "#FFFFFF", "c2": "#D93B4F", "c3": "#B8283A"}, {"n": 22, "c1": "#E8D2AE", "c2": "#D9BD8E", "c3": "#B0925E", "grout": 0.5},
                        {"n": 29, "c1": "#6B3E8E", "c2": "#2A2230", "c3": "#F5862A", "grout": 0.4}],
                   30: [{"n": 1, "c1": "#FFF4E0", "c2": "#F7A1B5", "c3": "#E0607A"}, {"n": 4, "c1": "#FFE58A", "c2": "#F7D154", "c3": "#C9A24A", "grout": 0.6},
                        {"n": 14, "c1": "#3A3A44", "c2": "#2A2226", "c3": "#55555F", "grout": 0.7}, {"n": 18, "c1": "#C5E29A", "c2": "#A8D37A", "c3": "#6E9A4A", "grout": 0.6},
                        {"n": 21, "c1": "#7CC472", "c2": "#4F9A4A", "c3": "#3E7A3E", "grout": 0.4}, {"n": 24, "c1": "#F2C14E", "c2": "#E8A83E", "c3": "#B8860B", "grout": 0.6},
                        {"n": 28, "c1": "#FBF8F1", "c2": "#E3DEDA", "c3": "#C9C2BC", "grout": 0.6}],
                   40: [{"n": 15, "c1": "#E8E2D2", "c2": "#D8D0BC", "c3": "#A39A92", "grout": 0.5}]}[size]
        F.append(fam(f"lobby_floor_tiles{size}", f"Tiled floors, {size}-unit squares in two colours.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "grout": 0.25},
                     members, d, prefix="lobby_floor_"))
    # planks
    d = [bg(FW, FH)]
    for i, x in enumerate(range(0, FW, 24)):
        d.append({"rect": [x, 0, 24, FH], "fill": "{c%d}" % (i % 2 + 1)})
        d.append({"rect": [x, 0, 2, FH], "fill": "{c3}"})
        cut = 30 + (i * 71) % 150
        d.append({"rect": [x, cut, 24, 2], "fill": "{c3}"})
        g1, g2 = min(cut + 20, FH - 40), min((cut + 110) % FH, FH - 30)
        d.append({"path": f"M{x + 8} {g1} q3 16 0 32 M{x + 15} {g2} q-3 12 0 24", "stroke": "{c3}", "strokeAlpha": 0.35, "width": 2})
    F.append(fam("lobby_floor_planks", "Wooden plank floors.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 7, "c1": "#C48A45", "c2": "#B97F3E", "c3": "#7A4E2A"}, {"n": 9, "c1": "#4A3A36", "c2": "#3E302C", "c3": "#2A2020"},
                  {"n": 16, "c1": "#E6B677", "c2": "#DDAA68", "c3": "#A8743F"}, {"n": 31, "c1": "#D94A8C", "c2": "#C9407E", "c3": "#8E2A5A"},
                  {"n": 33, "c1": "#8B5A3C", "c2": "#7E5036", "c3": "#4F2C20"}], d, prefix="lobby_floor_"))
    # herringbone
    a, b = [], []
    for r, y in enumerate(range(-20, FH + 20, 20)):
        for k in range(-1, 4):
            x = k * 40
            a.append(clip_poly([(x, y), (x + 20, y + 20), (x + 20, y + 30), (x, y + 10)], 0, 0, FW, FH))
            b.append(clip_poly([(x + 20, y + 20), (x + 40, y), (x + 40, y + 10), (x + 20, y + 30)], 0, 0, FW, FH))
    seams = [clip_poly([(x + 20, y + 20), (x + 40, y), (x + 40, y + 10), (x + 20, y + 30)], 1, 1, FW - 1, FH - 1)
             for y in range(-20, FH + 20, 20) for x in range(-40, 160, 40)]
    d = [bg(FW, FH), {"path": path_of(a), "fill": "{c2}"}, {"path": path_of(b), "fill": "{c1}"},
         {"path": path_of(seams), "stroke": "{c3}", "width": 1.2}]
    F.append(fam("lobby_floor_herringbone", "A herringbone wood floor.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 5, "c1": "#C48A45", "c2": "#A8743F", "c3": "#7A4E2A"}], d, prefix="lobby_floor_"))
    # carpets and grass: speckles or blades
    d = [bg(FW, FH)] + [{"circle": [(i * 37) % (FW - 8) + 4, (i * 53) % (FH - 8) + 4, 1.8], "fill": "{c2}"} for i in range(90)] + \
        [{"rect": [0, 0, FW, 6], "fill": "{c3}"}, {"rect": [0, FH - 6, FW, 6], "fill": "{c3}"}]
    F.append(fam("lobby_floor_carpets", "Soft carpets, flecked.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 3, "c1": "#4F9A4A", "c2": "#6FB06A", "c3": "#3E7A3E"}, {"n": 12, "c1": "#8E5BC0", "c2": "#A97BD6", "c3": "#6B3E8E"}], d, prefix="lobby_floor_"))
    d = [bg(FW, FH)] + [{"rect": [0, y, FW, 20], "fill": "{c2}"} for y in range(0, FH, 40)] + \
        [{"path": f"M{x} {y} l2 -6 l2 6", "stroke": "{c3}", "width": 1.5} for x in range(6, FW - 8, 14) for y in range(14, FH - 4, 20)]
    F.append(fam("lobby_floor_grass", "Lawns mown in stripes.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 2, "c1": "#6DBE6A", "c2": "#5FAE5C", "c3": "#3E7A3E"}, {"n": 13, "c1": "#8BC34A", "c2": "#7DB83E", "c3": "#4F8A3A"}], d, prefix="lobby_floor_"))
    # stones
    d = [bg(FW, FH, "{c3}")]
    for r, y in enumerate(range(0, FH, 24)):
        off = 0 if r % 2 == 0 else 15
        for k in range(-1, 5):
            x = off + 30 * k
            x0, x1 = max(0, x + 2), min(FW, x + 28)
            if x1 - x0 > 4:
                d.append({"roundRect": [x0, y + 2, x1 - x0, min(20, FH - y - 3)], "radius": "{r}", "fill": "{c%d}" % ((r + k) % 2 + 1)})
    F.append(fam("lobby_floor_stones", "Stone floors: slabs or cobbles.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF", "r": 3},
                 [{"n": 6, "c1": "#B9B6C2", "c2": "#AAA6B4", "c3": "#7A7784", "r": 2}, {"n": 26, "c1": "#C9C2BC", "c2": "#B8B0A8", "c3": "#8A8078", "r": 8}], d, prefix="lobby_floor_"))
    # a motif scattered over a plain floor
    kids = []
    for r, y in enumerate(range(26, FH - 30, 48)):
        for k in range(3):
            x = 20 + 40 * k + (0 if r % 2 == 0 else (8 if k < 2 else -8))
            kids.append({"symbol": "{motif}", "x": x, "y": y, "scale": "{s}", "rotation": (-15 if (r + k) % 2 else 15)})
    F.append(fam("lobby_floor_motifs", "Floors and carpets with a motif scattered over them.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "motif": "lobby_motif_O", "s": 0.8},
                 [{"n": 8, "c1": "#2A2A3A", "c2": "#3A3A4E", "motif": "lobby_motif_O", "s": 0.7},
                  {"n": 20, "c1": "#D93B4F", "c2": "#C0392B", "motif": "lobby_floor_tomato", "s": 1},
                  {"n": 23, "c1": "#7A2E5A", "c2": "#8E3B6E", "motif": "lobby_floor_onion", "s": 1},
                  {"n": 25, "c1": "#5B3E78", "c2": "#6B4A8A", "motif": "lobby_motif_O", "s": 0.7},
                  {"n": 32, "c1": "#A4243B", "c2": "#B8283A", "motif": "lobby_motif_R", "s": 0.8}],
                 [bg(FW, FH)] + [{"rect": [0, y, FW, 10], "fill": "{c2}"} for y in range(44, FH - 10, 48)], kids, prefix="lobby_floor_"))
    # stripes, zigzags, swirls and the grill
    d = [bg(FW, FH)] + [{"rect": [x, 0, 15, FH], "fill": "{c2}"} for x in range(0, FW, 30)]
    F.append(fam("lobby_floor_stripes", "Striped floors.", {"c1": "#FFFFFF", "c2": "#FFFFFF"},
                 [{"n": 19, "c1": "#A7D8F0", "c2": "#5C73C8"}, {"n": 27, "c1": "#4A4A55", "c2": "#3A3A44"}], d, prefix="lobby_floor_"))
    zig = []
    for y in range(10, FH + 10, 30):
        for x in range(0, FW, 20):
            zig.append(clip_poly([(x, y), (x + 10, y - 10), (x + 20, y), (x + 20, y + 10), (x + 10, y), (x, y + 10)], 0, 0, FW, FH))
    d = [bg(FW, FH), {"path": path_of(zig), "fill": "{c2}"}]
    F.append(fam("lobby_floor_zigzag", "A zigzag floor.", {"c1": "#FFFFFF", "c2": "#FFFFFF"},
                 [{"n": 30, "c1": "#CFE8C0", "c2": "#6DBE6A"}], d, prefix="lobby_floor_"))
    d = [bg(FW, FH)]
    for r, y in enumerate(range(28, FH, 56)):
        for k in range(3):
            x = 20 + 40 * k
            d.append({"path": f"M{x} {y} m0 -2 a2 2 0 1 1 0 4 a6 6 0 1 1 0 -12 a10 10 0 1 1 0 20", "stroke": "{c2}", "width": 4})
    F.append(fam("lobby_floor_swirls", "A swirl floor.", {"c1": "#FFFFFF", "c2": "#FFFFFF"}, [{"n": 11, "c1": "#BFEFF0", "c2": "#3CC1C6"}], d, prefix="lobby_floor_"))
    d = [bg(FW, FH)] + [{"rect": [0, y, FW, 7], "fill": "{c2}"} for y in range(6, FH, 18)] + [{"rect": [x, 0, 4, FH], "fill": "{c3}"} for x in (0, 60)]
    F.append(fam("lobby_floor_grill", "A grill grate floor, hot and dark.", {"c1": "#FFFFFF", "c2": "#FFFFFF", "c3": "#FFFFFF"},
                 [{"n": 17, "c1": "#3A2A2A", "c2": "#6E6E78", "c3": "#4A4A55"}], d, prefix="lobby_floor_"))
    return F

def floor_extras():
    return [
     {"name": "lobby_floor_tomato", "kind": "shape", "draw": [{"circle": [0, 0, 9], "fill": "#F07A7A", "stroke": "#FFE0E0", "width": 2},
                                                           {"path": "M0 -6 L0 6 M-5 -3 L5 3 M-5 3 L5 -3", "stroke": "#FFE0E0", "width": 1.5}]},
     {"name": "lobby_floor_onion", "kind": "shape", "draw": [{"path": "M0 -8 C8 -6 10 2 8 6 C6 9 3 10 0 10 C-3 10 -6 9 -8 6 C-10 2 -8 -6 0 -8 Z", "fill": "#F2C14E", "fillAlpha": 0.8},
                                                          {"path": "M0 -8 L0 -13", "stroke": "#8BC34A", "width": 2}]},
    ]

def holders():
    wall = {"name": "wallpaper_holder", "about": "A piece of the lobby's wall, 130 by 280: frame N shows wallpaper N (catalogue tag wall + N).",
            "frames": 38, "actions": {"1": ["stop"]}, "children": [{"symbol": f"lobby_wall_{n}", "span": n} for n in range(1, 39)]}
    floor = {"name": "flooring_chunk", "about": "A strip of the lobby's floor, 120 by 220: frame N shows flooring N (catalogue tag floor + N).",
             "frames": 33, "actions": {"1": ["stop"]}, "children": [{"symbol": f"lobby_floor_{n}", "span": n} for n in range(1, 34)]}
    return [wall, floor]

if __name__ == "__main__":
    write(out_path('lobby/surfaces.json'), """
The lobby's wallpapers and floorings: wallpaper_holder (38 frames) and
flooring_chunk (33 frames), frame N showing catalogue row "wall" + N or
"floor" + N. Each pattern kind is a family whose members are the numbered
wallpapers and floorings in their set's colours. A wall piece is 130 by 280
and a floor piece 120 by 220; both repeat side by side without a seam.
""", {"about": "Lobby wallpapers and floorings.", "symbols": wall_extras() + floor_extras() + holders(), "families": walls() + floors()})
