import os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *

def SH(cx, rx): return {"ellipse": [cx, -3, rx, 3], "style": "shadowfill"}
def o(d, w=None):
    d = dict(d); d["style"] = "outline"
    if w: d["width"] = w
    return d

ITEMS = {}
def item(tag, about, draw, children=None):
    s = {"name": tag, "about": about, "draw": draw}
    if children: s["children"] = children
    ITEMS[tag] = s

# --- Slushmont tropical
item("furni_palm_tree", "A palm tree in a striped pot, coconuts under its fronds.", [
    SH(48, 30),
    o({"path": "M46 -30 C40 -70 52 -110 58 -132 L66 -130 C60 -108 50 -70 56 -30 Z", "fill": "#C48A45"}),
    {"path": "M47 -44 L55 -46 M46 -60 L55 -62 M48 -76 L57 -78 M51 -92 L59 -94 M54 -108 L62 -110 M57 -122 L64 -124", "style": "detail"},
    o({"path": "M62 -130 C42 -146 20 -140 6 -118 C26 -128 44 -128 62 -130 Z", "fill": "#6DBE6A"}),
    o({"path": "M62 -130 C76 -148 90 -144 95 -122 C84 -130 74 -130 62 -130 Z", "fill": "#6DBE6A"}),
    o({"path": "M62 -130 C54 -156 30 -164 16 -152 C34 -150 50 -144 62 -130 Z", "fill": "#4FA04C"}),
    o({"path": "M62 -130 C72 -158 88 -164 94 -150 C82 -150 72 -144 62 -130 Z", "fill": "#4FA04C"}),
    o({"path": "M62 -130 C66 -150 62 -166 54 -172 C58 -156 58 -142 62 -130 Z", "fill": "#6DBE6A"}),
    o({"circle": [56, -124, 6], "fill": "#8B5A3C"}, 2), o({"circle": [66, -122, 6], "fill": "#7A4E2A"}, 2),
    o({"path": "M26 0 L22 -34 L74 -34 L70 0 Z", "fill": "#3CC1C6"}),
    {"path": "M23 -24 L73 -24 M24 -14 L72 -14", "stroke": "#FF7FA8", "width": 4},
    o({"roundRect": [18, -40, 60, 8], "radius": 3, "fill": "#FFD36E"})])

item("furni_surfboard", "A surfboard standing on its stand, a hibiscus on its stripe.", [
    SH(32, 24),
    o({"path": "M32 -150 C50 -130 52 -60 44 -16 Q32 -8 20 -16 C12 -60 14 -130 32 -150 Z", "fill": "#FFD36E"}),
    {"path": "M32 -146 C36 -110 36 -50 32 -12", "stroke": "#F5862A", "width": 6},
    {"path": "M18 -92 C26 -96 38 -96 46 -92 L46 -80 C38 -84 26 -84 18 -80 Z", "fill": "#3CC1C6"},
    o({"path": "M32 -150 C50 -130 52 -60 44 -16 Q32 -8 20 -16 C12 -60 14 -130 32 -150 Z"}),
    {"path": "M24 -130 Q22 -110 22 -90", "stroke": "white", "strokeAlpha": 0.7, "width": 3},
    o({"path": "M10 0 L18 -20 L46 -20 L54 0 Z", "fill": "#8B5A3C"})],
    [{"symbol": "lobby_motif_F", "x": 32, "y": -86, "scale": 0.55}])

planter = [SH(64, 62)]
for x, c in ((14, "#6DBE6A"), (34, "#4FA04C"), (56, "#6DBE6A"), (78, "#4FA04C"), (100, "#6DBE6A"), (116, "#4FA04C")):
    planter.append(o({"path": f"M{x} -30 C{x - 14} -50 {x - 6} -66 {x} -70 C{x + 6} -66 {x + 14} -50 {x} -30 Z", "fill": c}, 2))
for x, c in ((24, "#FF7FA8"), (46, "#FFD36E"), (70, "#FF7FA8"), (92, "#FFD36E"), (110, "#FF7FA8")):
    planter.append(o({"circle": [x, -46, 6], "fill": c}, 2))
    planter.append({"circle": [x, -46, 2.2], "fill": "#FFF4E0"})
planter += [o({"path": "M2 0 L6 -34 L122 -34 L126 0 Z", "fill": "#C48A45"}),
            {"path": "M5 -23 L123 -23 M4 -12 L124 -12", "stroke": "#8B5A3C", "width": 2.5},
            o({"roundRect": [0, -38, 128, 7], "radius": 3, "fill": "#3CC1C6"})]
item("furni_plants", "A long wooden planter box of leafy plants and tropical flowers.", planter)

item("furni_freezietreats", "A cooler full of frozen treats under a glass lid, the treats painted on its front.", [
    SH(80, 76),
    o({"roundRect": [6, -66, 148, 64], "radius": 8, "fill": "#FFFFFF"}),
    o({"roundRect": [10, -40, 140, 32], "radius": 5, "fill": "#3CC1C6"}),
    o({"roundRect": [2, -74, 156, 12], "radius": 6, "fill": "#BFEFF0"}),
    {"path": "M12 -72 L40 -64 M60 -72 L88 -64", "stroke": "white", "width": 3},
    o({"roundRect": [40, -100, 80, 26], "radius": 6, "fill": "#FF7FA8"}),
    {"path": "M56 -74 L56 -70 M104 -74 L104 -70", "stroke": "ink", "width": 3},
    o({"roundRect": [24, -36, 12, 20], "radius": 5, "fill": "#FFD36E"}, 2), {"line": [30, -16, 30, -10], "stroke": "#C48A45", "width": 3},
    o({"roundRect": [118, -36, 12, 20], "radius": 5, "fill": "#FF7FA8"}, 2), {"line": [124, -16, 124, -10], "stroke": "#C48A45", "width": 3},
    o({"roundRect": [12, -8, 14, 8], "radius": 2, "fill": "#4A4A55"}, 2), o({"roundRect": [134, -8, 14, 8], "radius": 2, "fill": "#4A4A55"}, 2)],
    [{"text": {"box": [40, -98, 80, 22], "font": "Archivo Black Regular", "size": 14, "color": "#FFF4E0", "align": "center", "text": "TREATS"}},
     {"text": {"box": [40, -36, 80, 22], "font": "Archivo Black Regular", "size": 12, "color": "#FFF4E0", "align": "center", "text": "FREEZIE"}}])

