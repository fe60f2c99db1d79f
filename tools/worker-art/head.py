"""Hats, facial hair and face accessories, and the head file that holds them
with the hair styles."""
from common import write, shade
import hair

OUT = "outline"


def two(front, back):
    return {"frames": 2, "actions": {"1": ["stop"]}, "children": [{"draw": front, "span": 1}, {"draw": back, "span": 2}]}


# --- hats: families by shape, members by tag with their colours ------------------------------------

CAP_DOME = "M-31 -47 Q-33 -76 -2 -78 Q31 -78 32 -45 Q0 -52 -31 -47 Z"
CAP_BILL = "M-27 -50 Q-46 -51 -56 -44 Q-42 -39 -24 -44 Z"
CAP_BILL_BACK = "M26 -50 Q40 -50 47 -45 Q36 -42 24 -45 Z"


def caps():
    # id, crown, bill, logo colour, logo kind alpha (circle / heart), front panel (trucker), flat top (cadet)
    rows = [
        ("visor_workers", "strawberry", "#E0607A", "mint", 0, 0, 0, 0, 1),
        ("hat24", "#F28CB0", "#E0607A", "#D93B4F", 0, 1, 0, 0, 0),
        ("ballhat11", "#8A5A2B", "#D9542B", "#F4F1EC", 1, 0, 0, 0, 0),
        ("diderivodaz_hat", "#C9352F", "#FFD36E", "#FFD36E", 1, 0, 0, 0, 0),
        ("hat18", "#2E3F73", "#2E3F73", "#F4F1EC", 1, 0, 1, 0, 0),
        ("cadet_01", "#D94848", "#3A3236", "#F2C94C", 1, 0, 0, 1, 0),
        ("cadet_02", "#4F7FD0", "#3A3236", "#F2C94C", 1, 0, 0, 1, 0),
        ("cadet_03", "#5EAE5A", "#3A3236", "#F2C94C", 1, 0, 0, 1, 0),
    ]
    teams = {"01": ("#3B4D8F", "#D93B4F"), "02": ("#7A4B2A", "#E89B3C"), "03": ("#5E9E4A", "#7A4B2A"),
             "04": ("#E8B84A", "#8A5A2B"), "05": ("#2F8F8A", "#A8E6CF"), "06": ("#2E3466", "#D93B4F"),
             "07": ("#D9542B", "#FFD36E"), "08": ("#D93B3B", "#5E9E4A"), "09": ("#F2EAD8", "#8C8C9A"),
             "10": ("#2F5FA8", "#F4F1EC"), "12": ("#6E4A9E", "#C9CED6")}
    for n, (c1, c2) in teams.items():
        rows.append(("ballhat" + n, c1, c2, c2, 1, 0, 0, 0, 0))
    members = [dict(zip(["tag", "crown", "bill", "logo", "circle", "heart", "panel", "flat", "visor"], r)) for r in rows]
    dome = "M-31 -47 Q-33 {-76 + flat * 6} -2 {-78 + flat * 2} Q31 {-78 + flat * 2} 32 -45 Q0 -52 -31 -47 Z"
    front = [
        {"path": dome, "fill": "{crown}", "fillAlpha": "{1 - visor}", "style": OUT, "strokeAlpha": "{1 - visor}"},
        {"path": "M-24 -49 Q-24 -72 -4 -74 L-4 -50 Z", "fill": "#F4F1EC", "fillAlpha": "{panel}"},
        {"path": "M-31 -53 Q0 -60 32 -51 L32 -44 Q0 -51 -31 -46 Z", "fill": "{crown}", "style": OUT},
        {"path": CAP_BILL, "fill": "{bill}", "style": OUT},
        {"circle": [-12, -62, 6.5], "fill": "{logo}", "fillAlpha": "{circle}", "stroke": "ink", "width": 1.5,
         "strokeAlpha": "{circle}"},
        {"path": "M-12 -60 c-3 -4 -8 -1 -4 3 l4 4 4 -4 c4 -4 -1 -7 -4 -3 z", "fill": "{logo}",
         "fillAlpha": "{heart}"},
        {"circle": [-2, "{-78 + flat * 2}", 2.5], "fill": "{bill}", "fillAlpha": "{1 - visor - flat}"},
    ]
    back = [
        {"path": CAP_BILL_BACK, "fill": "{bill}", "style": OUT},
        {"path": "M-31 -45 Q-33 -76 -2 -78 Q31 -78 32 -47 Q0 -52 -31 -45 Z", "fill": "{crown}",
         "fillAlpha": "{1 - visor}", "style": OUT, "strokeAlpha": "{1 - visor}"},
        {"path": "M-31 -51 Q0 -58 32 -53 L32 -46 Q0 -51 -31 -44 Z", "fill": "{crown}", "style": OUT},
        {"path": "M-8 -50 Q0 -46 8 -50", "stroke": "ink", "width": 2, "strokeAlpha": "{1 - visor}"},
    ]
    return {"name": "worker_caps", "about": "Caps and visors: a crown, a band and a bill pointing the way the worker looks.",
            "key": "tag", "params": {"tag": None, "crown": "#D94848", "bill": "#D94848", "logo": "white", "circle": 0,
                                     "heart": 0, "panel": 0, "flat": 0, "visor": 0},
            "members": members, "symbols": [dict(name="worker_{tag}", **two(front, back))]}


