import os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *
from themes import THEME

W = "{cells * 32}"
H = "{height}"

LEGS = {  # (side leg drawn at x=0 from y=-44 to 0, centre piece)
 "straight": ([{"roundRect": [-3.5, -44, 7, 44], "radius": 2, "fill": "white", "style": "outline"}], None),
 "tapered": ([{"path": "M-4 -44 L4 -44 L2.5 0 L-2.5 0 Z", "fill": "white", "style": "outline"}], None),
 "bamboo": ([{"roundRect": [-4, -44, 8, 44], "radius": 3, "fill": "white", "style": "outline"},
             {"path": "M-4 -30 L4 -30 M-4 -15 L4 -15", "style": "detail"}], None),
 "log": ([{"path": "M-6 -44 L6 -44 L7 0 L-7 0 Z", "fill": "white", "style": "outline"}, {"path": "M-2 -36 L-1 -10 M3 -30 L3 -20", "style": "detail"},
          {"ellipse": [0, -44, 6, 2.5], "fill": "white", "fillAlpha": 0.4}], None),
 "gold": ([{"path": "M-3 -44 Q-8 -26 -3 -10 Q0 -2 -7 0 L-1 0 Q5 -4 3 -12 Q-1 -26 3 -44 Z", "fill": "white", "style": "outline"}], None),
 "crooked": ([{"path": "M-3 -44 L3 -44 L5 -28 L1 -16 L4 0 L-2 0 L-4 -16 L-1 -28 Z", "fill": "white", "style": "outline"}], None),
 "low": ([{"roundRect": [-3.5, -28, 7, 28], "radius": 1.5, "fill": "white", "style": "outline"}], None),
 "pedestal": (None, [{"rect": [-4, -44, 8, 40], "fill": "white", "style": "outline"}, {"path": "M-16 0 Q-16 -6 0 -6 Q16 -6 16 0 Z", "fill": "white", "style": "outline"}]),
}

