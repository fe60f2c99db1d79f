import os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *

ORDER = ["g", "F", "B", "H", "M", "W", "T", "P", "O", "L", "S", "N", "R", "A"]
# primary, secondary, accent, dark, light
THEME = {
 "g": ("#F7A1B5", "#FFF4E0", "#A7D8F0", "#8E3B5E", "#FFE9B8"),
 "F": ("#3CC1C6", "#FF7FA8", "#FFD36E", "#1F7F86", "#BFEFF0"),
 "B": ("#D93B4F", "#F2C14E", "#E6A24E", "#6B3E2E", "#FFE9B8"),
 "H": ("#2F3B5C", "#D93B4F", "#FFFFFF", "#1E2640", "#E6B677"),
 "M": ("#9C6B3E", "#C0392B", "#3E7A3E", "#5A3A22", "#F1D9B5"),
 "W": ("#F5862A", "#D93B4F", "#3A2A2A", "#7A2E1E", "#FFE0B8"),
 "T": ("#F7D154", "#6DBE6A", "#F5A623", "#3FB8AF", "#FFF1C4"),
 "P": ("#D93B4F", "#4F9A4A", "#FFFFFF", "#7A1E28", "#FFD36E"),
 "O": ("#7B4B94", "#F2C14E", "#FF7FA8", "#3A2A4A", "#C9B6E4"),
 "L": ("#E8B83E", "#F4F1EA", "#2E8C8C", "#9A6B1E", "#FFF6DA"),
 "S": ("#F5862A", "#6B3E8E", "#2A2230", "#8BC34A", "#FFE0B8"),
 "N": ("#C0392B", "#2A2226", "#FFF4E0", "#E8B83E", "#F7C6D0"),
 "R": ("#D93B4F", "#F5862A", "#4A4A55", "#F2C14E", "#FFE0C8"),
 "A": ("#E8793A", "#8B5A3C", "#E8B83E", "#B8442E", "#FFE9C4"),
}
NAMES = {"g": "the starter set", "F": "the Slushmont tropical set", "B": "the burger set", "H": "the baseball set",
         "M": "the lumberjack cabin set", "W": "the chicken-wing set", "T": "the taco and desert set", "P": "the pizza set",
         "O": "the showman set", "L": "the gilded set", "S": "the spooky set", "N": "the pagoda set", "R": "the chili-festival set",
         "A": "the autumn harvest set"}