def brimmed():
    """Hats with a crown standing on a brim: top hats, bowlers, fedoras, the pilgrim hat."""
    rows = [
        ("hat17", "#3E8E3A", "#F2C94C", 36, 30, 0, 0, 1),   # green top hat with a shamrock
        ("hat11", "#3A3236", "#D94848", 36, 30, 0, 0, 0),   # black top hat
        ("hat04", "#3A3236", "#8A5A3B", 30, 30, 1, 0, 0),   # pilgrim: buckle
        ("hat09", "#3A3236", "#8A5A3B", 18, 28, 0, 1, 0),   # bowler: round crown
        ("fedora_01", "#8C8C96", "#3A3236", 20, 34, 0, 0, 0),
        ("fedora_02", "#8A5A3B", "#3A3236", 20, 34, 0, 0, 0),
    ]
    members = [dict(zip(["tag", "c1", "band", "h", "brim", "buckle", "round", "clover"], r)) for r in rows]
    crown = ("M-20 -58 L{-18 + round * 2} {-58 - h + round * 6} Q{-3} {-62 - h - round * 6} {12 - round * 2} "
             "{-58 - h + round * 6} L14 -58 Z")
    front = [
        {"ellipse": [-3, -58, "{brim}", 6], "fill": "{c1}", "style": OUT},
        {"path": crown, "fill": "{c1}", "style": OUT},
        {"rect": [-19.5, -66, 33, 7], "fill": "{band}"},
        {"roundRect": [-10, -67.5, 9, 10], "radius": 1.5, "fill": "none", "stroke": "#F2C94C", "width": 2,
         "strokeAlpha": "{buckle}"},
        {"path": "M-6 -82 c-3 -4 -8 -1 -4 3 l4 4 4 -4 c4 -4 -1 -7 -4 -3 z m0 0 c-4 3 -1 8 3 4 m-3 -4 c4 3 1 8 -3 4",
         "fill": "#5EAE5A", "fillAlpha": "{clover}", "stroke": "#2E6B3A", "width": 1, "strokeAlpha": "{clover}"},
        {"path": "M-16 -58 Q-3 -54 10 -58", "style": "detail", "strokeAlpha": 0.3},
    ]
    back = [{"ellipse": [-3, -58, "{brim}", 6], "fill": "{c1}", "style": OUT},
            {"path": crown, "fill": "{c1}", "style": OUT}, {"rect": [-19.5, -66, 33, 7], "fill": "{band}"}]
    return {"name": "worker_brimmed_hats", "about": "A crown standing on a brim.", "key": "tag",
            "params": {"tag": None, "c1": "#3A3236", "band": "#D94848", "h": 30, "brim": 30, "buckle": 0, "round": 0,
                       "clover": 0},
            "members": members, "symbols": [dict(name="worker_{tag}", **two(front, back))]}


