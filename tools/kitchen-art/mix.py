"""Writes assets/kitchen/mixstation.json: the mix station mixScreenMC, its
four blenders (beater, meter, alarm bells, booster and heat gauge, smoke),
the waiting spot and the two tracks out with their chutes."""
import math

from kit import *  # noqa: F401,F403

STAGES = ["vanilla", "butter", "strawberry", "mint", "cherry"]   # start, chunky, regular, smooth, overdone
STAGE_LABELS = ["go_chunky", "go_mediumblend", "go_smooth", "go_overdone"]
ALARMS = [("chunky", "butter", 1), ("medium", "strawberry", 2), ("smooth", "mint", 3)]
SIZES = [("small", 96), ("medium", 135), ("large", 185)]
SCALE = 0.67
GLASS = "#F4FBFE"
BEATER_TRAVEL = 100
HEAD = "mint"
HEAD_SHADE = "#86CDB3"
CHROME = "silver"


def stage_clip(name, about, body, top=()):
    """A 40-frame stage clip: a tinted body that tweens from stage colour to
    stage colour, stopping on 1, 10, 20, 30 and 40."""
    keys = []
    for i, label in enumerate(STAGE_LABELS):
        first = 2 + 10 * i if i else 2
        keys.append({"frame": first, "tint": STAGES[i], "tween": True})
        keys.append({"frame": 10 * (i + 1), "tint": STAGES[i + 1]})
    labels = {"start": 1}
    for i, label in enumerate(STAGE_LABELS):
        labels[label] = 2 if i == 0 else 10 * i + 1
    return {"name": name, "about": about, "frames": 40, "labels": labels,
            "actions": {str(f): ["stop"] for f in (1, 10, 20, 30, 40)},
            "children": [{"name": "body", "draw": body, "tint": STAGES[0], "keys": keys}] + list(top)}


def meter():
    bar = stage_clip("mix_meter_bar", "The blend meter's bar: its right edge at the origin; its colour climbs the stages.",
                     [fill(R(-84, 144, 84, 22, 0), "white")],
                     [{"draw": [fill(R(-84, 147, 84, 5, 0), "white", fillAlpha=0.45)]}])
    swirl = stage_clip("mix_meter_swirl", "The swirl riding on the bar's edge; code turns it and lets it sink and rise.",
                       [fill(C(0, 0, 7), "white", style="outline", width=2)],
                       [{"draw": [{"path": "M-3.5 1 Q-3 -4 1 -3.5 Q4 -2.5 3 1 Q1.5 3.5 -1 2 Q-2 0 0 -0.5",
                                   "stroke": "ink", "strokeAlpha": 0.7, "width": 1.8}]}])
    ticks = []
    for i in (1, 2, 3):
        x = 7 + 20 * i
        ticks.append({"path": "M%s 145 L%s 150 M%s 160 L%s 165" % (x, x, x, x), "stroke": "ink", "strokeAlpha": 0.5,
                      "width": 2})
    top = {"name": "mix_mixer_top", "about": "The blend meter: the bar slides from x 7 (0 %) to 87 (100 %) in its mask.",
           "children": [
               {"draw": [fill(R(3, 140, 88, 30, 9), "fudge", style="outline"),
                         fill(R(7, 144, 80, 22, 6), "#5A3A32")]},
               {"name": "bar_meter", "symbol": "mix_meter_bar", "x": 7},
               {"name": "bar_mask", "draw": [fill(R(7, 144, 80, 22, 6), "#FF00FF")]},
               {"draw": ticks},
               {"name": "bar_swirl", "symbol": "mix_meter_swirl", "x": 7, "y": 152},
               {"name": "bar_overheat", "symbol": "mix_bar_overheat"},
           ]}
    hot = {"name": "mix_bar_overheat", "about": "Covers the meter while the blender is burnt out.", "children": [
        {"draw": [fill(R(3, 140, 88, 30, 9), "cherry", style="outline"),
                  {"path": "M10 162 L18 148 L26 162 L34 148 L42 162 L50 148 L58 162 L66 148 L74 162 L82 148",
                   "stroke": "raspberry", "width": 3}]},
        {"text": {"box": [3, 145, 88, 20], "font": "Archivo Black Regular", "size": 13, "color": "cream",
                  "align": "center", "text": "HOT!"}}]}
    return [bar, swirl, hot, top]