# props stand on the table's top, drawn around their bottom centre
PROPS = {
 "none": [{"path": "M0 0", "fill": "white"}],
 "boombox": [{"roundRect": [-22, -22, 44, 22], "radius": 4, "fill": "#4A4A55", "style": "outline"},
             {"path": "M-16 -22 Q-16 -32 0 -32 Q16 -32 16 -22", "stroke": "ink", "width": 3},
             {"circle": [-11, -11, 7], "fill": "#2A2226", "stroke": "silver", "width": 2}, {"circle": [11, -11, 7], "fill": "#2A2226", "stroke": "silver", "width": 2},
             {"roundRect": [-4, -18, 8, 5], "radius": 1, "fill": "sky"}, {"circle": [-11, -11, 2.5], "fill": "silver"}, {"circle": [11, -11, 2.5], "fill": "silver"}],
 "condiments": [{"roundRect": [-12, -20, 9, 20], "radius": 3, "fill": "cherry", "style": "outline"}, {"path": "M-9.5 -20 L-8 -26 L-6.5 -20", "fill": "cherry", "style": "outline", "width": 1.5},
                {"roundRect": [3, -20, 9, 20], "radius": 3, "fill": "butter", "style": "outline"}, {"path": "M5.5 -20 L7 -26 L8.5 -20", "fill": "butter", "style": "outline", "width": 1.5}],
 "napkins": [{"roundRect": [-10, -16, 20, 16], "radius": 2, "fill": "silver", "style": "outline"}, {"path": "M-7 -16 L-6 -24 L6 -24 L7 -16", "fill": "white", "style": "outline", "width": 2}],
 "hotsauce": [{"roundRect": [-5, -18, 10, 18], "radius": 3, "fill": "cherry", "style": "outline"}, {"rect": [-2.5, -24, 5, 6], "fill": "leaf", "style": "outline", "width": 1.5},
              {"circle": [0, -9, 3], "fill": "butter"}],
 "candle": [{"roundRect": [-4, -18, 8, 18], "radius": 1.5, "fill": "cream", "style": "outline"}, {"path": "M0 -18 L0 -21", "stroke": "ink", "width": 1.5},
            {"path": "M0 -30 Q4 -24 0 -21 Q-4 -24 0 -30 Z", "fill": "butter", "stroke": "caramel", "width": 1.5}, {"path": "M4 -18 Q5 -12 3 -10", "stroke": "cream", "width": 2.5}],
 "pumpkin": [{"path": "M0 -18 C-10 -20 -15 -12 -14 -7 C-13 -1 -6 0 0 0 C6 0 13 -1 14 -7 C15 -12 10 -20 0 -18 Z", "fill": "#F5862A", "style": "outline"},
             {"path": "M0 -18 L1 -24", "stroke": "leaf", "width": 3}, {"path": "M-5 -17 Q-7 -9 -5 -1 M5 -17 Q7 -9 5 -1", "style": "detail"}],
 "teapot": [{"ellipse": [0, -9, 11, 9], "fill": "cream", "style": "outline"}, {"path": "M10 -12 Q18 -14 19 -20", "stroke": "ink", "width": 3},
            {"path": "M-10 -12 Q-17 -10 -14 -4", "stroke": "ink", "width": 3}, {"roundRect": [-4, -21, 8, 4], "radius": 2, "fill": "#C0392B", "style": "outline", "width": 1.5},
            {"path": "M-8 -9 Q0 -5 8 -9", "stroke": "#C0392B", "width": 2}],
 "pie": [{"path": "M-16 -6 Q-16 -12 0 -12 Q16 -12 16 -6 L14 0 L-14 0 Z", "fill": "#E8B860", "style": "outline"},
         {"path": "M-10 -8 L-6 -11 M-2 -8 L2 -11 M6 -8 L10 -11", "stroke": "conedark", "width": 2}, {"ellipse": [0, -1, 19, 2.5], "fill": "silver", "style": "outline", "width": 1.5}],
 "flowers": [{"path": "M-6 0 L-5 -14 L5 -14 L6 0 Z", "fill": "sky", "style": "outline", "width": 2},
             {"path": "M0 -14 L-4 -24 M0 -14 L0 -26 M0 -14 L5 -23", "stroke": "leaf", "width": 2},
             {"circle": [-4, -26, 4], "fill": "bubblegum", "style": "outline", "width": 1.5}, {"circle": [0, -29, 4], "fill": "butter", "style": "outline", "width": 1.5},
             {"circle": [5, -26, 4], "fill": "strawberry", "style": "outline", "width": 1.5}],
 "stars": [{"path": "M0 -16 L3 -9 L10 -8 L5 -3 L6 4 L0 0 L-6 4 L-5 -3 L-10 -8 L-3 -9 Z", "fill": "gold", "style": "outline", "transform": None}],
 "cards": [{"roundRect": [-14, -3, 12, 3], "radius": 1, "fill": "white", "style": "outline", "width": 1.5}, {"roundRect": [-4, -4, 12, 4], "radius": 1, "fill": "white", "style": "outline", "width": 1.5},
           {"path": "M4 -4 Q8 -14 14 -6 Z", "fill": "#D93B4F", "style": "outline", "width": 1.5}, {"circle": [10, -20, 6], "fill": "white", "style": "outline", "width": 2},
           {"path": "M10 -23 L8 -19 L12 -19 Z", "fill": "ink"}],
 "drinks": [{"path": "M-12 -20 L-4 -20 L-5 0 L-11 0 Z", "fill": "#FF7FA8", "style": "outline", "width": 2}, {"line": [-7, -20, -3, -30], "stroke": "cherry", "width": 2},
            {"path": "M3 -18 L11 -18 L10 0 L4 0 Z", "fill": "#FFD36E", "style": "outline", "width": 2}, {"path": "M3 -18 Q7 -24 11 -18", "fill": "#3CC1C6", "style": "outline", "width": 1.5}],
 "candelabra": [{"path": "M0 0 L0 -18 M-10 -18 Q-10 -10 0 -10 Q10 -10 10 -18", "stroke": "gold", "width": 3}, {"ellipse": [0, -1, 7, 2], "fill": "gold", "style": "outline", "width": 1.5},
                {"roundRect": [-12, -26, 4, 8], "radius": 1, "fill": "cream", "style": "outline", "width": 1.5}, {"roundRect": [-2, -26, 4, 8], "radius": 1, "fill": "cream", "style": "outline", "width": 1.5},
                {"roundRect": [8, -26, 4, 8], "radius": 1, "fill": "cream", "style": "outline", "width": 1.5},
                {"path": "M-10 -33 Q-8 -29 -10 -27 Q-12 -29 -10 -33 Z M0 -33 Q2 -29 0 -27 Q-2 -29 0 -33 Z M10 -33 Q12 -29 10 -27 Q8 -29 10 -33 Z", "fill": "butter"}],
 "waffles": [{"ellipse": [0, -2, 22, 4], "fill": "white", "style": "outline", "width": 2}, {"roundRect": [-16, -12, 32, 9], "radius": 3, "fill": "cone", "style": "outline"},
             {"path": "M-10 -12 L-10 -3 M-3 -12 L-3 -3 M4 -12 L4 -3 M11 -12 L11 -3 M-16 -7.5 L16 -7.5", "stroke": "conedark", "width": 1.5},
             {"roundRect": [-4, -16, 9, 5], "radius": 2, "fill": "butter", "style": "outline", "width": 1.5}, {"path": "M-12 -12 Q-6 -9 2 -12 Q8 -9 12 -12", "stroke": "chocolate", "width": 2.5}],
 "lantern": [{"path": "M0 -26 L0 -22", "stroke": "ink", "width": 2}, {"roundRect": [-7, -22, 14, 20], "radius": 3, "fill": "butter", "style": "outline"},
             {"path": "M-7 -16 L7 -16 M-7 -8 L7 -8", "stroke": "caramel", "width": 1.5}, {"rect": [-5, -2, 10, 2], "fill": "ink"}],
}