# --- burger set
item("furni_burger_burger", "A giant burger on a plate: sesame bun, lettuce, cheese and patty.", [
    SH(64, 58),
    o({"ellipse": [64, -8, 58, 6.5], "fill": "#FFFFFF"}),
    o({"path": "M14 -28 L114 -28 Q116 -10 96 -10 L32 -10 Q12 -10 14 -28 Z", "fill": "#E6A24E"}),
    o({"roundRect": [10, -44, 108, 18], "radius": 9, "fill": "#6B3E2E"}),
    o({"path": "M10 -44 L118 -44 L112 -36 L104 -42 L94 -34 L84 -42 L74 -34 L64 -42 L54 -34 L44 -42 L34 -34 L24 -42 L16 -36 Z", "fill": "#F2C14E"}),
    o({"path": "M6 -50 Q16 -44 26 -50 Q36 -44 46 -50 Q56 -44 66 -50 Q76 -44 86 -50 Q96 -44 106 -50 Q116 -44 122 -50 L118 -56 L10 -56 Z", "fill": "#8BC34A"}),
    o({"circle": [40, -58, 0.01], "fill": "white"}),
    o({"path": "M12 -56 Q12 -104 64 -104 Q116 -104 116 -56 Z", "fill": "#E6A24E"}),
    {"path": "M96 -92 Q110 -80 112 -60 L100 -60 Q100 -78 90 -90 Z", "fill": "#C48A45", "fillAlpha": 0.6},
    {"path": "M30 -88 Q44 -100 62 -100", "stroke": "white", "strokeAlpha": 0.5, "width": 4}] +
    [{"ellipse": [x, y, 3.5, 2], "fill": "#FFF4E0"} for x, y in ((40, -84), (58, -92), (76, -86), (92, -78), (50, -72), (70, -74), (30, -70), (86, -66))])

item("furni_burger_hangingplant", "A leafy plant hanging in a pot from a little stand.", [
    SH(32, 20), o({"path": "M16 0 Q16 -6 32 -6 Q48 -6 48 0 Z", "fill": "#6B3E2E"}),
    o({"roundRect": [46, -130, 6, 126], "radius": 2, "fill": "#6B3E2E"}, 2),
    o({"path": "M52 -128 Q30 -134 20 -124", "stroke": "#6B3E2E", "width": 5}),
    {"path": "M22 -124 L14 -80 M22 -124 L30 -80", "stroke": "#C48A45", "width": 2},
    o({"path": "M20 -40 C8 -56 4 -62 10 -70 C18 -60 20 -52 20 -40 Z", "fill": "#6DBE6A"}, 2),
    o({"path": "M28 -36 C38 -50 44 -56 40 -66 C30 -58 28 -48 28 -36 Z", "fill": "#4FA04C"}, 2),
    o({"path": "M8 -82 L36 -82 L32 -62 L12 -62 Z", "fill": "#D93B4F"}),
    o({"path": "M10 -82 C0 -98 6 -110 14 -104 C14 -96 16 -88 18 -82 Z M22 -82 C20 -100 28 -110 34 -100 C30 -94 28 -88 26 -82 Z", "fill": "#6DBE6A"}, 2),
    {"path": "M10 -72 L34 -72", "stroke": "#F2C14E", "width": 3}])

item("furni_taco_spatula", "A giant grill spatula standing on its handle, proud emblem of the burger set.", [
    SH(48, 26), o({"path": "M28 0 Q28 -10 48 -10 Q68 -10 68 0 Z", "fill": "#6B3E2E"}),
    o({"roundRect": [43, -70, 10, 62], "radius": 4, "fill": "#6B3E2E"}),
    {"path": "M46 -60 L46 -20", "stroke": "white", "strokeAlpha": 0.35, "width": 2},
    o({"roundRect": [45, -82, 6, 14], "radius": 1, "fill": "#C9CED6"}, 2),
    o({"path": "M24 -140 L72 -140 Q76 -140 76 -136 L72 -86 Q70 -82 66 -82 L30 -82 Q26 -82 24 -86 L20 -136 Q20 -140 24 -140 Z", "fill": "#C9CED6"}),
    {"path": "M34 -130 L34 -94 M42 -130 L42 -94 M50 -130 L50 -94 M58 -130 L58 -94 M66 -130 L65 -94", "stroke": "#8C94A0", "width": 3},
    {"path": "M26 -134 L30 -90", "stroke": "white", "strokeAlpha": 0.7, "width": 3}])

item("furni_newspapers", "A newspaper stand with the day's papers on show.", [
    SH(48, 42),
    o({"roundRect": [10, -86, 76, 84], "radius": 6, "fill": "#5C73C8"}),
    o({"roundRect": [18, -74, 60, 40], "radius": 3, "fill": "#DFF3FB"}),
    o({"roundRect": [24, -68, 48, 32], "radius": 1, "fill": "#FFFFFF"}, 2),
    {"path": "M28 -62 L68 -62 M28 -56 L48 -56 M52 -56 L68 -56 M28 -50 L48 -50 M52 -50 L68 -50 M28 -44 L48 -44", "stroke": "ink", "strokeAlpha": 0.5, "width": 2},
    o({"roundRect": [52, -58, 16, 12], "radius": 1, "fill": "#A7D8F0"}, 1.5),
    o({"roundRect": [18, -28, 60, 10], "radius": 2, "fill": "#2F3B5C"}, 2),
    o({"roundRect": [14, -8, 14, 8], "radius": 2, "fill": "#4A4A55"}, 2), o({"roundRect": [68, -8, 14, 8], "radius": 2, "fill": "#4A4A55"}, 2),
    o({"roundRect": [22, -100, 52, 16], "radius": 4, "fill": "#F2C14E"})],
    [{"text": {"box": [22, -100, 52, 16], "font": "Archivo Black Regular", "size": 10, "color": "#2F3B5C", "align": "center", "text": "NEWS"}}])

