"""The customer figure's frame table: which frames pose the face, hands and
shoes, where each loop jumps back and where each one-shot stops, and the
labels that lead into them.

A segment runs from its head to its last frame, a loop-back or a stop. Every
head and every labelled frame sets all six pose parts at once ("full" pose),
so a jump to any label shows that label's face, hands and feet whatever the
figure did before. Between those, a few parts change at the moments the body
motion needs them: blinks, the talking mouth, the shoes of the step, hand
gestures.

A pose is written in the order mouth, eyes, front hand, back hand, front shoe,
back shoe; settings are emitted in the order the figure applies them: mouth,
eyes, front hand, front shoe, back shoe, back hand.

Frames of the parts (customer_<clip>_*):
  mouth  1 smile, 2 soft, 3 smirk, 4 flat, 5 small open, 6 frown, 7 "oh!",
         8 open talk, 9 wobbly, 11 big grin, 12 beaming smile, 13 big O,
         14 grimace, 15-16 open talk/grin, 17 clenched teeth, 18 open flat,
         19 round open, 20 wide open, 21 small o, 22 tongue out
  eyes   1 open, 2 half, 3 closed, 4 up, 5 down, 6 wide, 7 angry, 8 happy
         arcs, 9 worried, 10 lidded
  hands  1 relaxed, 2 loose fist, 3 open palm, 4 pointing, 5 grip, 6 fist,
         7 thumb on a phone, 8 finger up, 9 flat, 10 sideways grip, 11 claw
  shoes  1 flat, 2 heel up, 3 pushing off on the toe
"""

SLOTS = ("mouth", "eyes", "fronthand", "backhand", "front_shoe", "back_shoe")
# the order a frame applies its settings in (the first empty slot ends it)
APPLY_ORDER = ("mouth", "eyes", "fronthand", "front_shoe", "back_shoe", "backhand")
SHORT = {"m": "mouth", "e": "eyes", "fh": "fronthand", "bh": "backhand", "fs": "front_shoe", "bs": "back_shoe"}

TOTAL_FRAMES = 2753


class Segment:
    def __init__(self, first, last, end, full, parts=None, labels=None, end_pose=None, end_full=None):
        self.first, self.last = first, last
        self.end = end                 # ("loop", label) or ("stop",)
        self.full = dict(full)         # frame -> 6-tuple pose
        self.parts = dict(parts or {})  # frame -> {slot: frame} (partial settings)
        self.labels = dict(labels or {})  # label -> frame
        if end_pose:                   # settings made on the last frame before its action
            self.parts[last] = end_pose
        if end_full:
            self.full[last] = end_full

    def entries(self):
        """frame -> (list of (slot, frame) in apply order, action or None)."""
        out = {}
        frames = set(self.full) | set(self.parts) | {self.last}
        for f in sorted(frames):
            settings = []
            if f in self.full:
                pose = dict(zip(SLOTS, self.full[f]))
                settings = [(s, pose[s]) for s in APPLY_ORDER]
            elif f in self.parts:
                p = {SHORT.get(k, k): v for k, v in self.parts[f].items()}
                settings = [(s, p[s]) for s in APPLY_ORDER if s in p]
            action = None
            if f == self.last:
                action = self.end
            out[f] = (settings, action)
        return out


def blink(at, slow=False, ends_open=True):
    """Eyes half, closed, half, open on frames at+0, +1, +3, +4 (or +0, +1,
    +4, +5 for the slower blink of the reading and drinking loops)."""
    offs = (0, 1, 4, 5) if slow else (0, 1, 3, 4)
    d = {at + offs[0]: {"e": 2}, at + offs[1]: {"e": 3}, at + offs[2]: {"e": 2}}
    if ends_open:
        d[at + offs[3]] = {"e": 1}
    return d


def merge(*dicts):
    out = {}
    for d in dicts:
        for f, s in d.items():
            cur = out.setdefault(f, {})
            for k, v in s.items():
                if k in cur and cur[k] != v:
                    raise SystemExit(f"frame {f}: {k} set twice ({cur[k]} and {v})")
                cur[k] = v
    return out


ONE = (1, 1, 1, 1, 1, 1)


