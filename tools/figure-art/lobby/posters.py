import os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *

def o(d, w=None):
    d = dict(d); d["style"] = "outline"
    if w: d["width"] = w
    return d

ICONS = {
 "coconut": [o({"path": "M-18 2 Q-18 -18 0 -18 Q18 -18 18 2 Z", "fill": "#8B5A3C"}), o({"path": "M-14 2 Q-14 -13 0 -13 Q14 -13 14 2 Z", "fill": "#FFF8EC"}, 2),
             o({"circle": [10, 6, 12], "fill": "#8B5A3C"}), {"circle": [7, 2, 1.6], "fill": "#4F2C20"}, {"circle": [13, 2, 1.6], "fill": "#4F2C20"}, {"circle": [10, 7, 1.6], "fill": "#4F2C20"},
             o({"path": "M-22 4 L26 4 Q22 16 2 16 Q-18 16 -22 4 Z", "fill": "#FFD36E"}, 2)],
 "cake": [o({"path": "M-18 14 L-18 -4 L16 -14 L20 -4 L20 14 Z", "fill": "#FFE9B8"}), {"path": "M-18 2 L20 2 M-18 8 L20 8", "stroke": "#FF7FA8", "width": 3},
          o({"path": "M-18 -4 L16 -14 L20 -4 Z", "fill": "#FF7FA8"}, 2), o({"roundRect": [-2, -26, 4, 14], "radius": 1, "fill": "#A7D8F0"}, 1.5),
          {"path": "M0 -34 Q3 -30 0 -27 Q-3 -30 0 -34 Z", "fill": "#FFD36E", "stroke": "#E89B3C", "width": 1}],
 "syrupfill": [{"path": "M-9 -18 L9 -18 L12 -8 L12 20 Q12 24 8 24 L-8 24 Q-12 24 -12 20 L-12 -8 Z", "fill": "white"}],
 "syrupline": [o({"path": "M-9 -18 L9 -18 L12 -8 L12 20 Q12 24 8 24 L-8 24 Q-12 24 -12 20 L-12 -8 Z"}), o({"roundRect": [-6, -26, 12, 8], "radius": 2, "fill": "#FFF4E0"}, 2),
               o({"roundRect": [-9, 0, 18, 14], "radius": 2, "fill": "#FFF4E0"}, 2), {"path": "M-8 -12 L-8 18", "stroke": "white", "strokeAlpha": 0.6, "width": 3}],
 "marshmallow": [o({"roundRect": [-18, -6, 20, 18], "radius": 7, "fill": "#FFFFFF"}), o({"roundRect": [-2, -14, 20, 18], "radius": 7, "fill": "#FFC9D9"}),
                 o({"roundRect": [-10, -22, 20, 16], "radius": 7, "fill": "#FFF4E0"}), {"path": "M-6 -18 Q-2 -20 2 -19", "stroke": "white", "width": 2}],
 "dove": [o({"path": "M-18 4 Q-6 -4 4 -2 Q10 -16 20 -18 Q16 -8 14 0 Q20 2 22 8 Q8 10 -2 14 Q-12 12 -18 4 Z", "fill": "#FFFFFF"}),
          o({"path": "M-2 0 Q6 -10 14 -12 Q10 -2 4 4 Z", "fill": "#DDE7F0"}, 2), {"circle": [-10, 2, 1.8], "fill": "ink"},
          o({"path": "M-18 4 L-24 6 L-18 7 Z", "fill": "#F2C14E"}, 1.5)],
 "pineapple": [o({"path": "M0 -14 L-6 -30 L0 -22 L2 -34 L4 -22 L10 -30 L6 -14 Z", "fill": "#6DBE6A"}, 2),
               o({"ellipse": [0, 4, 13, 19], "fill": "#F2C14E"}), {"path": "M-10 -8 L10 14 M-12 4 L4 20 M-4 -14 L12 4 M10 -8 L-10 14 M12 4 L-4 20 M4 -14 L-12 4", "stroke": "#C9932A", "width": 1.8}],
 "charms": [o({"path": "M-10 -4 C-18 -10 -16 -20 -10 -18 C-8 -18 -8 -16 -8 -16 C-8 -16 -6 -20 -4 -18 C2 -16 0 -8 -10 -4 Z", "fill": "#FF7FA8"}, 2),
            o({"path": "M10 -22 L12 -16 L18 -16 L13 -12 L15 -6 L10 -10 L5 -6 L7 -12 L2 -16 L8 -16 Z", "fill": "#FFD36E"}, 2),
            o({"path": "M-6 18 A9 9 0 1 1 4 4 A7 7 0 1 0 -6 18 Z", "fill": "#A7D8F0"}, 2), o({"circle": [12, 10, 6], "fill": "#A8E6CF"}, 2)],
 "blueberry": [o({"circle": [-8, 4, 10], "fill": "#5C73C8"}), o({"circle": [9, 6, 10], "fill": "#4A5FB0"}), o({"circle": [0, -10, 10], "fill": "#6A82D8"}),
               {"path": "M-2 -14 l2 3 l2 -3 M-10 0 l2 3 l2 -3 M7 2 l2 3 l2 -3", "stroke": "#2F3B5C", "width": 1.5},
               {"circle": [-3, -13, 2], "fill": "white", "fillAlpha": 0.6}, o({"path": "M0 -20 Q6 -28 14 -26 Q10 -20 0 -20 Z", "fill": "#6DBE6A"}, 1.5)],
 "blender": [o({"path": "M-12 -20 L12 -20 L9 8 L-9 8 Z", "fill": "#DFF3FB"}), {"path": "M-10 -4 L10 -4 L9 8 L-9 8 Z", "fill": "#FF7FA8", "fillAlpha": 0.9},
             o({"roundRect": [-14, -26, 28, 7], "radius": 3, "fill": "#4A4A55"}, 2), o({"roundRect": [-13, 8, 26, 14], "radius": 3, "fill": "#C9CED6"}),
             {"circle": [-5, 15, 2], "fill": "cherry"}, {"circle": [3, 15, 2], "fill": "leaf"}, {"path": "M-6 -2 Q0 2 6 -2", "stroke": "white", "width": 2}],
 "critic": [o({"ellipse": [0, 0, 16, 19], "fill": "#F3C9A4"}), o({"path": "M-17 -4 Q-18 -26 2 -24 Q18 -24 17 -6 Q10 -16 0 -14 Q-10 -14 -17 -4 Z", "fill": "#2F2A2A"}, 2),
            {"circle": [-6, -2, 2.2], "fill": "ink"}, {"circle": [6, -2, 2.2], "fill": "ink"},
            o({"path": "M-10 8 Q-5 4 0 7 Q5 4 10 8 Q5 10 0 9 Q-5 10 -10 8 Z", "fill": "#2F2A2A"}, 1.5),
            o({"path": "M-6 19 L0 15 L6 19 L0 23 Z", "fill": "#D93B4F"}, 1.5)],
 "sausage": [o({"path": "M-20 6 Q-24 -6 -12 -8 L12 -8 Q24 -6 20 6 Q16 14 0 12 Q-16 14 -20 6 Z", "fill": "#C0392B"}),
             {"path": "M-12 -2 L12 -2", "stroke": "#E8B860", "width": 3}, o({"path": "M-10 -10 Q-8 -24 0 -28 Q2 -20 6 -18 Q10 -24 12 -30 Q18 -20 12 -10 Z", "fill": "#F5862A"}, 2),
             {"path": "M-2 -12 Q0 -18 2 -16", "stroke": "#FFD36E", "width": 2}],
 "ship": [o({"path": "M-22 4 L22 4 L16 16 L-16 16 Z", "fill": "#D93B4F"}), o({"rect": [-14, -6, 26, 10], "fill": "#FFFFFF"}),
          o({"rect": [-4, -18, 10, 12], "fill": "#F2C14E"}, 2), {"circle": [-8, -1, 2], "fill": "#5C73C8"}, {"circle": [0, -1, 2], "fill": "#5C73C8"}, {"circle": [8, -1, 2], "fill": "#5C73C8"},
          {"path": "M-24 20 Q-18 16 -12 20 Q-6 24 0 20 Q6 16 12 20 Q18 24 24 20", "stroke": "#3CC1C6", "width": 3}, {"path": "M2 -22 Q6 -28 12 -26", "stroke": "#C9C2BC", "width": 2.5}],
 "town": [{"path": "M-24 20 Q-14 4 0 10 Q14 0 24 20 Z", "fill": "#6DBE6A", "style": "outline", "width": 2},
          o({"path": "M-14 12 L-14 -2 L-8 -8 L-2 -2 L-2 12 Z", "fill": "#FFE9B8"}, 2), o({"path": "M4 12 L4 -6 L12 -12 L20 -6 L20 12 Z", "fill": "#FFC9C9"}, 2),
          o({"path": "M0 -24 Q0 -32 8 -32 Q16 -32 16 -24 Z", "fill": "#E6A24E"}, 2), o({"rect": [0, -24, 16, 3], "fill": "#6B3E2E"}, 1.5)],
 "bats": [o({"path": "M-18 16 L10 -16 Q14 -20 16 -18 Q18 -16 14 -12 L-14 20 Z", "fill": "#E6B677"}, 2), o({"path": "M18 16 L-10 -16 Q-14 -20 -16 -18 Q-18 -16 -14 -12 L14 20 Z", "fill": "#C48A45"}, 2),
          o({"circle": [0, -4, 8], "fill": "#FFFFFF"}, 2), {"path": "M-4 -10 Q-1 -4 -4 2 M4 -10 Q1 -4 4 2", "stroke": "cherry", "width": 1.5}],
 "tiki": [o({"roundRect": [-13, -22, 26, 44], "radius": 6, "fill": "#A8743F"}), o({"path": "M-13 -22 L-18 -28 L-6 -24 L0 -30 L6 -24 L18 -28 L13 -22 Z", "fill": "#6DBE6A"}, 2),
          o({"roundRect": [-9, -12, 8, 7], "radius": 2, "fill": "#FFD36E"}, 1.5), o({"roundRect": [1, -12, 8, 7], "radius": 2, "fill": "#FFD36E"}, 1.5),
          o({"roundRect": [-8, 4, 16, 10], "radius": 3, "fill": "#7A2E3A"}, 1.5), {"path": "M-6 8 L6 8", "stroke": "white", "width": 2}],
 "shades": [o({"ellipse": [0, 0, 15, 18], "fill": "#C68A5B"}), o({"path": "M-16 -4 Q-16 -24 0 -24 Q16 -24 16 -4 Q8 -12 0 -12 Q-8 -12 -16 -4 Z", "fill": "#2A2226"}, 2),
            {"path": "M-14 -2 H-2 Q-2 6 -8 6 Q-14 6 -14 -2 Z M2 -2 H14 Q14 6 8 6 Q2 6 2 -2 Z", "fill": "#2A2226"}, {"path": "M-6 12 Q0 16 6 12", "stroke": "ink", "width": 2.5}],
 "cup": [o({"path": "M-14 -14 L14 -14 L10 20 L-10 20 Z", "fill": "#FFFFFF"}), {"path": "M-13 -6 L13 -6 L12 2 L-12 2 Z", "fill": "#FF7FA8"},
         o({"path": "M-16 -14 Q-16 -30 0 -32 Q16 -30 16 -14 Z", "fill": "#FFE9B8"}), o({"circle": [2, -34, 4], "fill": "cherry"}, 1.5), {"line": [6, -22, 10, -40], "stroke": "#3CC1C6", "width": 3}],
 "kiwi": [o({"circle": [0, 0, 19], "fill": "#8B5A3C"}), {"circle": [0, 0, 16], "fill": "#8BC34A"}, {"circle": [0, 0, 6], "fill": "#FFF4D0"},
          {"path": "M0 -11 L0 -9 M8 -8 L7 -7 M11 0 L9 0 M8 8 L7 7 M0 11 L0 9 M-8 8 L-7 7 M-11 0 L-9 0 M-8 -8 L-7 -7", "stroke": "#2A2226", "width": 2.5}],
 "chips": [o({"path": "M-12 10 Q-12 -2 -6 -10 Q-2 -2 0 10 Z", "fill": "#6B3E2E"}, 2), o({"path": "M2 12 Q2 0 9 -8 Q13 0 16 12 Z", "fill": "#6B3E2E"}, 2),
           o({"path": "M-8 -6 Q-8 -18 -2 -24 Q2 -18 4 -6 Z", "fill": "#8B5A3C"}, 2), {"path": "M-8 4 Q-7 -2 -5 -5", "stroke": "white", "strokeAlpha": 0.5, "width": 2}],
 "cinnamon": [o({"circle": [0, 0, 19], "fill": "#D9A34A"}), {"path": "M0 0 m-3 0 a3 3 0 1 1 6 0 a7 7 0 1 1 -14 0 a11 11 0 1 1 22 0 a15 15 0 1 1 -30 0", "stroke": "#8B5A3C", "width": 3},
              {"path": "M-12 -8 Q-4 -14 4 -12 M6 8 Q12 4 14 -2", "stroke": "#FFF4E0", "width": 3}],
 "dough": [o({"path": "M-18 10 Q-20 -10 0 -14 Q20 -10 18 10 Z", "fill": "#F1D9B5"}), {"circle": [-8, -2, 2.6], "fill": "#6B3E2E"}, {"circle": [4, -6, 2.4], "fill": "#6B3E2E"},
           {"circle": [8, 4, 2.6], "fill": "#6B3E2E"}, {"circle": [-2, 6, 2.2], "fill": "#6B3E2E"}, o({"ellipse": [0, 12, 22, 5], "fill": "#A7D8F0"}, 2)],
 "brownie": [o({"roundRect": [-18, -12, 36, 26], "radius": 4, "fill": "#6B3E2E"}), o({"path": "M-18 -6 Q-12 -2 -6 -6 Q0 -2 6 -6 Q12 -2 18 -6 L18 -10 Q18 -12 16 -12 L-16 -12 Q-18 -12 -18 -10 Z", "fill": "#4F2C20"}, 2),
             {"circle": [-8, 4, 1.8], "fill": "#FFF4E0"}, {"circle": [6, 6, 1.8], "fill": "#FFF4E0"}, {"circle": [0, -1, 1.8], "fill": "#FFF4E0"}],
 "swizzle": [o({"path": "M-4 -30 L4 -30 L4 26 L-4 26 Z", "fill": "#FFFFFF"}), {"path": "M-4 -22 L4 -26 M-4 -10 L4 -14 M-4 2 L4 -2 M-4 14 L4 10 M-4 26 L4 22", "stroke": "bubblegum", "width": 4},
             o({"path": "M-4 -30 L4 -30 L4 26 L-4 26 Z"}), o({"circle": [0, -32, 6], "fill": "#FF7FA8"}, 2)],
 "popsicle": [o({"roundRect": [-3, 8, 6, 20], "radius": 2, "fill": "#E6B677"}, 2), o({"path": "M-12 12 L-12 -16 Q-12 -28 0 -28 Q12 -28 12 -16 L12 12 Z", "fill": "#5C73C8"}),
              {"path": "M-12 -4 L12 -4 L12 12 L-12 12 Z", "fill": "#FF7FA8"}, o({"path": "M-12 12 L-12 -16 Q-12 -28 0 -28 Q12 -28 12 -16 L12 12 Z"}),
              {"path": "M-7 -20 L-7 6", "stroke": "white", "strokeAlpha": 0.6, "width": 3}],
 "pomegranate": [o({"path": "M0 -16 L-4 -24 L0 -20 L4 -24 Z", "fill": "#B8442E"}, 1.5), o({"circle": [0, 2, 18], "fill": "#C0392B"}),
                 {"path": "M-10 -6 Q-4 -12 2 -10", "stroke": "white", "strokeAlpha": 0.6, "width": 3},
                 {"circle": [6, 8, 2.5], "fill": "#FF7F8F"}, {"circle": [-4, 10, 2.5], "fill": "#FF7F8F"}, {"circle": [2, 14, 2.5], "fill": "#FF7F8F"}],
 "strawberry": [o({"path": "M0 20 C-18 8 -18 -10 -8 -12 Q0 -14 8 -12 C18 -10 18 8 0 20 Z", "fill": "#D93B4F"}),
                o({"path": "M-8 -12 L-10 -18 L-2 -14 L0 -20 L2 -14 L10 -18 L8 -12 Z", "fill": "#6DBE6A"}, 1.5)] +
               [{"ellipse": [x, y, 1.1, 1.6], "fill": "#FFE9A0"} for x, y in ((-6, -4), (2, -6), (8, 0), (-2, 4), (4, 8), (-8, 4), (0, 12))],
 "hut": [o({"rect": [-14, -4, 28, 20], "fill": "#E6B677"}), o({"path": "M-20 -2 L0 -18 L20 -2 Z", "fill": "#C9A24A"}), o({"rect": [-4, 4, 8, 12], "fill": "#6B3E2E"}, 2),
         {"path": "M-16 -4 L-12 2 M-8 -4 L-6 2 M8 -4 L6 2 M16 -4 L12 2", "stroke": "#9A7A2A", "width": 2}, {"path": "M-24 16 L24 16", "stroke": "#FFD36E", "width": 4}],
 "peach": [o({"path": "M0 -14 C-20 -18 -22 14 0 18 C22 14 20 -18 0 -14 Z", "fill": "#FFB27A"}), {"path": "M0 -12 Q-4 2 0 16", "stroke": "#E8793A", "width": 2},
           o({"path": "M0 -14 Q6 -24 14 -20 Q8 -14 0 -14 Z", "fill": "#6DBE6A"}, 1.5), {"path": "M-10 -6 Q-8 -10 -4 -11", "stroke": "white", "strokeAlpha": 0.7, "width": 2.5}],
 "pie": [o({"path": "M-20 10 L16 -14 Q22 -4 20 10 Z", "fill": "#E8793A"}), o({"path": "M16 -14 Q24 -4 20 10 L24 10 Q26 -6 18 -16 Z", "fill": "#D9A34A"}, 2),
         o({"path": "M-20 10 L20 10 L20 14 L-20 14 Z", "fill": "#D9A34A"}, 2), o({"ellipse": [4, -6, 8, 4], "fill": "#FFF4E0"}, 1.5)],
 "pbcup": [o({"path": "M-18 -4 L18 -4 L14 14 L-14 14 Z", "fill": "#6B3E2E"}), {"path": "M-12 -2 L-10 12 M-4 -2 L-3 12 M4 -2 L3 12 M12 -2 L10 12", "stroke": "#4F2C20", "width": 2},
           o({"ellipse": [0, -4, 18, 6], "fill": "#E6B677"}), {"ellipse": [0, -5, 12, 3], "fill": "#C48A45"}],
 "chili": [o({"path": "M-16 -10 Q-6 -6 0 2 Q8 14 16 14 Q4 22 -6 14 Q-16 6 -16 -10 Z", "fill": "#D93B4F"}), {"path": "M-16 -10 Q-18 -18 -12 -22", "stroke": "#6DBE6A", "width": 4},
           {"path": "M-10 -4 Q-4 2 -2 6", "stroke": "white", "strokeAlpha": 0.6, "width": 2.5}],
 "board": [o({"path": "M0 -30 C12 -20 12 18 4 26 Q0 28 -4 26 C-12 18 -12 -20 0 -30 Z", "fill": "#3CC1C6"}), {"path": "M0 -28 L0 24", "stroke": "#FFD36E", "width": 4},
           o({"path": "M0 -30 C12 -20 12 18 4 26 Q0 28 -4 26 C-12 18 -12 -20 0 -30 Z"})],
 "candies": [o({"ellipse": [-10, -6, 8, 6], "fill": "#D93B4F"}, 2), o({"ellipse": [8, -8, 8, 6], "fill": "#F2C14E"}, 2), o({"ellipse": [-4, 8, 8, 6], "fill": "#5C73C8"}, 2),
             o({"ellipse": [12, 6, 8, 6], "fill": "#6DBE6A"}, 2), {"path": "M-12 -8 l2 3 l2 -3 M6 -10 l2 3 l2 -3 M-6 6 l2 3 l2 -3 M10 4 l2 3 l2 -3", "stroke": "white", "width": 1.5}],
 "neapolitan": [o({"roundRect": [-16, -16, 32, 32], "radius": 4, "fill": "#6B3E2E"}), {"rect": [-16, -5, 32, 10], "fill": "#FFF4E0"}, {"path": "M-16 5 H16 V12 Q16 16 12 16 H-12 Q-16 16 -16 12 Z", "fill": "#FF9FB8"},
                o({"roundRect": [-16, -16, 32, 32], "radius": 4})],
 "pizza": [o({"circle": [0, 0, 19], "fill": "#E6B677"}), {"circle": [0, 0, 15], "fill": "#FFD36E"},
           {"path": "M-15 0 L15 0 M0 -15 L0 15 M-10.6 -10.6 L10.6 10.6 M10.6 -10.6 L-10.6 10.6", "stroke": "#E6B677", "width": 1.5},
           {"circle": [-7, -6, 3], "fill": "cherry"}, {"circle": [6, -8, 3], "fill": "cherry"}, {"circle": [8, 6, 3], "fill": "cherry"}, {"circle": [-5, 8, 3], "fill": "cherry"},
           {"circle": [1, 1, 2.2], "fill": "#4F9A4A"}, {"circle": [-10, 2, 2], "fill": "#4F9A4A"}],
 "derps": [o({"path": "M-6 -12 C-16 -2 -14 12 -6 12 C2 12 4 -2 -6 -12 Z", "fill": "#9B59B6"}, 2), o({"path": "M8 -8 C-2 2 0 16 8 16 C16 16 18 2 8 -8 Z", "fill": "#E0607A"}, 2),
           {"circle": [-9, 4, 1.4], "fill": "white"}, {"circle": [-4, 4, 1.4], "fill": "white"}, {"circle": [5, 8, 1.4], "fill": "white"}, {"circle": [10, 8, 1.4], "fill": "white"},
           {"path": "M-8 8 Q-6 9 -4 8 M6 12 Q8 13 10 12", "stroke": "white", "width": 1.2}],
 "gummyonion": [o({"path": "M0 -10 Q3 -18 2 -26 Q-2 -18 -4 -10 Z", "fill": "#6DBE6A"}, 2),
                o({"path": "M0 -12 C14 -8 18 4 14 12 C10 18 4 20 0 20 C-4 20 -10 18 -14 12 C-18 4 -14 -8 0 -12 Z", "fill": "#C95BB0"}),
                {"path": "M0 -10 C-8 -2 -8 12 0 18 M0 -10 C8 -2 8 12 0 18", "stroke": "#8E3B7E", "width": 2}, {"path": "M-8 -2 Q-6 -6 -2 -8", "stroke": "white", "width": 2.5}],
 "blackberry": [o({"ellipse": [0, 4, 13, 16], "fill": "#3A2A4A"})] + [{"circle": [x, y, 4.2], "fill": "#4A3A5A", "stroke": "#2A1E36", "width": 1.2} for x, y in
                ((-6, -6), (2, -8), (8, -2), (-8, 4), (0, 2), (8, 8), (-4, 12), (4, 14))] + [o({"path": "M0 -12 Q-6 -20 -12 -18 Q-8 -12 0 -12 Z M0 -12 Q6 -22 12 -18 Q8 -12 0 -12 Z", "fill": "#6DBE6A"}, 1.5)],
 "cookiebits": [o({"path": "M-16 4 L-6 -10 L2 -2 L-4 10 Z", "fill": "#3B2A2E"}, 2), o({"path": "M2 10 L8 -6 L18 2 L12 14 Z", "fill": "#3B2A2E"}, 2),
                o({"path": "M-6 -12 L4 -20 L8 -10 L0 -6 Z", "fill": "#3B2A2E"}, 2), o({"ellipse": [0, 16, 20, 5], "fill": "#FFF4E0"}, 2)],
 "cordial": [o({"path": "M-10 -10 L-6 -24 L6 -24 L10 -10 L10 20 Q10 24 6 24 L-6 24 Q-10 24 -10 20 Z", "fill": "#8E1E3A"}), o({"roundRect": [-8, 0, 16, 14], "radius": 2, "fill": "#FFF4E0"}, 2),
             o({"circle": [0, 7, 4], "fill": "cherry"}, 1.5), o({"roundRect": [-5, -30, 10, 7], "radius": 2, "fill": "#F2C14E"}, 2), {"path": "M-6 -8 L-6 18", "stroke": "white", "strokeAlpha": 0.5, "width": 2.5}],
 "vanilla": [o({"path": "M-20 16 Q-4 -4 18 -18", "stroke": "#4F2C20", "width": 5}), o({"path": "M-16 18 Q0 0 20 -12", "stroke": "#6B3E2E", "width": 4}),
             o({"ellipse": [0, -4, 7, 5], "fill": "#FFF4E0"}, 2), o({"ellipse": [8, 2, 7, 5], "fill": "#FFF4E0"}, 2), o({"ellipse": [-6, 4, 7, 5], "fill": "#FFF4E0"}, 2),
             {"circle": [1, 0, 3], "fill": "#FFD36E"}],
 "whipcan": [o({"roundRect": [-10, -10, 20, 34], "radius": 4, "fill": "#5C73C8"}), o({"path": "M-6 -10 L-4 -18 L4 -18 L6 -10 Z", "fill": "#C9CED6"}, 2),
             o({"path": "M-2 -18 L-1 -24 L1 -24 L2 -18 Z", "fill": "#C9CED6"}, 1.5), {"path": "M-10 0 L10 0 M-10 14 L10 14", "stroke": "white", "width": 3},
             o({"path": "M-12 -32 Q-14 -38 -6 -38 Q-4 -46 4 -42 Q12 -44 12 -36 Q16 -30 8 -28 L-6 -28 Q-14 -28 -12 -32 Z", "fill": "#FFFFFF"}, 2)],
 "founder": [o({"ellipse": [0, 2, 15, 18], "fill": "#F9D2B0"}), o({"path": "M-16 -2 Q-18 -22 0 -22 Q18 -22 16 -2 Q14 -12 8 -14 Q0 -10 -8 -14 Q-14 -12 -16 -2 Z", "fill": "#B9B6C2"}, 2),
             {"circle": [-6, 0, 2], "fill": "ink"}, {"circle": [6, 0, 2], "fill": "ink"}, o({"path": "M-11 9 Q-5 5 0 8 Q5 5 11 9 Q5 12 0 10 Q-5 12 -11 9 Z", "fill": "#B9B6C2"}, 1.5),
             o({"path": "M-6 20 L0 16 L6 20 L6 24 L-6 24 Z", "fill": "#F2C14E"}, 1.5)],
 "none": [{"path": "M0 0", "fill": "white"}],
}

