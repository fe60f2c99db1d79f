"""The worker figure clip "workerModel": its sixteen holders with their skins,
the hand poses, and the labelled sequences whose frame actions write the six
frame properties the figure follows."""
import math

from common import P, num, poly_path, ellipse_points, frames_clip, write

SKIN = "#FFFFFF"        # skin art is white: the figure's tint makes it the skin tone
SKIN_SHADE = "#E4E4E4"  # a shade band that the tint darkens with the rest
SOCK = "#F4F1EC"        # bare feet are socks (feet are never tinted)

# Where each holder sits in the figure (origin at the floor between the feet).
HEAD = (-2, -120)
NECK = (-2, -118)
SHOULDER = {"front": (-18, -113), "back": (18, -113)}
UPPER_ARM = 25
FOREARM = 22
FOOT = {"front": (-10, -2), "back": (10, -3)}

# Head oval inside head.inside: the face sits on its left (the worker looks left).
# It reaches far enough forward that the near eye (whose white spans x -34 to
# -20 at y -23) and the mouth with its nose (x -25 to -9 at y -9) lie inside
# the outline, even in a close-up.
HEAD_C = (-4, -35)
HEAD_R = (35, 34)


def head_skin():
    cx, cy = HEAD_C
    rx, ry = HEAD_R
    return [
        {"ellipse": [25, -31, 6.5, 8.5], "fill": SKIN, "style": "outline"},
        {"path": "M24 -35 Q28 -31 25 -26", "style": "detail"},
        {"ellipse": [cx, cy, rx, ry], "fill": SKIN, "style": "outline"},
        {"path": str(P().M(cx + rx - 6, cy - 6).Q(cx + rx - 2, cy + 14, cx + 10, cy + ry - 3)
                    .Q(cx + rx + 1, cy + 14, cx + rx - 6, cy - 6).Z()), "fill": SKIN_SHADE},
    ]


def neck_skin(back):
    return [{"rect": [-7, -8, 14, 11], "fill": SKIN},
            {"line": [-7, -8, -7, 3], "style": "outline"}, {"line": [7, -8, 7, 3], "style": "outline"}]


def torso_path(female, grow=0.0, top=-119.0, bottom=-66.0):
    g = grow
    if female:
        pts = [(-18 - g, -108), (-17 - g, top - g), (17 + g, top - g), (18 + g, -108), (15 + g, -84),
               (19 + g, bottom), (-19 - g, bottom), (-15 - g, -84)]
        return str(P().M(-18 - g, -106).Q(-18 - g, top - g, -8, top - g).L(8, top - g)
                   .Q(18 + g, top - g, 18 + g, -106).Q(14 + g, -92, 15 + g, -84)
                   .Q(20 + g, -74, 19.5 + g, bottom).L(-19.5 - g, bottom).Q(-20 - g, -74, -15 - g, -84)
                   .Q(-14 - g, -92, -18 - g, -106).Z())
    return str(P().M(-20 - g, -107).Q(-20 - g, top - g, -9, top - g).L(9, top - g)
               .Q(20 + g, top - g, 20 + g, -107).L(19.5 + g, bottom).L(-19.5 - g, bottom).Z())


def legs_draw():
    return [{"roundRect": [-17, -70, 15, 68], "radius": 6, "fill": SKIN, "style": "outline"},
            {"roundRect": [2, -70, 15, 67], "radius": 6, "fill": SKIN, "style": "outline"}]


def body_skin(female, back):
    draw = legs_draw() + [{"path": torso_path(female), "fill": SKIN, "style": "outline"}]
    if not back:
        draw.append({"path": "M4 -112 Q12 -100 12 -70" if not female else "M6 -110 Q12 -98 11 -86", "style": "detail",
                     "strokeAlpha": 0.25})
    else:
        draw.append({"line": [0, -112, 0, -72], "style": "detail", "strokeAlpha": 0.3})
    return draw


def bicep_skin():
    return [{"roundRect": [-6, -3, 12, 29], "radius": 6, "fill": SKIN, "style": "outline"}]


