from common import *
import math

TOP = {
 ("shirt", "reg"): ("M-30 4 Q-18 -3 -9 -2 Q0 3 9 -2 Q18 -3 30 4 Q38 8 39 20 L37 74 Q36 94 31 101 L-31 101 Q-36 94 -37 74 L-39 20 Q-38 8 -30 4 Z",
                    "M30 4 Q38 8 39 20 L37 74 Q36 94 31 101 L22 101 Q28 90 29 72 L30 22 Q30 10 24 2 Z"),
 ("shirt", "huge"): ("M-34 4 Q-20 -4 -9 -2 Q0 3 9 -2 Q20 -4 34 4 Q44 10 48 26 Q64 56 60 86 Q56 106 42 108 L-42 108 Q-56 106 -60 86 Q-64 56 -48 26 Q-44 10 -34 4 Z",
                     "M34 4 Q44 10 48 26 Q64 56 60 86 Q56 106 42 108 L30 108 Q46 98 50 80 Q54 56 40 28 Q36 10 26 2 Z"),
 ("dress", "reg"): ("M-30 4 Q-18 -3 -9 -2 Q0 3 9 -2 Q18 -3 30 4 Q38 8 39 20 L36 70 Q38 100 47 150 Q0 161 -47 150 Q-38 100 -36 70 L-39 20 Q-38 8 -30 4 Z",
                    "M30 4 Q38 8 39 20 L36 70 Q38 100 47 150 Q42 152 36 153 Q30 110 28 72 L30 22 Q30 10 24 2 Z"),
 ("dress", "huge"): ("M-34 4 Q-20 -4 -9 -2 Q0 3 9 -2 Q20 -4 34 4 Q44 10 48 26 Q64 56 60 88 Q60 120 64 150 Q0 164 -64 150 Q-60 120 -60 88 Q-64 56 -48 26 Q-44 10 -34 4 Z",
                     "M34 4 Q44 10 48 26 Q64 56 60 88 Q60 120 64 150 Q58 153 52 154 Q50 120 50 88 Q54 56 40 28 Q36 10 26 2 Z"),
 ("coat", "reg"): ("M-30 4 Q-18 -3 -9 -2 Q0 3 9 -2 Q18 -3 30 4 Q38 8 39 20 L38 74 L42 150 L3 150 L0 116 L-3 150 L-42 150 L-38 74 L-39 20 Q-38 8 -30 4 Z",
                   "M30 4 Q38 8 39 20 L38 74 L42 150 L32 150 L29 74 L30 22 Q30 10 24 2 Z"),
 ("coat", "huge"): ("M-34 4 Q-20 -4 -9 -2 Q0 3 9 -2 Q20 -4 34 4 Q44 10 48 26 Q64 56 60 88 L62 150 L3 150 L0 122 L-3 150 L-62 150 L-60 88 Q-64 56 -48 26 Q-44 10 -34 4 Z",
                    "M34 4 Q44 10 48 26 Q64 56 60 88 L62 150 L50 150 L48 88 Q54 56 40 28 Q36 10 26 2 Z"),
}
TOP_DETAIL = {"shirt": [], "dress": ["M-24 110 Q-26 130 -28 150", "M0 110 L0 155", "M24 110 Q26 130 28 150", "M-36 72 Q0 80 36 72"],
              "coat": ["M0 2 L0 116", "M-30 70 L-14 70", "M14 70 L30 70"]}

# What the body keeps of the trousers: the seat, from the waist to just below
# the crotch; the trouser legs hang from the hips with the legs in the foot
# parts, so they can step. Skirts stay on the body.
SEAT_REG = "M-31 88 L31 88 L31 104 Q31 122 27 134 Q14 139 0 130 Q-14 139 -27 134 Q-31 122 -31 104 Z"
SEAT_HUGE = "M-50 94 L50 94 Q55 112 45 130 Q30 142 0 136 Q-30 142 -45 130 Q-55 112 -50 94 Z"
BOTTOM = {
 ("pants", "reg"): SEAT_REG, ("pants", "huge"): SEAT_HUGE,
 ("shorts", "reg"): SEAT_REG, ("shorts", "huge"): SEAT_HUGE,
 ("skirt", "reg"): "M-30 86 L30 86 Q36 118 40 150 Q0 160 -40 150 Q-36 118 -30 86 Z",
 ("skirt", "huge"): "M-52 94 L52 94 Q58 120 62 150 Q0 164 -62 150 Q-58 120 -52 94 Z",
}
BOTTOM_DETAIL = {"pants": ["M0 96 L0 124"], "shorts": ["M0 96 L0 124"],
                 "skirt": ["M-14 96 L-18 154", "M0 96 L0 156", "M14 96 L18 154"]}

# A leg hangs from the hip (0, 0) to the ankle LEG below; its trouser leg
# over it: (width at the hip, width at the hem, length), None for bare legs.
LEG = 92
LEG_WIDTH = {"reg": 16, "huge": 20}
TROUSER = {("pants", "reg"): (30, 21, LEG - 3), ("pants", "huge"): (40, 25, LEG - 3),
           ("shorts", "reg"): (30, 27, 44), ("shorts", "huge"): (40, 32, 46)}