# --- baseball set
books = []
x = 12
cols = ["#D93B4F", "#2F3B5C", "#F2C14E", "#6DBE6A", "#7B4B94", "#F5862A", "#3CC1C6", "#E6B677"]
for shelf, y in enumerate((-96, -66, -36)):
    x = 12
    i = shelf * 3
    while x < 144:
        w = 8 + (i * 7) % 6
        h = 20 + (i * 5) % 6
        if (i + shelf) % 9 == 4:
            books.append(o({"path": f"M{x} {y + 26} L{x + 6} {y + 26 - h} L{x + 6 + w} {y + 26 - h} L{x + w} {y + 26} Z", "fill": cols[i % 8]}, 2))
        else:
            books.append(o({"roundRect": [x, y + 26 - h, w, h], "radius": 1.5, "fill": cols[i % 8]}, 2))
        books.append({"path": f"M{x + 2} {y + 30 - h} L{x + w - 2} {y + 30 - h}", "stroke": "white", "strokeAlpha": 0.6, "width": 1.5})
        x += w + 1.5
        i += 1
item("furni_bookshelf", "A tall bookshelf stacked with books to read while waiting.",
     [SH(80, 76), o({"roundRect": [4, -108, 152, 106], "radius": 4, "fill": "#9C6B3E"}),
      {"rect": [10, -100, 140, 28], "fill": "#5A3A22"}, {"rect": [10, -70, 140, 28], "fill": "#5A3A22"}, {"rect": [10, -40, 140, 28], "fill": "#5A3A22"}] + books +
     [{"path": "M8 -72 L152 -72 M8 -42 L152 -42 M8 -12 L152 -12", "stroke": "#B07A48", "width": 4},
      o({"roundRect": [0, -114, 160, 10], "radius": 3, "fill": "#B07A48"})],
     [{"symbol": "lobby_motif_H", "x": 80, "y": -124, "scale": 0.6}])

nuts = [{"ellipse": [x, y, 5, 3.4], "fill": "#E6B677", "stroke": "#8B5A3C", "width": 1.5} for x, y in
        ((24, -62), (34, -66), (44, -63), (54, -67), (64, -63), (74, -65), (30, -70), (48, -72), (62, -71), (40, -76), (56, -78), (72, -70))]
item("furni_wurstbay_peanuts", "A barrel heaped with ballpark peanuts.",
     [SH(48, 32)] + nuts + [o({"path": "M20 0 Q14 -30 18 -60 L78 -60 Q82 -30 76 0 Z", "fill": "#B07A48"}),
      {"path": "M18 -48 Q48 -44 78 -48 M16 -14 Q48 -10 80 -14", "stroke": "#6E7682", "width": 5},
      {"path": "M34 -58 L32 -2 M62 -58 L64 -2", "style": "detail"},
      o({"roundRect": [30, -40, 36, 18], "radius": 3, "fill": "#FFF4E0"}, 2)],
     [{"text": {"box": [30, -40, 36, 18], "font": "Archivo Black Regular", "size": 9, "color": "#D93B4F", "align": "center", "text": "NUTS"}}])

# --- lumberjack cabin
bricks = []
for r, y in enumerate(range(-100, -10, 12)):
    off = 0 if r % 2 == 0 else 10
    for k in range(-1, 9):
        bx = 18 + off + k * 20
        if 14 <= bx <= 140:
            bricks.append({"roundRect": [bx, y, 19, 11], "radius": 2, "fill": "#C0392B" if (r + k) % 3 else "#A93226", "stroke": "#7A1E1E", "width": 1.5})
item("furni_cabin_fireplace", "A red brick fireplace with a cosy fire and a mantel.",
     [SH(80, 76), {"rect": [14, -100, 132, 98], "fill": "#A93226"}] + bricks +
     [o({"rect": [14, -100, 132, 98]}),
      o({"path": "M44 -2 L44 -46 Q44 -66 80 -66 Q116 -66 116 -46 L116 -2 Z", "fill": "#2A2226"}),
      o({"path": "M60 -8 Q56 -30 70 -44 Q70 -28 78 -24 Q80 -42 90 -52 Q96 -30 100 -8 Z", "fill": "#F5862A"}),
      {"path": "M70 -8 Q68 -22 76 -30 Q80 -18 86 -16 Q90 -26 92 -30 Q96 -18 92 -8 Z", "fill": "#FFD36E"},
      o({"roundRect": [54, -10, 52, 8], "radius": 4, "fill": "#8B5A3C"}, 2),
      o({"roundRect": [4, -112, 152, 14], "radius": 4, "fill": "#8B5A3C"}),
      o({"roundRect": [26, -132, 12, 20], "radius": 2, "fill": "#F2C14E"}, 2), {"path": "M32 -132 L32 -138", "stroke": "ink", "width": 1.5},
      o({"roundRect": [120, -130, 20, 18], "radius": 3, "fill": "#6DBE6A"}, 2)],
     [{"symbol": "lobby_motif_M", "x": 80, "y": -124, "scale": 0.75}])