def legs_symbols():
    syms = []
    # the checks of a tablecloth hanging from a 44-high table, cells wide
    for cells in (2, 3, 4):
        w = cells * 32
        d = [{"rect": [x, -44, 8, 24], "fill": "white", "fillAlpha": 0.55} for x in range(2, w - 4, 16)]
        d += [{"rect": [1, y, w - 2, 5], "fill": "white", "fillAlpha": 0.45} for y in (-40, -30)]
        syms.append({"name": f"lobby_gingham_{cells}", "kind": "shape", "draw": d})
    for name, (side, centre) in LEGS.items():
        syms.append({"name": f"lobby_tableleg_{name}", "kind": "shape", "draw": side or [{"path": "M0 0", "fill": "white"}]})
        syms.append({"name": f"lobby_tablecentre_{name}", "kind": "shape", "draw": centre or [{"path": "M0 0", "fill": "white"}]})
    for name, d in PROPS.items():
        d = [{k: v for k, v in item.items() if k != "transform"} for item in d]
        syms.append({"name": f"lobby_tableprop_{name}", "kind": "shape", "draw": d})
    return syms

def tables_family():
    template = {
        "name": "{tag}",
        "draw": [{"ellipse": ["{cells * 16}", -3, "{cells * 16 - 2}", 3], "style": "shadowfill"}],
        "children": [
            {"symbol": "lobby_tableleg_{legs}", "x": 10, "tint": "{legColor}"},
            {"symbol": "lobby_tableleg_{legs}", "x": "{cells * 32 - 10}", "tint": "{legColor}"},
            {"symbol": "lobby_tablecentre_{legs}", "x": "{cells * 16}", "y": "{44 - height}", "tint": "{legColor}"},
            {"draw": [{"path": "M4 {-height} H{cells * 32 - 4} V{-height + 12} Q{cells * 16} {-height + 16} 4 {-height + 12} Z", "fill": "{apron}", "style": "outline"}]},
            {"name": "cloth", "draw": [{"path": "M1 {-height - 2} H{cells * 32 - 1} L{cells * 32 + 1} {-height + 22} Q{cells * 16} {-height + 27} -1 {-height + 22} Z", "fill": "{clothColor}"}],
             "alpha": "{cloth}"},
            {"name": "gingham", "symbol": "lobby_gingham_{cells}", "alpha": "{gingham}"},
            {"draw": [{"path": "M1 {-height - 2} H{cells * 32 - 1} L{cells * 32 + 1} {-height + 22} Q{cells * 16} {-height + 27} -1 {-height + 22} Z", "style": "outline"}],
             "alpha": "{cloth}"},
            {"draw": [{"roundRect": [0, "{-height - 8}", "{cells * 32}", 10], "radius": 5, "fill": "{top}", "style": "outline"},
                      {"path": "M6 {-height - 5} H{cells * 32 - 10}", "stroke": "white", "strokeAlpha": 0.5, "width": 2.5},
                      {"path": "M3 {-height} H{cells * 32 - 3}", "stroke": "{edge}", "width": 2.5}]},
            {"symbol": "lobby_motif_{theme}", "x": "{cells * 16}", "y": "{-height + 7}", "scale": 0.45, "alpha": "{emblem}"},
            {"symbol": "lobby_tableprop_{prop}", "x": "{cells * 16 + propX}", "y": "{-height - 7}"},
        ]}
    return template