def domes():
    """Hats that cover the top of the head down to the hairline: beanies, helmets, wraps."""
    rows = [
        # tag, c1, c2 (cuff or trim), pom, brim, flaps, stripes, tip (santa), low (how far down)
        ("beanie_01", "#4F7FD0", "#F4F1EC", 1, 0, 0, 1, 0, 40),
        ("beanie_02", "#8A5AB8", "#6E4494", 0, 0, 0, 0, 0, 40),
        ("beanie_03", "#D94848", "#F4F1EC", 1, 0, 0, 0, 0, 40),
        ("hat26", "#C9B6E4", "#8A5AB8", 0, 0, 0, 1, 0, 40),
        ("hat23", "#D93B4F", "#F4F1EC", 1, 0, 0, 0, 1, 42),
        ("hat21", "#3FA6A0", "#F4F1EC", 1, 0, 1, 1, 0, 40),
        ("hat22", "#D94848", "#F4F1EC", 0, 0, 0, 0, 0, 46),
        ("hat19", "#8A5A3B", "#C48A45", 0, 0, 1, 0, 0, 40),
        ("hat02", "#F2C94C", "#D9A832", 0, 1, 0, 0, 0, 46),
        ("hat03", "#2E3F73", "#D94848", 0, 0, 1, 1, 0, 36),
        ("helmet01", "#F4F1EC", "#D94848", 0, 0, 0, 1, 0, 44),
    ]
    members = [dict(zip(["tag", "c1", "c2", "pom", "brim", "flaps", "stripes", "tip", "low"], r)) for r in rows]
    dome = "M-34 {-low} Q-37 -84 -1 -84 Q36 -84 33 {-low + 2} Q0 {-low - 8} -34 {-low} Z"
    front = [
        {"path": "M20 -44 Q34 -40 30 -14 L22 -14 Q20 -30 14 -40 Z", "fill": "{c1}", "fillAlpha": "{flaps}",
         "style": OUT, "strokeAlpha": "{flaps}"},
        {"path": dome, "fill": "{c1}", "style": OUT},
        {"path": "M-30 -68 Q0 -80 30 -66", "stroke": "{c2}", "width": 4, "strokeAlpha": "{stripes}"},
        {"path": "M-34 {-low} Q0 {-low - 8} 33 {-low + 2} L33 {-low - 5} Q0 {-low - 15} -34 {-low - 7} Z",
         "fill": "{c2}", "style": OUT, "fillAlpha": "{1 - brim}", "strokeAlpha": "{1 - brim}"},
        {"path": "M-40 -46 Q-2 -58 38 -44 Q0 -50 -40 -42 Z", "fill": "{c2}", "fillAlpha": "{brim}", "style": OUT,
         "strokeAlpha": "{brim}"},
        {"path": "M-4 -84 Q24 -96 40 -70 Q30 -80 10 -80 Z", "fill": "{c1}", "fillAlpha": "{tip}", "style": OUT,
         "strokeAlpha": "{tip}"},
        {"circle": ["{-1 + tip * 41}", "{-86 + tip * 16}", 7], "fill": "{c2}", "fillAlpha": "{pom}", "style": OUT,
         "strokeAlpha": "{pom}"},
    ]
    back = [dict(f) for f in front]
    return {"name": "worker_dome_hats", "about": "Beanies, wraps and helmets over the whole top of the head.",
            "key": "tag", "params": {"tag": None, "c1": "#4F7FD0", "c2": "#F4F1EC", "pom": 0, "brim": 0, "flaps": 0,
                                     "stripes": 0, "tip": 0, "low": 40},
            "members": members, "symbols": [dict(name="worker_{tag}", **two(front, back))]}