TROUSER_DETAIL = {"pants": ["M1 26 L1 {end}"], "shorts": []}


def trouser_path(top, hem, length):
    t, h = top / 2, hem / 2
    return f"M{-t} -14 L{t} -14 Q{t + 1} {length * 0.4:.1f} {h} {length} Q0 {length + 3} {-h} {length} Q{-t - 1} {length * 0.4:.1f} {-t} -14 Z"


JACKET = {
 ("jacket", "reg"): "M-30 4 Q-18 -3 -10 -2 L-13 30 L-7 54 L-9 102 L-31 102 Q-36 94 -37 74 L-39 20 Q-38 8 -30 4 Z M30 4 Q18 -3 10 -2 L13 30 L8 54 L10 102 L31 102 Q36 94 37 74 L39 20 Q38 8 30 4 Z",
 ("jacket", "huge"): "M-34 4 Q-20 -4 -10 -2 L-14 32 L-10 60 L-14 109 L-42 109 Q-56 106 -60 86 Q-64 56 -48 26 Q-44 10 -34 4 Z M34 4 Q20 -4 10 -2 L14 32 L10 60 L14 109 L42 109 Q56 106 60 86 Q64 56 48 26 Q44 10 34 4 Z",
 ("vest", "reg"): "M-28 6 Q-18 0 -10 -1 L-8 50 L-5 98 L-24 101 Q-32 98 -34 86 L-34 24 Q-33 12 -28 6 Z M28 6 Q18 0 10 -1 L8 50 L5 98 L24 101 Q32 98 34 86 L34 24 Q33 12 28 6 Z",
 ("vest", "huge"): "M-32 6 Q-20 -2 -10 -1 L-10 56 L-8 106 L-36 108 Q-50 104 -54 88 Q-58 60 -44 28 Q-40 12 -32 6 Z M32 6 Q20 -2 10 -1 L10 56 L8 106 L36 108 Q50 104 54 88 Q58 60 44 28 Q40 12 32 6 Z",
 ("longcoat", "reg"): "M-30 4 Q-18 -3 -10 -2 L-13 30 L-7 54 L-8 150 L-44 150 L-38 74 L-39 20 Q-38 8 -30 4 Z M30 4 Q18 -3 10 -2 L13 30 L8 54 L9 150 L44 150 L38 74 L39 20 Q38 8 30 4 Z",
 ("longcoat", "huge"): "M-34 4 Q-20 -4 -10 -2 L-14 32 L-10 60 L-10 150 L-64 150 L-60 88 Q-64 56 -48 26 Q-44 10 -34 4 Z M34 4 Q20 -4 10 -2 L14 32 L10 60 L10 150 L64 150 L60 88 Q64 56 48 26 Q44 10 34 4 Z",
 ("apron", "reg"): "M-20 30 L20 30 L24 148 Q0 153 -24 148 Z",
 ("apron", "huge"): "M-30 34 L30 34 Q50 60 44 150 Q0 158 -44 150 Q-50 60 -30 34 Z",
}
JACKET_DETAIL = {
 "jacket": ["M-10 -2 L-17 22 L-7 54", "M10 -2 L17 22 L8 54", "M-30 70 L-16 70", "M17 70 L31 70"],
 "vest": ["M-20 40 L-12 40", "M-6 30 L-6 31", "M-6 50 L-6 51", "M-6 70 L-6 71"],
 "longcoat": ["M-10 -2 L-17 22 L-7 54", "M10 -2 L17 22 L8 54", "M-30 74 L-16 74", "M17 74 L31 74"],
 "apron": ["M-18 30 L-8 -2", "M18 30 L8 -2", "M-12 70 L12 70 L12 90 L-12 90 Z"],
}

