"""Writes assets/kitchen/build.json: the build station `buildScreenMC`, its
three machines (the ice cream machine, the mix-in hopper and the syrup
dispenser, each with its needle meter), the cup stacks the player picks a
size from, the trash can and the award burst. Station coordinates are those
of the 640 by 480 design screen; the cup stands on the counter at (242, 400)
and the pours leave the machines at y 190 (the ice cream nozzle at 194)."""
from kit import *  # noqa: F401,F403

CUP_X = 242
RAISED = -268          # how far a raised machine sits above its resting place
MIXINS = ["pbcups", "marshmallows", "birthdaycake", "blackberries", "blueberries", "brownie", "cherrycordial",
          "cinnamonroll", "cookiedough", "cottonpuffs", "kiwi", "mnms", "oreobits", "peach", "pineapple",
          "strawberries"]
SYRUPS = ["bananasyrup", "bluemoonsyrup", "chocosyrup", "mintsyrup", "neapolitansyrup", "powsiclesyrup",
          "pumpkinsyrup", "purpleburplesyrup", "rainbowsyrup", "redvelvetsyrup", "berrysyrup", "vanillasyrup"]
SYRUP_SPOUTS = [205, 228, 252, 276]
TILE = 34              # an ingredient button
PITCH = 37


def caption(box, text, size=12, color="caption", font="Archivo Black Regular"):
    return {"text": {"box": box, "font": font, "size": size, "color": color, "align": "center", "text": text,
                     "letterSpacing": -0.5}}


def press_button(name, w, h, face, shade, label, about):
    """A round-cornered press button drawn around its centre, with a caption."""
    def look(dy, bright):
        tint = {"color": {"offset": [18, 18, 18, 0]}} if bright else {}
        return {"children": [dict({"draw": [
            fill(R(-w / 2, -h / 2 + 3, w, h, 10), "ink", fillAlpha=0.25),
            fill(R(-w / 2, -h / 2, w, h, 10), face, style="outline"),
            fill(R(-w / 2 + 4, h / 2 - 9, w - 8, 5, 2.5), shade, fillAlpha=0.6),
            fill(R(-w / 2 + 5, -h / 2 + 3, w - 10, 5, 2.5), "white", fillAlpha=0.55),
        ], "y": dy}, **tint), dict(caption([-w / 2, -8 + dy, w, 16], label), **tint)]}
    return {"name": name, "kind": "button", "about": about, "up": look(0, False), "over": look(0, True),
            "down": look(2, False), "hit": {"draw": [fill(R(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8, 10), "ink")]}}


def meter():
    """The needle meter: 120 wide from its origin; the needle's x runs 0 to
    120 and the green band (54 to 66) is where a press earns an award."""
    zones = [(0, 24, "cherry"), (24, 40, "caramel"), (40, 54, "butter"), (54, 66, "leaf"), (66, 80, "butter"),
             (80, 96, "caramel"), (96, 120, "cherry")]
    draw = [fill(R(-8, -10, 136, 30, 8), "chocolate", style="outline")]
    draw += [fill({"rect": [a, 0, b - a, 12]}, c) for a, b, c in zones]
    draw += [fill({"rect": [0, 0, 120, 4]}, "white", fillAlpha=0.35),
             {"path": "M60 -4 L60 16", "stroke": "white", "width": 2, "strokeAlpha": 0.8},
             {"rect": [0, 0, 120, 12], "style": "outline", "width": 2}]
    needle = {"name": "build_needle", "kind": "shape", "about": "The meter's needle; its point is at x 0.",
              "draw": [fill(R(-2, -8, 4, 26, 2), "cream", style="outline", width=2),
                       fill(P("M-7 -13 L7 -13 L0 -4 Z"), "cream", style="outline", width=2)]}
    return [needle, {"name": "build_meter", "about": "A machine's meter: the needle runs 0 to 120.",
                     "draw": draw, "children": [{"name": "needle", "symbol": "build_needle"}]}]


