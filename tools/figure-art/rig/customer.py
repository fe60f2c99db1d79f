"""customerMC: the customer figure's motion, segment by segment, its props
and its frame table, put together into the clip symbol."""
from . import table, walking
from .build import Prop, Rig, actions, in_hand, on_hand
from .motion import Keyed, breathing, overlay, wave
from .poses import (ARMS_UP, CHEEKS, CLASPED, CLAWS, CROSSED, FINGER_UP, FISTS_CHEST, FISTS_DOWN, HANG, HOLD_CUP,
                    SHRUG, THUMB_UP, back, front, pose)
from .skeleton import FIGURE_HOLDERS, Xf

REST = dict(HANG)


def at(first):
    """Key times written as frames of the timeline, for a segment starting at `first`."""
    return lambda frame: frame - first


def seg_motion(first, last, keys, loop=False, extra=None, base=None):
    """Keys as (frame, pose[, ease]) in timeline frames."""
    ks = [(k[0] - first,) + tuple(k[1:]) for k in keys]
    m = Keyed(ks, period=(last - first) if loop else None, base=base if base is not None else REST)

    def motion(t):
        p = m(t)
        if extra:
            p = overlay(p, **extra(t, p))
        return p
    return motion


def breath(period=80, amount=1.0):
    return lambda t, p: breathing(t, period, amount)


def walk(t):
    return walking.step(t)


# --- standing and talking ----------------------------------------------------

def stand():
    # arrives and settles, glances up at the menu board, idles: shifts its
    # weight, gets bored, scratches its head, smiles to itself
    up = {"nod": -7, "hy": -1}
    keys = [(41, {"y": 2.0, "lean": 1.5}), (44, {"y": 0.0, "lean": 0.0}, "out"),
            (48, up), (54, up), (60, {"nod": 0, "hy": 0}),
            (88, {"x": 3.0, "lean": -1, "nod": 2}), (120, {"x": 3.5, "nod": 2}),
            (140, {"x": 0.0, "lean": 0, "nod": 0}),
            (152, {"nod": -6}), (176, {"nod": -5}), (186, {"nod": 0}),
            (192, pose(front(60, 40, hand=-150, bend=-1), nod=3)),
            (196, pose(front(54, 36, hand=-170, bend=-1))), (200, pose(front(62, 42, hand=-150, bend=-1))),
            (204, pose(front(54, 36, hand=-170, bend=-1))), (208, pose(front(62, 42, hand=-150, bend=-1))),
            (216, pose(HANG, nod=0)),
            (240, {"x": -3.0, "lean": 0.5}), (290, {"x": -3.0}), (318, {"x": 0.0, "lean": 0})]
    return seg_motion(41, 322, keys, loop=True, extra=breath(70))


def takeorder():
    # tells the worker the order: the head bobs with the words, the near
    # hand counts them off in the air
    count = back(-44, 200, hand=130)
    keys = [(323, {}), (330, pose(count, nod=-2)), (336, pose(back(-48, 196, hand=140), nod=1)),
            (343, pose(count, nod=-2)), (349, pose(back(-50, 190, hand=150), nod=1)),
            (356, pose(count, nod=-1)), (364, pose(back(-46, 198, hand=135), nod=2)),
            (372, pose(count, nod=-2)), (380, pose(back(-50, 192, hand=145), nod=0)),
            (388, pose(HANG, nod=0))]
    return seg_motion(323, 394, keys, loop=True,
                      extra=lambda t, p: {"hy": 0.8 * wave(t, 6, 1.0), "lean": 0.6 * wave(t, 12, 1.0)})


def look():
    # steps up to the counter and looks down at it
    return seg_motion(395, 434, [(395, HOLD_CUP), (402, {"nod": 5, "lean": 2}), (434, {})], extra=breath(60))


# --- the hand-over reactions ------------------------------------------------

OH = {"lean": -3.0, "y": -2.0, "nod": -3}      # the "oh!" as it sees the sundae


def jump(up, land, height=22.0):
    """Keys for a hop between frames `up` and `land`: crouch, up, down."""
    mid = (up + land) / 2
    return [(up - 3, {"y": 8.0, "lean": 3, "flx": 0, "fly": 0, "blx": 0, "bly": 0}),
            (up, {"y": -4.0}, "out"),
            (mid, {"y": -height, "lean": -1, "fly": -height + 8, "bly": -height + 8, "fla": -8, "bla": -8}, "out"),
            (land, {"y": 6.0, "lean": 2, "fly": 0.0, "bly": 0.0, "fla": 0, "bla": 0}, "in"),
            (land + 4, {"y": 0.0, "lean": 0}, "out")]


