"""customerParadeMC (the parade walkers and float riders) and
customerBleachersMC (a spectator on the bleachers): their motion and frame
tables put together into clip symbols."""
from . import parade_table as pt, walking
from .build import Prop, Rig, actions, on_hand
from .motion import Keyed, breathing, overlay, wave
from .skeleton import FIGURE_HOLDERS, Xf


def parade_motion(label):
    if label in ("walk", "walkwave", "walkwave2", "walkbanner"):
        return lambda t: walking.step(t % 30)
    if label == "walkbaton":
        return lambda t: walking.step(t % 30)
    return lambda t: overlay({}, **breathing(t, 40))


def parade_rig():
    segs = [(first, last, parade_motion(label)) for label, first, last, *_ in pt.PARADE_LOOPS]
    flag_span = next([a, b] for label, a, b, *_ in pt.PARADE_LOOPS if label == "walkbanner")
    r = Rig("customerParadeMC", pt.PARADE_FRAMES, segs, {}, FIGURE_HOLDERS, lambda h: "customer_part_holder",
            [Prop("flag", "parade_banner", [flag_span], on_hand("fronthand", 0, 12), "fronthand")])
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


def bleachers_rig():
    segs = [(first, last, lambda t: overlay({}, **breathing(t, 40))) for _, first, last, _ in pt.BLEACHERS_LOOPS]
    seated = {}
    r = Rig("customerBleachersMC", pt.BLEACHERS_FRAMES, segs, seated, FIGURE_HOLDERS, spectator_holder,
            [Prop("mug", "customer_prop_mug", [[1, pt.BLEACHERS_FRAMES]], on_hand("backhand", -4, 14), "body")])
    labels = {label: first for label, first, *_ in pt.BLEACHERS_LOOPS}
    return {"name": "customerBleachersMC",
            "about": "A spectator on the bleachers, sitting still on frame 1; its cheering loops follow.",
            "frames": pt.BLEACHERS_FRAMES,
            "labels": labels,
            "children": r.placements(),
            "actions": actions(pt.bleachers_table(), {})}