def icon_family():
    """One button per ingredient: "up", "over" and "disabled", with the
    chosen-ring `hilite` and the dimming `off` on every frame."""
    s = TILE / 2
    tiles = [
        shape("build_tile_up", [fill(R(-s, -s + 2, TILE, TILE, 8), "ink", fillAlpha=0.2),
                                fill(R(-s, -s, TILE, TILE, 8), "cream", style="outline", width=2)]),
        shape("build_tile_over", [fill(R(-s, -s + 2, TILE, TILE, 8), "ink", fillAlpha=0.2),
                                  fill(R(-s, -s, TILE, TILE, 8), "vanilla", style="outline", width=2),
                                  fill(R(-s + 4, -s + 3, TILE - 8, 4, 2), "white", fillAlpha=0.8)]),
        shape("build_tile_disabled", [fill(R(-s, -s, TILE, TILE, 8), "stonelight", stroke="stonedark", width=2)]),
        shape("build_tile_hilite", [{"roundRect": [-s - 3, -s - 3, TILE + 6, TILE + 6], "radius": 10,
                                     "stroke": "bubblegum", "width": 3.5},
                                    {"roundRect": [-s - 3, -s - 3, TILE + 6, TILE + 6], "radius": 10,
                                     "stroke": "white", "width": 1.2, "strokeAlpha": 0.8}]),
        shape("build_tile_off", [fill(R(-s, -s, TILE, TILE, 8), "cream", fillAlpha=0.55)]),
        shape("build_tile_lock", [fill(R(4, 4, 11, 9, 2), "stonedark", style="outline", width=1.6),
                                  {"path": "M6.5 4.5 L6.5 1.5 Q9.5 -2.5 12.5 1.5 L12.5 4.5", "stroke": "ink",
                                   "width": 1.6}]),
    ]
    fam = {"name": "build_icons", "params": {"id": None}, "key": "id",
           "members": [{"id": i} for i in MIXINS + SYRUPS],
           "symbols": [{"name": "build_icon_{id}", "about": "The machine's button for one ingredient.",
                        "frames": 3, "labels": {"up": 1, "over": 2, "disabled": 3},
                        "actions": {"1": ["stop"], "2": ["stop"], "3": ["stop"]},
                        "children": [
                            {"symbol": "build_tile_up", "span": 1},
                            {"symbol": "build_tile_over", "span": 2},
                            {"symbol": "build_tile_disabled", "span": 3},
                            {"symbol": "order_icon_{id}", "span": [1, 2], "scale": 0.82},
                            {"symbol": "order_icon_{id}", "span": 3, "scale": 0.82, "alpha": 0.3},
                            {"symbol": "build_tile_lock", "span": 3},
                            {"name": "off", "symbol": "build_tile_off"},
                            {"name": "hilite", "symbol": "build_tile_hilite"}]}]}
    return tiles, fam


def slider(name, x0, x1, about):
    """The shutter under a machine's opening: shut on "closed", slides aside on "open"."""
    w = x1 - x0
    plate = shape(name + "_plate", [fill(R(0, -5, w, 10, 4), "silver", style="outline", width=2),
                                    {"path": "M6 0 L%s 0" % fmt(float(w - 6)), "style": "detail"}])
    return [plate, {"name": name, "about": about, "frames": 6, "labels": {"closed": 1, "open": 2},
                    "actions": {"1": ["stop"], "6": ["stop"]},
                    "children": [{"symbol": name + "_plate", "x": x0, "tween": False,
                                  "keys": [{"frame": 2, "x": x0, "alpha": 1, "tween": True},
                                           {"frame": 6, "x": x0 - w / 2, "alpha": 0}]}]}]


def machine_timeline(child, running=False):
    """The machine's own timeline: raised on frame 1, "drop" eases its part
    down onto "down", (the ice cream machine shakes on "running"), "raise"
    lifts it away and goes back to frame 1."""
    keys = [{"frame": 2, "y": RAISED, "tween": True}, {"frame": 8, "y": 7, "tween": True}, {"frame": 9, "y": 0}]
    labels = {"drop": 2, "down": 9}
    actions = {"1": ["stop"], "9": ["stop"]}
    f = 10
    if running:
        labels["running"] = f
        keys += [{"frame": f, "y": 0}, {"frame": f + 1, "y": 1.5, "x": -0.8}, {"frame": f + 2, "y": 0, "x": 0.8},
                 {"frame": f + 3, "y": 1, "x": 0}, {"frame": f + 4, "y": 0}]
        actions[str(f + 5)] = [{"gotoAndPlay": "running"}]
        f += 6
    labels["raise"] = f
    keys += [{"frame": f, "y": 0, "x": 0, "tween": True}, {"frame": f + 2, "y": 6, "tween": True},
             {"frame": f + 7, "y": RAISED}]
    actions[str(f + 8)] = [{"gotoAndStop": 1}]
    place = dict(child, y=RAISED, keys=keys)
    return {"frames": f + 8, "labels": labels, "actions": actions, "children": [place]}