item("furni_cabin_log", "A big lumberjack's log with an axe left in it.", [
    SH(48, 44),
    o({"path": "M14 -44 L82 -44 Q92 -44 92 -22 Q92 0 82 0 L14 0 Z", "fill": "#A8743F"}),
    {"path": "M24 -34 L60 -34 M30 -14 L74 -14 M50 -24 L80 -24", "style": "detail"},
    o({"ellipse": [14, -22, 11, 22], "fill": "#E6B677"}),
    {"ellipse": [14, -22, 7, 14], "stroke": "#C48A45", "width": 2}, {"ellipse": [14, -22, 3, 6], "stroke": "#C48A45", "width": 2},
    o({"path": "M60 -44 L54 -86 L62 -87 L66 -44 Z", "fill": "#8B5A3C"}, 2),
    o({"path": "M56 -48 Q50 -58 58 -64 L72 -60 Q74 -50 68 -44 Z", "fill": "#C9CED6"}, 2),
    {"path": "M59 -60 L70 -57", "stroke": "white", "width": 2}])

# --- chicken-wing set
item("furni_flapmoor_fencewings", "A roadside sign on two posts: WINGS, with a saucy wing.", [
    SH(64, 60),
    o({"roundRect": [20, -40, 8, 40], "radius": 2, "fill": "#8B5A3C"}, 2), o({"roundRect": [100, -40, 8, 40], "radius": 2, "fill": "#8B5A3C"}, 2),
    o({"roundRect": [2, -96, 124, 58], "radius": 10, "fill": "#F5862A"}),
    o({"roundRect": [8, -90, 112, 46], "radius": 7, "fill": "#FFE0B8"}, 2),
    {"path": "M12 -96 Q20 -104 30 -96 Q40 -104 50 -96", "stroke": "#D93B4F", "width": 4}],
    [{"symbol": "lobby_motif_W", "x": 30, "y": -67, "scale": 1.25},
     {"text": {"box": [46, -84, 74, 34], "font": "Archivo Black Regular", "size": 19, "color": "#D93B4F", "align": "center", "text": "WINGS"}}])

item("furni_flapmoor_streetlamp", "An old-fashioned street lamp with a warm glow.", [
    SH(32, 16), o({"path": "M20 0 L22 -12 L42 -12 L44 0 Z", "fill": "#3A2A2A"}),
    o({"roundRect": [29, -140, 6, 130], "radius": 2, "fill": "#3A2A2A"}, 2),
    o({"path": "M32 -140 Q44 -150 50 -142", "stroke": "#3A2A2A", "width": 3}),
    {"circle": [32, -156, 24], "fill": "#FFE9A0", "fillAlpha": 0.3},
    o({"path": "M20 -146 L44 -146 L40 -168 L24 -168 Z", "fill": "#FFE9A0"}),
    o({"path": "M18 -168 L46 -168 L32 -180 Z", "fill": "#3A2A2A"}, 2), o({"roundRect": [18, -148, 28, 5], "radius": 2, "fill": "#3A2A2A"}, 2),
    {"path": "M32 -166 L32 -148", "stroke": "#F2C14E", "width": 2}])

item("furni_jukebox", "A glowing jukebox that plays its own music for dancing customers.", [
    SH(48, 44),
    o({"path": "M8 0 L8 -70 Q8 -118 48 -118 Q88 -118 88 -70 L88 0 Z", "fill": "#D93B4F"}),
    o({"path": "M18 -70 Q18 -106 48 -106 Q78 -106 78 -70 Z", "fill": "#FFD36E"}),
    {"path": "M26 -72 Q26 -98 48 -98 Q70 -98 70 -72", "stroke": "#FF7FA8", "width": 4},
    {"path": "M34 -72 Q34 -90 48 -90 Q62 -90 62 -72", "stroke": "#3CC1C6", "width": 4},
    o({"roundRect": [20, -68, 56, 24], "radius": 3, "fill": "#2A2226"}, 2),
    {"path": "M26 -62 L70 -62 M26 -56 L70 -56 M26 -50 L70 -50", "stroke": "#FFD36E", "strokeAlpha": 0.8, "width": 2},
    o({"roundRect": [20, -38, 56, 30], "radius": 4, "fill": "#3A2A2A"}, 2),
    {"path": "M28 -32 L28 -14 M36 -32 L36 -14 M44 -32 L44 -14 M52 -32 L52 -14 M60 -32 L60 -14 M68 -32 L68 -14", "stroke": "#8C94A0", "width": 2.5},
    o({"roundRect": [4, -8, 88, 8], "radius": 3, "fill": "#F2C14E"}, 2),
    {"path": "M12 -80 L12 -16 M84 -80 L84 -16", "stroke": "#FFD36E", "width": 3}],
    [{"symbol": "lobby_motif_W", "x": 48, "y": -80, "scale": 0.5}])

# --- taco and desert set
item("furni_taco_trophy", "The golden trophy of the taco-eating contest, a taco on top.", [
    SH(48, 30), o({"roundRect": [24, -22, 48, 20], "radius": 3, "fill": "#6B3E2E"}),
    o({"roundRect": [30, -18, 36, 10], "radius": 2, "fill": "#F2C14E"}, 2),
    o({"path": "M42 -22 L44 -40 L52 -40 L54 -22 Z", "fill": "#E8B83E"}, 2),
    o({"path": "M26 -92 L70 -92 Q70 -56 48 -46 Q26 -56 26 -92 Z", "fill": "#F2C14E"}),
    o({"path": "M26 -86 Q12 -86 14 -72 Q16 -62 30 -62", "stroke": "#E8B83E", "width": 5}),
    o({"path": "M70 -86 Q84 -86 82 -72 Q80 -62 66 -62", "stroke": "#E8B83E", "width": 5}),
    {"path": "M32 -88 Q32 -68 42 -56", "stroke": "white", "strokeAlpha": 0.6, "width": 3},
    o({"ellipse": [48, -45, 9, 3], "fill": "#E8B83E"}, 2)],
    [{"symbol": "lobby_motif_T", "x": 48, "y": -102, "scale": 1.1}])

