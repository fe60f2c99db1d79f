"""customerParadeMC (the parade walkers and float riders) and
customerBleachersMC (a spectator on the bleachers): their motion and frame
tables put together into clip symbols."""
from . import parade_table as pt, walking
from .build import Prop, Rig, actions, on_hand
from .motion import Keyed, breathing, overlay, wave
from .poses import HANG
from .skeleton import arm
from .skeleton import FIGURE_HOLDERS, Xf


def stride(t, **kw):
    return walking.step(t % walking.PERIOD, speed=walking.PARADE_SPEED, **kw)


def waving(t, period, wrist, sweep, hand=-172):
    """The front arm raised, the forearm and hand waving from side to side."""
    a = arm("front", wrist, hand=hand, bend=-1)
    sw = wave(t, period, sweep)
    a["fe"] += sw
    a["fw"] += 0.6 * sw
    return a


def parade_motion(label):
    if label == "walk":
        return lambda t: stride(t)
    if label == "walkwave":
        # waves to the crowd at shoulder height while walking
        return lambda t: dict(stride(t, arms=14.0), **waving(t, 15, (112, 126), 22))
    if label == "walkwave2":
        # waves high over the head, the whole arm swinging
        return lambda t: dict(stride(t, arms=14.0), **waving(t, 10, (98, 60), 18, -178), nod=-3)
    if label == "walkbanner":
        # carries the award banner upright at its side, the pennant flying behind
        hold = dict(arm("front", (104, 214), hand=150, bend=-1), **arm("back", (-4, 236), hand=-4))
        return lambda t: dict(stride(t, arms=0.0), **hold)
    if label == "walkbaton":
        # the showman struts, knees high, pumping the front arm like a drum major
        def strut(t):
            p = stride(t % 30, arms=10.0)
            for side in ("fly", "bly"):
                p[side] *= 1.6
            up = 0.5 + 0.5 * wave(t, 15, 1.0, 0.25)
            p.update(arm("front", (96 - 10 * up, 150 - 70 * up), hand=-175 + 30 * (1 - up), bend=-1))
            p["lean"] = -2.0
            return p
        return strut
    if label == "stand":
        # rides the float, bouncing to the music
        return lambda t: overlay(HANG, y=2 + 2 * wave(t, 20, 1.0), nod=1.5 * wave(t, 20, 1.0, 0.2),
                                 fs=4 * wave(t, 20, 1.0), bs=-4 * wave(t, 20, 1.0))
    if label == "standwave0":
        return lambda t: dict(overlay(HANG, y=1 + wave(t, 15, 1.0)), **waving(t, 15, (110, 110), 24))
    raise KeyError(label)


def parade_rig():
    segs = [(first, last, parade_motion(label)) for label, first, last, *_ in pt.PARADE_LOOPS]
    flag_span = next([a, b] for label, a, b, *_ in pt.PARADE_LOOPS if label == "walkbanner")
    r = Rig("customerParadeMC", pt.PARADE_FRAMES, segs, {}, FIGURE_HOLDERS, lambda h: "customer_part_holder",
            [Prop("flag", "parade_banner", [flag_span], on_hand("fronthand", 0, 12), "front_forearm")])
    return {"name": "customerParadeMC",
            "about": "The parade figure: the 15 part holders of customerMC and the award banner, 266 frames of "
                     "walking, waving, banner, baton and float loops.",
            "frames": pt.PARADE_FRAMES,
            "labels": pt.PARADE_LABELS,
            "children": r.placements(),
            "actions": actions(pt.parade_table(), {})}


SPECTATOR = "Zuzeri"
PARTS = {"body": "_body", "head": "_head", "eyes": "_eyes", "mouth": "_mouth", "neck": "_neck", "hair": "_hair",
         "back_hair": "_back_hair", "front_shoe": "_foot", "back_shoe": "_foot", "fronthand": "_hand",
         "backhand": "_hand2", "front_upperarm": "_upperarm", "back_upperarm": "_upperarm",
         "front_forearm": "_forearm", "back_forearm": "_forearm"}


def spectator_holder(name):
    return {"children": [{"name": "clip", "symbol": f"customer_{SPECTATOR}{PARTS[name]}"}]}


SEATED = dict(HANG, y=52.0, flx=-58.0, fly=24.0, blx=-56.0, bly=24.0, fla=-10.0, bla=-10.0,
              **arm("front", (40, 262), hand=20), **arm("back", (-10, 258), hand=-20))


def cheering(label):
    """The spectator's loops, all seated: nothing plays them but the rig's own
    loop-backs, so each is a short cheer of its own."""
    if label in ("cheer1", "cheer9", "cheer19"):
        up = dict(arm("front", (100, 70), hand=-170, bend=-1), **arm("back", (-34, 70), hand=170))
        return lambda t: dict(SEATED, **up, y=52 - 3 * abs(wave(t, 12, 1.0)))
    if label in ("cheer3", "cheer13"):
        # claps
        return lambda t: dict(SEATED, **arm("front", (30 + 6 * wave(t, 8, 1.0), 190), hand=150),
                              **arm("back", (6 - 6 * wave(t, 8, 1.0), 192), hand=-150, bend=-1))
    if label in ("cheer5", "cheer11", "cheer15"):
        return lambda t: dict(SEATED, **waving(t, 12, (106, 110), 22))
    if label == "cheer7loop":
        return lambda t: dict(SEATED, **arm("front", (70, 150 - 20 * abs(wave(t, 16, 1.0))), hand=170))
    if label == "readpaper":
        return lambda t: dict(SEATED, **arm("front", (50, 214), hand=178), **arm("back", (-6, 214), hand=-178, bend=-1),
                              nod=6)
    raise KeyError(label)


def bleachers_rig():
    segs = [(first, last, cheering(label)) for label, first, last, _ in pt.BLEACHERS_LOOPS]
    r = Rig("customerBleachersMC", pt.BLEACHERS_FRAMES, segs, SEATED, FIGURE_HOLDERS, spectator_holder,
            [Prop("mug", "customer_prop_mug", [[1, pt.BLEACHERS_FRAMES]], on_hand("backhand", 0, 12), "body")])
    labels = {label: first for label, first, *_ in pt.BLEACHERS_LOOPS}
    return {"name": "customerBleachersMC",
            "about": "A spectator on the bleachers (the parts of one customer), sitting still on frame 1; its cheering "
                     "loops follow.",
            "frames": pt.BLEACHERS_FRAMES,
            "labels": labels,
            "children": r.placements(),
            "actions": actions(pt.bleachers_table(), {})}