# motifs drawn around (0, 0) in a 26-unit box
MOTIF = {
 "g": [{"path": "M-7 0 L0 13 L7 0 Z", "fill": "cone", "style": "outline", "width": 2},
       {"path": "M-3 3 L4 3 M-1.5 7 L2 7", "stroke": "conedark", "width": 1.5},
       {"circle": [0, -4, 8], "fill": "strawberry", "style": "outline", "width": 2}, {"circle": [0, -12.5, 2.8], "fill": "cherry", "style": "outline", "width": 1.5}],
 "F": [{"ellipse": [0, -7, 4.5, 7], "fill": "bubblegum", "style": "outline", "width": 2},
       {"ellipse": [7, -1, 7, 4.5], "fill": "bubblegum", "style": "outline", "width": 2, },
       {"ellipse": [4, 7, 4.5, 7], "fill": "bubblegum", "style": "outline", "width": 2},
       {"ellipse": [-5, 6, 4.5, 7], "fill": "bubblegum", "style": "outline", "width": 2},
       {"ellipse": [-7, -2, 7, 4.5], "fill": "bubblegum", "style": "outline", "width": 2},
       {"circle": [0, 0, 3.5], "fill": "butter", "style": "outline", "width": 1.5}],
 "B": [{"path": "M-11 -1 Q-11 -12 0 -12 Q11 -12 11 -1 Z", "fill": "#E6A24E", "style": "outline", "width": 2},
       {"roundRect": [-12, -1, 24, 5], "radius": 2, "fill": "#6DBE6A", "style": "outline", "width": 1.5},
       {"roundRect": [-11, 3, 22, 5], "radius": 2.5, "fill": "#6B3E2E", "style": "outline", "width": 1.5},
       {"path": "M-11 8 L11 8 Q11 13 6 13 L-6 13 Q-11 13 -11 8 Z", "fill": "#E6A24E", "style": "outline", "width": 2},
       {"circle": [-4, -7, 0.9], "fill": "cream"}, {"circle": [2, -9, 0.9], "fill": "cream"}, {"circle": [5, -5, 0.9], "fill": "cream"}],
 "H": [{"circle": [0, 0, 11], "fill": "white", "style": "outline", "width": 2},
       {"path": "M-7 -8 Q-3 0 -7 8 M7 -8 Q3 0 7 8", "stroke": "cherry", "width": 1.8},
       {"path": "M-7 -5 L-4 -5 M-6 -1 L-3 -1 M-6 3 L-3 3 M7 -5 L4 -5 M6 -1 L3 -1 M6 3 L3 3", "stroke": "cherry", "width": 1.3}],
 "M": [{"path": "M0 -13 L8 -3 L4 -3 L10 5 L-10 5 L-4 -3 L-8 -3 Z", "fill": "leaf", "style": "outline", "width": 2},
       {"rect": [-2.5, 5, 5, 7], "fill": "chocolate", "style": "outline", "width": 1.5}],
 "W": [{"path": "M-4 4 C-14 2 -12 -12 0 -10 C10 -8 10 2 4 4 L9 9 Q11 13 7 12 Q6 14 4 12 Z", "fill": "#F5862A", "style": "outline", "width": 2},
       {"path": "M-6 -5 Q-2 -7 2 -5", "stroke": "#FFD36E", "width": 2}],
 "T": [{"path": "M-12 6 Q-12 -10 0 -10 Q12 -10 12 6 Z", "fill": "#F7D154", "style": "outline", "width": 2},
       {"path": "M-9 2 Q-9 -6 0 -7 Q9 -6 9 2", "stroke": "#6DBE6A", "width": 3}, {"path": "M-6 0 L-3 -4 M0 -1 L2 -5 M4 0 L6 -3", "stroke": "cherry", "width": 2}],
 "P": [{"path": "M-10 -9 Q0 -14 10 -9 L0 13 Z", "fill": "#FFD36E", "style": "outline", "width": 2},
       {"path": "M-10 -9 Q0 -14 10 -9 L9 -6 Q0 -11 -9 -6 Z", "fill": "#E6B677", "style": "outline", "width": 1.5},
       {"circle": [-2, -3, 2.2], "fill": "cherry"}, {"circle": [3, 2, 2], "fill": "cherry"}, {"circle": [-1, 6, 1.6], "fill": "cherry"}],
 "O": [{"path": "M0 -12 L3.5 -4 L12 -3.5 L5.5 2 L7.5 11 L0 6.5 L-7.5 11 L-5.5 2 L-12 -3.5 L-3.5 -4 Z", "fill": "gold", "style": "outline", "width": 2}],
 "L": [{"path": "M-11 7 L-12 -7 L-5 -1 L0 -11 L5 -1 L12 -7 L11 7 Z", "fill": "gold", "style": "outline", "width": 2},
       {"circle": [0, 2, 2], "fill": "cherry"}, {"line": [-11, 7, 11, 7], "stroke": "ink", "width": 2}],
 "S": [{"path": "M0 -8 C-8 -10 -13 -4 -12 2 C-11 10 -4 12 0 11 C4 12 11 10 12 2 C13 -4 8 -10 0 -8 Z", "fill": "#F5862A", "style": "outline", "width": 2},
       {"path": "M0 -8 L1 -13", "stroke": "leaf", "width": 3}, {"path": "M-6 -1 L-3 -4 L0 -1 Z M6 -1 L3 -4 L0 -1 Z M-6 4 Q0 8 6 4", "fill": "ink", "stroke": "ink", "width": 1.2}],
 "N": [{"path": "M-11 5 Q-14 -3 -6 -3 Q-5 -10 2 -9 Q8 -11 9 -4 Q14 -3 12 5 Z", "fill": "cream", "style": "outline", "width": 2},
       {"path": "M-4 1 Q-2 -3 2 -1", "stroke": "#C0392B", "width": 1.8}],
 "R": [{"path": "M-10 -6 Q-3 -3 2 3 Q7 9 11 10 Q3 13 -3 8 Q-10 2 -10 -6 Z", "fill": "cherry", "style": "outline", "width": 2},
       {"path": "M-10 -6 Q-12 -10 -8 -12", "stroke": "leaf", "width": 3}, {"path": "M-6 -3 Q-2 1 0 4", "stroke": "white", "strokeAlpha": 0.6, "width": 1.5}],
 "A": [{"path": "M0 -12 L3 -6 L8 -8 L7 -2 L12 0 L6 3 L7 8 L1 6 L0 12 L-1 6 L-7 8 L-6 3 L-12 0 L-7 -2 L-8 -8 L-3 -6 Z", "fill": "#E8793A", "style": "outline", "width": 2},
       {"path": "M0 -6 L0 12", "stroke": "#8B5A3C", "width": 1.5}],
}

def build():
    syms = []
    for t in ORDER:
        syms.append({"name": f"lobby_motif_{t}", "kind": "shape", "about": f"The emblem of {NAMES[t]}.", "draw": MOTIF[t]})
    children = []
    for i, t in enumerate(ORDER, 1):
        p, s, a, d, l = THEME[t]
        children.append({"span": i, "draw": [{"circle": [0, 0, 14], "fill": p, "style": "outline"},
                                             {"circle": [0, 0, 10.5], "fill": l, "stroke": d, "strokeAlpha": 0.5, "width": 2}]})
        children.append({"span": i, "symbol": f"lobby_motif_{t}", "scale": 0.7})
    syms.append({"name": "lobby_theme_icon", "about": "A round badge for each furniture theme, one frame each, labelled by the theme letter.",
                 "frames": len(ORDER), "labels": {t: i for i, t in enumerate(ORDER, 1)}, "actions": {"1": ["stop"]}, "children": children})
    return syms

if __name__ == "__main__":
    write(out_path('lobby/themes.json'), """
The lobby furniture themes: one emblem per theme, and the theme icon that
the shop and the lobby editor turn to a theme's letter (frames labelled
g, F, B, H, M, W, T, P, O, L, S, N, R and A).
""", {"about": "Furniture theme emblems and the theme icon.", "symbols": build()})