def overjoyed1():
    keys = [(435, pose(HOLD_CUP, OH), "out"), (439, {"lean": 0, "y": 0, "nod": 0}),
            (444, pose(ARMS_UP, nod=-5), "snap")] + jump(450, 460) + jump(464, 474, 16) + [
            (476, pose(FISTS_CHEST, nod=-2)), (483, pose(FISTS_CHEST, nod=0))]
    return seg_motion(435, 483, keys, base=pose(REST, HOLD_CUP))


def overjoyed2():
    keys = [(484, pose(HOLD_CUP, OH), "out"), (488, {"lean": 0, "y": 0, "nod": 0})] + jump(494, 503, 14) +         jump(507, 516, 14) + jump(520, 529, 12) + [(540, {"nod": -3}), (545, {"nod": -3})]
    return seg_motion(484, 545, keys, base=pose(REST, HOLD_CUP),
                      extra=lambda t, p: {"lean": 2 * wave(t, 13, 1.0) if 8 < t < 50 else 0})


def overjoyed3():
    laugh = lambda t, p: {"hy": 1.5 * wave(t, 4, 1.0), "y": 1.0 * wave(t, 4, 1.0)} if 26 <= t <= 48 else {}
    keys = [(546, pose(HOLD_CUP, OH), "out"), (550, {"lean": -1, "y": 0, "nod": -2}),
            (556, pose(CHEEKS, lean=-3, nod=-4), "snap"), (566, pose(CHEEKS, lean=-4, nod=-6)),
            (572, pose(HOLD_CUP, front(70, 230, hand=20), back(-34, 150, hand=175), lean=0, nod=-2)),
            (580, pose(back(-36, 110, hand=178), nod=-3), "snap"), (592, pose(back(-34, 118, hand=176))),
            (604, pose(THUMB_UP, back(-30, 200, hand=60), nod=-4), "snap"), (612, pose(back(-24, 246, hand=-14))),
            (624, {"nod": -2})]
    return seg_motion(546, 624, keys, base=pose(REST, HOLD_CUP), extra=laugh)


def happy1():
    nod = [(640, {"nod": 6}), (645, {"nod": -1}), (650, {"nod": 5}), (656, {"nod": 0})]
    keys = [(625, pose(HOLD_CUP, OH), "out"), (628, {"lean": 0, "y": 0, "nod": 0})] + nod + [
            (650, pose(THUMB_UP, nod=-2), "snap"), (686, pose(THUMB_UP, nod=-3)),
            (694, pose(HOLD_CUP, nod=0)), (706, {"nod": -2}), (721, {"nod": -2})]
    return seg_motion(625, 721, keys, base=pose(REST, HOLD_CUP), extra=breath(50))


def happy2():
    rub = lambda t, p: {"fs": 3 * wave(t, 5, 1.0), "bs": -3 * wave(t, 5, 1.0)} if 8 <= t <= 36 else {}
    keys = [(722, pose(HOLD_CUP, OH), "out"), (725, {"lean": 0, "y": 0, "nod": 0}),
            (729, pose(front(30, 196, hand=120), back(4, 194, hand=-120), nod=-2, y=2)),
            (756, pose(front(30, 196, hand=120), back(4, 194, hand=-120), nod=-3, y=0)),
            (764, pose(HOLD_CUP, nod=-2)), (778, {})]
    return seg_motion(722, 778, keys, base=pose(REST, HOLD_CUP), extra=rub)


def happy3():
    keys = [(1735, pose(HOLD_CUP, OH), "out"), (1737, {"lean": 0, "y": 0, "nod": 0}),
            (1746, pose(FINGER_UP, nod=-3, lean=-1), "snap"),
            (1760, pose(FINGER_UP, back(-40, 120, hand=170), nod=-4), "snap"), (1765, {})]
    return seg_motion(1735, 1765, keys, base=pose(REST, HOLD_CUP))


def poster():
    # the gallery's still: a "ta-da!" with a fist raised
    return seg_motion(1766, 1766, [(1766, POSTER)])