def icecream_machine():
    x = CUP_X
    body = [
        fill(R(x - 20, -330, 40, 344, 6), "silver", style="outline"),                     # the feed pipe
        {"path": "M%s -330 L%s 12" % (x - 8, x - 8), "stroke": "white", "strokeAlpha": 0.6, "width": 3},
        fill(R(x - 106, 30, 212, 126, 16), "ink", fillAlpha=0.18),
        fill(R(x - 108, 24, 216, 128, 16), "lavender", style="outline"),
        fill(R(x + 52, 30, 50, 116, 12), "grape", fillAlpha=0.22),
        fill(R(x - 98, 30, 196, 8, 4), "white", fillAlpha=0.5),
        fill(R(x - 108, 24, 216, 26, 12), "bubblegum", style="outline"),                     # the top cap
        fill(C(x - 60, 37, 5), "cream", style="outline", width=2),
        fill(C(x - 42, 37, 5), "mint", style="outline", width=2),
        fill(R(x - 96, 56, 192, 86, 12), "cream", style="outline"),                          # the front panel
        # the nozzle
        fill(P("M%s 150 L%s 150 L%s 186 L%s 186 Z" % (x - 16, x + 16, x + 8, x - 8)), "silver", style="outline"),
        fill(R(x - 12, 160, 24, 6, 3), "white", fillAlpha=0.6),
        fill(R(x - 9, 184, 18, 10, 4), "stonedark", style="outline", width=2),
    ]
    art = shape("build_icecream_body", body, "The soft-serve machine, drawn where it rests over the cup.")
    bottom = {"name": "build_icecream_bottom", "draw": [], "children": [
        {"symbol": "build_icecream_body"},
        caption([x - 30, 28, 90, 16], "SOFT SERVE", 11, "cream"),
        caption([x - 90, 62, 130, 14], "FILL THE CUP", 10.5, "grape"),
        {"name": "meter", "symbol": "build_meter", "x": x - 84, "y": 106},
        {"name": "fill_btn", "symbol": "build_fill_btn", "x": x + 66, "y": 112}]}
    mc = {"name": "build_icecream_machine", "about": "The ice cream machine."}
    mc.update(machine_timeline({"name": "bottom", "symbol": "build_icecream_bottom"}, running=True))
    return [art, bottom, mc]


def icon_grid(ids, cols, y0):
    kids = []
    for i, id_ in enumerate(ids):
        r, c = divmod(i, cols)
        kids.append({"name": "icon_" + id_, "symbol": "build_icon_" + id_,
                     "x": n(CUP_X + (c - (cols - 1) / 2) * PITCH), "y": y0 + r * (TILE + 5)})
    return kids


def topping_machine():
    x = CUP_X
    body = [
        fill(P("M%s 136 L%s 136 L%s 170 L%s 170 Z" % (x - 96, x + 96, x + 22, x - 22)), "peach", style="outline"),
        fill(P("M%s 136 L%s 136 L%s 170 L%s 170 Z" % (x + 40, x + 96, x + 22, x + 10)), "caramel", fillAlpha=0.35),
        fill(R(x - 150, -340, 300, 482, 16), "ink", fillAlpha=0.18),
        fill(R(x - 152, -346, 304, 484, 16), "peach", style="outline"),
        fill(R(x + 104, -340, 40, 472, 12), "caramel", fillAlpha=0.35),
        fill(R(x - 20, 166, 40, 20, 6), "silver", style="outline"),
        fill(R(x - 14, 180, 28, 6, 3), "ink", fillAlpha=0.7),
        fill(R(x - 146, 20, 292, 84, 12), "cream", style="outline"),                         # the button panel
    ]
    art = shape("build_topping_body", body, "The mix-in hopper, drawn where it rests over the cup.")
    kids = [{"symbol": "build_topping_body"}, caption([x - 60, 142, 120, 16], "MIX-INS", 12, "chocolate")] + icon_grid(MIXINS, 8, 42) + [
        {"name": "meter", "symbol": "build_meter", "x": x - 110, "y": 116},
        {"name": "pour_btn", "symbol": "build_pour_btn", "x": x + 92, "y": 122},
        {"name": "slider", "symbol": "build_topping_slider", "y": 184}]
    inside = {"name": "build_topping_inside", "children": kids}
    mc = {"name": "build_topping_machine", "about": "The mix-in machine."}
    mc.update(machine_timeline({"name": "inside", "symbol": "build_topping_inside"}))
    return slider("build_topping_slider", x - 18, x + 18, "The mix-in hopper's shutter.") + [art, inside, mc]