def beater():
    blades = []
    for k in range(8):
        a = 2 * math.pi * k / 8
        w1, w2 = 15 * math.cos(a), 15 * math.cos(a + math.pi / 2)
        blades.append({"span": k + 1, "draw": [
            fill(P("M0 -3 L%s 0 L0 3 L%s 0 Z" % (n(w1), n(-w1))), CHROME, style="outline", width=2),
            fill(P("M0 -2 L%s 0 L0 2 L%s 0 Z" % (n(w2), n(-w2))), "stonelight", style="outline", width=2),
            fill(C(0, 0, 3.5), "stonedark", style="outline", width=2),
        ]})
    inside = {"name": "mix_beater_blades", "about": "The beater's blades, one turn in eight frames.", "frames": 8,
              "children": blades}
    rod = {"name": "mix_beater_rod", "kind": "shape", "draw": [
        fill(R(-3, -100, 6, 122, 3), CHROME, style="outline", width=2),
        fill(R(-1.5, -96, 1.5, 114, 1), "white", fillAlpha=0.6)]}
    down, up = BEATER_TRAVEL, 0

    def keyed(extra):
        d = {"y": down + extra}
        d["keys"] = [{"frame": 2, "y": down + extra, "tween": True}, {"frame": 7, "y": up + extra},
                     {"frame": 8, "y": up + extra, "tween": True}, {"frame": 13, "y": down + extra}]
        return d
    clip = {"name": "mix_beater",
            "about": "The beater: frame 1 and 13 lowered, 2 to 7 raising (stops on up), 8 to 13 lowering.",
            "frames": 13, "labels": {"raise": 2, "up": 7, "drop": 8},
            "actions": {"1": ["stop"], "7": ["stop"], "13": ["stop"]},
            "children": [dict({"symbol": "mix_beater_rod"}, **keyed(0)),
                         dict({"name": "inside", "symbol": "mix_beater_blades"}, **keyed(22))]}
    return [inside, rod, clip]


def cupback():
    kids = []
    for i, (size, H) in enumerate(SIZES):
        kids.append({"span": i + 2, "scale": SCALE, "draw": [
            fill(P(path([(-37, 0), (37, 0), (60, -H), (-60, -H)])), GLASS, fillAlpha=0.8),
            fill(P(path([(8, 0), (37, 0), (60, -H), (26, -H)])), "sky", fillAlpha=0.25),
            fill(E(0, -H, 64, 8), "#FFFFFF", fillAlpha=0.35, stroke="ink", width=2)]})
    return {"name": "mix_cupback", "about": "The back of the cup on a blender, behind the beater.", "frames": 4,
            "labels": {"none": 1, "small": 2, "medium": 3, "large": 4},
            "actions": {str(f): ["stop"] for f in range(1, 5)}, "children": kids}


def number():
    kids = [{"draw": [fill(C(0, 0, 10), "berry", style="outline", width=2), fill(E(-3, -4, 4, 2.5), "white", fillAlpha=0.4)]}]
    for k in range(1, 5):
        kids.append({"span": k, "text": {"box": [-10, -9, 20, 18], "font": "Archivo Black Regular", "size": 12,
                                         "color": "cream", "align": "center", "text": str(k)}})
    return {"name": "mix_number", "about": "The blender's number, one frame per blender.", "frames": 4,
            "actions": {str(f): ["stop"] for f in range(1, 5)}, "children": kids}


