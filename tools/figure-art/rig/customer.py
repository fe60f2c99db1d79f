"""customerMC: the customer figure's motion, segment by segment, its props
and its frame table, put together into the clip symbol."""
from . import table, walking
from .build import Prop, Rig, actions, on_hand
from .motion import Keyed, breathing, overlay, wave
from .skeleton import FIGURE_HOLDERS, Xf

REST = {}


def rest_motion(t):
    return overlay(REST, **breathing(t))


def walk(t):
    return walking.step(t)


MOTIONS = {
    "walk": walk,
}


def motion_of(seg):
    m = MOTIONS.get(seg.name, lambda t: rest_motion(t))
    return m


# --- props -----------------------------------------------------------------

def cup_place(frame, pose, xfs):
    # the served cup stands in the back hand, its base at the grip (the cup
    # hangs at (0, 301) in this holder); it never tilts
    h = xfs["backhand"]
    x, y = h.apply((0, 20))
    return Xf(x - 14, y - 301)


def props(segs):
    by_name = {s.name: s for s in segs}

    def span(*names):
        return [by_name[names[0]].first, by_name[names[-1]].last]

    return [
        Prop("book", "customer_prop_book", [span("readpaper")], on_hand("fronthand", -24, 14), "mouth"),
        Prop("mug", "customer_prop_mug", [span("drinkcoffee")], on_hand("fronthand", -4, 14), "front_upperarm"),
        Prop("phone", "customer_prop_phone", [span("standphone1", "standphone2")], on_hand("fronthand", -2, 14),
             "front_upperarm"),
        Prop("handheld", "customer_prop_handheld", [span("standds1")], on_hand("fronthand", -20, 12), "mouth"),
        Prop("cupholder", "customer_part_holder", [[1, table.TOTAL_FRAMES]], cup_place, "mouth"),
        Prop("handextra", "customer_part_holder", [[1, table.TOTAL_FRAMES]], on_hand("fronthand", 0, 12),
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