# details over the torso: (tinted fill items, line items)
DETAIL = {
 "tee": ([], [{"path": "M-10 -1 Q0 9 10 -1", "style": "detail"}]),
 "vneck": ([P("M-11 -2 L0 17 L11 -2 Q0 4 -11 -2 Z")], [{"path": "M-11 -2 L0 17 L11 -2", "style": "outline", "width": 2.2}]),
 "collar": ([P("M-13 -4 L-2 11 L-16 13 Z"), P("M13 -4 L2 11 L16 13 Z")],
            [{"path": "M-13 -4 L-2 11 L-16 13 Z M13 -4 L2 11 L16 13 Z", "style": "outline", "width": 2},
             {"path": "M0 10 L0 98", "style": "detail"}, fill(C(0, 30, 2), "ink", fillAlpha=0.6), fill(C(0, 50, 2), "ink", fillAlpha=0.6), fill(C(0, 70, 2), "ink", fillAlpha=0.6)]),
 "polo": ([P("M-13 -4 L-3 8 L-15 10 Z"), P("M13 -4 L3 8 L15 10 Z")],
          [{"path": "M-13 -4 L-3 8 L-15 10 Z M13 -4 L3 8 L15 10 Z", "style": "outline", "width": 2}, {"path": "M0 6 L0 26", "style": "detail"},
           fill(C(0, 14, 1.8), "ink", fillAlpha=0.6), fill(C(0, 22, 1.8), "ink", fillAlpha=0.6)]),
 "stripes": ([R(-36, 28, 72, 9, 2), R(-36, 50, 72, 9, 2), R(-35, 72, 70, 9, 2)], []),
 "hoodie": ([P("M-24 -3 Q0 14 24 -3 Q30 8 20 16 Q0 24 -20 16 Q-30 8 -24 -3 Z"), P("M-20 62 L20 62 L24 90 L-24 90 Z")],
            [{"path": "M-24 -3 Q0 14 24 -3 Q30 8 20 16 Q0 24 -20 16 Q-30 8 -24 -3 Z", "style": "outline", "width": 2},
             {"path": "M-20 62 L20 62 L24 90 L-24 90 Z", "style": "outline", "width": 2},
             {"path": "M-6 16 L-8 40 M6 16 L8 40", "stroke": "white", "width": 2.5}]),
 "uniform": ([R(-40, 4, 16, 8, 3), R(24, 4, 16, 8, 3), R(-34, 84, 68, 9, 2)],
             [{"roundRect": [-40, 4, 16, 8], "radius": 3, "style": "outline", "width": 2}, {"roundRect": [24, 4, 16, 8], "radius": 3, "style": "outline", "width": 2},
              {"path": "M-8 0 L-8 86 M8 0 L8 86", "style": "detail"}] +
             [{"circle": [x, y, 2.6], "fill": "gold", "stroke": "caramel", "width": 1.2} for x in (-14, 14) for y in (24, 44, 64)]),
 "bib": ([P("M-20 44 L20 44 L22 96 L-22 96 Z"), P("M-20 44 L-26 4 L-20 2 L-14 44 Z"), P("M20 44 L26 4 L20 2 L14 44 Z")],
         [{"path": "M-20 44 L20 44 L22 96 L-22 96 Z", "style": "outline", "width": 2}, {"path": "M-20 44 L-26 4 L-20 2 L-14 44 M20 44 L26 4 L20 2 L14 44", "style": "outline", "width": 2},
          {"roundRect": [-8, 56, 16, 12], "radius": 2, "style": "detail"}, fill(C(-17, 48, 2.5), "gold"), fill(C(17, 48, 2.5), "gold")]),
 "sweater": ([R(-37, 86, 74, 14, 4), P("M-11 -2 Q0 10 11 -2 L13 2 Q0 16 -13 2 Z")],
             [{"path": "M-28 88 L-28 100 M-18 88 L-18 100 M-8 88 L-8 100 M2 88 L2 100 M12 88 L12 100 M22 88 L22 100", "style": "detail"},
              {"path": "M-13 2 Q0 16 13 2", "style": "detail"}]),
 "belt": ([R(-37, 82, 74, 9, 2)], [fill(R(-7, 80, 14, 13, 2), "gold"), {"roundRect": [-4, 83, 8, 7], "radius": 1, "fill": "vanilla"}]),
 "sash": ([P("M-30 6 L-20 2 L36 84 L28 92 Z")],
          [{"path": "M-30 6 L-20 2 L36 84 L28 92 Z", "style": "outline", "width": 2}, {"circle": [8, 52, 8], "fill": "gold", "style": "outline", "width": 2},
           {"path": "M4 52 L8 48 L12 52 L8 56 Z", "fill": "caramel"}]),
 "buttons": ([], [{"path": "M0 4 L0 98", "style": "detail"}] + [fill(C(0, y, 2.2), "ink", fillAlpha=0.55) for y in (20, 40, 60, 80)]),
 "bones": ([], [{"path": "M-6 20 L6 20 M-8 34 L8 34 M-8 48 L8 48 M-6 62 L6 62", "stroke": "white", "width": 5},
                {"path": "M0 12 L0 70", "stroke": "white", "width": 4}, {"ellipse": [0, 84, 12, 8], "stroke": "white", "width": 4}]),
 "shamrock": ([], [{"circle": [14, 30, 5], "fill": "leaf"}, {"circle": [20, 36, 5], "fill": "leaf"}, {"circle": [14, 41, 5], "fill": "leaf"},
                   {"path": "M14 36 Q12 46 8 50", "stroke": "leaf", "width": 2.5}]),
}