import math

def pattern(kind, w, h, cy):
    """A print clipped to the inside of a w x h poster (3.5 units in from its edge)."""
    W, H = w * 32, h * 32
    x0, y0, x1, y1 = 3.5, 3.5, W - 3.5, H - 3.5
    cx = W / 2
    if kind == "rays":
        polys = []
        for k in range(12):
            a = k * math.pi / 6
            polys.append(clip_poly([(cx, cy), (cx + 300 * math.cos(a), cy + 300 * math.sin(a)), (cx + 300 * math.cos(a + 0.26), cy + 300 * math.sin(a + 0.26))], x0, y0, x1, y1))
        return [{"path": path_of(polys), "fill": "white"}]
    if kind == "stripes":
        polys = [clip_poly([(x, -20), (x + 12, -20), (x - 150, 160), (x - 162, 160)], x0, y0, x1, y1) for x in range(0, 300, 24)]
        return [{"path": path_of(polys), "fill": "white"}]
    if kind == "dots":
        d = []
        for row, y in enumerate(range(10, int(H), 12)):
            for x in range(10 + (6 if row % 2 else 0), int(W), 12):
                if x0 + 3 <= x <= x1 - 3 and y0 + 3 <= y <= y1 - 3:
                    d.append(f"M{x - 2.6} {y} a2.6 2.6 0 1 0 5.2 0 a2.6 2.6 0 1 0 -5.2 0")
        return [{"path": " ".join(d) or "M0 0", "fill": "white"}]
    return [{"path": "M0 0", "fill": "white"}]