def special_hats():
    syms = []
    head_cover = "M-36 -30 Q-40 -78 -1 -80 Q38 -78 35 -30 Q34 0 -1 4 Q-36 0 -36 -30 Z"
    # Jester: three floppy points with bells.
    jester = [{"path": "M-34 -42 Q-50 -70 -56 -50 Q-48 -76 -24 -70 Q-14 -100 2 -100 Q-2 -86 6 -72 Q26 -92 44 -72 "
                       "Q36 -74 32 -44 Q0 -54 -34 -42 Z", "fill": "#8A5AB8", "style": OUT},
              {"path": "M-24 -70 Q-14 -100 2 -100 Q-2 -86 6 -72 Z", "fill": "#F2C94C", "style": OUT},
              {"circle": [-56, -50, 4], "fill": "#F2C94C", "style": OUT}, {"circle": [2, -100, 4], "fill": "#F2C94C", "style": OUT},
              {"circle": [44, -72, 4], "fill": "#F2C94C", "style": OUT},
              {"path": "M-34 -42 Q0 -54 32 -44 L32 -50 Q0 -60 -34 -48 Z", "fill": "#3FA6A0", "style": OUT}]
    syms.append(dict(name="worker_helmet04", **two(jester, jester)))
    # Space helmet: a bubble round the whole head.
    bubble = [{"circle": [-1, -36, 46], "fill": "#A7D8F0", "fillAlpha": 0.22, "stroke": "#5C73C8", "width": 3},
              {"path": "M-30 -64 Q-16 -78 2 -80", "stroke": "white", "width": 4, "strokeAlpha": 0.8},
              {"path": "M-36 2 Q-1 16 34 2 L30 10 Q-1 22 -32 10 Z", "fill": "#C9CED6", "style": OUT},
              {"rect": [20, -84, 3, 10], "fill": "#8C8C96"}, {"circle": [21.5, -86, 3], "fill": "#D94848"}]
    syms.append(dict(name="worker_helmet02", **two(bubble, bubble)))
    # Knight: a helm over the whole head with an eye slit and a plume.
    knight = [{"path": "M-6 -78 Q10 -108 30 -96 Q14 -92 8 -78 Z", "fill": "#D93B4F", "style": OUT},
              {"path": head_cover, "fill": "#C9CED6", "style": OUT},
              {"path": "M-34 -26 L8 -26 L8 -20 L-34 -20 Z", "fill": "#3A3236"},
              {"path": "M-14 -14 v12 M-6 -14 v12 M2 -14 v12", "stroke": "#8C8C96", "width": 2},
              {"path": "M-1 -80 V4", "style": "detail"}]
    knight_back = [knight[0], {"path": head_cover, "fill": "#C9CED6", "style": OUT},
                   {"path": "M-1 -80 V4", "style": "detail"}]
    syms.append(dict(name="worker_helmet03", **two(knight, knight_back)))
    # Jack o'lantern.
    pumpkin = [{"path": "M-4 -82 Q-2 -92 6 -94 L8 -90 Q2 -88 2 -80 Z", "fill": "#6DBE6A", "style": OUT},
               {"path": "M-38 -34 Q-40 -80 -1 -82 Q38 -80 36 -34 Q36 4 -1 6 Q-38 4 -38 -34 Z", "fill": "#F08A3C",
                "style": OUT},
               {"path": "M-14 -80 Q-24 -38 -14 4 M12 -80 Q22 -38 12 4", "style": "detail"},
               {"path": "M-30 -36 L-22 -46 L-16 -34 Z M-10 -36 L-2 -46 L4 -34 Z", "fill": "#4F2C20"},
               {"path": "M-30 -16 Q-14 -2 6 -16 L2 -12 L-4 -16 L-10 -10 L-16 -16 L-22 -10 Z", "fill": "#4F2C20"}]
    pumpkin_back = pumpkin[:3]
    syms.append(dict(name="worker_helmet05", **two(pumpkin, pumpkin_back)))
    # Pirate tricorn.
    pirate = [{"path": "M-44 -56 Q-34 -94 -2 -90 Q30 -94 40 -56 Q0 -68 -44 -56 Z", "fill": "#3A3236", "style": OUT},
              {"path": "M-44 -56 Q0 -68 40 -56", "stroke": "#F2C94C", "width": 3},
              {"circle": [-4, -74, 6], "fill": "white"}, {"path": "M-10 -64 L2 -68 M-10 -68 L2 -64", "stroke": "white",
                                                          "width": 2.5}]
    syms.append(dict(name="worker_hat16", **two(pirate, pirate[:2])))
    # Captain's cap, sailor hat, newsboy cap and beret.
    captain = [{"path": "M-30 -52 L-34 -74 Q-2 -84 30 -74 L28 -52 Z", "fill": "#F4F1EC", "style": OUT},
               {"rect": [-30, -58, 58, 7], "fill": "#2E3F73"}, {"path": CAP_BILL, "fill": "#3A3236", "style": OUT},
               {"circle": [-14, -62, 4], "fill": "#F2C94C", "style": OUT}]
    syms.append(dict(name="worker_hat05", **two(captain, captain[:2])))
    sailor = [{"path": "M-24 -58 Q-22 -84 -2 -84 Q18 -84 20 -58 Z", "fill": "#F4F1EC", "style": OUT},
              {"path": "M-32 -58 Q-2 -48 28 -58 L26 -64 Q-2 -56 -30 -64 Z", "fill": "#F4F1EC", "style": OUT},
              {"path": "M-28 -60 Q-2 -52 24 -60", "stroke": "#4F7FD0", "width": 2}]
    syms.append(dict(name="worker_hat20", **two(sailor, sailor)))
    newsboy = [{"ellipse": [-2, -62, 33, 15], "fill": "#8C8C96", "style": OUT},
               {"path": "M-30 -54 Q-44 -54 -50 -48 Q-38 -44 -24 -48 Z", "fill": "#6E6E78", "style": OUT},
               {"circle": [-2, -76, 2.5], "fill": "#6E6E78"}, {"path": "M-20 -70 Q-2 -62 18 -72", "style": "detail"}]
    syms.append(dict(name="worker_hat07", **two(newsboy, [newsboy[0], newsboy[2]])))
    beret = [{"path": "M-34 -58 Q-38 -80 -4 -80 Q28 -80 30 -64 Q6 -54 -34 -58 Z", "fill": "#D94848", "style": OUT},
             {"path": "M-6 -80 q1 -6 4 -6", "stroke": "ink", "width": 2.5}]
    syms.append(dict(name="worker_hat10", **two(beret, beret)))
    # The shop's other visor, worn over the hair; headphones; the flower clip.
    visor2 = [{"path": "M-31 -53 Q0 -60 32 -51 L32 -44 Q0 -51 -31 -46 Z", "fill": "#5EAE5A", "style": OUT},
              {"path": CAP_BILL, "fill": "#F4F1EC", "style": OUT}]
    syms.append(dict(name="worker_visor_vazuzav", **two(visor2, [visor2[0], {"path": CAP_BILL_BACK, "fill": "#F4F1EC",
                                                                         "style": OUT}])))
    phones = [{"path": "M-22 -60 Q-10 -86 18 -76 Q30 -68 28 -40", "stroke": "#3A3236", "width": 5},
              {"roundRect": [18, -44, 16, 24], "radius": 7, "fill": "#D94848", "style": OUT},
              {"roundRect": [22, -40, 8, 16], "radius": 4, "fill": "#3A3236"}]
    phones_back = [{"path": "M-28 -40 Q-30 -80 -2 -82 Q28 -80 28 -40", "stroke": "#3A3236", "width": 5},
                   {"roundRect": [-36, -44, 12, 24], "radius": 6, "fill": "#D94848", "style": OUT},
                   {"roundRect": [24, -44, 12, 24], "radius": 6, "fill": "#D94848", "style": OUT}]
    syms.append(dict(name="worker_headphones_01", **two(phones, phones_back)))
    flower = []
    for dx, dy in ((0, -6), (5.7, -1.9), (3.5, 4.9), (-3.5, 4.9), (-5.7, -1.9)):
        flower.append({"circle": [16 + dx, -58 + dy, 4.6], "fill": "#F28CB0", "stroke": "ink", "width": 1.5})
    flower.append({"circle": [16, -58, 3.4], "fill": "#FFD36E", "stroke": "ink", "width": 1.2})
    flower_back = [dict(f, **{"circle": [f["circle"][0] - 34, f["circle"][1], f["circle"][2]]}) for f in flower]
    syms.append(dict(name="worker_hat27", **two(flower, flower_back)))
    return syms