NECKWEAR = {
 "tie": ([P("M-4 0 L4 0 L6 6 L3 9 L7 42 L0 50 L-7 42 L-3 9 L-6 6 Z")], [outline(P("M-4 0 L4 0 L6 6 L3 9 L7 42 L0 50 L-7 42 L-3 9 L-6 6 Z"), width=2),
          {"path": "M-3 9 L3 9", "style": "detail"}]),
 "bowtie": ([P("M0 4 L-13 -3 Q-16 4 -13 11 Z M0 4 L13 -3 Q16 4 13 11 Z"), C(0, 4, 4)],
            [outline(P("M0 4 L-13 -3 Q-16 4 -13 11 Z M0 4 L13 -3 Q16 4 13 11 Z"), width=2), outline(C(0, 4, 4), width=2)]),
 "scarf": ([P("M-20 -4 Q0 10 20 -4 L22 6 Q0 22 -22 6 Z"), P("M6 10 L16 10 L18 48 L6 50 Z")],
           [outline(P("M-20 -4 Q0 10 20 -4 L22 6 Q0 22 -22 6 Z"), width=2), outline(P("M6 10 L16 10 L18 48 L6 50 Z"), width=2),
            {"path": "M6 40 L18 40 M8 44 L8 50 M12 44 L12 50 M16 44 L16 50", "style": "detail"}]),
 "necklace": ([C(x, y, 3.2) for x, y in [(-14, 2), (-10, 8), (-5, 12), (0, 13), (5, 12), (10, 8), (14, 2)]],
              [{"circle": [x, y, 3.2], "stroke": "ink", "strokeAlpha": 0.5, "width": 1.2} for x, y in [(-14, 2), (-10, 8), (-5, 12), (0, 13), (5, 12), (10, 8), (14, 2)]]),
 "bandana": ([P("M-20 -3 Q0 6 20 -3 L0 26 Z")], [outline(P("M-20 -3 Q0 6 20 -3 L0 26 Z"), width=2), fill(C(-6, 6, 1.8), "white"), fill(C(6, 6, 1.8), "white"), fill(C(0, 14, 1.8), "white")]),
 "lei": ([C(x, y, 5) for x, y in [(-20, 0), (-15, 9), (-8, 15), (0, 17), (8, 15), (15, 9), (20, 0)]],
         [{"circle": [x, y, 5], "style": "detail"} for x, y in [(-20, 0), (-15, 9), (-8, 15), (0, 17), (8, 15), (15, 9), (20, 0)]] +
         [fill(C(x, y, 1.6), "butter") for x, y in [(-20, 0), (-15, 9), (-8, 15), (0, 17), (8, 15), (15, 9), (20, 0)]]),
 "medal": ([P("M-8 -2 L-3 22 L3 22 L8 -2 L3 -2 L0 14 L-3 -2 Z")],
           [outline(P("M-8 -2 L-3 22 L3 22 L8 -2 L3 -2 L0 14 L-3 -2 Z"), width=1.8), {"circle": [0, 28, 7], "fill": "gold", "style": "outline", "width": 2},
            {"path": "M-2 26 L2 26 L0 31 Z", "fill": "caramel"}]),
 "ruff": ([P("M-26 -2 Q-28 10 -18 12 Q-14 18 -6 14 Q0 20 6 14 Q14 18 18 12 Q28 10 26 -2 Q0 8 -26 -2 Z")],
          [outline(P("M-26 -2 Q-28 10 -18 12 Q-14 18 -6 14 Q0 20 6 14 Q14 18 18 12 Q28 10 26 -2 Q0 8 -26 -2 Z"), width=2),
           {"path": "M-18 4 L-18 12 M-6 6 L-6 14 M6 6 L6 14 M18 4 L18 12", "style": "detail"}]),
}

# frame-2 costume pieces over the torso, per build (tinted fill, lines)
def extra(name, build):
    w = 1.0 if build == "reg" else 1.45
    def sx(v): return round(v * w, 1)
    if name == "cape":
        p = f"M{sx(-34)} 2 Q{sx(-46)} 60 {sx(-52)} 152 L{sx(-38)} 152 Q{sx(-40)} 80 {sx(-26)} 14 Z M{sx(34)} 2 Q{sx(46)} 60 {sx(52)} 152 L{sx(38)} 152 Q{sx(40)} 80 {sx(26)} 14 Z"
        c = f"M-22 -6 L-34 -22 L-12 -2 Z M22 -6 L34 -22 L12 -2 Z"
        return [P(p), P(c)], [outline(P(p), width=2.5), outline(P(c), width=2)]
    if name == "pumpkin":
        p = f"M0 6 C{sx(-30)} 2 {sx(-56)} 30 {sx(-54)} 66 C{sx(-52)} 104 {sx(-26)} 118 0 116 C{sx(26)} 118 {sx(52)} 104 {sx(54)} 66 C{sx(56)} 30 {sx(30)} 2 0 6 Z"
        return [P(p)], [outline(P(p)), {"path": f"M{sx(-20)} 10 Q{sx(-32)} 60 {sx(-20)} 114 M{sx(20)} 10 Q{sx(32)} 60 {sx(20)} 114 M0 8 L0 114", "style": "detail"},
                        {"path": "M-14 62 L-4 52 L6 62 L16 52", "stroke": "ink", "width": 3}]
    if name == "bunny":
        p = f"M0 24 C{sx(-22)} 24 {sx(-26)} 60 {sx(-22)} 80 C{sx(-16)} 98 {sx(16)} 98 {sx(22)} 80 C{sx(26)} 60 {sx(22)} 24 0 24 Z"
        return [P(p)], [{"path": p, "style": "detail"}]
    if name == "pilgrim":
        p = "M-24 -4 Q0 10 24 -4 L30 22 Q0 34 -30 22 Z"
        return [P(p)], [outline(P(p), width=2), fill(R(-10, 80, 20, 14, 2), "ink", fillAlpha=0.8), {"roundRect": [-7, 82, 14, 10], "radius": 1, "stroke": "gold", "width": 3}]
    if name == "poncho":
        p = f"M-30 4 Q0 -6 30 4 L{sx(52)} 96 L{sx(-52)} 96 Z"
        return [P(p)], [outline(P(p)), {"path": f"M{sx(-40)} 70 L{sx(40)} 70", "stroke": "cherry", "width": 5},
                        {"path": f"M{sx(-46)} 82 L{sx(46)} 82", "stroke": "leaf", "width": 5}, {"path": f"M{sx(-34)} 58 L{sx(34)} 58", "stroke": "butter", "width": 5}]
    if name == "stripes":
        return [R(-36, 26, 72, 8, 2), R(-37, 46, 74, 8, 2), R(-37, 66, 74, 8, 2), R(-36, 86, 72, 8, 2)], []
    if name == "bones":
        return [P("M0 0")], [{"path": f"M{sx(-12)} 20 L{sx(12)} 20 M{sx(-14)} 34 L{sx(14)} 34 M{sx(-14)} 48 L{sx(14)} 48 M{sx(-12)} 62 L{sx(12)} 62", "stroke": "white", "width": 5},
                             {"path": "M0 10 L0 72", "stroke": "white", "width": 4}, {"ellipse": [0, 86, sx(14), 8], "stroke": "white", "width": 4}]
    return None

