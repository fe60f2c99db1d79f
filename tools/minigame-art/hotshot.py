"""The squirt-gun gallery: a desert shooting gallery in design units (640 by
480), one backdrop a level (14 frames of the game clip), a plank fence the
back targets hide behind, three looks of the front ground, the four kinds of
target with their sauce splats, the squeeze-bottle gun in 20 aim steps, the
stream, the bursts, the splat stamps and the sign that tells the hits needed.

Target origins: habanditos and pintos stand on their origin (feet at y 0);
guacamonsters peek from cover with their body hanging below the origin;
chilifeathers hang on a string below the origin (their points lie above the
top edge). The fence top is at y 242 and the ground top at about y 342.

Run: python3 tools/minigame-art/hotshot.py (writes assets/minigames/hotshot.json)."""

import math

from common import *

O = dict(style="outline")
SKIES = [("sky", "vanilla"), ("peach", "vanilla"), ("lavender", "strawberry"), ("sky", "cream"),
         ("rosewater", "peach"), ("mint", "cream"), ("sky", "lavender")]
WALLS = ["cone", "peach", "caramel", "strawberry", "conedark", "vanilla", "rosewater"]
BUNTING = ["cherry", "blueberry", "leaf", "grape", "bubblegum", "caramel", "raspberry"]


def backdrop(level):
    sky, glow = SKIES[(level - 1) % 7]
    wall = WALLS[(level * 3) % 7]
    d = [rect(-20, -20, 680, 300, fill=sky), rect(-20, 150, 680, 130, fill=glow, fillAlpha=0.6)]
    sx = 90 + (level * 83) % 460
    d += [circle(sx, 70, 34, fill="vanilla", **O), circle(sx, 70, 24, fill="butter")]
    # far mesas
    d.append(path("M-20,180 L60,150 L120,200 L300,200 L340,140 L470,140 L520,205 L660,205 L660,260 "
                  "L-20,260 Z", fill=wall, fillAlpha=0.55, **O))
    # the gallery's back wall: adobe with a beam and bunting
    d.append(rect(-20, 170, 680, 80, fill=wall, **O))
    d.append(rect(-20, 170, 680, 10, fill="chocolate", **O))
    for i in range(0, 16):
        x = i * 40
        d.append(poly([x, 180, x + 40, 180, x + 20, 204], fill=BUNTING[(i + level) % 7], **O))
    for cx in (40 + (level * 37) % 120, 520 - (level * 29) % 110):
        d += [rrect(cx - 8, 196, 16, 50, 8, fill="leaf", **O), rrect(cx - 24, 206, 10, 24, 5, fill="leaf", **O),
              rrect(cx + 14, 200, 10, 26, 5, fill="leaf", **O)]
    return d


def fence():
    d = [rect(-20, 252, 680, 100, fill="chocolate", **O)]
    for i in range(0, 19):
        x = i * 34 - 3
        d.append(path(f"M{x},{350} V{248} Q{x + 15},{236} {x + 30},{248} V350 Z", fill="cone", **O))
        d.append(line([x + 15, 262, x + 15, 338], style="detail"))
    d.append(rect(-20, 292, 680, 12, fill="conedark", **O))
    return {"name": "hotshot_fence", "kind": "shape", "about": "The plank fence the back targets hide behind.",
            "draw": d}


def ground():
    looks = []
    # 1: sand dunes with pebbles
    looks.append([path("M-20,340 Q20,330 60,346 Q160,364 260,340 Q360,322 460,344 Q560,362 660,338 "
                       "L660,500 L-20,500 Z", fill="vanilla", **O),
                  path("M-20,404 Q40,388 200,406 Q380,424 560,400 Q680,390 660,404 L660,500 L-20,500 Z",
                       fill="butter")] +
                 [ellipse(x, y, 10, 5, fill="cone", **O) for x, y in ((40, 380), (210, 440), (470, 420), (606, 414))])
    # 2: the gallery counter
    looks.append([rect(-20, 342, 680, 20, fill="caramel", **O), rect(-20, 362, 680, 140, fill="chocolate", **O)] +
                 [rect(-20 + i * 92, 372, 84, 100, fill="fudge", **O) for i in range(8)] +
                 [rect(-20, 342, 680, 6, fill="white", fillAlpha=0.3)])
    # 3: hay bales
    bales = []
    for i in range(0, 9):
        x = i * 80 - 20
        bales += [rrect(x, 340 + (i % 2) * 6, 84, 150, 10, fill="butter", **O),
                  line([x + 8, 360 + (i % 2) * 6, x + 76, 360 + (i % 2) * 6], style="detail"),
                  line([x + 8, 400 + (i % 2) * 6, x + 76, 400 + (i % 2) * 6], style="detail")]
    looks.append(bales)
    return {"name": "hotshot_ground", "about": "The ground in front of the front targets, three looks.", "frames": 3,
            "actions": {str(i): ["stop"] for i in (1, 2, 3)},
            "children": [{"span": i + 1, "draw": d} for i, d in enumerate(looks)]}