POSTER = pose(front(116, 206, hand=-60, bend=-1), back(-44, 96, hand=172), lean=-2, nod=-4, y=-2)


def outsideoverjoyed():
    # "oh!", then jumps for joy, arms up, over and over (loops from 1769)
    loop = [(1769, pose(ARMS_UP, nod=-4))] + jump(1774, 1785, 32) + jump(1791, 1802, 30) + [(1806, {})]
    first = Keyed([(0, pose(REST, OH)), (2, pose(ARMS_UP, nod=-4), "snap")])
    inner = seg_motion(1769, 1806, loop, loop=True, base=pose(REST, ARMS_UP))
    return lambda t: first(t) if t < 2 else inner(t - 2)


def happy4():
    keys = [(1807, pose(HANG, OH), "out"), (1809, {"lean": 0, "y": 0, "nod": 0}),
            (1816, pose(THUMB_UP, nod=-3), "snap"), (1825, pose(THUMB_UP, nod=-2))] + jump(1814, 1822, 8)
    keys.sort(key=lambda k: k[0])
    return seg_motion(1807, 1825, merge_keys(keys))


def happygame():
    keys = [(1826, pose(HANG, OH), "out"), (1828, {"lean": 0, "y": 0, "nod": 0}),
            (1834, pose(ARMS_UP, nod=-5), "snap")] + jump(1837, 1846, 18) + [
            (1848, pose(HANG, nod=-1)), (1853, {"nod": 0})]
    return seg_motion(1826, 1853, merge_keys(sorted(keys, key=lambda k: k[0])))


def decent1():
    keys = [(1854, pose(HOLD_CUP, OH), "out"), (1856, {"lean": 0, "y": 0, "nod": 0}),
            (1862, {"nod": 5}), (1868, {"nod": -1}), (1874, {"nod": 3}), (1880, {"nod": 0}), (1885, {})]
    return seg_motion(1854, 1885, keys, base=pose(REST, HOLD_CUP), extra=breath(40))


def decent2():
    keys = [(1886, pose(HOLD_CUP, OH), "out"), (1890, {"lean": 0, "y": 0, "nod": 0}),
            (1898, pose(SHRUG, y=-2, nod=-2), "snap"), (1912, pose(SHRUG, y=-2, nod=3)),
            (1920, pose(HOLD_CUP, y=0, nod=1)), (1925, {})]
    return seg_motion(1886, 1925, keys, base=pose(REST, HOLD_CUP))


def decent3():
    keys = [(1926, pose(HOLD_CUP, OH), "out"), (1930, {"lean": 0, "y": 0, "nod": 0}),
            (1938, {"lean": 4, "nod": 7}), (1944, {"lean": 0, "nod": 0}), (1950, {"nod": 3}), (1956, {"nod": 0}),
            (1971, {})]
    return seg_motion(1926, 1971, keys, base=pose(REST, HOLD_CUP), extra=breath(40))


def worried1():
    hunch = {"lean": 5, "nod": 6, "y": 3}
    tremble = lambda t, p: {"x": 0.9 * wave(t, 3, 1.0)} if 8 <= t <= 59 else {}
    keys = [(1972, pose(HOLD_CUP, OH), "out"), (1976, pose(hunch)),
            (1980, pose(front(24, 116, hand=175, bend=1), hunch), "snap"), (1998, pose(front(22, 118, hand=172))),
            (2006, pose(HOLD_CUP, front(22, 118, hand=172))), (2031, {})]
    return seg_motion(1972, 2031, keys, base=pose(REST, HOLD_CUP), extra=tremble)


def upset1():
    shake = lambda t, p: {"nod": 2 * wave(t, 14, 1.0)} if 44 <= t <= 60 else {}
    keys = [(2032, pose(HOLD_CUP, OH), "out"), (2036, {"lean": 0, "y": 0, "nod": 2}),
            (2046, pose(FISTS_DOWN, lean=-3, y=-1), "snap"), (2060, pose(FISTS_DOWN, lean=-2, nod=3)),
            (2075, pose(FISTS_DOWN, lean=-2, nod=4)), (2092, {})]
    return seg_motion(2032, 2092, keys, base=pose(REST, HOLD_CUP), extra=shake)


def stomp(up, down):
    return [(up, {"fly": 0.0, "flx": 0.0}), (up + 4, {"fly": -14.0, "flx": -6.0, "fla": 10, "y": -2}, "out"),
            (down, {"fly": 0.0, "flx": -6.0, "fla": 0, "y": 3}, "in"), (down + 3, {"y": 0.0}, "out")]


