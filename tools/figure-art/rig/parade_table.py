"""Frame tables of the parade figure (customerParadeMC) and of the spectator
on the bleachers (customerBleachersMC).

Parade: seven loops, no stop. Every loop head and every label is a full pose
(settings in the order mouth, eyes, front shoe, back shoe, front hand, back
hand); the walking loops step in 30-frame cycles: counting from a cycle's
first frame s, the back shoe goes 2, 3, 2, 1 at s+5, s+10, s+12, s+13 and the
front shoe 2, 3, 2, 1 at s+20, s+25, s+27, s+28, one shoe per frame, except
where a full pose falls on that frame and sets both to the step's state.

Spectator: sits on frame 1 (both shoes pushed down on the toes, then a
stop); its cheering loops follow (settings in the order front hand, mouth,
eyes, front shoe, back shoe, back hand)."""

PARADE_FRAMES = 266
PARADE_ORDER = ("mouth", "eyes", "front_shoe", "back_shoe", "fronthand", "backhand")

# (loop label, first, last, cycle starts, {full frame: None}, (mouth, eyes, front hand, back hand))
PARADE_LOOPS = [
    ("walk", 10, 40, [10], [10, 20, 30], (12, 1, 1, 1)),
    ("walkwave", 41, 71, [41], [41, 51, 61], (12, 1, 1, 1)),
    ("walkwave2", 72, 102, [72], [72, 85, 97], (1, 1, 1, 1)),
    ("walkbanner", 103, 133, [103], [103], (16, 1, 6, 5)),
    ("walkbaton", 134, 194, [134, 164], [134, 164], (12, 1, 1, 1)),
    ("stand", 195, 235, [], [195], (16, 1, 1, 1)),
    ("standwave0", 236, 266, [], [236, 251], (12, 1, 1, 1)),
]
PARADE_LABELS = {"walk": 10, "walk_2": 20, "walk_3": 30, "walkwave": 41, "walkwave_2": 51, "walkwave_3": 61,
                 "walkwave2": 72, "walkwave2_2": 85, "walkwave2_3": 97, "walkbanner": 103, "walkbaton": 134,
                 "stand": 195, "standwave0": 236, "standwave1": 251}

STEP = [(5, "back_shoe", 2), (10, "back_shoe", 3), (12, "back_shoe", 2), (13, "back_shoe", 1),
        (20, "front_shoe", 2), (25, "front_shoe", 3), (27, "front_shoe", 2), (28, "front_shoe", 1)]


def step_state(offset):
    """(front shoe, back shoe) at `offset` frames into a cycle."""
    fs = bs = 1
    for at, slot, v in STEP:
        if at <= offset:
            if slot == "front_shoe": fs = v
            else: bs = v
    return fs, bs


def parade_table():
    table = {1: ([], None)}   # frame 1 carries an empty script
    for label, first, last, cycles, fulls, (m, e, fh, bh) in PARADE_LOOPS:
        for s in cycles:
            for at, slot, v in STEP:
                f = s + at
                if f not in fulls and f < last:
                    table[f] = ([(slot, v)], None)
        for f in fulls:
            start = max([s for s in cycles if s <= f], default=None)
            fs, bs = step_state(f - start) if start is not None else (1, 1)
            pose = {"mouth": m, "eyes": e, "front_shoe": fs, "back_shoe": bs, "fronthand": fh, "backhand": bh}
            table[f] = ([(s, pose[s]) for s in PARADE_ORDER], None)
        table[last] = ([], ("loop", label))
    return dict(sorted(table.items()))


BLEACHERS_FRAMES = 270
BLEACHERS_ORDER = ("fronthand", "mouth", "eyes", "front_shoe", "back_shoe", "backhand")

# (loop label, first, last, {frame: full (mouth, eyes, front hand, back hand) or partial {slot: frame}})
BLEACHERS_LOOPS = [
    ("cheer1", 2, 32, {2: (1, 1, 1, 2), 16: (11, 1, 6, 2), 25: (11, 1, 6, 2)}),
    ("cheer3", 33, 55, {33: (13, 1, 3, 2), 39: {"mouth": 14}, 43: {"mouth": 20}, 44: {"mouth": 5}, 47: {"mouth": 2},
                        52: (13, 1, 3, 2)}),
    ("cheer5", 56, 71, {56: (5, 1, 1, 2), 65: (5, 1, 1, 2)}),
    ("cheer7loop", 72, 140, {72: (2, 1, 1, 10), 85: {"mouth": 14}, 88: {"mouth": 18, "eyes": 2},
                             89: {"mouth": 20, "eyes": 8}, 99: {"mouth": 8}, 100: (9, 8, 1, 10),
                             104: {"mouth": 2, "eyes": 2}, 105: {"mouth": 1, "eyes": 1}, 114: (1, 1, 1, 10)}),
    ("cheer9", 141, 155, {141: (11, 1, 1, 11), 150: (11, 1, 1, 11)}),
    ("cheer11", 156, 168, {156: (15, 1, 2, 11), 159: {"fronthand": 1}, 161: {"backhand": 9}, 165: (15, 1, 1, 9),
                           166: {"backhand": 11}, 167: {"fronthand": 2}}),
    ("cheer13", 169, 184, {169: (16, 1, 2, 11), 172: {"fronthand": 1}, 174: (16, 1, 6, 10),
                           180: {"fronthand": 1, "backhand": 9}, 182: {"backhand": 11}, 183: {"fronthand": 2}}),
    ("cheer15", 185, 223, {185: (5, 1, 1, 11), 190: (5, 1, 1, 11), 196: (5, 1, 1, 11), 207: (5, 1, 1, 11)}),
    ("cheer19", 224, 236, {224: (11, 1, 1, 11), 229: (11, 1, 1, 11)}),
    ("readpaper", 237, 270, {237: (1, 1, 1, 1)}),
]


def bleachers_table():
    table = {1: ([("front_shoe", 3), ("back_shoe", 3)], ("stop",))}
    for label, first, last, entries in BLEACHERS_LOOPS:
        for f, e in entries.items():
            if isinstance(e, tuple):
                m, ey, fh, bh = e
                shoes = (3, 1) if f == 237 else (3, 3)
                pose = {"fronthand": fh, "mouth": m, "eyes": ey, "front_shoe": shoes[0], "back_shoe": shoes[1],
                        "backhand": bh}
                table[f] = ([(s, pose[s]) for s in BLEACHERS_ORDER], None)
            else:
                table[f] = ([(s, e[s]) for s in BLEACHERS_ORDER if s in e], None)
        table[last] = ([], ("loop", label))
    return dict(sorted(table.items()))


if __name__ == "__main__":
    for name, t in (("parade", parade_table()), ("bleachers", bleachers_table())):
        settings = sum(len(s) for s, _ in t.values())
        poses = sum(1 for s, _ in t.values() if s)
        fulls = sum(1 for s, _ in t.values() if len(s) == 6)
        print(name, "scripted", len(t), "pose keyframes", poses, "full", fulls, "settings", settings,
              "loop-backs", sum(1 for _, a in t.values() if a and a[0] == "loop"))
