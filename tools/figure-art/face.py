from common import *

HEAD = {
 "round":  ("M-50 -60 C-50 -94 -24 -116 4 -116 C34 -116 54 -94 54 -62 C54 -30 34 -4 0 -2 C-28 -1 -50 -26 -50 -60 Z",
            "M54 -62 C54 -30 34 -4 0 -2 C20 -8 40 -26 44 -52 C46 -70 42 -88 32 -102 C46 -92 54 -80 54 -62 Z"),
 "long":   ("M-46 -64 C-46 -100 -22 -121 4 -121 C32 -121 50 -100 50 -66 C50 -30 32 -2 -2 -2 C-26 -2 -46 -28 -46 -64 Z",
            "M50 -66 C50 -30 32 -2 -2 -2 C18 -8 38 -26 40 -56 C42 -74 38 -92 30 -106 C44 -96 50 -84 50 -66 Z"),
 "square": ("M-48 -86 Q-48 -116 -18 -116 L24 -116 Q52 -116 52 -86 L52 -40 Q52 -2 16 -2 L-12 -2 Q-48 -2 -48 -38 Z",
            "M52 -84 L52 -40 Q52 -2 16 -2 L10 -2 Q42 -4 42 -38 L42 -90 Q42 -108 30 -114 Q52 -112 52 -84 Z"),
 "chubby": ("M-58 -56 C-58 -98 -28 -119 4 -119 C40 -119 63 -98 63 -54 C63 -16 38 6 -2 6 C-36 6 -58 -16 -58 -56 Z",
            "M63 -54 C63 -16 38 6 -2 6 C26 -2 50 -22 52 -50 C53 -72 48 -92 38 -106 C54 -96 63 -78 63 -54 Z"),
 "heart":  ("M-50 -70 C-50 -100 -24 -116 4 -116 C34 -116 54 -100 54 -72 C54 -42 32 -12 -10 -2 C-36 -12 -50 -40 -50 -70 Z",
            "M54 -72 C54 -42 32 -12 -10 -2 C14 -14 40 -36 44 -62 C46 -80 40 -94 32 -104 C46 -96 54 -86 54 -72 Z"),
 "egg":    ("M-46 -72 C-46 -104 -22 -118 2 -118 C28 -118 48 -104 50 -76 C54 -38 38 -2 -2 -2 C-38 -2 -52 -34 -46 -72 Z",
            "M50 -76 C54 -38 38 -2 -2 -2 C22 -10 42 -30 42 -60 C42 -80 38 -94 30 -106 C44 -98 49 -88 50 -76 Z"),
 "skull":  ("M-50 -66 C-50 -100 -24 -118 4 -118 C34 -118 54 -100 54 -66 C54 -46 44 -34 36 -30 L32 -6 Q0 2 -24 -6 L-30 -30 C-42 -36 -50 -48 -50 -66 Z",
            "M54 -66 C54 -46 44 -34 36 -30 L32 -6 Q26 -4 20 -3 L24 -30 C34 -36 44 -48 44 -66 C44 -84 40 -96 32 -106 C46 -98 54 -84 54 -66 Z"),
}
EAR = E(30, -56, 9, 12)
EAR_DETAIL = "M27 -63 Q34 -58 28 -50"

NOSE = {
 "button": (C(-27, -44, 6.5), "M-33.5 -44 A6.5 6.5 0 0 0 -21 -41"),
 "round":  (E(-28, -44, 10, 8.5), "M-38 -44 A10 8.5 0 0 0 -19 -40"),
 "pointy": (P("M-20 -56 L-42 -40 Q-33 -35 -20 -40 Z"), "M-20 -56 L-42 -40 Q-33 -35 -20 -40"),
 "long":   (P("M-18 -58 Q-48 -50 -48 -40 Q-42 -33 -20 -38 Z"), "M-18 -58 Q-48 -50 -48 -40 Q-42 -33 -20 -38"),
 "hook":   (P("M-20 -60 Q-44 -60 -42 -42 Q-36 -34 -22 -39 Z"), "M-20 -60 Q-44 -60 -42 -42 Q-36 -34 -22 -39"),
 "snub":   (P("M-22 -52 Q-34 -50 -34 -42 Q-30 -37 -21 -40 Z"), "M-22 -52 Q-34 -50 -34 -42 Q-30 -37 -21 -40"),
}

PUPIL = "#3B2321"
INK = "ink"