def behind_hats():
    """Hats drawn behind the head seen from the front (wide hats and those with no kind)."""
    syms = []
    ears = [{"path": "M-20 -60 Q-34 -116 -20 -120 Q-8 -118 -8 -64 Z", "fill": "#F4F1EC", "style": OUT},
            {"path": "M-18 -70 Q-26 -108 -19 -112 Q-12 -108 -12 -72 Z", "fill": "#F7A1B5"},
            {"path": "M4 -64 Q4 -118 16 -120 Q30 -116 16 -60 Z", "fill": "#F4F1EC", "style": OUT},
            {"path": "M8 -72 Q8 -108 15 -112 Q22 -108 14 -70 Z", "fill": "#F7A1B5"},
            {"path": "M-26 -62 Q-2 -76 22 -62", "stroke": "#F28CB0", "width": 4}]
    syms.append(dict(name="worker_hat25", **two(ears, ears)))

    def wide(brim_rx, crown_h, c1, band, zig):
        d = [{"ellipse": [-2, -58, brim_rx, brim_rx * 0.2], "fill": c1, "style": OUT},
             {"path": "M-22 -58 Q-24 %d -2 %d Q20 %d 18 -58 Z" % (-58 - crown_h, -62 - crown_h, -58 - crown_h),
              "fill": c1, "style": OUT},
             {"rect": [-22, -66, 40, 6], "fill": band}]
        if zig:
            d.append({"path": "M%d -58 " % -brim_rx + " ".join("l6 -4 6 4" for _ in range(brim_rx // 6)),
                      "stroke": band, "width": 2})
        return d

    straw = wide(48, 22, "#E6C27A", "#D94848", False)
    syms.append(dict(name="worker_hat15", **two(straw, straw)))
    sombrero = wide(62, 36, "#F2C94C", "#3FA67A", True)
    syms.append(dict(name="worker_hat14", **two(sombrero, sombrero)))
    fez = [{"path": "M-12 -62 L-10 -92 L10 -92 L12 -62 Z", "fill": "#C9352F", "style": OUT},
           {"path": "M0 -92 Q10 -90 12 -72", "stroke": "#3A3236", "width": 2}, {"circle": [12, -70, 3], "fill": "#3A3236"}]
    syms.append(dict(name="worker_hat06", **two(fez, fez)))
    chef = [{"path": "M-26 -60 L-26 -80 C-40 -86 -30 -110 -14 -100 C-10 -118 14 -118 16 -100 C32 -110 40 -86 24 -80 "
                     "L24 -60 Z", "fill": "#FFFFFF", "style": OUT},
            {"path": "M-26 -70 L24 -70", "style": "detail"}, {"path": "M-8 -80 Q-6 -90 -2 -96 M8 -80 Q8 -90 6 -98",
                                                              "style": "detail", "strokeAlpha": 0.3}]
    syms.append(dict(name="worker_hat12", **two(chef, chef)))
    crown = [{"path": "M-24 -62 L-26 -90 L-14 -76 L-2 -96 L10 -76 L22 -90 L20 -62 Z", "fill": "#F2C94C", "style": OUT},
             {"circle": [-2, -70, 3.5], "fill": "#D93B4F", "style": OUT}, {"circle": [-16, -68, 2.5], "fill": "#5C73C8"},
             {"circle": [12, -68, 2.5], "fill": "#6DBE6A"},
             {"circle": [-26, -90, 2.5], "fill": "white"}, {"circle": [-2, -96, 2.5], "fill": "white"},
             {"circle": [22, -90, 2.5], "fill": "white"}]
    syms.append(dict(name="worker_hat13", **two(crown, crown)))
    return syms


# --- facial hair ---------------------------------------------------------------------------------------

FH_PAINT = {"fill": "white", "stroke": "ink", "width": 2, "caps": "round", "joints": "round"}
BASES = {
    "stubble": ("M-32 -22 Q-30 2 -2 4 Q24 2 28 -22 Q22 -12 12 -8 Q-6 -2 -20 -8 Z", 0.35),
    "chinstrap": ("M-33 -24 Q-32 4 -2 5 Q24 4 27 -24 L22 -22 Q18 -2 -2 0 Q-26 -2 -28 -22 Z", 1),
    "muttonchops": ("M14 -36 Q28 -30 26 -10 Q20 -4 12 -10 Q8 -22 14 -36 Z M-30 -32 Q-34 -14 -26 -8 Q-22 -18 -24 -30 Z", 1),
    "sideburns": ("M14 -42 Q22 -38 20 -22 Q16 -20 14 -24 Q12 -32 14 -42 Z", 1),
    "beardstache": ("M-32 -22 Q-32 8 -2 10 Q26 8 28 -22 Q22 -6 10 -4 Q-4 0 -22 -6 Z", 1),
    "fullbeard": ("M-34 -26 Q-34 16 -4 18 Q28 14 29 -26 Q20 -8 8 -6 Q-8 -2 -24 -8 Z", 1),
    "shortbeard": ("M-33 -22 Q-32 8 -3 10 Q25 8 28 -22 Q20 -8 8 -6 Q-8 -3 -23 -8 Z", 1),
}
# Mouth parts, drawn around the mouth's place (the mouth centre is at (9, 0)).
MOUTH_FH = {
    "mitchee": "M2 -5 Q9 -10 16 -5 Q13 -3 9 -4 Q5 -3 2 -5 Z",
    "goatee": "M5 5 Q9 4 13 5 Q13 14 9 16 Q5 14 5 5 Z",
    "handlebar": "M9 -5 Q3 -9 -1 -4 Q-4 -1 -6 -6 Q-4 2 2 -1 Q6 -3 9 -3 Q12 -3 16 -1 Q22 2 24 -6 Q22 -1 19 -4 Q15 -9 9 -5 Z",
    "mustache1": "M3 -4 Q9 -6.5 15 -4 Q9 -3.5 3 -4 Z",
    "mustache2": "M0 -2 Q1 -10 9 -8 Q17 -10 18 -2 Q15 2 13 -2 Q9 -1 5 -2 Q3 2 0 -2 Z",
    "mustache3": "M1 -3 L5 -9 L13 -9 L17 -3 Q9 -5 1 -3 Z",
    "soulpatch": "M5.5 4 Q9 2.5 12.5 4 L11 11 Q9 13 7 11 Z",
    "vandyke": "M2 -4 Q9 -9 16 -4 Q9 -3 2 -4 Z M6 5 Q9 4 12 5 Q11 16 9 19 Q7 16 6 5 Z",
    "beardstache": "M-1 -3 Q0 -11 9 -9 Q18 -11 19 -3 Q15 0 12 -3 Q9 -2 6 -3 Q3 0 -1 -3 Z",
    "fullbeard": "M1 -4 Q3 -10 9 -9 Q15 -10 17 -4 Q13 -2 9 -3 Q5 -2 1 -4 Z",
    "shortbeard": "M2 -4 Q4 -9 9 -8 Q14 -9 16 -4 Q12 -2.5 9 -3 Q6 -2.5 2 -4 Z",
}
# Seen from behind, a big beard shows at the jaw on either side of the head.
MOUTH_FH_BEHIND = {"fullbeard": "M-10 0 Q-14 10 -6 14 Q-4 6 -6 0 Z M52 0 Q58 10 50 14 Q48 6 50 0 Z"}


def facial_hair(rows):
    syms = []
    for r in rows:
        if r.type != "facialhair":
            continue
        t = r.tag
        if r.has("HAS_BASE_FACIALHAIR"):
            path, alpha = BASES[t]
            front = [dict(path=path, **dict(FH_PAINT, fillAlpha=alpha, strokeAlpha=alpha))]
            syms.append(dict(name="worker_%s_base" % t, **two(front, [])))
        if r.has("HAS_MOUTH_FACIALHAIR"):
            d = [dict(path=MOUTH_FH[t], **FH_PAINT)]
            children = [{"draw": d, "span": [1, 22]}]
            if t in MOUTH_FH_BEHIND:
                children.append({"draw": [dict(path=MOUTH_FH_BEHIND[t], **FH_PAINT)], "span": 23})
            syms.append({"name": "worker_%s_mouth" % t, "frames": 23, "actions": {"1": ["stop"]},
                         "about": "Follows the mouth's frame; frame 23 is seen from behind.", "children": children})
    return syms


# --- face accessories -------------------------------------------------------------------------------------

LX, RX_, EY = -27, -8, -23  # eye centres in head.inside (before the look's eye offsets)


def lens_pair(shape, r, frame, lens, lens_alpha, width=2.5):
    out = []
    for x in (LX, RX_):
        if shape == "circle":
            out.append({"circle": [x, EY, r], "fill": lens, "fillAlpha": lens_alpha, "stroke": frame, "width": width})
        elif shape == "square":
            out.append({"roundRect": [x - r, EY - r * 0.8, 2 * r, 1.6 * r], "radius": 3, "fill": lens,
                        "fillAlpha": lens_alpha, "stroke": frame, "width": width})
        elif shape == "half":
            out.append({"path": "M%s %s L%s %s Q%s %s %s %s Z" % (x - r, EY - 1, x + r, EY - 1, x, EY + r + 2, x - r,
                                                               EY - 1),
                        "fill": lens, "fillAlpha": lens_alpha, "stroke": frame, "width": width})
        elif shape == "drop":
            out.append({"path": "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                x - r, EY - r * 0.6, x, EY - r * 0.9, x + r, EY - r * 0.6, x + r, EY + r, x, EY + r,
                x - r, EY + r, x - r, EY - r * 0.6),
                "fill": lens, "fillAlpha": lens_alpha, "stroke": frame, "width": width})
        elif shape == "star":
            out.append({"path": "M%s %s l3 6 6.5 1 -4.7 4.5 1.1 6.5 -5.9 -3.1 -5.9 3.1 1.1 -6.5 -4.7 -4.5 6.5 -1 z"
                                % (x, EY - 9), "fill": lens, "fillAlpha": lens_alpha, "stroke": frame, "width": width})
    return out


def face_accessories():
    syms = []
    bridge = lambda frame: {"path": "M%s %s Q%s %s %s %s" % (LX + 8, EY - 1, (LX + RX_) / 2, EY - 4, RX_ - 8, EY - 1),
                            "stroke": frame, "width": 2.2}
    arm = lambda frame: {"path": "M%s %s L22 -28" % (RX_ + 8, EY - 2), "stroke": frame, "width": 2.2}
    behind = lambda frame: [{"path": "M-34 -26 L-26 -28", "stroke": frame, "width": 2.5},
                            {"path": "M24 -28 L32 -26", "stroke": frame, "width": 2.5}]
    looks = {
        "glasses01": ("square", 8, "#3A3236", "#3A3236", 0.92),
        "glasses02": ("drop", 8.5, "#E8B84A", "#5C73C8", 0.6),
        "glasses04": ("square", 7.5, "#3A3236", "#A7D8F0", 0.25),
        "glasses05": ("circle", 8, "#8A5A3B", "#A7D8F0", 0.25),
        "glasses08": ("half", 7.5, "#C48A45", "#A7D8F0", 0.25),
        "glasses09": ("square", 8.5, "#3A3236", "#A7D8F0", 0.2),
        "glasses10": ("star", 0, "#F28CB0", "#FFD36E", 0.85),
    }
    for tag, (shape, r, frame, lens, la) in looks.items():
        width = 4 if tag == "glasses09" else 2.5
        front = lens_pair(shape, r, frame, lens, la, width) + [bridge(frame), arm(frame)]
        front.append({"path": "M%s %s q3 -3 6 -2" % (LX - 4, EY - 3), "stroke": "white", "width": 1.5,
                      "strokeAlpha": 0.7})
        syms.append(dict(name="worker_" + tag, **two(front, behind(frame))))
        syms.append(dict(name="worker_%s_back" % tag, **two([], [])))
    # 3D glasses: a red and a blue lens in a white frame.
    g3d = [{"roundRect": [LX - 9, EY - 7, 9 + (RX_ - LX) + 9, 14], "radius": 3, "fill": "#F4F1EC", "style": OUT},
           {"roundRect": [LX - 7, EY - 5, 13, 10], "radius": 2, "fill": "#D93B4F", "fillAlpha": 0.85},
           {"roundRect": [RX_ - 6, EY - 5, 13, 10], "radius": 2, "fill": "#5FB3D9", "fillAlpha": 0.85}, arm("#F4F1EC")]
    syms.append(dict(name="worker_glasses12", **two(g3d, behind("#F4F1EC"))))
    syms.append(dict(name="worker_glasses12_back", **two([], [])))
    # Monocle on the near eye, with its chain.
    mono = [{"circle": [RX_, EY, 8.5], "fill": "#A7D8F0", "fillAlpha": 0.25, "stroke": "#E8B84A", "width": 2.5},
            {"path": "M%s %s Q%s %s %s %s" % (RX_ + 6, EY + 6, RX_ + 14, EY + 20, RX_ + 20, EY + 28), "stroke": "#E8B84A",
             "width": 1.4}]
    syms.append(dict(name="worker_glasses03", **two(mono, [])))
    syms.append(dict(name="worker_glasses03_back", **two([], [])))
    # Eyepatch over the far eye, strap over the head.
    patch = [{"path": "M-40 -34 Q-6 -44 30 -36", "stroke": "#3A3236", "width": 2.5},
             {"path": "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (LX - 8, EY - 6, LX, EY - 9, LX + 8, EY - 6, LX + 6,
                                                           EY + 9, LX - 8, EY - 6),
              "fill": "#3A3236", "style": OUT}]
    strap_back = [{"path": "M-34 -36 Q-2 -30 32 -36", "stroke": "#3A3236", "width": 2.5}]
    syms.append(dict(name="worker_glasses06", **two(patch, strap_back)))
    syms.append(dict(name="worker_glasses06_back", **two([], [])))
    # Clown nose, on the nose.
    nose = [{"circle": [-22, -17, 6], "fill": "#D93B4F", "style": OUT},
            {"circle": [-24, -19, 1.8], "fill": "white", "fillAlpha": 0.8}]
    syms.append(dict(name="worker_glasses07", **two(nose, [])))
    syms.append(dict(name="worker_glasses07_back", **two([], [])))
    return syms


def main():
    import catalog
    rows = catalog.rows()
    symbols = [hair.blank_symbol()] + special_hats() + behind_hats() + facial_hair(rows) + face_accessories()
    write("head.json", {"//": "Hair styles, hats, facial hair and face accessories of the wardrobe, named\n"
                              "\"worker_\" + tag + a part ending. Generated by tools/worker-art.",
                        "families": [hair.family(), caps(), brimmed(), domes()],
                        "symbols": symbols})


if __name__ == "__main__":
    main()