def pissed1():
    shake = lambda t, p: {"fe": 8 * wave(t, 4, 1.0)} if 13 <= t <= 35 else {}
    keys = [(2093, pose(HOLD_CUP, OH), "out"), (2096, {"lean": 2, "y": 0, "nod": 3}),
            (2106, pose(front(40, 120, hand=160), back(-24, 250, hand=-14), lean=4, nod=4), "snap")] +         stomp(2108, 2116) + [(2130, pose(front(40, 124, hand=160), nod=5)), (2140, pose(FISTS_DOWN, lean=2, nod=4)),
                             (2148, {})]
    return seg_motion(2093, 2148, merge_keys(sorted(keys, key=lambda k: k[0])), base=pose(REST, HOLD_CUP),
                      extra=shake)


def pissed2():
    shake = lambda t, p: {"fs": 5 * wave(t, 4, 1.0), "bs": -5 * wave(t, 4, 1.0)} if 32 <= t <= 48 else {}
    keys = [(2149, pose(HOLD_CUP, OH), "out"), (2152, {"lean": 2, "y": 0, "nod": 3}),
            (2162, pose(front(64, 180, hand=160), back(-60, 232, hand=40), lean=5, nod=6), "snap"),
            (2176, pose(back(-58, 228, hand=45))), (2180, pose(CLAWS, lean=-2, nod=-2), "snap"),
            (2196, pose(CLAWS, lean=-2, nod=-1)), (2204, pose(FISTS_DOWN, lean=1, nod=4)), (2214, {})]
    return seg_motion(2149, 2214, keys, base=pose(REST, HOLD_CUP), extra=shake)


def pissed3():
    keys = [(2215, pose(HANG, OH), "out"), (2221, {"lean": 0, "y": 0, "nod": 2}),
            (2228, pose(CROSSED, lean=-3, nod=3), "snap")] + stomp(2238, 2246) + [
            (2256, pose(CROSSED, lean=-3, nod=4)), (2262, pose(HANG, lean=0, nod=2)), (2268, {})]
    return seg_motion(2215, 2268, merge_keys(sorted(keys, key=lambda k: k[0])),
                      extra=lambda t, p: {"hy": 0.8 * wave(t, 9, 1.0)} if 14 <= t <= 40 else {})


# --- idles in the lobby -------------------------------------------------------

def chewgum():
    # chews with a slow jaw (the head bobs with each chew), blows a little
    # bubble, gets bored; hands loosely clasped
    chew = lambda t, p: {"hy": 1.2 * wave(t, 11, 1.0), "nod": 1.0 * wave(t, 11, 1.0)}
    keys = [(779, CLASPED), (796, {"x": 2.0, "lean": -1}), (815, {"x": 3.0, "lean": 1, "nod": 3}),
            (826, {"nod": -2, "lean": -1}), (838, {"nod": 2}), (854, {"x": 0.0, "lean": 0, "nod": 0})]
    return seg_motion(779, 867, keys, loop=True, base=pose(REST, CLASPED), extra=chew)


READ = pose(front(56, 206, hand=178), back(-14, 204, hand=-178, bend=-1), nod=6, lean=2)


def readpaper():
    # holds the book up to read, chuckles at a bit, turns a page
    turn = pose(front(46, 176, hand=150), nod=5)
    keys = [(868, READ), (890, {"nod": 5, "hy": -1}), (900, {"nod": 7, "hy": 0}), (906, READ),
            (912, turn, "snap"), (918, pose(front(24, 172, hand=140))), (924, pose(READ)),
            (972, pose(READ, nod=4, lean=1)), (1000, pose(READ, nod=7, lean=2)), (1019, READ), (1040, READ)]
    return seg_motion(868, 1053, keys, loop=True, base=pose(REST, READ), extra=breath(62, 0.8))