def eye(style, pose, cx, s):
    """One eye centred at (cx, 0), scaled by s. Returns draw items."""
    d = []
    def sc(v): return round(v * s, 2)
    rx, ry = sc(8), sc(10.5)
    if style in ("dot", "tired"):
        prx, pry = sc(5.6), sc(7.6)
    else:
        prx, pry = sc(4.8), sc(6.3)
    glint = lambda x, y, r=1.9: fill(C(round(x, 2), round(y, 2), sc(r)), "white")
    lash = style == "lash"
    outer = -1 if cx < 0 else 1   # the outer corner: left for the far eye, right for the near eye
    def lashes(y0):
        x0 = cx + outer * sc(6)
        return [{"line": [round(x0, 2), round(y0, 2), round(x0 + outer * sc(4), 2), round(y0 - sc(4), 2)], "stroke": INK, "width": 2},
                {"line": [round(x0 + outer * sc(1.5), 2), round(y0 + sc(3), 2), round(x0 + outer * sc(6), 2), round(y0 + sc(1), 2)], "stroke": INK, "width": 2}]
    def openEye(px, py, prx_=None, pry_=None, big=False):
        if style in ("dot", "tired"):
            r1, r2 = (sc(6.8), sc(9)) if big else (prx, pry)
            d.append(fill(E(round(cx + px * 0.4, 2), round(py * 0.5, 2), r1, r2), PUPIL))
            d.append(glint(cx + px * 0.4 - sc(2), py * 0.5 - sc(3)))
        else:
            erx, ery = (sc(9), sc(12)) if big else (rx, ry)
            d.append({"ellipse": [cx, 0, erx, ery], "fill": "white", "stroke": INK, "width": 2})
            d.append(fill(E(round(cx + px, 2), round(py, 2), prx_ or prx, pry_ or pry), PUPIL))
            d.append(glint(cx + px - sc(1.8), py - sc(2.6)))
        if lash: d.extend(lashes(-sc(7)))
    if pose == "open": openEye(-sc(1.5), sc(1))
    elif pose == "up": openEye(-sc(1), -sc(3))
    elif pose == "down": openEye(-sc(1.5), sc(4), None, sc(5.5))
    elif pose == "sad":
        openEye(-sc(1.5), sc(3.5), None, sc(5.8))
        d.append(glint(cx + sc(2.5), sc(5.5), 1.3))
    elif pose == "wide":
        if style in ("dot", "tired"): openEye(0, 0, big=True)
        else: openEye(0, 0, sc(3.2), sc(4.2), big=True)
    elif pose in ("half", "lidded"):
        lid = -sc(1) if pose == "half" else -sc(3)
        if style in ("dot", "tired"):
            d.append(fill(P(f"M{cx - prx} {lid} Q{cx} {lid + sc(1)} {cx + prx} {lid} A{prx} {pry} 0 0 1 {cx - prx} {lid} Z"), PUPIL))
        else:
            d.append({"path": f"M{cx - rx} {lid} Q{cx} {lid + sc(1.2)} {cx + rx} {lid} A{rx} {ry} 0 0 1 {cx - rx} {lid} Z",
                      "fill": "white", "stroke": INK, "width": 2})
            px = cx - sc(1.5) if pose == "half" else cx - sc(3)
            d.append(fill(P(f"M{round(px - prx, 2)} {lid + sc(0.6)} Q{round(px, 2)} {lid + sc(1.4)} {round(px + prx, 2)} {lid + sc(0.6)} A{prx} {pry} 0 0 1 {round(px - prx, 2)} {lid + sc(0.6)} Z"), PUPIL))
        d.append({"path": f"M{round(cx - rx - sc(1), 2)} {lid} Q{cx} {lid + sc(1.5)} {round(cx + rx + sc(1), 2)} {lid}", "stroke": INK, "width": 2.5})
        if lash: d.extend(lashes(lid))
    elif pose == "closed":
        d.append({"path": f"M{round(cx - sc(8), 2)} {sc(1)} Q{cx} {sc(6)} {round(cx + sc(8), 2)} {sc(1)}", "stroke": INK, "width": 2.5})
        if lash: d.extend(lashes(sc(2)))
    elif pose == "happy":
        d.append({"path": f"M{round(cx - sc(8), 2)} {sc(3)} Q{cx} {-sc(8)} {round(cx + sc(8), 2)} {sc(3)}", "stroke": INK, "width": 3})
    if style == "tired" and pose not in ("closed", "happy"):
        d.append({"path": f"M{round(cx - sc(6), 2)} {sc(11)} Q{cx} {sc(14)} {round(cx + sc(6), 2)} {sc(11)}", "style": "detail"})
    return d

EYE_POSES = ["open", "half", "closed", "up", "down", "wide", "happy", "sad", "lidded"]
EYE_STYLES = ["round", "dot", "lash", "tired"]
# which eye pose and brow pose each of the part's ten frames shows
EYE_FRAMES = [("open", "neutral"), ("half", "neutral"), ("closed", "neutral"), ("up", "raised"), ("down", "lowered"),
              ("wide", "high"), ("open", "angry"), ("happy", "raised"), ("sad", "worried"), ("lidded", "flat")]