EXTRAS = ["cape", "pumpkin", "bunny", "pilgrim", "poncho", "stripes", "bones"]

LOGOS = {
 "star": [{"path": "M0 -10 L3 -3 L10 -3 L4.5 2 L6.5 9.5 L0 5 L-6.5 9.5 L-4.5 2 L-10 -3 L-3 -3 Z", "fill": "butter", "style": "outline", "width": 2}],
 "heart": [{"path": "M0 8 C-12 0 -12 -10 -5 -10 C-2 -10 0 -7 0 -5 C0 -7 2 -10 5 -10 C12 -10 12 0 0 8 Z", "fill": "cherry", "style": "outline", "width": 2}],
 "bolt": [{"path": "M3 -11 L-7 2 L-1 2 L-4 11 L7 -3 L1 -3 Z", "fill": "butter", "style": "outline", "width": 2}],
 "note": [{"path": "M-5 6 m-4 0 a4 3 0 1 0 8 0 a4 3 0 1 0 -8 0 M-1 6 L-1 -9 L8 -11 L8 3", "fill": "ink", "stroke": "ink", "width": 2.5},
          {"ellipse": [4.5, 3.5, 3.6, 2.8], "fill": "ink"}],
 "paw": [{"ellipse": [0, 3, 6, 5], "fill": "chocolate"}, {"circle": [-6, -4, 2.6], "fill": "chocolate"}, {"circle": [-2, -8, 2.6], "fill": "chocolate"},
         {"circle": [3, -8, 2.6], "fill": "chocolate"}, {"circle": [7, -4, 2.6], "fill": "chocolate"}],
 "flower": [{"circle": [0, -6, 4.5], "fill": "bubblegum"}, {"circle": [6, -1, 4.5], "fill": "bubblegum"}, {"circle": [3.5, 6, 4.5], "fill": "bubblegum"},
            {"circle": [-3.5, 6, 4.5], "fill": "bubblegum"}, {"circle": [-6, -1, 4.5], "fill": "bubblegum"}, {"circle": [0, 0, 3.5], "fill": "butter", "style": "outline", "width": 1.5}],
 "anchor": [{"path": "M0 -10 L0 9 M-6 -4 L6 -4 M-9 3 Q-8 10 0 10 Q8 10 9 3", "stroke": "ink", "width": 2.6}, {"circle": [0, -11, 2.5], "stroke": "ink", "width": 2}],
 "cone": [{"path": "M-6 0 L0 12 L6 0 Z", "fill": "cone", "style": "outline", "width": 1.8}, {"circle": [0, -3, 6.5], "fill": "strawberry", "style": "outline", "width": 1.8},
          {"circle": [0, -11, 2.5], "fill": "cherry"}],
 "moon": [{"path": "M4 -10 A10 10 0 1 0 8 7 A8 8 0 1 1 4 -10 Z", "fill": "butter", "style": "outline", "width": 2}],
 "smile": [{"circle": [0, 0, 10], "fill": "butter", "style": "outline", "width": 2}, {"circle": [-3.5, -2.5, 1.6], "fill": "ink"},
           {"circle": [3.5, -2.5, 1.6], "fill": "ink"}, {"path": "M-5 3 Q0 7 5 3", "stroke": "ink", "width": 1.8}],
 "fish": [{"path": "M-10 0 Q-2 -8 6 -2 L11 -7 L11 7 L6 2 Q-2 8 -10 0 Z", "fill": "sky", "style": "outline", "width": 2}, {"circle": [-5, -1, 1.4], "fill": "ink"}],
 "skull": [{"path": "M-8 -2 C-8 -14 8 -14 8 -2 C8 3 5 5 4 7 L-4 7 C-5 5 -8 3 -8 -2 Z", "fill": "white", "style": "outline", "width": 1.8},
           {"circle": [-3.5, -2, 2.3], "fill": "ink"}, {"circle": [3.5, -2, 2.3], "fill": "ink"}],
}
LETTER_LOGOS = {"letterB": "B", "letterR": "R", "letterG": "G", "letterS": "S", "number1": "1", "number7": "7"}