def forearm_skin():
    return [{"roundRect": [-5.5, -2, 11, 25], "radius": 5.5, "fill": SKIN, "style": "outline"}]


def mitten(thumb_side=-1, open_=False):
    """A mitten hanging from the wrist at the origin; the thumb on `thumb_side` (-1 left)."""
    s = thumb_side
    w = 8 if open_ else 7
    draw = [{"ellipse": [s * 6.5, 4.5, 3.2, 4.8], "fill": SKIN, "style": "outline"},
            {"roundRect": [-w, 0, 2 * w, 17], "radius": w, "fill": SKIN, "style": "outline"}]
    if open_:
        draw.append({"line": [-2.5, 9, -2.5, 15], "style": "detail"})
        draw.append({"line": [2.5, 9, 2.5, 15], "style": "detail"})
    return draw


def fist(thumb_side=-1, thumb_up=False):
    s = thumb_side
    draw = [{"circle": [0, 8, 7.5], "fill": SKIN, "style": "outline"},
            {"path": "M%s 5 Q0 8 %s 11" % (num(-4 * s), num(-4 * s)), "style": "detail"}]
    if thumb_up:
        draw.append({"roundRect": [s * 3 - 3, -5, 6, 12], "radius": 3, "fill": SKIN, "style": "outline"})
    else:
        draw.append({"ellipse": [s * 5.5, 5, 3, 4], "fill": SKIN, "style": "outline"})
    return draw


def pointing(thumb_side=-1):
    return [{"roundRect": [-2.5, 10, 5, 12], "radius": 2.5, "fill": SKIN, "style": "outline"}] + fist(thumb_side)


def hand_skin(which):
    """The hand poses: 1 relaxed, 2 fist, 3 and 4 the back views, 4 pen grip (front),
    5 pad grip (back), 6 ball grip, 7 bat grip, 8 open throw, 9 thumbs up, 10 wave, 11 pointing."""
    front = which == "front"
    frames = [
        mitten(-1),                       # 1
        fist(-1),                         # 2
        mitten(1) if front else mitten(-1),  # 3: the front hand seen from behind
        fist(-1) if front else mitten(1),  # 4: pen grip / the back hand seen from behind
        mitten(-1, True),                 # 5: flat hand under a notepad
        fist(-1),                         # 6: around the ball
        fist(-1),                         # 7: around the bat
        mitten(-1, True),                 # 8: open after a throw
        fist(-1, True),                   # 9: thumbs up
        mitten(-1, True),                 # 10: waving
        pointing(-1),                     # 11
    ]
    return frames_clip(frames, about="Hand skin, one frame per pose.")


def hand_props(which):
    """What a hand holds, drawn over its skin on the holder's pose frames."""
    pen = [{"roundRect": [-2, -2, 4, 20], "radius": 1.5, "fill": "blueberry", "style": "outline", "width": 1.5},
           {"rect": [-1, 16, 2, 3], "fill": "ink"}]
    pad = [{"roundRect": [-9, 8, 18, 22], "radius": 2, "fill": "cream", "style": "outline"},
           {"line": [-6, 14, 6, 14], "style": "detail"}, {"line": [-6, 18, 6, 18], "style": "detail"},
           {"line": [-6, 22, 3, 22], "style": "detail"}, {"rect": [-9, 8, 18, 4], "fill": "cherry"}]
    ball = [{"circle": [-1, 16, 6], "fill": "white", "style": "outline"},
            {"path": "M-5 12 Q-1 16 -5 20", "stroke": "cherry", "width": 1.2},
            {"path": "M3 12 Q-1 16 3 20", "stroke": "cherry", "width": 1.2}]
    bat = [{"path": "M-3 4 L-8 -58 Q-9 -66 -3 -66 Q3 -66 3 -58 L3 4 Z", "fill": "cone", "style": "outline"},
           {"path": "M-6 -40 L-7 -58", "style": "detail"}]
    holder = [None] * 11
    if which == "front":
        holder[3] = pen
        holder[6] = bat
    else:
        holder[4] = pad
        holder[5] = ball
    children = [{"name": "skin", "symbol": "worker_skin_hand_" + which}]
    for i, draw in enumerate(holder, 1):
        if draw:
            children.append({"draw": draw, "span": i})
    return {"name": "worker_holder_hand_" + which, "frames": 11, "children": children, "actions": {"1": ["stop"]},
            "about": "Hand holder: one frame per pose, with what the hand holds."}