def bell():
    body = [fill(P("M-6 3 Q-6 -7 0 -7 Q6 -7 6 3 L8 5 L-8 5 Z"), "white", style="outline", width=2),
            fill(C(0, 6.5, 2), "white", style="outline", width=1.5),
            fill(E(-2.5, -3, 1.5, 2.5), "white", fillAlpha=0.7)]
    rings = [{"path": "M-10 -6 Q-12 -1 -10 4 M10 -6 Q12 -1 10 4", "stroke": "ink", "width": 2}]
    wiggle = [{"frame": 4, "rotation": 18, "tween": True},
              {"frame": 6, "rotation": -14, "tween": True}, {"frame": 8, "rotation": 6, "tween": True},
              {"frame": 9, "rotation": 0}]
    shake = [{"frame": 12, "rotation": 20, "tween": True},
             {"frame": 14, "rotation": -20, "tween": True}, {"frame": 16, "rotation": 20, "tween": True},
             {"frame": 17, "rotation": 0}]
    return {"name": "mix_bell", "about": "An alarm's bell: off (grey), set (a wiggle) and on (ringing).", "frames": 17,
            "labels": {"off": 1, "set": 2, "on": 10},
            "actions": {"1": ["stop"], "9": ["stop"], "17": [{"gotoAndPlay": "on"}]},
            "children": [{"span": 1, "draw": body, "tint": "stone"},
                         {"span": [2, 9], "draw": body, "tint": "gold", "tween": True, "keys": wiggle},
                         {"span": [10, 17], "draw": body, "tint": "gold", "rotation": -20, "tween": True, "keys": shake},
                         {"span": [10, 17], "draw": rings, "keys": [{"frame": 13, "alpha": 0}, {"frame": 14, "alpha": 1}]}]}


def timers():
    syms = []
    for kind, color, dots in ALARMS:
        marks = [fill(C(2.5 * (2 * i - dots + 1) * 1.0, 12, 1.8), "ink") for i in range(dots)]
        syms.append({"name": "mix_timer_" + kind,
                     "about": "The %s alarm button: off, or on (lit in its stage colour); the bell rings in it." % kind,
                     "frames": 2, "labels": {"off": 1, "on": 2}, "actions": {"1": ["stop"], "2": ["stop"]},
                     "children": [
                         {"span": 1, "draw": [fill(C(0, 0, 11.5), "cream", style="outline"),
                                              fill(C(0, 0, 8.5), color, fillAlpha=0.4)]},
                         {"span": 2, "draw": [fill(C(0, 0, 14.5), "gold", style="outline", width=2),
                                              fill(C(0, 0, 11.5), color, style="outline"),
                                              fill(E(-4, -5, 4, 2.5), "white", fillAlpha=0.6)]},
                         {"name": "bell", "symbol": "mix_bell", "y": -1, "scale": 0.9},
                         {"draw": marks}]})
    return syms


def boost():
    # the gauge: the needle points up-left at 0 and turns 160 degrees clockwise
    def arc(r, a0, a1, steps=12):
        pts = []
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            pts.append((r * math.cos(a), r * math.sin(a)))
        return pts
    face = arc(21, 180, 360, 18)
    gauge = {"name": "mix_boostmeter", "about": "The heat gauge's face; its flasher blinks while burnt out.",
             "children": [
                 {"draw": [fill(P(path(face + [(21, 6), (-21, 6)])), "cream", style="outline"),
                           {"path": path(arc(15, 190, 350, 16), close=False), "stroke": "ink", "strokeAlpha": 0.35,
                            "width": 2}]},
                 {"name": "flasher", "symbol": "mix_flasher"}]}
    flasher = {"name": "mix_flasher", "about": "Blinks red over the gauge.", "frames": 12,
               "children": [{"span": [1, 6], "draw": [fill(P(path(face + [(21, 6), (-21, 6)])), "cherry", fillAlpha=0.75)]}]}
    burn = {"name": "mix_boost_burnout", "kind": "shape", "about": "The red zone at the top of the gauge.",
            "draw": [{"path": path(arc(17, 315, 350, 8), close=False), "stroke": "cherry", "width": 5, "caps": "none"}]}
    a = math.radians(190)
    needle = {"name": "mix_boost_needle", "kind": "shape", "about": "The heat needle, pointing at 0 heat.",
              "draw": [{"path": "M0 0 L%s %s" % (n(17 * math.cos(a)), n(17 * math.sin(a))), "stroke": "ink",
                        "width": 2.5},
                       fill(C(0, 0, 3.5), "cherry", style="outline", width=2)]}
    look = lambda top, shift: {"draw": [
        fill(C(0, 2, 14), "raspberry", style="outline"),
        fill(C(0, shift, 12.5), top, style="outline", width=2),
        fill(P("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (1.5, -8 + shift, -5, 1 + shift, -0.5, 1 + shift,
                                                        -2, 8 + shift, 5, -1.5 + shift, 0.5, -1.5 + shift)),
             "butter", style="outline", width=1.5),
        fill(E(-5, -6 + shift, 3.5, 2), "white", fillAlpha=0.55)]}
    btn = {"name": "mix_boost_btn", "kind": "button", "about": "The booster: held, the blender runs twice as fast.",
           "up": look("cherry", -2), "over": look("bubblegum", -2), "down": look("cherry", 0),
           "hit": {"draw": [fill(C(0, 0, 15), "white")]}}
    return [flasher, gauge, burn, needle, btn]