def sauce_machine():
    x = CUP_X
    body = [
        fill(R(x - 56, 128, 112, 46, 10), "mint", style="outline"),
        fill(R(x - 126, -340, 252, 482, 16), "ink", fillAlpha=0.18),
        fill(R(x - 128, -346, 256, 484, 16), "mint", style="outline"),
        fill(R(x + 82, -340, 40, 472, 12), "leaf", fillAlpha=0.3),
        fill(R(x - 122, 20, 244, 84, 12), "cream", style="outline"),
    ]
    for sx in SYRUP_SPOUTS:
        body += [fill(P("M%s 168 L%s 168 L%s 188 L%s 188 Z" % (sx - 7, sx + 7, sx + 4, sx - 4)), "silver",
                      style="outline", width=2)]
    art = shape("build_sauce_body", body, "The syrup dispenser, drawn where it rests over the cup; four spouts.")
    kids = [{"symbol": "build_sauce_body"}, caption([x - 60, 142, 120, 16], "SYRUPS", 12, "fudge")] + icon_grid(SYRUPS, 6, 42) + [
        {"name": "meter", "symbol": "build_meter", "x": x - 110, "y": 116},
        {"name": "pour_btn", "symbol": "build_pour_btn", "x": x + 80, "y": 122},
        {"name": "slider", "symbol": "build_sauce_slider", "y": 170}]
    inside = {"name": "build_sauce_inside", "children": kids}
    mc = {"name": "build_sauce_machine", "about": "The syrup machine."}
    mc.update(machine_timeline({"name": "inside", "symbol": "build_sauce_inside"}))
    return slider("build_sauce_slider", SYRUP_SPOUTS[0] - 10, SYRUP_SPOUTS[-1] + 10,
                  "The syrup dispenser's shutter.") + [art, inside, mc]


CUP_SPOTS = {"small": 432, "medium": 508, "large": 590}
SHELF_Y = 398
OFF = 430


def stacked_cup(H):
    """An empty cup as it stands in a stack: the glass, the shop's band, the rim."""
    band = 0.24 * H
    return [
        fill(P(path([(-41, 0), (41, 0), (65, -H), (-65, -H)])), "#F4FBFE", fillAlpha=0.92),
        fill(P(path([(8, 0), (41, 0), (65, -H), (30, -H)])), "sky", fillAlpha=0.3),
        fill(P(path([(-41, 0), (41, 0), (outer_half(band, H), -band), (-outer_half(band, H), -band)])), "strawberry"),
        fill(P("M-60 %s L-52 %s L-36 %s L-42 %s Z" % (-H + 12, -H + 12, -band - 6, -band - 6)), "white", fillAlpha=0.6),
        {"path": "M-65 %s L-41 0 Q0 7 41 0 L65 %s" % (-H, -H), "style": "outline"},
        fill(E(0, -H, 65, 8), "white", fillAlpha=0.5, style="outline"),
    ]