def foot_skin():
    def sock(rot=0, lift=0):
        return [{"path": "M-13 %s Q-14 %s -8 %s L6 %s Q9 %s 8 %s L7 %s L-3 %s Q-8 %s -13 %s Z" % tuple(
            num(v) for v in (lift, lift - 7, lift - 8, lift - 8, lift - 8, lift - 3, lift - 14, lift - 14,
                              lift - 9, lift)),
            "fill": "#F4F1EC", "style": "outline"}]
    back = [{"ellipse": [0, -5, 8, 6], "fill": "#F4F1EC", "style": "outline"}]
    return frames_clip([sock(), sock(lift=-2), sock(lift=-4), back], about="Bare foot (a sock): stand, step, lift, behind.")


# --- poses and sequences ------------------------------------------------------------

BASE = {"lean": 0, "dx": 0, "dy": 0, "head": 0, "hx": 0, "hy": 0, "front": (4, 4), "back": (-4, -4),
        "ff": (0, 0, 0), "bf": (0, 0, 0)}


def pose(**kw):
    p = dict(BASE)
    p.update(kw)
    return p


def rot(pt, deg, pivot=(0, 0)):
    a = math.radians(deg)
    x, y = pt[0] - pivot[0], pt[1] - pivot[1]
    return (pivot[0] + x * math.cos(a) - y * math.sin(a), pivot[1] + x * math.sin(a) + y * math.cos(a))


def holder_transforms(p):
    """x, y, rotation of every holder for a pose."""
    out = {}
    lean, dx, dy = p["lean"], p["dx"], p["dy"]

    def body_space(pt, r=0):
        q = rot(pt, lean)
        return (q[0] + dx, q[1] + dy, r + lean)

    out["body"] = body_space((0, 0))
    out["back_acca"] = out["body"]
    out["front_acca"] = out["body"]
    out["neck"] = body_space(NECK)
    hx, hy, hr = body_space((HEAD[0] + p["hx"], HEAD[1] + p["hy"]), p["head"])
    for h in ("head", "back_hair", "back_beard", "back_hat"):
        out[h] = (hx, hy, hr)
    for side in ("front", "back"):
        s_ang, e_ang = p[side]
        S = SHOULDER[side]
        E = (S[0] - UPPER_ARM * math.sin(math.radians(s_ang)), S[1] + UPPER_ARM * math.cos(math.radians(s_ang)))
        a2 = s_ang + e_ang
        W = (E[0] - FOREARM * math.sin(math.radians(a2)), E[1] + FOREARM * math.cos(math.radians(a2)))
        out[side + "_bicep"] = body_space(S, s_ang)
        out[side + "_forearm"] = body_space(E, a2)
        out[side + "_hand"] = body_space(W, a2)
    for side, key in (("front", "ff"), ("back", "bf")):
        fx, fy, fr = p[key]
        base = FOOT[side]
        out[side + "_foot"] = (base[0] + fx + dx, base[1] + fy, fr)
    return out


HOLDERS = ["back_hat", "back_hair", "back_beard", "back_acca", "back_bicep", "back_forearm", "back_hand",
           "body", "back_foot", "front_foot", "neck", "front_acca", "head", "front_bicep", "front_forearm",
           "front_hand"]
HOLDER_SYMBOL = {"back_hat": "worker_holder_back", "back_hair": "worker_holder_back",
                 "back_beard": "worker_holder_back", "back_acca": "worker_holder_empty",
                 "front_acca": "worker_holder_empty", "back_bicep": "worker_holder_bicep",
                 "front_bicep": "worker_holder_bicep", "back_forearm": "worker_holder_forearm",
                 "front_forearm": "worker_holder_forearm", "back_hand": "worker_holder_hand_back",
                 "front_hand": "worker_holder_hand_front", "body": "worker_holder_body",
                 "back_foot": "worker_holder_foot", "front_foot": "worker_holder_foot", "neck": "worker_holder_neck",
                 "head": "worker_holder_head"}