BROWS = {
 "neutral": ("M-21 -16 Q-14 -20.5 -7 -17.5", "M7 -17.5 Q14 -20.5 21 -16"),
 "raised":  ("M-21 -21 Q-14 -26.5 -7 -23", "M7 -23 Q14 -26.5 21 -21"),
 "high":    ("M-21 -24 Q-14 -30 -7 -26.5", "M7 -26.5 Q14 -30 21 -24"),
 "lowered": ("M-21 -14 Q-14 -17 -7 -15", "M7 -15 Q14 -17 21 -14"),
 "angry":   ("M-21 -21 Q-14 -18 -7 -13", "M7 -13 Q14 -18 21 -21"),
 "worried": ("M-21 -15 Q-14 -17 -7 -22", "M7 -22 Q14 -17 21 -15"),
 "flat":    ("M-21 -16 L-7 -16", "M7 -16 L21 -16"),
}
BROW_WIDTH = {"thin": 3.2, "thick": 5.5, "bushy": 7}

MOUTH_DARK = "#7B2D3B"
TONGUE = "#F2889B"
def m_line(p, w=2.5): return {"path": p, "stroke": INK, "width": w}
def m_open(p, tongue=None, teeth=None):
    d = [{"path": p, "fill": MOUTH_DARK}]
    if tongue: d.append({"path": tongue, "fill": TONGUE})
    if teeth: d.append({"path": teeth, "fill": "white"})
    d.append({"path": p, "style": "outline", "width": 2.2})
    return d
def m_oval(cx, cy, rx, ry, tongue=True):
    d = [fill(E(cx, cy, rx, ry), MOUTH_DARK)]
    if tongue: d.append(fill(E(cx, cy + ry * 0.55, rx * 0.7, ry * 0.35), TONGUE))
    d.append({"ellipse": [cx, cy, rx, ry], "style": "outline", "width": 2.2})
    return d

MOUTHS = {
 1: [m_line("M-9 -2 Q0 6 9 -2")],
 2: [m_line("M-8 2 Q0 0 8 2")],
 3: [m_line("M-4 0 Q0 2.5 4 0"), m_line("M-5 -1 Q-5.5 0 -4.5 1", 2)],
 4: [m_line("M-7 1 L7 1")],
 5: m_oval(0, 1, 5, 3.6),
 6: [m_line("M-9 4 Q0 -4 9 4")],
 7: m_oval(0, 1, 4.5, 5.5),
 8: m_open("M-8 -2 Q0 -3 8 -2 Q6 8 0 8 Q-6 8 -8 -2 Z", "M-5 5 Q0 2 5 5 Q3 8 0 8 Q-3 8 -5 5 Z"),
 9: [m_line("M-9 2 Q-5.5 -1.5 -2 2 Q1.5 5.5 5 2 Q7.5 -0.5 9 1.5")],
 10: [m_line("M-9 -2 Q0 6 9 -2")],
 11: m_open("M-13 -4 Q0 -2 13 -4 Q11 14 0 14 Q-11 14 -13 -4 Z", "M-8 9 Q0 4 8 9 Q5 14 0 14 Q-5 14 -8 9 Z",
            "M-12 -3.6 Q0 -2 12 -3.6 L11.4 0 Q0 1.5 -11.4 0 Z"),
 12: [m_line("M-12 -3 Q0 9 12 -3", 2.8), m_line("M-13.5 -5 Q-12 -2 -13.5 -0.5", 2), m_line("M13.5 -5 Q12 -2 13.5 -0.5", 2)],
 13: m_oval(0, 2, 6.5, 8),
 14: m_open("M-11 -3 Q0 -1 11 -3 Q9 8 0 8 Q-9 8 -11 -3 Z", None,
            "M-11 -3 Q0 -1 11 -3 Q9.8 3 9.4 3.2 Q0 4.5 -9.4 3.2 Q-10.2 1 -11 -3 Z"),
 15: m_open("M-8 -3 Q0 -4 8 -3 Q6 10 0 10 Q-6 10 -8 -3 Z", "M-5 6 Q0 3 5 6 Q3 10 0 10 Q-3 10 -5 6 Z"),
 16: m_open("M-10 -3 Q0 -2 10 -3 Q8 9 0 9 Q-8 9 -10 -3 Z", "M-6 5 Q0 1 6 5 Q4 9 0 9 Q-4 9 -6 5 Z"),
 17: [{"roundRect": [-9, -3, 18, 8], "radius": 3, "fill": "white"},
      {"line": [-9, 1, 9, 1], "style": "detail"}, {"line": [-3, -3, -3, 5], "style": "detail"},
      {"line": [3, -3, 3, 5], "style": "detail"}, {"roundRect": [-9, -3, 18, 8], "radius": 3, "style": "outline", "width": 2.2}],
 18: m_open("M-9 -2 Q0 -3 9 -2 Q6 4.5 0 4.5 Q-6 4.5 -9 -2 Z"),
 19: m_oval(0, 1, 5, 6),
 20: m_open("M-11 -3 Q0 -4 11 -3 Q8 9 0 9 Q-8 9 -11 -3 Z", "M-6 5 Q0 2 6 5 Q4 9 0 9 Q-4 9 -6 5 Z"),
 21: m_oval(0, 1, 3.5, 4.5, False),
 22: [{"path": "M-3.5 1 Q-4 9 0.5 9 Q5 9 4.5 1 Z", "fill": TONGUE}, {"path": "M-3.5 1 Q-4 9 0.5 9 Q5 9 4.5 1", "style": "outline", "width": 2},
      {"line": [0.5, 2, 0.5, 6], "style": "detail"}, m_line("M-9 -2 Q0 4 9 -2")],
}