def splat_blob(r0, seed, colour="cherry", alpha=1.0):
    pts = []
    n = 14
    for i in range(n):
        a = i * 2 * math.pi / n
        rad = r0 * (1 + 0.35 * math.sin(seed * 7.3 + i * 2.1) * (1 if i % 2 else 0.4))
        pts += [rad * math.cos(a), rad * math.sin(a)]
    d = [poly(pts, fill=colour, fillAlpha=alpha, stroke="berry", width=2)]
    for k in range(4):
        a = seed + k * 1.7
        d.append(circle(math.cos(a) * r0 * 1.5, math.sin(a) * r0 * 1.5, r0 * 0.16, fill=colour, fillAlpha=alpha))
    d.append(ellipse(-r0 * 0.3, -r0 * 0.3, r0 * 0.25, r0 * 0.15, fill="white", fillAlpha=0.45))
    return d


def wallsplat():
    return {"name": "minigame_hotshot_wallsplat", "about": "A sauce splat stamp; one shape a frame.", "frames": 4,
            "actions": {str(i): ["stop"] for i in range(1, 5)},
            "children": [{"span": i + 1, "draw": splat_blob(26, i * 1.3, alpha=0.9)} for i in range(4)]}


def eyes(y, spread=12, r0=7):
    return [ellipse(-spread, y, r0, r0 * 1.2, fill="white", **O), ellipse(spread, y, r0, r0 * 1.2, fill="white", **O),
            circle(-spread - 2, y + 1, r0 * 0.5, fill="ink"), circle(spread - 2, y + 1, r0 * 0.5, fill="ink")]


def target(kind, body, about, splat_at):
    bob = [{"frame": 1, "y": 0, "tween": True}, {"frame": 8, "y": -3, "tween": True}, {"frame": 16, "y": 0}]
    return {"name": "minigame_hotshot_" + kind, "about": about, "frames": 16,
            "children": [keyed({"symbol": {"kind": "clip", "draw": body}, "keys": bob}),
                         {"name": "splat", "symbol": {"kind": "clip", "draw": splat_blob(18, 2.0)},
                          "x": splat_at[0], "y": splat_at[1]}]}


def targets():
    habandito = [ellipse(0, -2, 26, 6, style="shadowfill"),
                 path("M-6,-88 Q-2,-100 8,-104 Q4,-94 6,-88 Z", fill="leaf", **O),
                 path("M-30,-60 Q-34,-88 0,-90 Q34,-88 30,-60 Q30,-20 0,-4 Q-30,-20 -30,-60 Z", fill="cherry", **O),
                 path("M-20,-76 Q-14,-84 -4,-84", stroke="white", width=4, caps="round", fill="none"),
                 rrect(-36, -96, 72, 10, 5, fill="caramel", **O), path("M-18,-96 Q0,-124 18,-96 Z", fill="caramel", **O)] + \
        eyes(-58) + [path("M-12,-34 Q0,-26 12,-34", stroke="ink", width=3, caps="round", fill="none"),
                     path("M-16,-44 Q-8,-40 0,-44 Q8,-40 16,-44", stroke="fudge", width=4, caps="round", fill="none")]
    guac = [path("M-40,110 L-40,-10 Q-40,-60 0,-62 Q40,-60 40,-10 L40,110 Z", fill="leaf", **O),
            ellipse(0, 10, 26, 30, fill="pistachio", **O),
            circle(-6, 4, 4, fill="leaf"), circle(8, 16, 3, fill="leaf"), circle(2, 28, 3, fill="leaf")] + \
        eyes(-34, 14, 8) + [path("M-18,-14 Q0,-4 18,-14", stroke="ink", width=3, caps="round", fill="none")]
    pinto = [ellipse(0, -2, 24, 6, style="shadowfill"), ellipse(0, -34, 30, 34, fill="cone", **O),
             ellipse(-12, -44, 6, 4, fill="conedark"), ellipse(10, -22, 7, 4, fill="conedark"),
             ellipse(14, -52, 5, 3, fill="conedark"),
             line([-12, -4, -16, 2], stroke="ink", width=4, caps="round"),
             line([12, -4, 16, 2], stroke="ink", width=4, caps="round")] + eyes(-40, 10, 6) + \
        [path("M-8,-22 Q0,-16 8,-22", stroke="ink", width=3, caps="round", fill="none")]
    flyer = [line([0, 0, 0, 196], stroke="ink", width=2),
             path("M-4,196 Q-50,186 -56,210 Q-34,204 -22,214 Q-40,222 -30,236 Q-16,222 -6,220 Z", fill="bubblegum", **O),
             path("M4,196 Q50,186 56,210 Q34,204 22,214 Q40,222 30,236 Q16,222 6,220 Z", fill="bubblegum", **O),
             path("M-14,204 Q-18,236 0,262 Q18,236 14,204 Q0,196 -14,204 Z", fill="cherry", **O),
             path("M-6,198 Q0,186 8,190", stroke="leaf", width=5, caps="round", fill="none")] + \
        eyes(216, 7, 5)
    return [target("habandito", habandito, "A habandito pepper in a hat; stands on its origin.", (0, -56)),
            target("guacamonster", guac, "A guacamonster: peeks from cover, body hanging below its origin.", (0, -20)),
            target("pinto", pinto, "A pinto bean that hops; stands on its origin.", (0, -36)),
            target("chilifeather", flyer, "A winged chili on a string hanging below its origin.", (0, 226))]