def props(eye=None, mouth=None, fh=None, bh=None, fs=None, bs=None):
    s = {}
    for k, v in (("eyeFrame", eye), ("mouthFrame", mouth), ("frontHandFrame", fh), ("backHandFrame", bh),
                 ("frontShoeFrame", fs), ("backShoeFrame", bs)):
        if v is not None:
            s[k] = v
    return {"set": s}


DEFAULT_FACE = dict(eye=0, mouth=0)
ALL_REST = dict(eye=0, mouth=0, fh=1, bh=1, fs=1, bs=1)

# Each sequence: label, length, pose keys (offset from the label's frame, pose, tween on),
# frame actions by offset, and how it ends: "loop", "stop", ("goto", label) or "next"
# (runs on into the sequence that follows).
WAVE_UP = (160, 20)


def sequences():
    stand = pose()
    breath = pose(hy=-1, front=(6, 2), back=(-6, -2))
    seqs = []
    seqs.append(("stand", 48, [(0, stand, True), (24, breath, True), (47, stand, False)],
                 {0: [props(**ALL_REST)]}, "loop"))
    seqs.append(("turnaround", 48, [(0, stand, True), (24, breath, True), (47, stand, False)],
                 {0: [props(**DEFAULT_FACE)]}, "loop"))
    lean = pose(lean=-7, head=-4, hx=-2, front=(40, 40), back=(30, 45))
    lean2 = pose(lean=-7, head=-2, hx=-2, hy=-1, front=(42, 38), back=(32, 44))
    seqs.append(("leanin", 16, [(0, stand, True), (8, lean, False)],
                 {0: [props(**DEFAULT_FACE, fh=1, bh=1, fs=1, bs=1)], 9: [props(eye=2)], 10: [props(eye=3)],
                  12: [props(eye=2)], 13: [props(eye=0)]}, "next"))
    seqs.append(("loopleanin", 60, [(0, lean, True), (30, lean2, True), (59, lean, False)], {}, "loop"))
    write_pose = pose(head=6, hy=1, front=(70, 60), back=(50, 70))
    seqs.append(("starttakeorder", 8, [(0, stand, True), (7, write_pose, False)],
                 {0: [props(fh=4, bh=5)]}, "next"))
    scribble = pose(head=6, hy=1, front=(74, 56), back=(50, 70))
    seqs.append(("takeorder", 24, [(0, write_pose, True), (6, scribble, True), (12, write_pose, True),
                                   (18, scribble, True), (23, write_pose, False)], {}, "loop"))
    wave1 = pose(head=-3, front=(4, 4), back=(150, 30))
    wave2 = pose(head=-3, front=(4, 4), back=(160, 5))
    seqs.append(("startday", 40, [(0, stand, True), (6, wave1, True), (12, wave2, True), (18, wave1, True),
                                  (24, wave2, True), (30, wave1, True), (39, stand, False)],
                 {0: [props(eye=1, mouth=17, fh=1, bh=10, fs=1, bs=1)], 36: [props(eye=0, mouth=2, bh=1)]}, "stop"))
    thumbs = pose(head=-2, front=(100, 70), back=(-4, -4))
    seqs.append(("score_ok", 36, [(0, stand, True), (8, thumbs, False), (28, thumbs, True), (35, stand, False)],
                 {0: [props(eye=1, mouth=2, fh=9, bh=1, fs=1, bs=1)], 33: [props(fh=1)]}, "stop"))
    crouch = pose(dy=4, head=2, front=(20, 30), back=(-20, -30))
    jump = pose(dy=-26, head=-6, front=(165, 10), back=(-165, -10), ff=(0, -26, -10), bf=(0, -24, 8))
    seqs.append(("score_happy", 40, [(0, stand, True), (5, crouch, True), (11, jump, True), (17, stand, True),
                                     (21, crouch, True), (27, jump, True), (33, stand, False)],
                 {0: [props(eye=1, mouth=17, fh=2, bh=2, fs=1, bs=1)], 9: [props(fs=3, bs=3, eye=9)],
                  16: [props(fs=1, bs=1, eye=1)], 25: [props(fs=3, bs=3, eye=9)], 32: [props(fs=1, bs=1, eye=1)]},
                 "stop"))
    slump = pose(lean=3, dy=2, head=10, hy=3, front=(-2, 0), back=(2, 0))
    seqs.append(("score_sad", 36, [(0, stand, True), (14, slump, False)],
                 {0: [props(eye=8, mouth=11, fh=1, bh=1, fs=1, bs=1)], 18: [props(eye=2)], 19: [props(eye=3)],
                  21: [props(eye=2)], 22: [props(eye=8)]}, "stop"))
    pump_down = pose(head=-2, front=(60, 110), back=(-4, -4))
    pump_up = pose(dy=-10, head=-8, front=(170, 0), back=(-20, -20), ff=(0, -10, -6), bf=(0, -10, 4))
    seqs.append(("levelup", 44, [(0, stand, True), (6, pump_down, True), (12, pump_up, True), (18, pump_down, True),
                                 (24, pump_up, True), (34, pump_up, True), (43, pump_up, False)],
                 {0: [props(eye=5, mouth=6, fh=2, bh=1, fs=1, bs=1)], 11: [props(fs=2, bs=2, eye=9)],
                  17: [props(fs=1, bs=1, eye=5)], 23: [props(fs=2, bs=2, eye=9, mouth=17)]}, "stop"))
    hold = pose(head=3, front=(80, 80), back=(70, 70))
    seqs.append(("payday", 40, [(0, stand, True), (10, hold, True), (20, pose(head=-3, front=(84, 76), back=(74, 66)), True),
                                (30, hold, False)],
                 {0: [props(eye=1, mouth=2, fh=11, bh=8, fs=1, bs=1)], 20: [props(mouth=17, eye=5)]}, "stop"))
    hop = pose(dy=-8, head=-4, front=(20, 10), back=(-20, -10), ff=(0, -8, -4), bf=(0, -8, 4))
    look = pose(head=8, hy=2, front=(30, 60), back=(-10, -20))
    seqs.append(("react1", 24, [(0, stand, True), (4, crouch, True), (9, hop, True), (14, stand, True),
                                (19, look, True), (23, stand, False)],
                 {0: [props(eye=5, mouth=6, fh=1, bh=1, fs=1, bs=1)], 8: [props(fs=2, bs=2)], 13: [props(fs=1, bs=1)],
                  19: [props(eye=1, mouth=2)]}, ("goto", "stand")))
    touch = pose(head=-6, front=(170, 30), back=(-4, -4))
    seqs.append(("react2", 24, [(0, stand, True), (7, touch, True), (15, touch, True), (23, stand, False)],
                 {0: [props(eye=1, mouth=17, fh=10, bh=1, fs=1, bs=1)], 18: [props(fh=1, mouth=2)]},
                 ("goto", "stand")))
    seqs.append(("react1_mirror", 24, [(0, stand, True), (4, crouch, True), (9, hop, True), (14, stand, True),
                                       (19, look, True), (23, stand, False)],
                 {0: [props(eye=5, mouth=6, fh=1, bh=1, fs=1, bs=1)], 8: [props(fs=2, bs=2)], 13: [props(fs=1, bs=1)]},
                 ("goto", "turnaround")))
    seqs.append(("react2_mirror", 24, [(0, stand, True), (7, touch, True), (15, touch, True), (23, stand, False)],
                 {0: [props(eye=1, mouth=17, fh=10, bh=1, fs=1, bs=1)], 18: [props(fh=1)]},
                 ("goto", "turnaround")))
    ready = pose(lean=4, head=-4, front=(120, -100), back=(60, -60))
    ready2 = pose(lean=4, head=-4, hy=1, front=(124, -104), back=(62, -62))
    seqs.append(("batterup", 30, [(0, ready, True), (15, ready2, True), (29, ready, False)],
                 {0: [props(**DEFAULT_FACE, fh=7, bh=2)]}, "loop"))
    swing1 = pose(lean=-4, head=-6, front=(80, -40), back=(40, -20))
    swing2 = pose(lean=-8, head=-8, front=(-40, 10), back=(-60, 20))
    seqs.append(("batterswing", 16, [(0, ready, True), (3, swing1, True), (6, swing2, True), (12, swing2, True),
                                     (15, ready, False)],
                 {0: [props(**DEFAULT_FACE, fh=7, bh=2)]}, ("goto", "batterup")))
    pitch = pose(head=2, front=(30, 60), back=(20, 40))
    pitch2 = pose(head=2, hy=-1, front=(32, 58), back=(22, 38))
    seqs.append(("pitchstand", 30, [(0, pitch, True), (15, pitch2, True), (29, pitch, False)],
                 {0: [props(eye=1, mouth=1, fh=6, bh=1)]}, "loop"))
    windup = pose(lean=6, head=6, front=(60, 40), back=(-120, -40), ff=(0, -6, -10))
    throw = pose(lean=-10, head=-6, hx=-3, front=(-30, -10), back=(140, 20))
    seqs.append(("pitchthrow", 30, [(0, pitch, True), (8, windup, True), (14, throw, True), (22, throw, True),
                                    (29, pitch, False)],
                 {0: [props(eye=1, mouth=1, fh=6, bh=1)], 8: [props(fs=2)], 14: [props(bh=8, fs=1)],
                  24: [props(bh=1)]}, ("goto", "pitchstand")))
    intros = [
        pose(),                                                    # 1 standing, smiling
        pose(head=-4, back=(160, 10)),                              # 2 waving hello
        pose(head=6, hy=1, front=(70, 60), back=(50, 70)),          # 3 writing an order
        pose(lean=-7, head=-4, hx=-2, front=(40, 40), back=(30, 45)),  # 4 leaning on the counter
        pose(head=-6, front=(100, 70)),                             # 5 thumbs up
        pose(dy=-20, head=-6, front=(165, 10), back=(-165, -10), ff=(0, -20, -10), bf=(0, -18, 8)),  # 6 cheering jump
        pose(head=10, hy=2, front=(-2, 0), back=(2, 0)),            # 7 glum
        pose(head=-3, front=(80, 80), back=(70, 70)),               # 8 showing something
    ]
    intro_props = [
        props(eye=1, mouth=2, fh=1, bh=1, fs=1, bs=1), props(eye=1, mouth=17, fh=1, bh=10, fs=1, bs=1),
        props(eye=8, mouth=1, fh=4, bh=5, fs=1, bs=1), props(eye=0, mouth=0, fh=1, bh=1, fs=1, bs=1),
        props(eye=1, mouth=2, fh=9, bh=1, fs=1, bs=1), props(eye=9, mouth=17, fh=2, bh=2, fs=3, bs=3),
        props(eye=8, mouth=11, fh=1, bh=1, fs=1, bs=1), props(eye=5, mouth=6, fh=11, bh=8, fs=1, bs=1),
    ]
    for i, (p, pr) in enumerate(zip(intros, intro_props), 1):
        seqs.append(("intro%d" % i, 1, [(0, p, False)], {0: [pr, "stop"]}, "none"))
    return seqs