def walk():
    return Segment(10, 40, ("loop", "walk"), {10: ONE},
                   {15: {"bs": 2}, 20: {"bs": 3}, 22: {"bs": 2}, 23: {"bs": 1},
                    30: {"fs": 2}, 35: {"fs": 3}, 37: {"fs": 2}, 38: {"fs": 1}},
                   {"walk": 10})


def stand():
    # arrives, glances up at the menu board, then idles: looks about, gets a
    # little bored, smiles to itself
    full = {41: ONE, 45: (2, 4, 1, 1, 1, 1), 46: (4, 4, 1, 1, 1, 1), 55: ONE,
            88: (2, 10, 1, 1, 1, 1), 152: (3, 4, 1, 1, 1, 1), 217: ONE}
    parts = merge(blink(78), {120: {"e": 1}, 124: {"m": 1}, 186: {"m": 4}}, blink(227), blink(263))
    return Segment(41, 322, ("loop", "stand"), full, parts,
                   {"stand": 41, "stand1_1": 55, "stand1_2": 88, "stand1_3": 152, "stand1_4": 217})


TALK = [(324, 15), (327, 18), (329, 1), (331, 20), (334, 16), (336, 3), (341, 19), (343, 15), (347, 21),
        (349, 8), (352, 16), (356, 18), (358, 5), (363, 20), (366, 15), (368, 1), (373, 19), (375, 16),
        (380, 18), (383, 21), (388, 3)]


def takeorder():
    parts = merge(blink(325), {f: {"m": m} for f, m in TALK})
    return Segment(323, 394, ("loop", "takeorder"), {323: ONE}, parts, {"takeorder": 323}, end_pose={"m": 1})


def look():
    # steps up to the counter and looks down at it
    return Segment(395, 434, ("stop",), {395: ONE}, {399: {"e": 5}}, {"look": 395})


# --- the hand-over reactions: an "oh!" then the verdict ---------------------

def overjoyed1():
    # gasps, beams and throws both hands up, then holds the grin
    return Segment(435, 483, ("stop",), {435: (7, 6, 1, 1, 1, 1), 439: (3, 6, 1, 1, 1, 1)},
                   {442: {"m": 11, "e": 8}, 444: {"fh": 3, "bh": 3}, 458: {"m": 20}, 462: {"m": 11},
                    470: {"fh": 2, "bh": 2}, 476: {"m": 12}},
                   {"lookoverjoyed1": 435})


def overjoyed2():
    # a delighted hop on the spot
    return Segment(484, 545, ("stop",), {484: (7, 6, 1, 1, 1, 1), 488: (3, 1, 1, 1, 1, 1)},
                   {491: {"m": 12, "e": 8}, 505: {"m": 11}, 530: {"m": 12}},
                   {"lookoverjoyed2": 484})


def overjoyed3():
    # can't believe it: hands to the cheeks, then a fist pump
    return Segment(546, 624, ("stop",), {546: (7, 6, 1, 1, 1, 1), 550: (3, 6, 1, 1, 1, 1)},
                   {553: {"m": 13}, 556: {"fh": 9, "bh": 9}, 566: {"m": 20, "e": 8}, 572: {"m": 11},
                    580: {"bh": 2}, 583: {"m": 16}, 586: {"m": 11}, 589: {"m": 16}, 592: {"m": 11},
                    604: {"m": 12, "e": 8, "fh": 7, "bh": 3}, 612: {"bh": 1}},
                   {"lookoverjoyed3": 546})


def happy1():
    # a pleased nod and a thumbs up
    return Segment(625, 721, ("stop",), {625: (7, 1, 1, 1, 1, 1), 628: (3, 1, 1, 1, 1, 1)},
                   {632: {"m": 1}, 636: {"m": 12, "e": 8}, 650: {"fh": 7, "e": 8, "bh": 2}, 668: {"e": 1}, 676: {"m": 1},
                    690: {"fh": 1}, 700: {"m": 12}, 708: {"e": 8}},
                   {"lookhappy1": 625})


def happy2():
    # rubs its hands, then smiles broadly
    return Segment(722, 778, ("stop",), {722: (7, 1, 1, 1, 1, 1), 725: (3, 1, 1, 1, 1, 1)},
                   {729: {"m": 12, "fh": 5, "bh": 5}, 748: {"e": 8}, 760: {"fh": 1, "bh": 1}, 765: {"m": 1}},
                   {"lookhappy2": 722})