def gun_parts():
    squirt = [{"frame": 1, "scaleX": 1, "scaleY": 1}, {"frame": 2, "scaleX": 1.18, "scaleY": 0.82, "tween": True},
              {"frame": 8, "scaleX": 1, "scaleY": 1}]
    body = [rrect(-26, -70, 52, 86, 16, fill="cherry", **O), rect(-20, -56, 8, 56, fill="white", fillAlpha=0.3)]
    middle = {"name": "hotshot_gun_middle", "about": "The bottle's body; squeezes from 'squirt'.", "frames": 8,
              "labels": {"squirt": 2}, "actions": {"1": ["stop"], "8": ["stop"]},
              "children": [keyed({"symbol": {"kind": "clip", "draw": body}, "span": [1, 8], "keys": squirt})]}
    logo_art = [rrect(-18, -48, 36, 26, 6, fill="cream", **O)]
    logo = {"name": "hotshot_gun_logo", "about": "The bottle's label; bounces from 'squirt'.", "frames": 8,
            "labels": {"squirt": 2}, "actions": {"1": ["stop"], "8": ["stop"]},
            "children": [keyed({"symbol": {"kind": "clip", "draw": logo_art, "children": [
                {"text": text([-18, -46, 36, 22], "HOT", size=11, bold=True, color="cherry")}]}, "span": [1, 8],
                                "keys": [{"frame": 1, "y": 0}, {"frame": 2, "y": 4, "tween": True},
                                         {"frame": 8, "y": 0}]})]}
    return [middle, logo]


def burst(name, about, colour, size):
    children = []
    for i in range(8):
        a = i * math.pi / 4 + 0.2
        children.append(keyed({"span": [1, 8], "draw": [circle(0, 0, size * (0.3 + 0.1 * (i % 3)), fill=colour, **O)],
                               "keys": [{"frame": 1, "x": math.cos(a) * 4, "y": math.sin(a) * 4, "tween": True},
                                        {"frame": 8, "x": math.cos(a) * size * 2, "y": math.sin(a) * size * 2 + 10,
                                         "scale": 0.3, "alpha": 0}]}))
    children.append(keyed({"span": [1, 5], "draw": [poly(star_points(0, 0, size * 1.4, size * 0.6, 7), fill="white",
                                                          **O)],
                           "keys": [{"frame": 1, "scale": 0.4, "tween": True}, {"frame": 5, "scale": 1.2, "alpha": 0}]}))
    return {"name": name, "about": about, "frames": 9, "actions": {"9": ["stop"]}, "children": children}


def gun():
    # frame k aims from far left (k = 1) to far right (k = 20); the nozzle sits 96 units up the bottle
    children = []
    keys_body, keys_mid, keys_logo, keys_noz = [], [], [], []
    for k in range(1, 21):
        ang = -50 + (k - 1) * 100 / 19
        rad = math.radians(ang)
        keys_body.append({"frame": k, "rotation": r(ang)})
        keys_mid.append({"frame": k, "rotation": r(ang)})
        keys_logo.append({"frame": k, "rotation": r(ang)})
        keys_noz.append({"frame": k, "x": r(math.sin(rad) * 96), "y": r(-math.cos(rad) * 96)})
    cap = [path("M-16,-70 L-6,-92 L6,-92 L16,-70 Z", fill="butter", **O), rrect(-4, -100, 8, 12, 3, fill="butter", **O)]
    hand = [ellipse(0, 30, 40, 22, fill="peach", **O), ellipse(-30, 8, 14, 18, fill="peach", **O)]
    children.append(keyed({"symbol": {"kind": "clip", "draw": cap}, "keys": keys_body}))
    children.append(keyed({"name": "middle", "symbol": "hotshot_gun_middle", "keys": keys_mid}))
    children.append(keyed({"name": "logo", "symbol": "hotshot_gun_logo", "keys": keys_logo}))
    children.append({"draw": hand})
    children.append(keyed({"name": "particles", "symbol": "hotshot_muzzle", "keys": keys_noz}))
    return {"name": "hotshot_gun", "about": "The squeeze-bottle gun in 20 aim steps; `particles` is the nozzle.",
            "frames": 20, "actions": {str(k): ["stop"] for k in range(1, 21)}, "children": children}