def build_model():
    seqs = sequences()
    labels = {}
    actions = {}
    pose_keys = []  # (frame, pose, tween)
    frame = 1
    for label, length, keys, acts, end in seqs:
        labels[label] = frame
        for off, p, tw in keys:
            pose_keys.append((frame + off, p, tw))
        for off, lst in acts.items():
            actions.setdefault(frame + off, []).extend(lst)
        last = frame + length - 1
        if end == "loop":
            actions.setdefault(last, []).append({"gotoAndPlay": label})
        elif end == "stop":
            actions.setdefault(last, []).append("stop")
        elif isinstance(end, tuple):
            actions.setdefault(last, []).append({"gotoAndPlay": end[1]})
        frame += length
    total = frame - 1

    # Holder keys: a key where a holder's transform changes, tweening where the sequence does.
    tf = [(f, holder_transforms(p), tw) for f, p, tw in pose_keys]
    children = []
    for h in HOLDERS:
        seq = [(f, t[h], tw) for f, t, tw in tf]
        keys = []
        for i, (f, v, tw) in enumerate(seq):
            prev = seq[i - 1][1] if i else None
            nxt = seq[i + 1][1] if i + 1 < len(seq) else None
            if i == 0 or v != prev or (nxt is not None and nxt != v):
                tween = bool(tw and nxt is not None and nxt != v)
                keys.append((f, v, tween))
        first = keys[0]
        place = {"name": h, "symbol": HOLDER_SYMBOL[h], "x": round(first[1][0], 2), "y": round(first[1][1], 2)}
        if first[1][2]:
            place["rotation"] = round(first[1][2], 2)
        if first[2]:
            place["tween"] = True
        more = []
        for f, v, tw in keys[1:]:
            k = {"frame": f, "x": round(v[0], 2), "y": round(v[1], 2), "rotation": round(v[2], 2)}
            if tw:
                k["tween"] = True
            more.append(k)
        if more:
            place["keys"] = more
        children.append(place)
    return {"name": "workerModel", "frames": total, "labels": labels, "children": children,
            "actions": {str(f): a for f, a in sorted(actions.items())},
            "about": "The worker figure. Holders keep their art for the whole timeline; frame actions write the "
                     "six frame properties (eyeFrame, mouthFrame, front/backHandFrame, front/backShoeFrame)."}