def logo_clip(name, draw=None, letter=None):
    if letter:
        t = {"box": [-16, -15, 32, 30], "font": "Archivo Black Regular", "size": 16, "color": "cream", "align": "center", "text": letter}
        return {"name": f"customer_kit_logo_{name}", "frames": 2, "actions": {"1": ["stop"]},
                "children": [{"span": 1, "text": t}, {"span": 2, "text": t, "scaleX": -1}]}
    return {"name": f"customer_kit_logo_{name}", "frames": 2, "actions": {"1": ["stop"]},
            "children": [{"span": 1, "draw": draw}, {"span": 2, "draw": draw, "scaleX": -1}]}

HANDS = {
 1: ([P("M-8 -2 Q-10 10 -8 17 Q-5 24 2 24 Q9 23 10 14 L9 -2 Z"), P("M-8 5 Q-15 6 -15 12 Q-14 17 -8 15 Z")], ["M0 15 L0.5 21", "M5 14 L5.5 20"]),
 2: ([C(1, 10, 10), P("M-9 6 Q-14 10 -10 15 Q-5 17 -2 12 Z")], ["M-2 12 Q3 9 8 12"]),
 3: ([P("M-9 -2 L9 -2 Q14 10 12 18 Q11 24 7 22 Q7 27 3 27 Q-1 28 -2 24 Q-6 26 -8 21 Q-12 14 -9 -2 Z"), P("M-9 4 Q-19 1 -20 8 Q-18 13 -9 12 Z")],
     ["M-2 24 L-1 16", "M3 27 L3 17", "M7 22 L6 15"]),
 4: ([C(3, 10, 9), R(-21, 5, 17, 7, 3.5)], ["M-2 12 Q3 15 8 12"]),
 5: ([R(-10, -1, 20, 21, 8), P("M-10 4 Q-16 0 -16 6 Q-15 11 -9 10 Z")], ["M-3 8 L6 8", "M-3 13 L6 13"]),
 6: ([C(1, 11, 10)], ["M-5 6 Q-8 11 -5 16", "M0 4 Q-3 11 0 18", "M5 5 Q2 11 5 17"]),
 7: ([R(-9, 1, 19, 21, 8), P("M-9 6 Q-14 -3 -10 -7 Q-5 -7 -4 3 Z")], ["M-2 12 L8 12", "M-2 17 L8 17"]),
 8: ([C(2, 12, 9.5), R(-7, -10, 8, 16, 4)], ["M-3 10 Q3 8 9 11", "M-3 15 Q3 13 9 16"]),
 9: ([P("M-6 -2 L8 -2 Q13 14 7 26 Q1 31 -4 24 Q-9 12 -6 -2 Z")], ["M0 12 L4 22"]),
 10: ([R(-11, 2, 23, 17, 8), P("M-11 6 Q-16 2 -15 -2 Q-11 -4 -7 4 Z")], ["M-4 9 L9 9", "M-4 14 L9 14"]),
 11: ([P("M-9 -2 L9 -2 Q12 6 10 13 Q0 17 -10 13 Q-12 6 -9 -2 Z"), R(-12, 9, 6, 14, 3), R(-5.5, 11, 6, 16, 3), R(1, 11, 6, 16, 3), R(7.5, 9, 6, 13, 3),
       P("M-9 2 Q-18 -2 -19 5 Q-17 10 -9 9 Z")], []),
}