# theme, top, edge, apron, legs, legColor, height, prop, cloth, clothColor, gingham, emblem
def T(tag, cells, theme, top, edge, apron, legs, legColor, prop="none", height=44, cloth=0, clothColor="#FFFFFF", gingham=0, emblem=1, propX=0):
    return {"tag": tag, "cells": cells, "theme": theme, "top": top, "edge": edge, "apron": apron, "legs": legs, "legColor": legColor,
            "prop": prop, "height": height, "cloth": cloth, "clothColor": clothColor, "gingham": gingham, "emblem": emblem, "propX": propX}

MEMBERS = [
 T("furni_slushmont_table_small", 2, "F", "#3CC1C6", "#FF7FA8", "#FFD36E", "bamboo", "#E6B677", "drinks"),
 T("furni_slushmont_table_medium", 3, "F", "#3CC1C6", "#FF7FA8", "#FFD36E", "bamboo", "#E6B677", "drinks"),
 T("furni_tiki_table", 4, "F", "#E6B677", "#C48A45", "#3CC1C6", "bamboo", "#C48A45", "drinks", 46),
 T("furni_burgertable_small", 2, "B", "#D93B4F", "#F2C14E", "#F2C14E", "pedestal", "#C9CED6", "condiments"),
 T("furni_burgertable_medium", 3, "B", "#D93B4F", "#F2C14E", "#F2C14E", "pedestal", "#C9CED6", "condiments"),
 T("furni_burgertable_large", 4, "B", "#D93B4F", "#F2C14E", "#F2C14E", "straight", "#C9CED6", "condiments"),
 T("furni_wurstbay_table_small", 2, "H", "#E6B677", "#2F3B5C", "#2F3B5C", "straight", "#FFFFFF"),
 T("furni_wurstbay_table_medium", 3, "H", "#E6B677", "#2F3B5C", "#2F3B5C", "straight", "#FFFFFF", "boombox"),
 T("furni_wurstbay_table_large", 4, "H", "#E6B677", "#2F3B5C", "#2F3B5C", "straight", "#FFFFFF", "napkins"),
 T("furni_cabin_small", 2, "M", "#B07A48", "#7A4E2A", "#9C6B3E", "log", "#9C6B3E", "lantern", cloth=1, clothColor="#C0392B", gingham=1, emblem=0),
 T("furni_cabin_medium", 3, "M", "#B07A48", "#7A4E2A", "#9C6B3E", "log", "#9C6B3E", "lantern", cloth=1, clothColor="#C0392B", gingham=1, emblem=0),
 T("furni_cabin_large", 4, "M", "#B07A48", "#7A4E2A", "#9C6B3E", "log", "#9C6B3E", "lantern"),
 T("furni_cabin_waffletable", 4, "M", "#B07A48", "#7A4E2A", "#9C6B3E", "log", "#9C6B3E", "waffles", cloth=1, clothColor="#FFD36E", gingham=1, emblem=0),
 T("furni_flapmoortable_small", 2, "W", "#D93B4F", "#C9CED6", "#F5862A", "pedestal", "#C9CED6", "napkins"),
 T("furni_flapmoortable_medium", 3, "W", "#D93B4F", "#C9CED6", "#F5862A", "pedestal", "#C9CED6", "napkins"),
 T("furni_flapmoortable_large", 4, "W", "#D93B4F", "#C9CED6", "#F5862A", "straight", "#C9CED6", "napkins"),
 T("furni_tacotable_small", 2, "T", "#F7D154", "#6DBE6A", "#3FB8AF", "tapered", "#F5A623", "hotsauce"),
 T("furni_tacotable_medium", 3, "T", "#F7D154", "#6DBE6A", "#3FB8AF", "tapered", "#F5A623", "hotsauce"),
 T("furni_tacotable_large", 4, "T", "#F7D154", "#6DBE6A", "#3FB8AF", "tapered", "#F5A623", "hotsauce"),
 T("furni_pizzatable_small", 2, "P", "#FFFFFF", "#4F9A4A", "#4F9A4A", "straight", "#8B5A3C", "candle", cloth=1, clothColor="#D93B4F", gingham=1, emblem=0),
 T("furni_pizzatable_medium", 3, "P", "#FFFFFF", "#4F9A4A", "#4F9A4A", "straight", "#8B5A3C", "candle", cloth=1, clothColor="#D93B4F", gingham=1, emblem=0),
 T("furni_pizzatable_large", 4, "P", "#FFFFFF", "#4F9A4A", "#4F9A4A", "straight", "#8B5A3C", "candle", cloth=1, clothColor="#D93B4F", gingham=1, emblem=0),
 T("furni_fantasmotable_small", 2, "O", "#7B4B94", "#F2C14E", "#FF7FA8", "gold", "#F2C14E", "cards"),
 T("furni_fantasmotable_medium", 3, "O", "#7B4B94", "#F2C14E", "#FF7FA8", "gold", "#F2C14E", "cards"),
 T("furni_fantasmotable_large", 4, "O", "#7B4B94", "#F2C14E", "#FF7FA8", "gold", "#F2C14E", "cards"),
 T("furni_guilded_small", 2, "L", "#F4F1EA", "#E8B83E", "#2E8C8C", "gold", "#E8B83E", "flowers"),
 T("furni_guilded_medium", 3, "L", "#F4F1EA", "#E8B83E", "#2E8C8C", "gold", "#E8B83E", "candelabra"),
 T("furni_guilded_large", 4, "L", "#F4F1EA", "#E8B83E", "#2E8C8C", "gold", "#E8B83E", "candelabra"),
 T("furni_halloween_table_small", 2, "S", "#4A3A5A", "#F5862A", "#6B3E8E", "crooked", "#3A2E40", "candle"),
 T("furni_halloween_table_medium", 3, "S", "#4A3A5A", "#F5862A", "#6B3E8E", "crooked", "#3A2E40", "pumpkin"),
 T("furni_halloween_table_large", 4, "S", "#4A3A5A", "#F5862A", "#6B3E8E", "crooked", "#3A2E40", "pumpkin"),
 T("furni_cloudroninreturns_table_small", 2, "N", "#C0392B", "#2A2226", "#2A2226", "low", "#2A2226", "teapot", 28),
 T("furni_cloudroninreturns_table_medium", 3, "N", "#C0392B", "#2A2226", "#2A2226", "low", "#2A2226", "teapot", 28),
 T("furni_cloudroninreturns_table_large", 4, "N", "#C0392B", "#2A2226", "#2A2226", "low", "#2A2226", "lantern", 28),
 T("furni_thanksgiving_table_small", 2, "A", "#B07A48", "#8B5A3C", "#8B5A3C", "straight", "#8B5A3C", "pie", cloth=1, clothColor="#E8793A", gingham=1, emblem=0),
 T("furni_thanksgiving_table_medium", 3, "A", "#B07A48", "#8B5A3C", "#8B5A3C", "straight", "#8B5A3C", "pumpkin", cloth=1, clothColor="#E8793A", gingham=1, emblem=0),
 T("furni_thanksgiving_table_large", 4, "A", "#B07A48", "#8B5A3C", "#8B5A3C", "straight", "#8B5A3C", "pie", cloth=1, clothColor="#E8793A", gingham=1, emblem=0),
]