def cup_choice():
    """The cup stacks on the shelf: "reveal" slides them in, "choose_" + size
    slides the others out while the chosen one becomes the real cup."""
    syms = []
    for (size, tag), H in zip((("small", "S"), ("medium", "M"), ("large", "L")), (96, 135, 185)):
        kids = [{"draw": stacked_cup(H), "y": dy, "scale": 0.5} for dy in (-14, -7, 0)] + [
                {"draw": [fill(C(0, -22, 9.5), "butter", style="outline", width=2)]},
                caption([-10, -29.5, 20, 16], tag, 11)]
        syms.append({"name": "build_cupstack_" + size, "about": "The stack of %s cups, a cup button." % size,
                     "children": kids})
    syms.append(shape("build_cup_slide", [fill(E(0, 2, 38, 6), "raspberry", style="outline", width=2),
                                          fill(E(-8, 0.5, 20, 2.5), "white", fillAlpha=0.35)],
                      "The mat under a stack of cups."))
    order = ["small", "medium", "large"]
    labels = {"reveal": 2}
    actions = {"1": ["stop"], "7": ["stop"]}
    f = 8
    blocks = {}
    for size in order:
        labels["choose_" + size] = f
        actions[str(f + 5)] = ["stop"]
        blocks[size] = f
        f += 6

    def keys_for(size, chosen_fades):
        tx = CUP_SPOTS[size]
        ks = [{"frame": 2, "x": tx + OFF, "alpha": 1, "tween": True}, {"frame": 6, "x": tx - 6, "tween": True},
              {"frame": 7, "x": tx, "alpha": 1}]
        for which in order:
            b = blocks[which]
            if which == size and chosen_fades:
                ks += [{"frame": b, "x": tx, "alpha": 0}]
            else:
                ks += [{"frame": b, "x": tx, "alpha": 1, "tween": True}, {"frame": b + 5, "x": tx + OFF}]
        return ks

    kids = []
    for size in ("small", "large"):
        kids.append({"name": "slide_" + size, "symbol": "build_cup_slide", "x": CUP_SPOTS[size] + OFF,
                     "y": SHELF_Y + 1, "keys": keys_for(size, False)})
    for size in order:
        kids.append({"name": size, "symbol": "build_cupstack_" + size, "x": CUP_SPOTS[size] + OFF, "y": SHELF_Y,
                     "keys": keys_for(size, True)})
    syms.append({"name": "build_cups", "about": "The cup choice.", "frames": f - 1, "labels": labels,
                 "actions": actions, "children": [
                     {"draw": [fill(R(392, SHELF_Y - 4, 420, 10, 5), "strawberry", style="outline", width=2)],
                      "x": OFF, "keys": [{"frame": 2, "x": OFF, "tween": True}, {"frame": 7, "x": 0}]
                      + sum(([{"frame": blocks[w], "x": 0, "tween": True}, {"frame": blocks[w] + 5, "x": OFF}]
                             for w in order), [])}] + kids})
    return syms


def trash():
    def look(dy, lid):
        return {"draw": [
            fill(E(0, 30, 26, 5), "ink", fillAlpha=0.18),
            fill(P("M-22 -8 L22 -8 L17 30 L-17 30 Z"), "sky", style="outline"),
            {"path": "M-9 0 L-7 22 M0 0 L0 22 M9 0 L7 22", "style": "detail"},
            fill(R(-26, -16 - lid, 52, 10, 5), "blueberry", style="outline"),
            fill(R(-7, -22 - lid, 14, 7, 3), "blueberry", style="outline", width=2),
        ], "y": dy}
    return {"name": "build_trash_btn", "kind": "button", "about": "Throws the cup away.",
            "up": {"children": [look(0, 0), caption([-30, 34, 60, 14], "TRASH", 10.5, "blueberry")]},
            "over": {"children": [look(0, 5), caption([-30, 34, 60, 14], "TRASH", 10.5, "blueberry")]},
            "down": {"children": [look(2, 2), caption([-30, 36, 60, 14], "TRASH", 10.5, "blueberry")]},
            "hit": {"draw": [fill(R(-32, -32, 64, 82, 10), "ink")]}}


def starburst():
    rays = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        b = a + math.pi / 12
        rays.append((n(58 * math.cos(a)), n(58 * math.sin(a))))
        rays.append((n(34 * math.cos(b)), n(34 * math.sin(b))))
    burst = shape("build_burst", [fill(P(path(rays)), "gold", style="outline"),
                                  fill(C(0, 0, 30), "vanilla", fillAlpha=0.9)])
    msgs = []
    for i, (word, money, color) in enumerate((("AWESOME!", "+$1.00", "cherry"), ("GREAT!", "+$0.50", "bubblegum"),
                                              ("GOOD!", "+$0.25", "blueberry"))):
        msgs.append({"span": i + 1, "draw": [fill(R(-52, -14, 104, 26, 10), color, style="outline")]})
        msgs.append(dict(caption([-52, -11, 104, 20], word, 15, "cream"), span=i + 1))
        msgs.append(dict(caption([-40, 14, 80, 16], money, 12, "caption"), span=i + 1))
    message = {"name": "build_award_message", "frames": 3, "labels": {"awesome": 1, "great": 2, "good": 3},
               "actions": {"1": ["stop"], "2": ["stop"], "3": ["stop"]}, "children": msgs}
    coin = shape("build_coin", [fill(C(0, 0, 8), "gold", style="outline", width=2),
                                fill(C(0, 0, 4.5), "caramel", fillAlpha=0.5), fill(C(-2.5, -2.5, 2), "white")])
    coins = []
    for k, (cx, cy) in enumerate(((-58, -20), (58, -24), (-46, 30), (52, 28))):
        coins.append({"name": "coin%d" % (k + 1), "symbol": "build_coin", "x": 0, "y": 0, "scale": 0.6,
                      "tween": True, "keys": [{"frame": 6, "x": cx, "y": cy, "scale": 1, "tween": True},
                                              {"frame": 18, "x": cx * 0.6, "y": cy - 40, "alpha": 1, "tween": True},
                                              {"frame": 24, "x": cx * 0.5, "y": cy - 56, "alpha": 0}]})
    mc = {"name": "build_starburst", "about": "The meter award: a burst, the word and the coins.", "frames": 24,
          "actions": {"24": ["stop"]}, "children": [
              {"symbol": "build_burst", "scale": 0.2, "tween": True,
               "keys": [{"frame": 5, "scale": 1.1, "rotation": 20, "tween": True},
                        {"frame": 8, "scale": 1, "rotation": 26, "tween": True},
                        {"frame": 18, "scale": 1, "rotation": 50, "alpha": 1, "tween": True},
                        {"frame": 24, "scale": 0.8, "rotation": 60, "alpha": 0}]},
              {"name": "messageclip", "symbol": "build_award_message", "scale": 0.4, "tween": True,
               "keys": [{"frame": 5, "scale": 1.1, "tween": True}, {"frame": 8, "scale": 1, "alpha": 1, "tween": True},
                        {"frame": 18, "y": -6, "alpha": 1, "tween": True}, {"frame": 24, "y": -14, "alpha": 0}]}]
          + coins}
    return [burst, message, coin, mc]