def chewgum():
    # chews with a slow jaw; now and then a small bubble, a bored look
    full = {779: (3, 1, 1, 1, 1, 1), 796: (2, 1, 1, 1, 1, 1), 815: (4, 10, 1, 1, 1, 1), 854: (3, 1, 1, 1, 1, 1)}
    parts = merge({785: {"m": 2}, 790: {"m": 3}, 803: {"m": 3}, 809: {"m": 2}, 826: {"m": 21}, 836: {"m": 2}},
                  blink(845))
    return Segment(779, 867, ("loop", "chewgum1"), full, parts,
                   {"chewgum1": 779, "chewgum2": 796, "chewgum3": 815, "chewgum4": 854})


def readpaper():
    # reads, smirks at a funny bit, turns the page
    full = {868: (4, 1, 1, 1, 1, 1), 912: (4, 5, 1, 1, 1, 1), 972: (3, 1, 1, 1, 1, 1), 1019: (4, 1, 1, 1, 1, 1)}
    parts = merge({890: {"m": 3}, 900: {"m": 4}, 930: {"e": 1}}, blink(958, slow=True))
    return Segment(868, 1053, ("loop", "readpaper1"), full, parts,
                   {"readpaper1": 868, "readpaper2": 912, "readpaper3": 972, "readpaper4": 1019})


def dance1():
    # side steps to the beat, arms pumping in turn
    full = {1054: (16, 1, 3, 2, 1, 1), 1065: (16, 8, 2, 3, 1, 1), 1075: (20, 1, 3, 2, 1, 1), 1086: (16, 8, 2, 3, 1, 1)}
    parts = {1058: {"fs": 2}, 1061: {"fs": 1}, 1069: {"bs": 2}, 1072: {"bs": 1}, 1079: {"fs": 2}, 1082: {"fs": 1}}
    return Segment(1054, 1094, ("loop", "dance1_1"), full, parts,
                   {"dance1_1": 1054, "dance1_2": 1065, "dance1_3": 1075, "dance1_4": 1086})


def drinkcoffee():
    # sips with closed eyes, "ahh", and again
    full = {1095: (1, 1, 1, 2, 1, 1), 1140: (21, 3, 1, 2, 1, 1), 1198: (1, 1, 1, 2, 1, 1), 1256: (21, 3, 1, 2, 1, 1)}
    parts = merge(blink(1110, slow=True), {1152: {"m": 12, "e": 8}, 1164: {"m": 1, "e": 1}},
                  blink(1220, slow=True), {1270: {"m": 12, "e": 8}})
    return Segment(1095, 1311, ("loop", "drinkcoffee1"), full, parts,
                   {"drinkcoffee1": 1095, "drinkcoffee2": 1140, "drinkcoffee3": 1198, "drinkcoffee4": 1256})


def looksundae():
    # leans in over the cup and looks it over, points at it, considers
    parts = merge({1316: {"e": 5}, 1320: {"m": 21}, 1324: {"m": 4}, 1328: {"e": 4}, 1331: {"e": 5}, 1334: {"m": 3},
                   1337: {"fh": 1, "e": 5, "bh": 4}, 1340: {"m": 21}, 1343: {"e": 1}}, blink(1346),
                  {1354: {"m": 4, "e": 10}, 1359: {"fh": 9}, 1363: {"m": 2}})
    return Segment(1312, 1370, ("stop",), {1312: (15, 1, 1, 2, 1, 1)}, parts, {"looksundae": 1312})


def playgame():
    # at the arcade cabinet: mashes buttons, tongue out in concentration
    full = {1371: (16, 1, 1, 1, 1, 1), 1392: (22, 6, 1, 2, 1, 1), 1420: (16, 1, 2, 1, 1, 1), 1444: (22, 7, 1, 2, 1, 1)}
    parts = merge({1376: {"m": 22}, 1383: {"bh": 2}}, blink(1430))
    return Segment(1371, 1460, ("loop", "playgame1"), full, parts,
                   {"playgame1": 1371, "playgame2": 1392, "playgame3": 1420, "playgame4": 1444})