def smoke():
    kids = []
    for i, (x, y, r) in enumerate([(-18, -4, 11), (6, -12, 14), (24, -2, 10)]):
        kids.append({"draw": [fill(C(0, 0, r), "stonelight", stroke="ink", strokeAlpha=0.35, width=2),
                              fill(C(-r * 0.35, -r * 0.35, r * 0.35), "white", fillAlpha=0.6)],
                     "x": x, "y": y + 8, "scale": 0.2, "alpha": 0, "tween": True,
                     "keys": [{"frame": 31, "x": x, "y": y, "scale": 1, "alpha": 0.9, "tween": True},
                              {"frame": 51 - i * 3, "y": y - 6, "scale": 1.12, "tween": True},
                              {"frame": 71, "x": x, "y": y, "scale": 1, "alpha": 0.9, "tween": True},
                              {"frame": 90, "y": y - 34, "scale": 1.4, "alpha": 0}]})
    return {"name": "mix_smoke", "about": "Smoke of a burnt-out blender: puffs up to loopframe, billows to 71, drifts away.",
            "frames": 90, "labels": {"loopframe": 31}, "children": kids}


def blender():
    head = [
        fill(R(-16, 120, 32, 32, 6), HEAD_SHADE, style="outline"),
        fill(R(-54, 24, 108, 100, 14), HEAD, style="outline"),
        fill(R(-50, 28, 100, 10, 5), "white", fillAlpha=0.35),
        fill(P("M-54 108 L54 108 L54 110 Q54 124 40 124 L-40 124 Q-54 124 -54 110 Z"), HEAD_SHADE, fillAlpha=0.6),
        {"path": "M-40 124 L40 124", "style": "detail"},
    ]
    back = [
        fill(R(-13, 128, 26, 176, 6), HEAD_SHADE, style="outline"),
        fill(R(-8, 132, 6, 168, 3), "white", fillAlpha=0.35),
        dict(E(0, 322, 56, 6), style="shadowfill"),
        fill(R(-52, 300, 104, 18, 8), "berry", style="outline"),
        fill(R(-46, 302, 92, 5, 2.5), "white", fillAlpha=0.3),
    ]
    kids = [{"name": "cupback", "symbol": "mix_cupback", "y": 300},
            {"name": "beater", "symbol": "mix_beater", "y": 148},
            {"name": "cupholder", "symbol": "mix_cupholder", "y": 300},
            {"draw": head},
            {"name": "numberMC", "symbol": "mix_number", "x": -40, "y": 43}]
    for (kind, _c, _d), x in zip(ALARMS, (-13, 13, 39)):
        kids.append({"name": "timer_" + kind, "symbol": "mix_timer_" + kind, "x": x, "y": 43})
    kids += [{"name": "mixer_top", "symbol": "mix_mixer_top", "x": -47, "y": -88},
             {"name": "boostmeter", "symbol": "mix_boostmeter", "x": -24, "y": 112},
             {"name": "boost_burnout", "symbol": "mix_boost_burnout", "x": -24, "y": 112},
             {"name": "boost_needle", "symbol": "mix_boost_needle", "x": -24, "y": 112},
             {"name": "boost_btn", "symbol": "mix_boost_btn", "x": 28, "y": 102},
             {"name": "smokeMC", "symbol": "mix_smoke", "y": 62}]
    holder = {"name": "mix_cupholder", "about": "Where a cup stands on a blender; its box is the drop zone.",
              "draw": [fill(R(-40, -62, 80, 70, 0), "white", fillAlpha=0)]}
    stand = {"name": "mix_blender_stand", "kind": "shape",
             "about": "A blender's column and base plate, drawn under the cups sliding onto it.", "draw": back}
    return [holder, stand,
            {"name": "mix_blender", "about": "One blender; the digit of its instance name is its number.",
             "children": kids}]