def dance1():
    # side steps to the beat, the arms pumping in turn
    up_front = pose(front(90, 90, hand=-160, bend=-1), back(-20, 226, hand=-20))
    up_back = pose(front(70, 228, hand=20), back(-30, 92, hand=170))
    keys = [(1054, pose(up_front, x=-4, y=3)), (1058, {"y": -2, "flx": -8, "fly": -10}, "out"),
            (1061, {"y": 2, "flx": -10, "fly": 0}, "in"), (1065, pose(up_back, x=4, y=3), "snap"),
            (1069, {"y": -2, "blx": 10, "bly": -10}, "out"), (1072, {"y": 2, "blx": 10, "bly": 0}, "in"),
            (1075, pose(up_front, x=-4, y=3), "snap"), (1079, {"y": -2, "flx": 0, "fly": -10}, "out"),
            (1082, {"y": 2, "flx": 0, "fly": 0}, "in"), (1086, pose(up_back, x=4, y=3), "snap"),
            (1090, {"y": -2, "blx": 0, "bly": -6}, "out"), (1093, {"y": 1, "blx": 0, "bly": 0}, "in")]
    return seg_motion(1054, 1094, keys, loop=True, base=pose(REST, up_front),
                      extra=lambda t, p: {"nod": 2 * wave(t, 10, 1.0, 0.25)})


MUG_DOWN = pose(front(60, 214, hand=178), back(-6, 236, hand=-4), nod=1)
MUG_UP = pose(front(40, 122, hand=-176, bend=-1), nod=-7, lean=-2)


def drinkcoffee():
    # holds the drink by the chest, sips with closed eyes, "ahh", and again
    keys = [(1095, MUG_DOWN), (1128, MUG_DOWN), (1140, MUG_UP), (1150, MUG_UP), (1156, MUG_DOWN),
            (1164, pose(MUG_DOWN, nod=-1)), (1198, MUG_DOWN), (1244, MUG_DOWN), (1256, MUG_UP), (1266, MUG_UP),
            (1274, MUG_DOWN)]
    return seg_motion(1095, 1311, keys, loop=True, base=pose(REST, MUG_DOWN), extra=breath(70))


def looksundae():
    # leans in over the cup and looks it over, points at it, considers
    lean_in = pose(HOLD_CUP, lean=5, nod=9)
    keys = [(1312, pose(HOLD_CUP, nod=-2)), (1318, lean_in), (1328, pose(lean_in, nod=3)), (1331, lean_in),
            (1337, pose(lean_in, back(-58, 214, hand=62)), "snap"), (1350, pose(back(-56, 218, hand=58))),
            (1354, pose(HOLD_CUP, lean=2, nod=4)), (1359, pose(front(18, 146, hand=160), lean=1, nod=2)),
            (1370, pose(front(18, 148, hand=160), nod=3))]
    return seg_motion(1312, 1370, keys, base=pose(REST, HOLD_CUP), extra=breath(40, 0.6))


CONTROLS = pose(front(12, 226, hand=40), back(-26, 230, hand=-40), lean=4, nod=3)


def playgame():
    # at the arcade cabinet: works the stick and mashes the buttons
    mash = lambda t, p: {"fe": 5 * wave(t, 5, 1.0), "be": 6 * wave(t, 3, 1.0), "y": 0.8 * wave(t, 6, 1.0)}
    keys = [(1371, CONTROLS), (1392, pose(CONTROLS, lean=6, nod=5)), (1420, pose(CONTROLS, lean=3, nod=1, x=-2)),
            (1444, pose(CONTROLS, lean=7, nod=6, x=0)), (1455, CONTROLS)]
    return seg_motion(1371, 1460, keys, loop=True, base=pose(REST, CONTROLS), extra=mash)


PHONE_LOOK = pose(front(30, 196, hand=150), back(-2, 240, hand=-6), nod=7, lean=1)
PHONE_EAR = pose(front(60, 92, hand=-150, bend=-1), nod=-1)


def standphone1():
    # scrolls on the phone, giggles at something
    scroll = lambda t, p: {"fw": 4 * wave(t, 16, 1.0)}
    giggle = lambda t: {"hy": 1.2 * wave(t, 4, 1.0), "y": 0.6 * wave(t, 4, 1.0)} if 52 <= t <= 62 else {}
    keys = [(1461, PHONE_LOOK), (1480, pose(PHONE_LOOK, nod=8)), (1500, pose(PHONE_LOOK, x=2.0)),
            (1513, pose(PHONE_LOOK, nod=5, lean=-1)), (1522, PHONE_LOOK)]
    return seg_motion(1461, 1526, keys, loop=True, base=pose(REST, PHONE_LOOK),
                      extra=lambda t, p: dict(breathing(t, 65), **scroll(t, p), **giggle(t)))