# tag, w, h, frame, bg, bg2 (pattern colour), pattern, icon, iconScale, caption, captionColor, [iconTint, overlay]
P = []
# how far each icon reaches from its centre (left/right, up, down), in icon units
EXTENT = {"cup": (16, 42, 20), "whipcan": (16, 46, 24), "swizzle": (7, 38, 26), "board": (12, 30, 28), "pineapple": (13, 34, 23),
          "cake": (20, 34, 14), "sausage": (24, 30, 14), "syrupfill": (12, 26, 24), "popsicle": (12, 28, 28), "tiki": (18, 30, 22),
          "cordial": (10, 30, 24), "pomegranate": (18, 24, 20), "strawberry": (18, 20, 20), "ship": (24, 28, 22), "derps": (16, 12, 16),
          "gummyonion": (18, 26, 20), "blackberry": (14, 20, 20), "founder": (16, 22, 24), "shades": (16, 24, 18), "town": (24, 33, 21), "hut": (24, 19, 17), "critic": (17, 25, 23)}

def poster(tag, w, h, frame, bg, pat, patColor, icon, caption="", capColor="#FFFFFF", scale=None, tint="#FFFFFF", overlay="none", iconY=None):
    W, H = w * 32, h * 32
    ex, up, down = EXTENT.get(icon, (22, 22, 22))
    room = H - (15 if caption and h > 1 else 0) - 10
    fit = min((W - 10) / (2 * ex), room / (up + down))
    scale = round(min(scale if scale is not None else fit * 0.95, fit), 2)
    if iconY is None:
        iconY = 5 + (room - scale * (up + down)) / 2 + scale * up
    iconY = round(min(max(iconY, 5 + scale * up), 5 + room - scale * down), 1)
    capSize = 9 if w == 1 else 11 if w == 2 else 13
    P.append({"tag": tag, "w": w, "h": h, "frame": frame, "bg": bg, "pattern": pat, "patColor": patColor, "icon": icon, "scale": scale,
              "iconY": iconY, "caption": caption, "capColor": capColor, "capSize": capSize, "tint": tint, "overlay": overlay})