SHOES = {
 "sneaker": ("M8 -7 L9 6 Q9 13 3 13 L-22 13 Q-31 13 -31 6 Q-31 -1 -21 -3 L-8 -8 Z",
             [{"path": "M9 8 L9 10 Q9 15 3 15 L-22 15 Q-32 15 -32 9 L-32 8 Z", "fill": "white", "style": "outline", "width": 2},
              {"path": "M-14 -4 L-10 2 M-8 -6 L-4 0 M-20 -2 L-16 3", "style": "detail"}, {"path": "M-31 6 Q-26 2 -22 6", "style": "detail"}]),
 "boot": ("M9 -24 L10 6 Q10 13 4 13 L-22 13 Q-31 13 -31 6 Q-31 -2 -20 -4 L-8 -7 L-8 -24 Z",
          [{"path": "M10 9 L10 11 Q10 15 4 15 L-22 15 Q-32 15 -32 10 L-32 9 Z", "fill": "fudge", "style": "outline", "width": 2},
           {"path": "M-8 -18 L9 -18", "style": "detail"}]),
 "dress": ("M8 -6 L8 8 Q8 13 2 13 L-24 13 Q-33 12 -32 6 Q-30 -1 -18 -3 L-6 -7 Z",
           [{"path": "M-24 2 Q-18 -1 -12 1", "stroke": "white", "strokeAlpha": 0.75, "width": 2.5}, {"path": "M8 9 L8 11 Q8 14 2 14 L-24 14 Q-33 13 -32 9 Z", "fill": "fudge"}]),
 "heel": ("M6 -5 L8 6 L9 14 L5 14 L4 9 L-20 12 Q-28 12 -28 7 Q-26 0 -16 -2 L-4 -6 Z",
          [{"path": "M-20 3 Q-15 0 -10 2", "stroke": "white", "strokeAlpha": 0.7, "width": 2}]),
 "sandal": ("M8 6 L8 10 Q8 13 2 13 L-24 13 Q-31 13 -31 8 L-31 6 Z",
            [{"path": "M-16 6 Q-8 -8 4 -4", "stroke": "chocolate", "width": 3.5}, {"path": "M-4 6 Q2 -2 8 -2", "stroke": "chocolate", "width": 3.5}]),
}

def rot_about(px, py, deg):
    t = math.radians(deg)
    rx = px * math.cos(t) - py * math.sin(t)
    ry = px * math.sin(t) + py * math.cos(t)
    return round(px - rx, 2), round(py - ry, 2)