def standphone2():
    # chats on the phone, the free hand talking along
    talk = [back(-40, 206, hand=120), back(-46, 196, hand=140), back(-30, 224, hand=60)]
    keys = [(1527, pose(PHONE_EAR, HANG)), (1532, pose(PHONE_EAR, talk[0], nod=-2)),
            (1542, pose(talk[1], nod=1)), (1548, pose(talk[0], nod=-2)), (1562, pose(talk[2], nod=0)),
            (1576, pose(HANG, nod=-5)), (1594, pose(HANG, nod=-3)), (1600, pose(talk[0], nod=-1)),
            (1612, pose(talk[1]))]
    return seg_motion(1527, 1616, keys, loop=True, base=pose(REST, PHONE_EAR),
                      extra=lambda t, p: {"hy": 0.6 * wave(t, 7, 1.0)})


HANDHELD = pose(front(50, 212, hand=170), back(-12, 214, hand=-170, bend=-1), nod=9, lean=3)


def standds1():
    # plays the handheld game, thumbs busy, leaning into it
    keys = [(1617, HANDHELD), (1627, pose(HANDHELD, lean=5, nod=10, x=-1)), (1641, pose(HANDHELD, lean=2, x=1)),
            (1649, pose(HANDHELD, lean=6, nod=11, x=0)), (1656, HANDHELD)]
    return seg_motion(1617, 1660, keys, loop=True, base=pose(REST, HANDHELD),
                      extra=lambda t, p: {"fw": 3 * wave(t, 4, 1.0), "bw": -3 * wave(t, 3, 1.0)})


def dance2():
    # a bouncy kick step, fists pumping
    pump_a = pose(front(76, 150, hand=170, bend=1), back(-20, 206, hand=-150, bend=-1))
    pump_b = pose(front(74, 206, hand=150, bend=1), back(-24, 150, hand=-170, bend=-1))
    keys = [(1661, pose(pump_a, y=2, blx=14, bly=-8)), (1663, {"blx": 6, "bly": 0}, "in"),
            (1667, pose(pump_b, y=-3, flx=-10, fly=-8), "out"), (1672, {"y": 3, "flx": -8, "fly": 0}, "in"),
            (1681, pose(pump_a, y=2, flx=0), "snap"), (1683, {}), (1686, pose(pump_b, y=-3), "out"),
            (1690, {"y": 0, "blx": 12, "bly": -8}), (1695, {"y": 3, "blx": 14, "bly": -10}, "in"),
            (1699, pose(pump_a, y=2))]
    return seg_motion(1661, 1701, keys, loop=True, base=pose(REST, pump_a),
                      extra=lambda t, p: {"lean": 2 * wave(t, 20, 1.0)})


def dance3():
    # raises the roof
    up = pose(front(80, 70, hand=-175, bend=-1), back(-20, 66, hand=175, bend=-1), nod=-5)
    low = pose(front(76, 120, hand=-175, bend=-1), back(-16, 118, hand=175, bend=-1), nod=2)
    keys = [(1702, pose(low, y=4)), (1706, pose(up, y=-3), "snap"), (1710, pose(low, y=4)),
            (1714, pose(up, y=-3), "snap"), (1718, pose(low, y=4)), (1722, pose(up, y=-3), "snap"),
            (1726, pose(low, y=4)), (1730, pose(up, y=-3), "snap")]
    return seg_motion(1702, 1734, keys, loop=True, base=pose(REST, low),
                      extra=lambda t, p: {"x": 3 * wave(t, 16, 1.0)})


def stand2():
    # waits impatiently: arms crossed, taps a foot, whistles, checks the
    # time, sighs
    tap = lambda t, p: {"fla": max(0.0, 14 * wave(t, 9, 1.0))} if t < 64 or 104 <= t < 170 else {}
    watch = pose(back(-40, 180, hand=100), front(40, 196, hand=110), nod=7)
    keys = [(2269, pose(CROSSED, nod=-4)), (2294, pose(CROSSED, nod=-7, x=1)), (2320, pose(CROSSED, nod=-6)),
            (2334, pose(CROSSED, nod=0)), (2339, pose(watch), "snap"), (2362, pose(watch, nod=8)),
            (2368, pose(CROSSED, nod=2, y=0)), (2376, pose(y=3, lean=2, nod=4)), (2400, pose(y=1, lean=1)),
            (2440, pose(y=0, lean=0, nod=-2))]
    return seg_motion(2269, 2472, keys, loop=True, base=pose(REST, CROSSED), extra=tap)