SY = ("syrupfill",)
poster("poster_coconuts", 3, 3, "#1F7F86", "#BFEFF0", "rays", "#FFFFFF", "coconut", "COCONUT", "#1F7F86")
poster("poster_birthdaycake", 2, 3, "#FF7FA8", "#FFF4E0", "dots", "#FFC9D9", "cake", "CAKE!", "#FF7FA8")
poster("poster_bluemoon", 3, 2, "#2F3B5C", "#5C73C8", "dots", "#8FA3E0", "syrupfill", "BLUE MOON", "#FFF4E0", tint="#4A7FD0", overlay="syrupline")
poster("poster_marshmallows", 2, 3, "#FF7FA8", "#A7D8F0", "rays", "#FFFFFF", "marshmallow", "FLUFF!", "#FF7FA8")
poster("poster_dovetack", 2, 1, "#3FA9D6", "#FFFFFF", "none", "#FFFFFF", "dove", scale=0.55, iconY=16)
poster("poster_pineapple", 1, 2, "#F2C14E", "#3CC1C6", "stripes", "#5FD0D4", "pineapple", scale=0.62, iconY=32)
poster("poster_tropicalcharms", 1, 2, "#FF7FA8", "#FFF4E0", "dots", "#BFEFF0", "charms", scale=0.62, iconY=32)
poster("poster_blueberry", 3, 3, "#2F3B5C", "#FFE9B8", "rays", "#FFF4E0", "blueberry", "BLUEBERRY", "#2F3B5C")
poster("poster_smooth", 2, 1, "#D93B4F", "#FFE9B8", "none", "#FFFFFF", "blender", scale=0.5, iconY=16)
poster("poster_rari", 3, 1, "#2E9E6A", "#FFF4E0", "stripes", "#D9F2E5", "critic", scale=0.55, iconY=16)
poster("poster_sizzlers", 3, 3, "#D93B4F", "#FFD36E", "rays", "#FFE9A0", "sausage", "SIZZLERS", "#D93B4F")
poster("poster_ssbrimley", 3, 3, "#2F3B5C", "#A7D8F0", "none", "#FFFFFF", "ship", "S.S. BRIMLEY", "#2F3B5C")
poster("poster_pattyvale", 3, 2, "#6B3E2E", "#A7D8F0", "none", "#FFFFFF", "town", "PATTYVALE", "#6B3E2E")
poster("poster_batters", 3, 3, "#2F3B5C", "#FFFFFF", "stripes", "#E4E8F2", "bats", "BATTERS", "#D93B4F")
poster("poster_feedtiki", 1, 2, "#6B3E2E", "#F7D154", "rays", "#FFE9A0", "tiki", scale=0.6, iconY=32)
poster("poster_razivad", 1, 3, "#7B4B94", "#FF7FA8", "stripes", "#FFA0BE", "shades", scale=0.58, iconY=40, caption="RAZ", capColor="#FFFFFF")
poster("poster_large", 2, 3, "#D93B4F", "#FFE9B8", "dots", "#FFD36E", "cup", "LARGE", "#D93B4F", scale=1.05)
poster("poster_kiwi", 2, 3, "#4F9A4A", "#FFF1C4", "rays", "#FFFFFF", "kiwi", "KIWI", "#4F9A4A")
poster("poster_chocolatechips", 2, 3, "#6B3E2E", "#FFE9B8", "dots", "#F1D9B5", "chips", "CHIPS", "#6B3E2E")
poster("poster_cinnamonroll", 3, 3, "#8B5A3C", "#FFF4E0", "rays", "#FFE9C4", "cinnamon", "CINNAMON", "#8B5A3C")
poster("poster_cookiedough", 3, 1, "#6B3E2E", "#A7D8F0", "none", "#FFFFFF", "dough", scale=0.58, iconY=16)
poster("poster_brownies", 2, 1, "#4F2C20", "#FFD36E", "none", "#FFFFFF", "brownie", scale=0.55, iconY=16)
poster("poster_swizzle", 1, 3, "#FF7FA8", "#FFF4E0", "stripes", "#FFD6E4", "swizzle", scale=1.1, iconY=50)
poster("poster_redvelvet", 3, 3, "#7A1E28", "#FFC9C9", "dots", "#FFE0E0", "syrupfill", "RED VELVET", "#7A1E28", tint="#B8283A", overlay="syrupline")
poster("poster_chunky", 3, 2, "#F5862A", "#FFE0B8", "stripes", "#FFEFD8", "blender", "CHUNKY", "#D93B4F")
poster("poster_powsicle", 3, 2, "#5C73C8", "#FFE9B8", "rays", "#FFFFFF", "popsicle", "POWSICLE", "#5C73C8")
poster("poster_pomegranate", 3, 1, "#C0392B", "#FFE0B8", "none", "#FFFFFF", "pomegranate", scale=0.55, iconY=16)
poster("poster_strawberry", 1, 1, "#D93B4F", "#FFF4E0", "none", "#FFFFFF", "strawberry", scale=0.55, iconY=17)
poster("poster_surfshack", 2, 2, "#3CC1C6", "#FFD36E", "rays", "#FFE9A0", "hut", scale=1.0, iconY=30)
poster("poster_peach", 3, 1, "#E8793A", "#FFF1C4", "none", "#FFFFFF", "peach", scale=0.55, iconY=16)
poster("poster_pumpkinpie", 3, 1, "#8B5A3C", "#FFE9C4", "stripes", "#FFF4E0", "pie", scale=0.55, iconY=16)
poster("poster_nuttybuttercups", 3, 3, "#6B3E2E", "#F2C14E", "rays", "#FFE08A", "pbcup", "NUTTY!", "#6B3E2E")
poster("poster_salsetta", 2, 3, "#3FB8AF", "#F7D154", "stripes", "#FFE58A", "chili", "SALSETTA", "#D93B4F", scale=1.05)
poster("poster_surfboard", 1, 3, "#F5A623", "#A7D8F0", "none", "#FFFFFF", "board", scale=1.2, iconY=48)
poster("poster_medium", 2, 2, "#4F9A4A", "#FFF4E0", "dots", "#D9EED5", "cup", "MEDIUM", "#4F9A4A", scale=0.8, iconY=26)
poster("poster_small", 2, 1, "#D93B4F", "#FFF4E0", "none", "#FFFFFF", "cup", scale=0.42, iconY=18)
poster("poster_yumnms", 1, 3, "#5C73C8", "#FFE9B8", "dots", "#FFFFFF", "candies", scale=0.62, iconY=48)
poster("poster_neapolitan", 1, 2, "#6B3E2E", "#FFC9D9", "none", "#FFFFFF", "neapolitan", scale=0.62, iconY=32)
poster("poster_crustwell", 2, 2, "#D93B4F", "#4F9A4A", "rays", "#6FB06A", "pizza", scale=1.1, iconY=32)
poster("poster_purpleburple", 2, 3, "#3A2A4A", "#C9B6E4", "dots", "#DCCDF0", "syrupfill", "BURPLE", "#3A2A4A", tint="#8E44AD", overlay="syrupline", scale=1.05)
poster("poster_derps", 3, 2, "#7B4B94", "#FFD36E", "rays", "#FFE9A0", "derps", "DERPS", "#7B4B94")
poster("poster_regular", 3, 1, "#7B4B94", "#FFF4E0", "stripes", "#EDE4F7", "blender", scale=0.5, iconY=16)
poster("poster_crushers", 3, 3, "#7B4B94", "#A8E6CF", "rays", "#C9F2E1", "gummyonion", "CRUSHERS", "#7B4B94")
poster("poster_blackberries", 1, 3, "#3A2A4A", "#FFC9D9", "dots", "#FFE0EA", "blackberry", scale=0.6, iconY=48)
poster("poster_vazized", 3, 2, "#2A2226", "#A7D8F0", "stripes", "#C4E6F6", "cookiebits", "VAZIZED", "#2A2226")
poster("poster_drcherry", 2, 2, "#8E1E3A", "#FFE9B8", "none", "#FFFFFF", "cordial", scale=0.85, iconY=32)
poster("poster_vanilla", 2, 1, "#E8B83E", "#FFF4E0", "none", "#FFFFFF", "vanilla", scale=0.5, iconY=16)
poster("poster_whipcream", 1, 3, "#5C73C8", "#FFF4E0", "dots", "#DFE6F8", "whipcan", scale=0.62, iconY=50)
poster("poster_gaffobrimley", 1, 1, "#E8B83E", "#FFF4E0", "none", "#FFFFFF", "founder", scale=0.55, iconY=17)