def build():
    syms = []
    for (name, b), (path, shade) in TOP.items():
        syms.append(shape(f"customer_kit_top_{name}_{b}", [fill(P(path)), fill(P(shade), "#DDDDDD")]))
        syms.append(shape(f"customer_kit_top_{name}_{b}_line", [outline(P(path))] + [{"path": d, "style": "detail"} for d in TOP_DETAIL[name]]))
    for (name, b), path in BOTTOM.items():
        syms.append(shape(f"customer_kit_bottom_{name}_{b}", [fill(P(path))]))
        syms.append(shape(f"customer_kit_bottom_{name}_{b}_line", [outline(P(path))] + [{"path": d, "style": "detail"} for d in BOTTOM_DETAIL[name]]))
    for b in ("reg", "huge"):
        syms.append(empty(f"customer_kit_bottom_none_{b}"))
        syms.append(empty(f"customer_kit_bottom_none_{b}_line"))
        w = LEG_WIDTH[b]
        leg = R(-w / 2, -8, w, LEG + 10, w / 2)
        syms.append(shape(f"customer_kit_leg_{b}", [fill(leg), fill(R(w / 2 - 6, -4, 5, LEG + 2, 2.5), "#E2E2E2")]))
        syms.append(shape(f"customer_kit_leg_{b}_line", [outline(leg, width=2.2)]))
        for name in ("pants", "shorts"):
            top, hem, length = TROUSER[(name, b)]
            path = trouser_path(top, hem, length)
            shade = f"M{top / 2 - 7} -10 L{top / 2} -10 Q{top / 2 + 1} {length * 0.4:.1f} {hem / 2} {length} L{hem / 2 - 6} {length + 1} Z"
            syms.append(shape(f"customer_kit_trouser_{name}_{b}", [fill(P(path)), fill(P(shade), "#DDDDDD")]))
            details = [{"path": d.format(end=length - 6), "style": "detail"} for d in TROUSER_DETAIL[name]]
            syms.append(shape(f"customer_kit_trouser_{name}_{b}_line", [outline(P(path))] + details))
        for name in ("skirt", "none"):
            syms.append(empty(f"customer_kit_trouser_{name}_{b}"))
            syms.append(empty(f"customer_kit_trouser_{name}_{b}_line"))
    for (name, b), path in JACKET.items():
        syms.append(shape(f"customer_kit_jacket_{name}_{b}", [fill(P(path))]))
        syms.append(shape(f"customer_kit_jacket_{name}_{b}_line", [outline(P(path))] + [{"path": d, "style": "detail"} for d in JACKET_DETAIL[name]]))
    for b in ("reg", "huge"):
        syms.append(empty(f"customer_kit_jacket_none_{b}"))
        syms.append(empty(f"customer_kit_jacket_none_{b}_line"))
    for name, (fills, lines) in DETAIL.items():
        syms.append(shape(f"customer_kit_detail_{name}", [fill(g) for g in fills] or [{"path": "M0 0", "fill": "white"}]))
        syms.append(shape(f"customer_kit_detail_{name}_line", lines or [{"path": "M0 0", "fill": "white"}]))
    syms.append(empty("customer_kit_detail_none"))
    syms.append(empty("customer_kit_detail_none_line"))
    for name, (fills, lines) in NECKWEAR.items():
        syms.append(shape(f"customer_kit_neckwear_{name}", [fill(g) for g in fills]))
        syms.append(shape(f"customer_kit_neckwear_{name}_line", lines))
    syms.append(empty("customer_kit_neckwear_none"))
    syms.append(empty("customer_kit_neckwear_none_line"))
    for name in EXTRAS:
        for b in ("reg", "huge"):
            fills, lines = extra(name, b)
            syms.append(shape(f"customer_kit_extra_{name}_{b}", [fill(g) for g in fills]))
            syms.append(shape(f"customer_kit_extra_{name}_{b}_line", lines or [{"path": "M0 0", "fill": "white"}]))
    for b in ("reg", "huge"):
        syms.append(empty(f"customer_kit_extra_none_{b}"))
        syms.append(empty(f"customer_kit_extra_none_{b}_line"))
    for name, draw in LOGOS.items():
        syms.append(logo_clip(name, draw))
    for name, letter in LETTER_LOGOS.items():
        syms.append(logo_clip(name, letter=letter))
    # neck
    for b, w in (("reg", 12), ("huge", 15)):
        syms.append(shape(f"customer_kit_neck_{b}", [fill(R(-w, -22, 2 * w, 42, 9)), fill(P(f"M{w} -8 L{w} 20 L{w - 7} 20 L{w - 7} -8 Z"), "#DADADA")]))
        syms.append(shape(f"customer_kit_neck_{b}_line", [{"path": f"M{-w} -12 L{-w} 18 M{w} -12 L{w} 18", "style": "outline", "width": 2.2}]))
    # arms
    syms.append(shape("customer_kit_upperarm", [fill(R(-9, -6, 18, 56, 9)), fill(R(2, -4, 7, 52, 3.5), "#DDDDDD")]))
    syms.append(shape("customer_kit_upperarm_line", [outline(R(-9, -6, 18, 56, 9), width=2.2)]))
    syms.append(shape("customer_kit_forearm", [fill(R(-8.5, -5, 17, 51, 8.5)), fill(R(2, -3, 6.5, 46, 3.2), "#DDDDDD")]))
    syms.append(shape("customer_kit_forearm_line", [outline(R(-8.5, -5, 17, 51, 8.5), width=2.2)]))
    short = "M-11 -7 Q0 -13 11 -7 L12.5 25 Q0 29 -12.5 25 Z"
    syms.append(shape("customer_kit_sleeve_up_short", [fill(P(short)), fill(P("M4 -9 Q9 -8 11 -7 L12.5 25 Q9 26.5 5 27 Z"), "#DDDDDD")]))
    syms.append(shape("customer_kit_sleeve_up_short_line", [outline(P(short)), {"path": "M-10 20 Q0 23 10 20", "style": "detail"}]))
    syms.append(shape("customer_kit_sleeve_up_long", [fill(R(-11, -8, 22, 60, 10)), fill(R(3, -6, 8, 56, 4), "#DDDDDD")]))
    syms.append(shape("customer_kit_sleeve_up_long_line", [outline(R(-11, -8, 22, 60, 10)), {"path": "M-4 36 Q2 40 8 37", "style": "detail"}]))
    syms.append(shape("customer_kit_sleeve_fore_long", [fill(R(-10.5, -7, 21, 46, 9)), fill(R(-11.5, 31, 23, 10, 4), "#E8E8E8"), fill(R(3, -5, 7, 34, 3.5), "#DDDDDD")]))
    syms.append(shape("customer_kit_sleeve_fore_long_line", [outline(R(-10.5, -7, 21, 46, 9)), outline(R(-11.5, 31, 23, 10, 4), width=2)]))
    for n in ("up_none", "fore_none", "fore_short"):
        syms.append(empty(f"customer_kit_sleeve_{n}"))
        syms.append(empty(f"customer_kit_sleeve_{n}_line"))
    # hands
    for n, (fills, details) in HANDS.items():
        syms.append(shape(f"customer_kit_hand_{n}", [fill(g) for g in fills]))
        syms.append(shape(f"customer_kit_hand_{n}_line", [outline(g, width=2.2) for g in fills] + [{"path": d, "style": "detail"} for d in details]))
    # shoes
    for name, (path, lines) in SHOES.items():
        syms.append(shape(f"customer_kit_shoe_{name}", [fill(P(path)), ]))
        syms.append(shape(f"customer_kit_shoe_{name}_line", [outline(P(path))] + lines))
    return syms

SHOE_FRAMES = [(0, 0, 0), (-16, 0, 0), (-30, 0, -3)]   # rotation about the toe, lift

if __name__ == "__main__":
    import sys
    write(out_path('customers/kit_body.json'), """
Customer bodies, shared by the roster: torsos, trouser seats, skirts, the
legs with their trouser legs (hung from the hip, for the foot parts),
jackets, shirt details, neckwear, frame-2 costume pieces, shirt logos (two
frames: the second mirrored, for a figure walking the other way), necks,
arms with their sleeves, the eleven hand poses and the shoes. Clothing and
skin are drawn white so each customer's tints colour them, each piece
with its outline as a second symbol ("_line") that is not tinted. Torso
pieces come for two builds: "reg" and "huge" (the large-bodied customers).
Bodies are drawn around the neck's base, arms around the shoulder, elbow
and wrist, legs from the hip, shoes around the ankle with the toe to the left.
""", {"about": "Customer body kit: clothing, necks, arms, hands and shoes shared by every customer.", "symbols": build()})