def tracks():
    def arrows(x0, count, step, d, alpha=0.5):
        out = []
        for i in range(count):
            x = x0 + i * step
            out.append({"path": "M%s 386 L%s 396 L%s 406" % (x, x + 8 * d, x), "stroke": "cream",
                        "strokeAlpha": alpha, "width": 3.5})
        return out
    nxt = {"name": "mix_next_track", "about": "The track to the topping station (its box is the drop zone).", "draw": [
        fill(R(372, 368, 420, 46, 10), "fudge", style="outline"),
        fill(R(378, 373, 408, 36, 8), "chocolate"),
        {"path": " ".join("M%s 375 L%s 407" % (x, x - 6) for x in range(392, 790, 22)), "stroke": "ink",
         "strokeAlpha": 0.35, "width": 2}]}
    trash = {"name": "mix_trash_track", "about": "The trash chute (its box is the drop zone).", "draw": [
        fill(R(-150, 368, 382, 46, 10), "stonedark", style="outline"),
        fill(R(-144, 373, 370, 36, 8), "#8E857E"),
        {"path": " ".join("M%s 375 L%s 407" % (x, x + 6) for x in range(-130, 222, 22)), "stroke": "ink",
         "strokeAlpha": 0.3, "width": 2}]}
    wait = {"name": "mix_wait_track", "about": "The waiting spot (its box is the drop zone).", "draw": [
        fill(R(0, 258, 104, 84, 0), "white", fillAlpha=0),
        dict(E(52, 333, 46, 8), style="shadowfill"),
        fill(E(52, 330, 44, 8), "cream", style="outline"),
        fill(E(52, 329, 34, 5), "strawberry", fillAlpha=0.6)]}

    def coaster(name, about, x0, d, sign):
        frames = 13
        kids = [{"span": [2, frames], "draw": arrows(x0 + 10 * d * k, 4, 34 * d, d, 0.95),
                 "alpha": 1, "tween": True, "keys": [{"frame": frames, "alpha": 0}]} for k in (0,)]
        kids[0]["x"] = 0
        kids[0]["keys"] = [{"frame": frames, "x": 40 * d, "alpha": 0}]
        return {"name": name, "about": about, "frames": frames, "labels": {"launch": 2},
                "actions": {"1": ["stop"], str(frames): [{"gotoAndStop": 1}]},
                "children": [{"draw": arrows(x0, 4, 34 * d, d)}, sign] + kids}
    next_sign = {"symbol": {"children": [
        {"draw": [fill(R(470, 341, 118, 24, 10), "lavender", style="outline"),
                  {"path": "M572 353 L562 347 L562 359 Z", "fill": "grape"}]},
        {"text": {"box": [474, 345, 88, 16], "font": "Archivo Black Regular", "size": 11, "color": "grape",
                  "align": "center", "text": "TOPPING"}}]}}
    trash_sign = {"symbol": {"children": [
        {"draw": [fill(R(100, 341, 100, 24, 10), "stonelight", style="outline"),
                  {"path": "M116 353 L126 347 L126 359 Z", "fill": "stonedark"}]},
        {"text": {"box": [126, 345, 70, 16], "font": "Archivo Black Regular", "size": 11, "color": "fudge",
                  "align": "center", "text": "TRASH"}}]}}
    return [nxt, trash, wait,
            coaster("mix_next_coaster", "Arrows that run right when a cup goes to the topping station.", 420, 1, next_sign),
            coaster("mix_trash_coaster", "Arrows that run left when a cup goes into the trash.", 180, -1, trash_sign)]