def standphone1():
    # scrolls on the phone, giggles at something
    full = {1461: (3, 1, 7, 9, 1, 1), 1480: (3, 5, 7, 9, 1, 1), 1500: (1, 5, 7, 9, 1, 1), 1513: (12, 5, 7, 9, 1, 1)}
    parts = {1464: {"e": 5}, 1490: {"m": 1}}
    return Segment(1461, 1526, ("loop", "standphone1_1"), full, parts,
                   {"standphone1_1": 1461, "standphone1_2": 1480, "standphone1_3": 1500, "standphone1_4": 1513})


def standphone2():
    # chats on the phone
    full = {1527: (3, 1, 7, 9, 1, 1), 1548: (8, 1, 7, 9, 1, 1), 1576: (1, 4, 7, 9, 1, 1), 1600: (15, 1, 7, 9, 1, 1)}
    parts = {1532: {"m": 15}, 1537: {"m": 8}, 1542: {"m": 3}, 1556: {"m": 18}, 1563: {"m": 1}}
    return Segment(1527, 1616, ("loop", "standphone2_1"), full, parts,
                   {"standphone2_1": 1527, "standphone2_2": 1548, "standphone2_3": 1576, "standphone2_4": 1600})


def standds1():
    # plays the handheld game, thumbs busy
    full = {1617: (1, 1, 10, 5, 1, 1), 1627: (22, 5, 10, 5, 1, 1), 1641: (4, 5, 10, 5, 1, 1), 1649: (22, 6, 10, 5, 1, 1)}
    parts = merge({1619: {"e": 5}, 1621: {"m": 22}, 1622: {"fh": 5}, 1624: {"fh": 10}}, blink(1630),
                  {1633: {"bh": 10}, 1636: {"bh": 5}, 1644: {"m": 4}, 1646: {"bh": 10}, 1647: {"bh": 5}, 1653: {"e": 5}})
    return Segment(1617, 1660, ("loop", "standds1_1"), full, parts,
                   {"standds1_1": 1617, "standds1_2": 1627, "standds1_3": 1641, "standds1_4": 1649})


def dance2():
    # a bouncy kick step with fists pumping
    full = {1661: (16, 1, 6, 2, 1, 3), 1663: (16, 8, 6, 2, 1, 1), 1681: (20, 1, 6, 2, 1, 3), 1683: (20, 8, 6, 2, 1, 1)}
    parts = {1667: {"fs": 2}, 1672: {"fs": 1}, 1690: {"bs": 2}, 1695: {"bs": 1}}
    return Segment(1661, 1701, ("loop", "dance2_1"), full, parts,
                   {"dance2_1": 1661, "dance2_2": 1663, "dance2_3": 1681, "dance2_4": 1683}, end_pose={"bs": 3})


def dance3():
    # raises the roof
    full = {1702: (16, 8, 6, 2, 1, 1), 1710: (12, 8, 6, 2, 1, 1), 1718: (20, 8, 6, 2, 1, 1), 1726: (12, 8, 6, 2, 1, 1)}
    return Segment(1702, 1734, ("loop", "dance3_1"), full, {},
                   {"dance3_1": 1702, "dance3_2": 1710, "dance3_3": 1718, "dance3_4": 1726})


def happy3():
    # "good one!": a finger up and a grin
    return Segment(1735, 1765, ("stop",), {1735: (7, 1, 1, 1, 1, 1), 1737: (3, 1, 1, 1, 1, 1)},
                   {1740: {"m": 12, "e": 8}, 1746: {"fh": 8, "e": 8, "bh": 2}, 1752: {"m": 16}, 1756: {"m": 12}, 1760: {"bh": 8}},
                   {"lookhappy3": 1735})


def poster():
    # the gallery's still: the big grin with both hands spread
    return Segment(1766, 1766, ("stop",), {1766: (11, 8, 3, 2, 1, 1)}, {}, {"overjoyedposter": 1766})


def outsideoverjoyed():
    # "oh!", then jumps for joy over and over
    full = {1767: (7, 1, 1, 1, 1, 1), 1769: (3, 8, 3, 3, 1, 1), 1782: (12, 8, 3, 3, 1, 1)}
    parts = {1775: {"m": 20}, 1789: {"m": 11}, 1795: {"m": 20}, 1800: {"m": 11}}
    return Segment(1767, 1806, ("loop", "overjoyed4loop"), full, parts,
                   {"outsideoverjoyed": 1767, "overjoyed4loop": 1769})