def family():
    W, H = "{w * 32}", "{h * 32}"
    return {"name": "lobby_posters",
            "about": "Posters for the wall grid: a paper in the set's or the ingredient's colours with a printed pattern, the ingredient or emblem big in the middle and a caption.",
            "params": {"tag": None, "w": 1, "h": 1, "frame": "#FFFFFF", "bg": "#FFFFFF", "pattern": "none", "patColor": "#FFFFFF", "icon": "none", "scale": 1,
                       "iconY": 16, "caption": "", "capColor": "#FFFFFF", "capSize": 11, "tint": "#FFFFFF", "overlay": "none"},
            "members": P,
            "symbols": [{"name": "{tag}", "children": [
                {"draw": [{"roundRect": [1, 2, "{w * 32 - 1}", "{h * 32 - 1}"], "radius": 4, "style": "shadowfill"},
                          {"roundRect": [0, 0, W, H], "radius": 4, "fill": "{frame}", "style": "outline"},
                          {"roundRect": [3.5, 3.5, "{w * 32 - 7}", "{h * 32 - 7}"], "radius": 2, "fill": "{bg}"}]},
                {"name": "print", "symbol": "lobby_print_{tag}", "tint": "{patColor}", "alpha": 0.8},
                {"symbol": "lobby_icon_{icon}", "x": "{w * 16}", "y": "{iconY}", "scale": "{scale}", "tint": "{tint}"},
                {"symbol": "lobby_icon_{overlay}", "x": "{w * 16}", "y": "{iconY}", "scale": "{scale}"},
                {"text": {"box": [2, "{h * 32 - capSize - 9}", "{w * 32 - 4}", "{capSize + 6}"], "font": "Archivo Black Regular", "size": "{capSize}",
                          "color": "{capColor}", "align": "center", "text": "{caption}"}},
                {"draw": [{"path": "M5 5 L{w * 32 - 5} 5", "stroke": "white", "strokeAlpha": 0.45, "width": 2},
                          {"circle": ["{w * 16}", 3, 2.2], "fill": "#C9CED6", "stroke": "ink", "width": 1.2}]}]}]}