def stand3():
    # hands clasped, rocks on its heels and looks about the lobby
    rock = lambda t, p: {"fla": 5 + 5 * wave(t, 48, 1.0), "bla": 5 + 5 * wave(t, 48, 1.0),
                         "x": 2.5 * wave(t, 48, 1.0), "lean": -1.5 * wave(t, 48, 1.0)}
    keys = [(2473, CLASPED), (2507, pose(nod=-8, hy=-1)), (2540, pose(nod=-6)), (2558, pose(nod=7, hy=0)),
            (2590, pose(nod=5)), (2611, pose(nod=0)), (2650, pose(nod=-1))]
    return seg_motion(2473, 2665, keys, loop=True, base=pose(REST, CLASPED), extra=rock)


def portrait():
    # stands for its portrait; played, beams into the gallery's still
    keys = [(2666, REST), (2676, REST), (2690, POSTER, "snap"), (2695, POSTER)]
    return seg_motion(2666, 2695, keys)


def shrug():
    keys = [(2696, REST), (2705, pose(front(20, 150, hand=165), nod=-5)), (2722, pose(front(22, 148, hand=165), nod=-6)),
            (2732, pose(SHRUG, y=-2, nod=2), "snap"), (2746, pose(HANG, y=0, nod=0)), (2753, {})]
    return seg_motion(2696, 2753, keys)


def merge_keys(keys):
    """Keys at the same frame merged into one."""
    out = []
    for k in keys:
        if out and out[-1][0] == k[0]:
            merged = dict(out[-1][1])
            merged.update(k[1])
            out[-1] = (k[0], merged) + tuple(k[2:] or out[-1][2:])
        else:
            out.append(k)
    return out


def motion_of(seg):
    if seg.name == "walk":
        return walk
    return globals()[seg.name]()


def rest_motion(t):
    return overlay(REST, **breathing(t))


# --- props -----------------------------------------------------------------

def cup_place(frame, pose, xfs):
    # the served cup hangs at (0, 301) in this holder: it stands on the
    # hand-over counter (whose top lies 291 below the figure's origin at the
    # station) at the customer's front side, where the near hand can steady
    # it, so that even a tall sundae leaves the face free; the customer
    # moves behind it
    return Xf(CUP_BASE[0], CUP_BASE[1] - 301)


CUP_BASE = (-70.0, 291.0)


def props(segs):
    by_name = {s.name: s for s in segs}

    def span(*names):
        return [by_name[names[0]].first, by_name[names[-1]].last]

    return [
        Prop("book", "customer_prop_book", [span("readpaper")], on_hand("fronthand", 0, 12), "mouth"),
        Prop("mug", "customer_prop_mug", [span("drinkcoffee")], on_hand("fronthand", 0, 12), "front_upperarm"),
        Prop("phone", "customer_prop_phone", [span("standphone1", "standphone2")], on_hand("fronthand", 2, 12),
             "front_upperarm"),
        Prop("handheld", "customer_prop_handheld", [span("standds1")], on_hand("fronthand", 0, 12), "mouth"),
        Prop("cupholder", "customer_part_holder", [[1, table.TOTAL_FRAMES]], cup_place, "mouth"),
        Prop("handextra", "customer_part_holder", [[1, table.TOTAL_FRAMES]], in_hand("fronthand", 0, 12),
             "fronthand"),
    ]


def rig():
    segs = table.segments()
    motions = [(s.first, s.last, motion_of(s)) for s in segs]
    r = Rig("customerMC", table.TOTAL_FRAMES, motions, REST, FIGURE_HOLDERS, lambda h: "customer_part_holder",
            props(segs))
    labels = {}
    for s in segs:
        labels.update(s.labels)
    labels = dict(sorted(labels.items(), key=lambda kv: kv[1]))
    sym = {"name": "customerMC",
           "about": "The customer figure: 15 part holders, 6 prop slots, 2753 frames; frame actions pose the face, "
                    "hands and shoes, loop back and stop.",
           "frames": table.TOTAL_FRAMES,
           "labels": labels,
           "children": r.placements(),
           "actions": actions(table.frame_table(segs), {})}
    return sym