def happy4():
    # a quick happy nod with a thumbs up
    return Segment(1807, 1825, ("stop",), {1807: (7, 1, 1, 1, 1, 1), 1809: (3, 1, 1, 1, 1, 1)},
                   {1812: {"m": 1, "e": 8}, 1816: {"fh": 7, "bh": 2}, 1821: {"m": 16}}, {"happy4": 1807}, end_pose={"m": 12})


def happygame():
    # a big cheer with both arms up (the huge customers' right ticket)
    return Segment(1826, 1853, ("stop",), {1826: (7, 1, 1, 1, 1, 1), 1828: (3, 1, 1, 1, 1, 1)},
                   {1831: {"m": 12, "e": 8}, 1834: {"fh": 3, "bh": 3}, 1840: {"m": 11}, 1844: {"m": 12},
                    1848: {"fh": 1, "bh": 1}, 1850: {"e": 1}},
                   {"happygame": 1826})


def decent1():
    # "that'll do": a small nod
    return Segment(1854, 1885, ("stop",), {1854: (7, 1, 1, 1, 1, 1), 1856: (3, 1, 1, 1, 1, 1)},
                   {1860: {"m": 2}, 1866: {"m": 3, "e": 10}, 1876: {"e": 1}}, {"lookdecent1": 1854})


def decent2():
    # a so-so shrug
    parts = merge({1894: {"m": 3}, 1898: {"fh": 9, "bh": 9}}, blink(1905))
    return Segment(1886, 1925, ("stop",), {1886: (7, 1, 1, 1, 1, 1), 1890: (3, 1, 1, 1, 1, 1)}, parts,
                   {"lookdecent2": 1886})


def decent3():
    # looks it over again, unimpressed but fine
    parts = merge({1934: {"m": 4}, 1938: {"e": 5}, 1944: {"m": 2, "e": 1}}, blink(1955))
    return Segment(1926, 1971, ("stop",), {1926: (7, 1, 1, 1, 1, 1), 1930: (3, 1, 1, 1, 1, 1)}, parts,
                   {"decent3": 1926})


def worried1():
    # frets, wrings its hands
    return Segment(1972, 2031, ("stop",), {1972: (7, 6, 1, 1, 1, 1), 1976: (9, 9, 1, 1, 1, 1)},
                   {1980: {"fh": 11}, 1984: {"m": 6}, 1990: {"e": 5}, 1998: {"m": 9, "e": 9}, 2006: {"bh": 9},
                    2015: {"m": 6}},
                   {"lookworried1": 1972})


def upset1():
    # stiffens, fists clenched
    return Segment(2032, 2092, ("stop",), {2032: (7, 1, 1, 1, 1, 1), 2036: (6, 9, 1, 1, 1, 1)},
                   {2040: {"m": 4, "e": 7}, 2046: {"m": 17, "e": 10, "fh": 2, "bh": 2}, 2052: {"m": 6}, 2060: {"e": 7},
                    2068: {"m": 17}, 2075: {"e": 10}},
                   {"lookupset1": 2032})


def pissed1():
    # fuming, stamps a fist
    return Segment(2093, 2148, ("stop",), {2093: (7, 6, 1, 1, 1, 1), 2096: (3, 7, 1, 1, 1, 1)},
                   {2100: {"m": 17, "e": 7}, 2106: {"fh": 6, "bh": 2}, 2116: {"m": 14}, 2128: {"m": 6, "e": 10}},
                   {"lookpissed1": 2093})


def pissed2():
    # points at the cup, shakes a fist
    return Segment(2149, 2214, ("stop",), {2149: (7, 6, 1, 1, 1, 1), 2152: (3, 7, 1, 1, 1, 1)},
                   {2155: {"e": 7}, 2158: {"m": 14}, 2162: {"fh": 6, "e": 7, "bh": 4}, 2172: {"m": 17}, 2180: {"fh": 2, "bh": 11},
                    2190: {"m": 6, "e": 10}},
                   {"lookpissed2": 2149})


def pissed3():
    # the wrong ticket: arms crossed, glaring
    return Segment(2215, 2268, ("stop",), {2215: (7, 6, 1, 1, 1, 1), 2221: (3, 7, 1, 1, 1, 1)},
                   {2224: {"m": 17, "e": 7}, 2228: {"fh": 6, "bh": 2}, 2236: {"m": 14}, 2242: {"e": 10}, 2248: {"m": 6},
                    2256: {"e": 7}, 2262: {"fh": 1, "bh": 1}},
                   {"pissed3": 2215}, end_pose={"e": 1})