item("furni_taco_cactus", "A desert cactus with a pink bloom, in a painted pot.", [
    SH(48, 30),
    o({"path": "M40 -30 L40 -118 Q40 -130 48 -130 Q56 -130 56 -118 L56 -30 Z", "fill": "#6DBE6A"}),
    o({"path": "M40 -70 L28 -70 Q20 -70 20 -80 L20 -98 Q20 -104 26 -104 Q32 -104 32 -98 L32 -82 L40 -82 Z", "fill": "#6DBE6A"}),
    o({"path": "M56 -60 L68 -60 Q76 -60 76 -70 L76 -92 Q76 -98 70 -98 Q64 -98 64 -92 L64 -72 L56 -72 Z", "fill": "#6DBE6A"}),
    {"path": "M48 -124 L48 -36 M26 -100 L26 -74 M70 -94 L70 -66", "stroke": "#4FA04C", "width": 2},
    {"path": "M44 -110 l-3 -1 M52 -96 l3 -1 M44 -80 l-3 -1 M52 -62 l3 -1 M24 -90 l-3 -1 M72 -82 l3 -1", "stroke": "#FFF4E0", "width": 1.5},
    o({"circle": [48, -132, 5], "fill": "#FF7FA8"}, 2),
    o({"path": "M26 0 L22 -34 L74 -34 L70 0 Z", "fill": "#F5862A"}),
    {"path": "M24 -22 L72 -22", "stroke": "#3FB8AF", "width": 4}, {"path": "M30 -14 L36 -28 L42 -14 L48 -28 L54 -14 L60 -28 L66 -14", "stroke": "#FFF1C4", "width": 2}])

item("furni_taco_chilifeather", "A tall feather banner flying a fiery chili.", [
    SH(20, 14), o({"ellipse": [18, -3, 10, 3.5], "fill": "#4A4A55"}, 2),
    o({"path": "M17 -2 L17 -150", "stroke": "#6E7682", "width": 3}),
    o({"path": "M18 -148 C44 -146 56 -120 52 -90 C50 -64 40 -40 18 -30 Z", "fill": "#F7D154"}),
    {"path": "M18 -140 C36 -138 46 -118 44 -92 C42 -70 34 -50 18 -40", "stroke": "#F5862A", "width": 5}],
    [{"symbol": "lobby_motif_R", "x": 32, "y": -96, "scale": 1.1, "rotation": -20}])

# --- pizza set
boxes = [SH(48, 40)]
for i, (x, y, w) in enumerate(((14, -16, 68), (16, -31, 66), (12, -46, 70), (18, -61, 64), (15, -76, 68))):
    boxes.append(o({"roundRect": [x, y, w, 14], "radius": 2, "fill": "#F1D9B5"}, 2))
    boxes.append({"path": f"M{x + 4} {y + 4} L{x + w - 4} {y + 4}", "stroke": "#C9A77A", "width": 1.5})
boxes.append({"circle": [48, -69, 0.01], "fill": "white"})
item("furni_pizza_pizzaboxes", "A leaning stack of pizza boxes, still warm.", boxes,
     [{"symbol": "lobby_motif_P", "x": 49, "y": -84, "scale": 0.8, "rotation": 90}])

def onion(tag, about, body, shade, face):
    item(tag, about, [
        SH(48, 30),
        o({"path": "M48 -108 C74 -96 84 -62 76 -32 C70 -10 58 -4 48 -4 C38 -4 26 -10 20 -32 C12 -62 22 -96 48 -108 Z", "fill": body}),
        {"path": "M48 -106 C30 -84 28 -40 40 -6 M48 -106 C66 -84 68 -40 56 -6", "stroke": shade, "width": 2.5},
        {"path": "M48 -108 Q46 -122 40 -130 M48 -108 Q52 -124 60 -128", "stroke": "#6DBE6A", "width": 4},
        {"path": "M30 -80 Q28 -64 30 -50", "stroke": "white", "strokeAlpha": 0.6, "width": 4},
        {"path": "M44 -6 L41 -1 M48 -5 L48 -1 M52 -6 L55 -1", "stroke": "#E6D3A0", "width": 2}] + face)
onion("furni_onion_1", "A giant yellow onion, grinning.", "#F2C14E", "#C9932A",
      [{"circle": [40, -60, 4], "fill": "ink"}, {"circle": [56, -60, 4], "fill": "ink"}, {"circle": [39, -61.5, 1.4], "fill": "white"},
       {"circle": [55, -61.5, 1.4], "fill": "white"}, {"path": "M38 -46 Q48 -36 58 -46", "stroke": "ink", "width": 3}])
onion("furni_onion_2", "A giant red onion with a sly wink.", "#B4456E", "#7E2A4C",
      [{"path": "M36 -60 Q40 -64 44 -60", "stroke": "ink", "width": 3}, {"circle": [56, -60, 4], "fill": "ink"}, {"circle": [55, -61.5, 1.4], "fill": "white"},
       {"path": "M40 -46 Q50 -40 58 -48", "stroke": "ink", "width": 3}])

# --- showman set
item("furni_fantasmo_hat", "Fantasmo's enormous magic top hat, a rabbit peeking out and a wand leaning on it.", [
    SH(48, 44),
    o({"path": "M50 -96 C44 -126 50 -140 56 -138 C62 -136 60 -116 56 -96 Z", "fill": "#FFFFFF"}),
    o({"path": "M62 -96 C64 -126 74 -138 78 -132 C82 -126 74 -110 68 -96 Z", "fill": "#FFFFFF"}),
    {"path": "M52 -100 C50 -120 53 -130 56 -130 M66 -100 C68 -118 73 -126 75 -124", "stroke": "#FF7FA8", "width": 3},
    o({"path": "M22 -6 L28 -90 L68 -90 L74 -6 Z", "fill": "#3A2A4A"}),
    o({"ellipse": [48, -92, 30, 7], "fill": "#2A2230"}),
    o({"ellipse": [48, -9, 44, 7], "fill": "#3A2A4A"}),
    {"path": "M25 -30 L71 -30", "stroke": "#FF7FA8", "width": 10}, {"path": "M26 -34 L70 -34", "stroke": "#C9B6E4", "strokeAlpha": 0.5, "width": 1.5},
    {"path": "M32 -80 L30 -40", "stroke": "white", "strokeAlpha": 0.3, "width": 4},
    o({"path": "M80 -2 L94 -54", "stroke": "#2A2230", "width": 5}), {"path": "M92 -48 L95 -56", "stroke": "white", "width": 5}],
    [{"symbol": "lobby_motif_O", "x": 36, "y": -60, "scale": 0.5}, {"symbol": "lobby_motif_O", "x": 60, "y": -70, "scale": 0.35}])