def windows():
    pane = "#CDE6FF"
    return [
     {"name": "poster_window", "about": "A large four-pane window; its trim takes the lobby's trim colour.", "children": [
        {"name": "trim", "draw": [{"path": "M0 0 H96 V96 H0 Z M8 8 V44 H44 V8 Z M52 8 V44 H88 V8 Z M8 52 V88 H44 V52 Z M52 52 V88 H88 V52 Z", "fill": "white"},
                                  {"rect": [92, 0, 4, 96], "fill": "#DDDDDD"}, {"rect": [0, 92, 96, 4], "fill": "#DDDDDD"}]},
        {"draw": [{"path": "M0 0 H96 V96 H0 Z M8 8 V44 H44 V8 Z M52 8 V44 H88 V8 Z M8 52 V88 H44 V52 Z M52 52 V88 H88 V52 Z", "style": "outline"},
                  {"path": "M14 38 L36 14 M58 38 L80 14 M14 82 L24 72", "stroke": "white", "strokeAlpha": 0.55, "width": 3}]},
        {"draw": [{"roundRect": [-2, 92, 100, 7], "radius": 3, "fill": "white", "style": "outline"}], "name": "sill"}]},
     {"name": "poster_window2", "about": "A thin strip window of three panes; its trim takes the lobby's trim colour.", "children": [
        {"name": "trim", "draw": [{"path": "M0 0 H96 V32 H0 Z M6 6 V26 H30 V6 Z M36 6 V26 H60 V6 Z M66 6 V26 H90 V6 Z", "fill": "white"}]},
        {"draw": [{"path": "M0 0 H96 V32 H0 Z M6 6 V26 H30 V6 Z M36 6 V26 H60 V6 Z M66 6 V26 H90 V6 Z", "style": "outline"},
                  {"path": "M10 22 L22 10 M40 22 L52 10 M70 22 L82 10", "stroke": "white", "strokeAlpha": 0.55, "width": 3}]}]},
     {"name": "poster_window3", "about": "A tall arched window; its trim takes the lobby's trim colour.", "children": [
        {"name": "trim", "draw": [{"path": "M0 128 V32 Q0 0 32 0 Q64 0 64 32 V128 Z M8 120 V70 H28 V120 Z M36 120 V70 H56 V120 Z M8 62 V34 Q8 9 28 8 V62 Z M36 62 V8 Q56 9 56 34 V62 Z", "fill": "white"}]},
        {"draw": [{"path": "M0 128 V32 Q0 0 32 0 Q64 0 64 32 V128 Z M8 120 V70 H28 V120 Z M36 120 V70 H56 V120 Z M8 62 V34 Q8 9 28 8 V62 Z M36 62 V8 Q56 9 56 34 V62 Z", "style": "outline"},
                  {"path": "M12 54 L24 30 M40 110 L52 84 M12 110 L18 98", "stroke": "white", "strokeAlpha": 0.55, "width": 3}]}]},
     {"name": "poster_window4", "about": "A round porthole window; its trim takes the lobby's trim colour.", "children": [
        {"name": "trim", "draw": [{"path": "M32 0 A32 32 0 1 1 31.9 0 Z M32 8 A24 24 0 1 0 32.1 8 Z", "fill": "white"}]},
        {"draw": [{"path": "M32 0 A32 32 0 1 1 31.9 0 Z M32 8 A24 24 0 1 0 32.1 8 Z", "style": "outline"},
                  {"path": "M32 8 L32 56 M8 32 L56 32", "stroke": "white", "width": 4}, {"path": "M32 8 L32 56 M8 32 L56 32", "style": "detail"},
                  {"circle": [32, 2.5, 2], "fill": "#C9CED6"}, {"circle": [32, 61.5, 2], "fill": "#C9CED6"}, {"circle": [2.5, 32, 2], "fill": "#C9CED6"}, {"circle": [61.5, 32, 2], "fill": "#C9CED6"},
                  {"path": "M16 24 Q20 16 26 14", "stroke": "white", "strokeAlpha": 0.6, "width": 3}]}]},
    ]

def build():
    syms = [{"name": f"lobby_icon_{k}", "kind": "shape", "draw": v} for k, v in ICONS.items()]
    # each poster's print, clipped to its paper
    syms += [{"name": "lobby_print_" + p["tag"], "kind": "shape", "draw": pattern(p["pattern"], p["w"], p["h"], p["iconY"])} for p in P]
    syms += windows()
    return syms, [family()]

if __name__ == "__main__":
    syms, fams = build()
    write(out_path('lobby/posters.json'), """
Lobby wall art: the 49 posters and the four windows. Each symbol is named
by its catalogue tag and has its origin at its top-left corner, one 32-unit
cell per footprint cell. The windows leave their panes open (the lobby
shows the sky through them) and keep their frame in a child named trim,
drawn white, which the lobby tints with the player's trim colour.
""", {"about": "Lobby posters and windows.", "symbols": syms, "families": fams})