def holders():
    syms = [
        {"name": "worker_holder_empty", "about": "An empty holder."},
        {"name": "worker_skin_head", "draw": head_skin(), "about": "Head skin: a big oval and an ear."},
        {"name": "worker_holder_head_inside", "children": [{"name": "skin", "symbol": "worker_skin_head"}]},
        {"name": "worker_holder_head", "children": [{"name": "inside", "symbol": "worker_holder_head_inside"}]},
        {"name": "worker_holder_back", "children": [{"name": "inside", "symbol": "worker_holder_empty"}],
         "about": "Behind the head: back hair, a beard seen from behind, wide hats."},
        dict(name="worker_skin_neck", **frames_clip([neck_skin(False), neck_skin(True)])),
        {"name": "worker_holder_neck", "children": [{"name": "skin", "symbol": "worker_skin_neck"}]},
        dict(name="worker_skin_body_male", **frames_clip([body_skin(False, False), body_skin(False, True)])),
        dict(name="worker_skin_body_female", **frames_clip([body_skin(True, False), body_skin(True, True)])),
        {"name": "worker_holder_body", "children": [{"name": "male_skin", "symbol": "worker_skin_body_male"},
                                                    {"name": "female_skin", "symbol": "worker_skin_body_female"}]},
        {"name": "worker_skin_bicep", "draw": bicep_skin()},
        {"name": "worker_holder_bicep", "children": [{"name": "skin", "symbol": "worker_skin_bicep"}]},
        {"name": "worker_skin_forearm", "draw": forearm_skin()},
        {"name": "worker_holder_forearm", "children": [{"name": "skin", "symbol": "worker_skin_forearm"}]},
        dict(name="worker_skin_hand_front", **hand_skin("front")),
        dict(name="worker_skin_hand_back", **hand_skin("back")),
        hand_props("front"),
        hand_props("back"),
        dict(name="worker_skin_foot", **foot_skin()),
        {"name": "worker_holder_foot", "children": [{"name": "skin", "symbol": "worker_skin_foot"}]},
    ]
    return syms