def jet():
    stream = [rrect(-7, 0, 14, 100, 7, fill="cherry", **O), rect(-3, 4, 3, 92, fill="white", fillAlpha=0.4)]
    children = [keyed({"span": [1, 6], "draw": stream,
                       "keys": [{"frame": 1, "scaleX": 1, "alpha": 1, "tween": True},
                                {"frame": 6, "scaleX": 0.3, "alpha": 0.2}]})]
    return {"name": "hotshot_jet", "about": "The sauce stream, drawn downward from its origin, 100 long; thins out "
                                            "over six frames and rests on the empty frame 7.",
            "frames": 7, "actions": {"7": ["stop"]}, "children": children}


def sign():
    inside = {"name": "hotshot_sign_inside", "about": "The sign's board with the hits needed.",
              "draw": [rrect(-110, -56, 220, 112, 14, fill="cream", **O),
                       rrect(-100, -46, 200, 92, 10, fill="none", stroke="cherry", width=4)],
              "children": [{"text": display_text([-100, -44, 200, 26], "HIT", size=20, color="berry")},
                           {"name": "num_txt", "text": display_text([-100, -20, 200, 46], "10", size=40,
                                                                    color="cherry")},
                           {"text": text([-100, 26, 200, 18], "TARGETS TO WIN", size=12, bold=True,
                                         color="caption")}]}
    counter = {"name": "hotshot_sign", "about": "The sign hanging on two ropes; `inside` takes presses.",
               "draw": [line([-80, -300, -80, -50], stroke="fudge", width=4),
                        line([80, -300, 80, -50], stroke="fudge", width=4)],
               "children": [{"name": "inside", "symbol": "hotshot_sign_inside"}]}
    return [inside, counter]


def reticule():
    return {"name": "hotshot_reticule", "kind": "shape", "about": "An aiming mark (kept hidden).",
            "draw": [circle(0, 0, 16, fill="none", stroke="cherry", width=3), circle(0, 0, 3, fill="cherry")]}


def scene():
    children = [{"span": lv, "draw": backdrop(lv)} for lv in range(1, 15)]
    children += [{"name": "bgenemyholder", "symbol": {"kind": "clip"}},
                 {"symbol": "hotshot_fence"},
                 {"name": "enemyholder", "symbol": {"kind": "clip"}},
                 {"name": "ground", "symbol": "hotshot_ground"},
                 {"name": "bgsplatholder", "symbol": {"kind": "clip"}},
                 {"name": "reticule", "symbol": "hotshot_reticule", "x": 320, "y": 240},
                 {"name": "jet", "symbol": "hotshot_jet"},
                 {"name": "gun", "symbol": "hotshot_gun", "x": 320, "y": 375},
                 {"name": "particles", "symbol": "hotshot_burst", "x": -100},
                 {"draw": [rrect(8, 440, 130, 32, 10, fill="fudge", fillAlpha=0.85, **O),
                           rrect(502, 440, 130, 32, 10, fill="fudge", fillAlpha=0.85, **O)]},
                 {"name": "hits_txt", "text": display_text([10, 444, 126, 26], "Hit 0/10", size=17, color="cream")},
                 {"name": "need_txt", "text": display_text([504, 444, 126, 26], "Need 10", size=17, color="butter")},
                 {"name": "counter", "symbol": "hotshot_sign", "x": 320, "y": -200}]
    return {"name": "minigameHotshotMC", "about": "The squirt-gun gallery; one backdrop a level (frames 1 to 14).",
            "frames": 14, "actions": {str(k): ["stop"] for k in range(1, 15)}, "children": children}


write("minigames/hotshot.json", "The squirt-gun gallery.",
      targets() + gun_parts() +
      [burst("hotshot_muzzle", "The burst at the gun's nozzle; rests on the empty frame 9.", "cherry", 8),
       burst("hotshot_burst", "The burst where a press hits a target or the sign; rests on the empty frame 9.",
             "cherry", 16),
       wallsplat(), fence(), ground(), gun(), jet()] + sign() + [reticule(), scene()], """
The squirt-gun gallery of the mini-game show, in design units: a backdrop
for each of the 14 levels, the plank fence (top at y 242) in front of the
back targets, three looks of the ground (top at about y 342) in front of the
front ones, the four kinds of target with their sauce splats, the gun in 20
aim steps with its nozzle, the stream, bursts, splat stamps and the sign.""")