def backdrop():
    tiles = []
    for row in range(9):
        y = row * 30
        tiles.append({"path": "M-137 %s L777 %s" % (y, y), "stroke": "ink", "strokeAlpha": 0.08, "width": 2})
    cols = " ".join("M%s 0 L%s 270" % (x, x) for x in range(-130, 780, 30))
    return {"name": "mix_backdrop", "kind": "shape", "about": "The mix station's wall, shelf and counter.", "draw": [
        fill(R(-137, 0, 914, 480, 0), "#D9F1E6"),
        {"path": cols, "stroke": "ink", "strokeAlpha": 0.08, "width": 2},
    ] + tiles + [
        fill(R(-137, 270, 914, 52, 0), "#C4E8D8"),
        {"path": "M-137 270 L777 270", "style": "detail"},
        # the counter: a wooden top and a pink front with a scalloped lip
        fill(R(-137, 318, 914, 20, 0), "cone", style="outline"),
        fill(R(-137, 320, 914, 5, 0), "white", fillAlpha=0.35),
        fill(R(-137, 338, 914, 142, 0), "strawberry", style="outline"),
        fill(P("M-137 338 " + " ".join("Q%s %s %s 338" % (x + 12, 356, x + 24) for x in range(-137, 777, 24))
               + " L777 338 Z"), "cone", style="outline", width=2),
        fill(R(-137, 420, 914, 60, 0), "raspberry", fillAlpha=0.35),
        # a shelf with the shop's cups and a sign
        fill(R(-120, 40, 200, 12, 6), "cone", style="outline"),
        fill(R(580, 40, 180, 12, 6), "cone", style="outline"),
        fill(P("M-96 40 L-90 10 L-70 10 L-64 40 Z"), "sky", style="outline"),
        fill(P("M-50 40 L-45 16 L-29 16 L-24 40 Z"), "strawberry", style="outline"),
        fill(P("M-10 40 L-6 22 L6 22 L10 40 Z"), "butter", style="outline"),
        fill(P("M600 40 L606 12 L626 12 L632 40 Z"), "lavender", style="outline"),
        fill(P("M650 40 L655 18 L671 18 L676 40 Z"), "mint", style="outline"),
        fill(P("M692 40 L696 24 L708 24 L712 40 Z"), "peach", style="outline"),
    ]}


def station():
    kids = [{"symbol": "mix_backdrop"},
            {"name": "trash_track", "symbol": "mix_trash_track"},
            {"name": "next_track", "symbol": "mix_next_track"},
            {"name": "wait_track", "symbol": "mix_wait_track"},
            {"name": "trash_coaster", "symbol": "mix_trash_coaster"},
            {"name": "next_coaster", "symbol": "mix_next_coaster"},
            {"draw": [fill(R(8, 168, 88, 24, 10), "butter", style="outline"),
                      {"path": "M46 196 L52 204 L58 196", "stroke": "berry", "width": 3}]},
            {"text": {"box": [8, 172, 88, 16], "font": "Archivo Black Regular", "size": 11, "color": "caption",
                      "align": "center", "text": "NEXT UP"}},
            ] + [{"symbol": "mix_blender_stand", "x": 170 + 120 * i} for i in range(4)] + [
            {"name": "backholder", "symbol": "kitchen_holder"}]
    for i in range(4):
        kids.append({"name": "blender%d" % (i + 1), "symbol": "mix_blender", "x": 170 + 120 * i})
    kids.append({"name": "topholder", "symbol": "kitchen_holder"})
    return {"name": "mixScreenMC",
            "about": "The mix station: the waiting spot on the left, four blenders, the trash chute and the track to the topping station.",
            "children": kids}


def main():
    syms = meter() + beater() + [cupback(), number(), bell()] + timers() + boost() + [smoke()] + blender() + tracks()
    syms += [backdrop(), station()]
    write(out("mixstation.json"), "The mix station. Written by tools/kitchen-art/mix.py; edit the script, not this file.",
          {"about": "Kitchen: the mix station with its blenders, alarms, boosters, waiting spot and tracks.",
           "symbols": syms})


main()