PARAMS = {"tag": None, "cells": 2, "theme": "g", "top": "#FFFFFF", "edge": "#FFFFFF", "apron": "#FFFFFF", "legs": "straight", "legColor": "#FFFFFF",
          "prop": "none", "height": 44, "cloth": 0, "clothColor": "#FFFFFF", "gingham": 0, "emblem": 1, "propX": 0}

def crates_family():
    # chili-festival crates standing in for tables
    return {"name": "lobby_crates", "about": "Wooden chili crates used as tables, stacked with peppers.",
            "params": {"tag": None, "cells": 2},
            "members": [{"tag": "furni_chilifest_table_small", "cells": 2}, {"tag": "furni_chilifest_table_medium", "cells": 3},
                        {"tag": "furni_chilifest_table_large", "cells": 4}],
            "symbols": [{"name": "{tag}", "draw": [
                {"ellipse": ["{cells * 16}", -3, "{cells * 16 - 2}", 3], "style": "shadowfill"},
                {"path": "M6 -44 Q12 -54 20 -48 Q26 -56 32 -48 Q{cells * 16 + 6} -58 {cells * 16 + 10} -48 Q{cells * 32 - 14} -56 {cells * 32 - 6} -44 Z", "fill": "#D93B4F", "style": "outline"},
                {"path": "M14 -50 Q16 -54 20 -54 M{cells * 16} -52 Q{cells * 16 + 2} -56 {cells * 16 + 6} -56", "stroke": "leaf", "width": 3},
                {"roundRect": [2, -46, "{cells * 32 - 4}", 46], "radius": 3, "fill": "#C48A45", "style": "outline"},
                {"path": "M2 -31 H{cells * 32 - 2} M2 -16 H{cells * 32 - 2}", "stroke": "#8B5A3C", "width": 2.5},
                {"path": "M4 -44 L{cells * 32 - 4} -2", "stroke": "#8B5A3C", "strokeAlpha": 0.6, "width": 3},
                {"roundRect": ["{cells * 16 - 18}", -38, 36, 14], "radius": 2, "fill": "cream", "style": "outline", "width": 2},
                {"path": "M{cells * 16 - 10} -31 Q{cells * 16 - 2} -36 {cells * 16 + 4} -28 Q{cells * 16 + 10} -24 {cells * 16 + 12} -30", "stroke": "cherry", "width": 3.5},
                {"roundRect": [2, -46, "{cells * 32 - 4}", 46], "radius": 3, "style": "outline"}]}]}

def build():
    fam = {"name": "lobby_tables", "about": "Lobby tables, theme by theme: top, apron with the theme emblem, legs, an optional gingham cloth, and a prop on top.",
           "params": PARAMS, "key": "tag", "members": MEMBERS, "symbols": [tables_family()]}
    return legs_symbols(), [fam, crates_family()]