def build():
    syms = []
    for name, (path, shade) in HEAD.items():
        syms.append(shape(f"customer_kit_head_{name}",
            [fill(P(path)), fill(P(shade), "#DCDCDC"), fill(EAR), fill(E(31, -55, 5, 7.5), "#E4E4E4")]))
        syms.append(shape(f"customer_kit_head_{name}_line",
            [outline(P(path)), {"ellipse": [30, -56, 9, 12], "style": "outline", "width": 2.2}, {"path": EAR_DETAIL, "style": "detail"},
             {"path": "M-38 -96 Q-30 -108 -14 -111", "style": "glint", "stroke": "white", "strokeAlpha": 0.55, "width": 4, "fillAlpha": 0}]))
    for name, (geom, line) in NOSE.items():
        syms.append(shape(f"customer_kit_nose_{name}", [fill(geom), ]))
        syms.append(shape(f"customer_kit_nose_{name}_line", [{"path": line, "style": "outline", "width": 2.2}]))
    syms.append(shape("customer_kit_cheeks", [fill(E(-44, -38, 6.5, 4.5), "bubblegum"), fill(E(-2, -38, 8, 5), "bubblegum")],
                      "Blush on both cheeks; a customer's head shows it at its own opacity."))
    syms.append(empty("customer_kit_face_none"))
    syms.append(shape("customer_kit_face_skull", [
        fill(C(-34, -62, 15), "white", fillAlpha=0.92), fill(C(-6, -62, 16), "white", fillAlpha=0.92),
        {"circle": [-34, -62, 15], "stroke": "grape", "width": 2.5}, {"circle": [-6, -62, 16], "stroke": "grape", "width": 2.5},
        fill(C(-27, -44, 5), "ink"), {"path": "M-32 -22 L-32 -16 M-26 -20 L-26 -14 M-20 -20 L-20 -14 M-14 -20 L-14 -14 M-8 -22 L-8 -16", "stroke": "ink", "width": 2},
        fill(C(-20, -100, 4), "bubblegum"), fill(C(-28, -96, 4), "butter"), fill(C(-12, -96, 4), "mint")],
        "Sugar-skull face paint."))
    syms.append(shape("customer_kit_face_whiskers", [
        fill(C(-28, -46, 4.5), "ink"),
        {"path": "M-40 -38 L-58 -42 M-40 -34 L-58 -32 M-8 -38 L10 -42 M-8 -34 L10 -32", "stroke": "ink", "width": 2}],
        "Cat whiskers and a painted nose."))
    for style in EYE_STYLES:
        for pose in EYE_POSES:
            syms.append(shape(f"customer_kit_eyes_{style}_{pose}", eye(style, pose, -14, 0.9) + eye(style, pose, 14, 1.0)))
    for bstyle, w in BROW_WIDTH.items():
        for pose, (far, near) in BROWS.items():
            syms.append(shape(f"customer_kit_brows_{bstyle}_{pose}",
                [{"path": far, "stroke": "white", "width": w, "caps": "round"}, {"path": near, "stroke": "white", "width": w, "caps": "round"}]))
    for n, d in MOUTHS.items():
        syms.append(shape(f"customer_kit_mouth_{n}", d))
    return syms

if __name__ == "__main__":
    import sys
    write(out_path('customers/kit_face.json'), """
Customer faces, shared by the whole roster: head shapes (drawn white, so a
customer's skin tint colours them; each with an ink outline drawn over
it), noses, blush, eyes in ten poses, eyebrows (white strokes, tinted with
the customer's hair colour) and the 22 mouths the figure rigs pose.
Head pieces are drawn around the chin (0, 0) with the face to the left;
eyes around the middle between the eyes, mouths around the mouth's centre.
""", {"about": "Customer face kit: heads, noses, blush, eyes, brows and mouths shared by every customer.", "symbols": build()})