def mannequins():
    return [
        {"name": "worker_mannequin_torso", "about": "Grey torso for shirts, jackets and body accessories.",
         "children": [
             {"name": "back_acca", "symbol": "worker_holder_empty"},
             {"name": "back_bicep", "symbol": "worker_holder_bicep", "x": 18, "y": -113, "rotation": -6},
             {"name": "back_forearm", "symbol": "worker_holder_forearm", "x": 20.6, "y": -88.1, "rotation": -12},
             {"name": "body", "symbol": "worker_holder_body_torso"},
             {"name": "neck", "symbol": "worker_holder_neck", "x": -2, "y": -118},
             {"name": "front_bicep", "symbol": "worker_holder_bicep", "x": -18, "y": -113, "rotation": 6},
             {"name": "front_forearm", "symbol": "worker_holder_forearm", "x": -20.6, "y": -88.1, "rotation": 12},
             {"name": "stand", "draw": [{"roundRect": [-3, -66, 6, 10], "radius": 2, "fill": "stonedark",
                                         "style": "outline"}]}]},
        {"name": "worker_skin_torso_male", "draw": [{"path": torso_path(False), "fill": SKIN, "style": "outline"}]},
        {"name": "worker_skin_torso_female", "draw": [{"path": torso_path(True), "fill": SKIN, "style": "outline"}]},
        {"name": "worker_holder_body_torso", "children": [{"name": "male_skin", "symbol": "worker_skin_torso_male"},
                                                          {"name": "female_skin", "symbol": "worker_skin_torso_female"}]},
        {"name": "worker_skin_hips_male", "draw": [{"path": "M-19.5 -80 L19.5 -80 L19.5 -66 L-19.5 -66 Z", "fill": SKIN,
                                                    "style": "outline"}] + legs_draw()},
        {"name": "worker_skin_hips_female", "draw": [{"path": "M-16 -82 L16 -82 Q20 -74 19.5 -66 L-19.5 -66 Q-20 -74 -16 -82 Z",
                                                      "fill": SKIN, "style": "outline"}] + legs_draw()},
        {"name": "worker_holder_body_hips", "children": [{"name": "male_skin", "symbol": "worker_skin_hips_male"},
                                                         {"name": "female_skin", "symbol": "worker_skin_hips_female"}]},
        {"name": "worker_mannequin_pants", "about": "Grey hips and legs for pants and belts.",
         "children": [{"name": "body", "symbol": "worker_holder_body_hips"}]},
        {"name": "worker_mannequin_forearm", "about": "A grey forearm and hand for arm accessories.",
         "children": [{"name": "front_forearm", "symbol": "worker_holder_forearm", "x": 0, "y": -24},
                      {"name": "front_hand", "symbol": "worker_holder_hand_front", "x": 0, "y": -2}]},
        {"name": "worker_mannequin_head", "about": "A grey head for hair, face accessories and hats.",
         "children": [{"name": "back_hair", "symbol": "worker_holder_empty"},
                      {"name": "head", "symbol": "worker_holder_mannequin_head"}]},
        {"name": "worker_skin_mannequin_head", "draw": [{"ellipse": [HEAD_C[0], HEAD_C[1], HEAD_R[0], HEAD_R[1]],
                                                          "fill": SKIN, "style": "outline"},
                                                         {"ellipse": [25, -31, 6.5, 8.5], "fill": SKIN, "style": "outline"},
                                                         {"path": "M-24 -10 Q-17 -5 -10 -10", "style": "detail"}]},
        {"name": "worker_holder_mannequin_inside", "children": [{"name": "skin", "symbol": "worker_skin_mannequin_head"}]},
        {"name": "worker_holder_mannequin_head", "children": [{"name": "inside", "symbol": "worker_holder_mannequin_inside"}]},
        {"name": "worker_mannequin_foot", "about": "A grey foot for shoes.",
         "children": [{"name": "front_foot", "symbol": "worker_holder_foot"}]},
        {"name": "clothesthumb_none", "about": "An empty wardrobe slot: a crossed-out hanger.",
         "draw": [{"circle": [0, 0, 24], "fill": "cream", "style": "outline"},
                  {"path": "M0 -12 Q6 -12 6 -7 Q6 -3 0 -1 L0 2 M0 2 L-15 11 L15 11 Z", "stroke": "stonedark",
                   "width": 2.5, "caps": "round", "joints": "round"},
                  {"line": [-15, 15, 15, -15], "stroke": "cherry", "width": 4}]},
    ]


def main():
    doc = {"//": "The worker figure: the workerModel clip, its holders and skins, hands and feet,\n"
                 "and the grey mannequins the wardrobe thumbnails dress. Generated by tools/worker-art.",
           "symbols": holders() + [build_model()] + mannequins()}
    write("rig.json", doc)


if __name__ == "__main__":
    main()