comics = [SH(32, 24), o({"path": "M20 0 L26 -12 L38 -12 L44 0 Z", "fill": "#6E7682"}, 2),
          o({"roundRect": [29, -110, 6, 100], "radius": 2, "fill": "#A39A92"}, 2)]
for (x, y, c1, c2) in ((8, -104, "#D93B4F", "#F2C14E"), (34, -104, "#5C73C8", "#FFFFFF"), (8, -72, "#6DBE6A", "#FF7FA8"), (34, -72, "#F5862A", "#3CC1C6"),
                       (8, -40, "#7B4B94", "#FFD36E"), (34, -40, "#F2C14E", "#D93B4F")):
    comics += [o({"roundRect": [x, y, 22, 28], "radius": 1.5, "fill": c1}, 2), {"rect": [x + 2, y + 2, 18, 6], "fill": "white"},
               {"path": f"M{x + 11} {y + 12} l3 5 l5 1 l-4 3 l1 5 l-5 -3 l-5 3 l1 -5 l-4 -3 l5 -1 Z", "fill": c2, "stroke": "ink", "width": 1}]
item("furni_comicbooks", "A spinner rack of comic books to read in line.", comics)

# --- gilded set
item("furni_gaffobrimley_bust", "A marble bust of the founder on a gilded pedestal.", [
    SH(32, 24), o({"roundRect": [14, -62, 36, 62], "radius": 2, "fill": "#F4F1EA"}),
    {"rect": [20, -56, 4, 52], "fill": "#DCD6CA"}, {"rect": [40, -56, 4, 52], "fill": "#DCD6CA"},
    o({"roundRect": [8, -68, 48, 8], "radius": 2, "fill": "#E8B83E"}, 2), o({"roundRect": [8, -6, 48, 6], "radius": 2, "fill": "#E8B83E"}, 2),
    o({"path": "M12 -68 Q12 -88 32 -90 Q52 -88 52 -68 Z", "fill": "#ECE8DE"}),
    o({"roundRect": [26, -98, 12, 12], "radius": 3, "fill": "#ECE8DE"}, 2),
    o({"ellipse": [32, -112, 15, 17], "fill": "#F4F1EA"}),
    {"path": "M20 -120 Q26 -132 40 -128 Q46 -124 46 -116", "stroke": "#C9C2BC", "width": 4},
    {"path": "M24 -104 Q28 -100 32 -103 Q36 -100 40 -104", "stroke": "#A39A92", "width": 3},
    {"circle": [27, -114, 1.6], "fill": "#A39A92"}, {"circle": [37, -114, 1.6], "fill": "#A39A92"},
    o({"roundRect": [16, -44, 32, 12], "radius": 2, "fill": "#E8B83E"}, 1.5)],
    [{"text": {"box": [16, -45, 32, 13], "font": "Archivo Black Regular", "size": 7, "color": "#6B3E2E", "align": "center", "text": "GAFFO"}}])

item("furni_tall_pillar", "A fluted marble pillar with gold bands.", [
    SH(32, 22), o({"roundRect": [10, -12, 44, 12], "radius": 2, "fill": "#ECE8DE"}),
    o({"rect": [16, -126, 32, 114], "fill": "#F4F1EA"}),
    {"path": "M22 -122 L22 -16 M28 -122 L28 -16 M36 -122 L36 -16 M42 -122 L42 -16", "stroke": "#DCD6CA", "width": 2.5},
    o({"roundRect": [14, -20, 36, 6], "radius": 2, "fill": "#E8B83E"}, 2), o({"roundRect": [14, -128, 36, 6], "radius": 2, "fill": "#E8B83E"}, 2),
    o({"path": "M8 -134 L56 -134 L52 -126 L12 -126 Z", "fill": "#ECE8DE"}), o({"path": "M6 -142 L58 -142 L56 -134 L8 -134 Z", "fill": "#F4F1EA"}),
    {"path": "M12 -138 Q16 -132 20 -138 M44 -138 Q48 -132 52 -138", "stroke": "#C9C2BC", "width": 2}])

item("furni_ruduza_painting", "A gilded portrait of the Ruduza family on an easel.", [
    SH(64, 40),
    o({"path": "M40 -2 L56 -100 M88 -2 L72 -100 M64 -100 L64 -3", "stroke": "#8B5A3C", "width": 5}),
    o({"roundRect": [14, -122, 100, 80], "radius": 4, "fill": "#E8B83E"}),
    o({"roundRect": [22, -114, 84, 64], "radius": 2, "fill": "#7A2E3A"}, 2),
    {"path": "M22 -60 Q64 -72 106 -60 L106 -50 L22 -50 Z", "fill": "#4A1E28"},
    o({"circle": [44, -86, 10], "fill": "#F1C08F"}, 2), o({"circle": [64, -90, 11], "fill": "#F1C08F"}, 2), o({"circle": [84, -86, 10], "fill": "#F1C08F"}, 2),
    {"path": "M34 -90 Q44 -104 54 -90", "stroke": "#4A2E22", "width": 4}, {"path": "M74 -90 Q84 -102 94 -90", "stroke": "#B9B6C2", "width": 4},
    {"path": "M58 -88 Q64 -84 70 -88", "stroke": "#4A2E22", "width": 3},
    o({"path": "M34 -50 Q34 -72 44 -74 Q54 -72 54 -50 Z", "fill": "#A4243B"}, 2), o({"path": "M52 -50 Q52 -76 64 -78 Q76 -76 76 -50 Z", "fill": "#2A2226"}, 2),
    o({"path": "M74 -50 Q74 -72 84 -74 Q94 -72 94 -50 Z", "fill": "#A4243B"}, 2),
    {"path": "M18 -118 L110 -118", "stroke": "#FFF6DA", "strokeAlpha": 0.6, "width": 2}])