def stand2():
    # waiting impatiently: whistles, looks up, checks the time, frowns
    full = {2269: (7, 1, 6, 2, 1, 1), 2294: (21, 4, 6, 2, 1, 1), 2339: (4, 1, 6, 2, 1, 1), 2370: (6, 10, 6, 2, 1, 1)}
    parts = merge({2275: {"m": 21}, 2283: {"m": 7}}, blink(2310), {2320: {"e": 4}}, blink(2350), {2400: {"m": 4}})
    return Segment(2269, 2472, ("loop", "stand2_1"), full, parts,
                   {"stand2_1": 2269, "stand2_2": 2294, "stand2_3": 2339, "stand2_4": 2370})


def stand3():
    # hands behind the back, looking about the lobby
    full = {2473: (2, 1, 1, 1, 1, 1), 2507: (2, 4, 1, 1, 1, 1), 2558: (1, 5, 1, 1, 1, 1), 2611: (3, 1, 1, 1, 1, 1)}
    parts = merge(blink(2490), blink(2530), {2580: {"m": 4}})
    return Segment(2473, 2665, ("loop", "stand3_1"), full, parts,
                   {"stand3_1": 2473, "stand3_2": 2507, "stand3_3": 2558, "stand3_4": 2611})


def portrait():
    # the portrait pose; played, the customer beams into the gallery's still
    return Segment(2666, 2695, ("stop",), {2666: (3, 1, 1, 1, 1, 1)},
                   {2672: {"m": 1}, 2678: {"m": 12, "e": 8}, 2684: {"fh": 3, "bh": 3}, 2688: {"m": 16}, 2691: {"bh": 2}},
                   {"portrait": 2666}, end_full=(11, 8, 3, 2, 1, 1))


def shrug():
    # a spare one-shot no label leads to: a thoughtful look up and a shrug
    return Segment(2696, 2753, ("stop",), {2696: (3, 1, 1, 1, 1, 1)},
                   {2705: {"e": 4}, 2720: {"m": 4}, 2735: {"m": 3, "e": 1}})


SEGMENTS = [walk, stand, takeorder, look, overjoyed1, overjoyed2, overjoyed3, happy1, happy2, chewgum, readpaper,
            dance1, drinkcoffee, looksundae, playgame, standphone1, standphone2, standds1, dance2, dance3, happy3,
            poster, outsideoverjoyed, happy4, happygame, decent1, decent2, decent3, worried1, upset1, pissed1,
            pissed2, pissed3, stand2, stand3, portrait, shrug]


def segments():
    out = []
    for make in SEGMENTS:
        s = make()
        s.name = make.__name__
        out.append(s)
    return out


def frame_table(segs=None):
    """frame -> (settings, action) over the whole timeline, checked."""
    segs = segs or segments()
    table = {}
    prev_last = 9
    for s in segs:
        if s.first != prev_last + 1:
            raise SystemExit(f"segment at {s.first} does not follow {prev_last}")
        prev_last = s.last
        for f, e in s.entries().items():
            if not s.first <= f <= s.last:
                raise SystemExit(f"frame {f} lies outside its segment {s.first}-{s.last}")
            table[f] = e
    if prev_last != TOTAL_FRAMES:
        raise SystemExit("the segments must end the timeline")
    return table


def stats(segs=None):
    segs = segs or segments()
    t = frame_table(segs)
    per_slot = {s: 0 for s in SLOTS}
    arity = {}
    loops = stops = both = 0
    for f, (settings, action) in t.items():
        for s, _ in settings:
            per_slot[s] += 1
        n = len(settings)
        arity[n] = arity.get(n, 0) + 1
        if action:
            if action[0] == "loop": loops += 1
            else: stops += 1
            if settings: both += 1
    return {"entries": len(t), "settings": sum(per_slot.values()), "per_slot": per_slot, "arity": arity,
            "loops": loops, "stops": stops, "with_settings_and_action": both,
            "per_segment": [len(s.entries()) for s in segs]}


if __name__ == "__main__":
    import pprint
    pprint.pprint(stats())