def backdrop():
    tiles = " ".join("M%d 0 L%d 330" % (x, x) for x in range(-140, 790, 44))
    tiles += " " + " ".join("M-140 %d L790 %d" % (y, y) for y in range(36, 330, 44))
    trim = wave(-140, 790, 330, 3, 30, 0, 5)
    counter_top = [(-140, 368), (790, 368), (790, 414), (-140, 414)]
    draw = [
        fill({"rect": [-140, 0, 930, 372]}, "#D9F2E9"),
        {"path": tiles, "stroke": "white", "width": 2, "strokeAlpha": 0.75},
        fill(P(path(trim + [(790, 372), (-140, 372)])), "strawberry"),
        {"path": path(trim, close=False), "style": "outline", "width": 2},
        fill(R(-140, 346, 930, 8, 0), "white", fillAlpha=0.35),
        fill(P(path(counter_top)), "cream"),
        fill({"rect": [-140, 368, 930, 10]}, "white", fillAlpha=0.5),
        {"path": "M-140 368 L790 368", "style": "outline"},
        fill({"rect": [-140, 414, 930, 70]}, "mint"),
        fill({"rect": [-140, 414, 930, 9]}, "leaf", fillAlpha=0.45),
        {"path": "M-140 414 L790 414", "style": "outline"},
        {"path": " ".join("M%d 430 L%d 480" % (x, x) for x in range(-110, 790, 80)), "style": "detail"},
        fill(E(CUP_X, 402, 66, 9), "white", fillAlpha=0.55, stroke="ink", strokeAlpha=0.25, width=2),
    ]
    return shape("build_backdrop", draw, "The build station's wall and counter.")


def screen():
    return {"name": "buildScreenMC", "about": "The build station.", "actions": {"1": ["stop"]}, "children": [
        {"symbol": "build_backdrop"},
        {"name": "cups", "symbol": "build_cups"},
        {"name": "cupholder", "symbol": "kitchen_holder"},
        {"name": "saucemachine", "symbol": "build_sauce_machine"},
        {"name": "toppingmachine", "symbol": "build_topping_machine"},
        {"name": "machine", "symbol": "build_icecream_machine"},
        {"name": "trash_btn", "symbol": "build_trash_btn", "x": 52, "y": 330},
        {"name": "starburst", "symbol": "build_starburst", "x": 412, "y": 120}]}


def main():
    syms = [backdrop()]
    syms += meter()
    tiles, fam = icon_family()
    syms += tiles
    syms.append(press_button("build_fill_btn", 44, 30, "butter", "caramel", "FILL", "The ice cream machine's fill button."))
    syms.append(press_button("build_pour_btn", 48, 30, "butter", "caramel", "POUR", "A machine's pour button."))
    syms += icecream_machine()
    syms += topping_machine()
    syms += sauce_machine()
    syms += cup_choice()
    syms.append(trash())
    syms += starburst()
    syms.append(screen())
    write(os.path.join(ASSETS, "stations", "build.json"), "The build station. Written by tools/kitchen-art/build.py.",
          {"about": "Kitchen: the build station, its machines, meters, cup choice, trash and award burst.",
           "symbols": syms, "families": [fam]})


main()