item("furni_phonograph", "A phonograph with a great brass horn, on a polished cabinet.", [
    SH(48, 36), o({"roundRect": [16, -44, 64, 42], "radius": 3, "fill": "#8B5A3C"}),
    {"path": "M22 -34 L74 -34 M22 -12 L74 -12", "style": "detail"}, o({"circle": [48, -22, 4], "fill": "#E8B83E"}, 1.5),
    o({"roundRect": [12, -54, 72, 10], "radius": 3, "fill": "#6B3E2E"}),
    o({"ellipse": [48, -56, 26, 5], "fill": "#2A2226"}, 2), {"ellipse": [48, -56, 10, 2], "stroke": "#8C94A0", "width": 1.5},
    o({"path": "M62 -58 L66 -72 L56 -84", "stroke": "#E8B83E", "width": 4}),
    o({"path": "M54 -82 C48 -96 40 -116 20 -128 Q12 -118 14 -104 C30 -100 44 -92 58 -84 Z", "fill": "#E8B83E"}),
    {"path": "M22 -124 Q28 -112 18 -104", "stroke": "#9A6B1E", "width": 2.5},
    {"path": "M40 -104 Q46 -96 52 -88", "stroke": "#FFF6DA", "width": 2.5}],
    [{"symbol": "lobby_motif_L", "x": 48, "y": -26, "scale": 0.01}])

# --- spooky set
item("furni_halloween_belltower_ghost", "A little ghost peeking out of a crooked bell tower.", [
    SH(32, 24), o({"path": "M10 0 L12 -80 L52 -80 L54 0 Z", "fill": "#6B5A7A"}),
    {"path": "M12 -60 L52 -60 M12 -40 L53 -40 M12 -20 L54 -20 M24 -80 L24 -60 M40 -60 L40 -40 M28 -40 L28 -20 M44 -20 L44 0", "stroke": "#4A3A5A", "width": 2},
    o({"path": "M20 -80 L20 -100 Q32 -112 44 -100 L44 -80 Z", "fill": "#2A2230"}),
    o({"path": "M26 -92 Q26 -104 32 -104 Q38 -104 38 -92 L38 -82 L35 -85 L32 -82 L29 -85 L26 -82 Z", "fill": "#FFFFFF"}, 2),
    {"circle": [30, -96, 1.6], "fill": "ink"}, {"circle": [35, -96, 1.6], "fill": "ink"},
    o({"path": "M4 -100 L32 -132 L60 -100 Z", "fill": "#6B3E8E"}), o({"path": "M32 -132 L33 -142", "stroke": "ink", "width": 2}),
    o({"path": "M33 -142 L42 -138 L33 -134 Z", "fill": "#F5862A"}, 1.5)])

spider = [SH(48, 34), o({"path": "M48 -150 L48 -86", "stroke": "#C9C2BC", "width": 1.5}),
          o({"path": "M14 0 L20 -10 L76 -10 L82 0 Z", "fill": "#4A3A5A"}, 2)]
for side in (-1, 1):
    for k, (a, b, c) in enumerate(((16, -78, 30), (20, -70, 34), (18, -62, 36), (14, -56, 34))):
        spider.append({"path": f"M{48 + side * 8} {-76 + k * 4} Q{48 + side * (a + 14)} {b - 14} {48 + side * (c + 10)} {b + 18}", "stroke": "#2A2230", "width": 4})
spider += [o({"ellipse": [48, -70, 16, 18], "fill": "#2A2230"}), o({"circle": [48, -90, 10], "fill": "#3A2E40"}),
           {"circle": [44, -91, 3], "fill": "#F5862A"}, {"circle": [52, -91, 3], "fill": "#F5862A"},
           {"path": "M42 -76 L54 -76 M40 -66 L56 -66", "stroke": "#6B3E8E", "width": 2.5}]
item("furni_halloween_spider", "A spindly spider dangling on its thread over a little plinth.", spider)

bats = [SH(64, 52), o({"path": "M110 -4 L106 -100 Q90 -118 60 -120 Q40 -122 16 -116", "stroke": "#3A2E40", "width": 7}),
        o({"path": "M100 -3 Q104 -12 116 -6", "stroke": "#3A2E40", "width": 5})]
for (x, y) in ((28, -116), (52, -119), (78, -116), (98, -104)):
    bats += [{"line": [x, y, x, y + 6], "stroke": "#3A2E40", "width": 2},
             o({"path": f"M{x} {y + 6} C{x - 6} {y + 6} {x - 16} {y + 12} {x - 20} {y + 22} C{x - 14} {y + 18} {x - 10} {y + 22} {x - 6} {y + 20} C{x - 4} {y + 26} {x + 4} {y + 26} {x + 6} {y + 20} C{x + 10} {y + 22} {x + 14} {y + 18} {x + 20} {y + 22} C{x + 16} {y + 12} {x + 6} {y + 6} {x} {y + 6} Z", "fill": "#4A3A5A"}, 2),
             {"circle": [x - 2, y + 14, 1.4], "fill": "#F5862A"}, {"circle": [x + 2, y + 14, 1.4], "fill": "#F5862A"}]
item("furni_halloween_bats", "A bare branch with a row of sleepy bats hanging from it.", bats)

# --- pagoda set
item("furni_cloudroninreturns_flag", "A tall red banner with the cloud crest, on a black pole.", [
    SH(20, 14), o({"ellipse": [18, -3, 10, 3.5], "fill": "#2A2226"}, 2),
    o({"path": "M16 -2 L16 -150", "stroke": "#2A2226", "width": 4}),
    o({"path": "M16 -146 L50 -146", "stroke": "#2A2226", "width": 3}),
    o({"rect": [20, -144, 28, 110], "fill": "#C0392B"}),
    {"path": "M20 -136 L48 -136 M20 -42 L48 -42", "stroke": "#FFF4E0", "width": 3},
    {"path": "M48 -34 L48 -28 M40 -34 L40 -28 M32 -34 L32 -28 M24 -34 L24 -28", "stroke": "#2A2226", "width": 2}],
    [{"symbol": "lobby_motif_N", "x": 34, "y": -96, "scale": 0.9}, {"symbol": "lobby_motif_N", "x": 34, "y": -66, "scale": 0.55}])

item("furni_cloudroninreturns_bonsai", "A bonsai tree in a shallow glazed pot.", [
    SH(32, 26), o({"path": "M8 -16 L56 -16 L52 0 L12 0 Z", "fill": "#3A6E8C"}), o({"roundRect": [4, -20, 56, 6], "radius": 2, "fill": "#2E5670"}, 2),
    o({"path": "M30 -20 Q26 -34 34 -42 Q42 -50 36 -60 L40 -62 Q48 -50 40 -40 Q34 -32 36 -20 Z", "fill": "#8B5A3C"}, 2),
    o({"path": "M34 -46 L18 -52", "stroke": "#8B5A3C", "width": 4}),
    o({"ellipse": [18, -56, 14, 8], "fill": "#4FA04C"}, 2), o({"ellipse": [40, -66, 16, 9], "fill": "#6DBE6A"}, 2), o({"ellipse": [50, -50, 10, 6], "fill": "#4FA04C"}, 2),
    {"path": "M30 -70 Q38 -74 46 -70", "stroke": "#A8E6CF", "width": 2}])

# --- chili festival
tires = [SH(80, 76)]
for (x, y, r) in ((28, -22, 22), (76, -22, 22), (124, -22, 22), (52, -56, 22), (100, -56, 22), (76, -90, 22)):
    tires += [o({"circle": [x, y, r], "fill": "#3A3A44"}), {"circle": [x, y, r - 7], "stroke": "#55555F", "width": 3},
              o({"circle": [x, y, 8], "fill": "#F2C14E" if (x + y) % 3 else "#D93B4F"}, 2),
              {"path": f"M{x - r + 4} {y - 6} Q{x - r + 6} {y - r + 6} {x - 6} {y - r + 4}", "stroke": "#6E6E78", "width": 2.5}]
item("furni_chilifest_tires", "A rowdy pile of old tires, the hubs painted bright.", tires)

# --- autumn harvest
corn = [SH(64, 58)]
for bx in (30, 96):
    for k, dx in enumerate((-14, -6, 2, 10)):
        corn.append(o({"path": f"M{bx + dx} 0 L{bx + dx * 0.4} -110 L{bx + dx * 0.4 + 5} -110 L{bx + dx + 6} 0 Z", "fill": "#E8B860" if k % 2 else "#D9A34A"}, 2))
    corn += [o({"path": f"M{bx - 4} -100 Q{bx - 24} -120 {bx - 30} -136 Q{bx - 14} -124 {bx} -104 Z", "fill": "#C9A24A"}, 2),
             o({"path": f"M{bx + 4} -100 Q{bx + 24} -124 {bx + 26} -138 Q{bx + 12} -122 {bx} -102 Z", "fill": "#C9A24A"}, 2),
             o({"roundRect": [bx - 18, -48, 36, 8], "radius": 3, "fill": "#8B5A3C"}, 2)]
corn += [o({"path": "M64 -26 C52 -28 44 -20 46 -12 C48 -2 56 0 64 0 C72 0 80 -2 82 -12 C84 -20 76 -28 64 -26 Z", "fill": "#E8793A"}),
         {"path": "M58 -25 Q54 -12 58 0 M70 -25 Q74 -12 70 0", "style": "detail"}, {"path": "M64 -26 L66 -34", "stroke": "#6DBE6A", "width": 3.5}]
item("furni_thanksgiving_cornstalks", "Two bundles of dried corn stalks around a plump pumpkin.", corn)

item("furni_thanksgiving_tree", "A little maple in full autumn colour, leaves drifting down.", [
    SH(64, 44), o({"path": "M56 0 L58 -60 Q48 -74 36 -80 L40 -84 Q54 -78 62 -66 Q70 -80 86 -86 L88 -82 Q74 -74 68 -60 L72 0 Z", "fill": "#8B5A3C"}),
    o({"circle": [40, -100, 26], "fill": "#E8793A"}), o({"circle": [88, -102, 26], "fill": "#B8442E"}), o({"circle": [64, -126, 30], "fill": "#E8B83E"}),
    o({"circle": [64, -92, 22], "fill": "#E8793A"}),
    {"path": "M30 -110 Q36 -118 44 -118 M58 -140 Q64 -146 72 -144 M82 -112 Q88 -118 94 -116", "stroke": "white", "strokeAlpha": 0.5, "width": 3}],
    [{"symbol": "lobby_motif_A", "x": 22, "y": -40, "scale": 0.45, "rotation": 30}, {"symbol": "lobby_motif_A", "x": 104, "y": -24, "scale": 0.4, "rotation": -40},
     {"symbol": "lobby_motif_A", "x": 96, "y": -56, "scale": 0.35, "rotation": 80}])

def build():
    return list(ITEMS.values())
