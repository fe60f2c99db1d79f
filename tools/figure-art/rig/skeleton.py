"""The figure's skeleton: where each part holder of a rig stands and turns for
a pose, and the reduction of frame-by-frame motion to tweened keyframes.

Rig coordinates: the figure faces towards smaller x; its x origin lies 36
units left of the body's centre line and its y origin 16 units above the top
of the head. Joints at rest (standing at ease):

  chin (head, hair, neck)        (36, 132)      eyes (16, 70)   mouth (16, 106)
  neck base (body)               (36, 142)
  shoulders                      (-6, 154) behind, (66, 154) in front
  elbows 46 lower, wrists 43 lower again
  hips                           (25, 240) behind, (47, 242) in front
  ankles                         92 below the hips: (25, 332), (47, 334)

A pose is a dict of joint values (see DEFAULT); angles are in degrees, and
"forward" is towards the way the figure faces (smaller x):
  x, y            the pelvis moved (the feet stay where they are)
  lean            the torso tipped forward about the pelvis
  nod             the head tipped forward (chin down) about the chin
  hx, hy          the head moved on the neck
  fs, fe, fw      front arm: shoulder, elbow, wrist, each turned forward
  bs, be, bw      back arm
  flx, fly, fla   front foot: the ankle moved from its rest spot, the toe raised
  blx, bly, bla   back foot
Legs reach from the hip to the ankle: each foot part is a leg with its shoe,
drawn hanging from the hip, and its holder is turned (skewed) so that the leg
points at the ankle while the sole keeps its own tilt, and stretched a little
when the ankle is nearer or farther than the leg is long.
"""
import math

CHIN = (36.0, 132.0)
BODY = (36.0, 142.0)
EYES = (-20.0, -62.0)     # from the chin
MOUTH = (-20.0, -26.0)
SHOULDER = {"front": (66.0, 154.0), "back": (-6.0, 154.0)}
UPPER, FORE = 46.0, 43.0
PELVIS = (36.0, 240.0)
HIP = {"front": (47.0, 242.0), "back": (25.0, 240.0)}
LEG = 92.0
ANKLE = {k: (x, y + LEG) for k, (x, y) in HIP.items()}
SOLE = 15.0               # the sole lies this far below the ankle
TOE = 13.0                # and the toe's underside this far

DEFAULT = dict(x=0.0, y=0.0, lean=0.0, nod=0.0, hx=0.0, hy=0.0,
               fs=0.0, fe=0.0, fw=0.0, bs=0.0, be=0.0, bw=0.0,
               flx=0.0, fly=0.0, fla=0.0, blx=0.0, bly=0.0, bla=0.0)

# The rig's figure holders, bottom of the stacking order first.
FIGURE_HOLDERS = ["back_hair", "back_upperarm", "back_forearm", "backhand", "back_shoe", "front_shoe",
                  "neck", "body", "head", "eyes", "mouth", "hair",
                  "front_forearm", "front_upperarm", "fronthand"]

# Points of each part (in its own coordinates) whose movement measures how
# far a tween may stray from the true motion.
PROBES = {
    "body": [(0, 0), (0, 190), (-40, 100), (40, 100)],
    "neck": [(0, -20), (0, 20)],
    "head": [(0, 0), (0, -120), (-55, -60), (55, -60)],
    "hair": [(0, 0), (0, -140), (-60, -60), (60, -60)],
    "back_hair": [(0, 0), (0, -140), (-60, 40), (60, 40)],
    "eyes": [(-20, 0), (20, 0)],
    "mouth": [(-10, 0), (10, 0)],
    "upperarm": [(0, 0), (0, 48), (-10, 24), (10, 24)],
    "forearm": [(0, 0), (0, 46), (-10, 24), (10, 24)],
    "hand": [(0, 0), (0, 26), (-14, 12), (14, 12)],
    "shoe": [(0, 0), (0, LEG), (-30, LEG + SOLE), (12, LEG + SOLE)],
    "prop": [(0, 0), (-30, -30), (30, 30), (30, -30), (-30, 30)],
}


def probes_of(holder):
    for key in ("upperarm", "forearm", "shoe", "back_hair"):
        if holder.endswith(key): return PROBES[key]
    if holder.endswith("hand"): return PROBES["hand"]
    return PROBES.get(holder, PROBES["prop"])


def rot(v, deg):
    t = math.radians(deg)
    c, s = math.cos(t), math.sin(t)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def add(a, b): return (a[0] + b[0], a[1] + b[1])
def sub(a, b): return (a[0] - b[0], a[1] - b[1])


class Xf:
    """A holder's placement: position, the x axis turned by `rot` (the sole,
    the part's width), the y axis turned by `rot + skew` (the part's length),
    and the y axis stretched by `sy`."""
    __slots__ = ("x", "y", "rot", "skew", "sx", "sy")

    def __init__(self, x, y, rot=0.0, skew=0.0, sx=1.0, sy=1.0):
        self.x, self.y, self.rot, self.skew, self.sx, self.sy = x, y, rot, skew, sx, sy

    def values(self):
        return (self.x, self.y, self.rot, self.skew, self.sx, self.sy)

    def apply(self, p):
        ax = math.radians(self.rot)
        ay = math.radians(self.rot + self.skew)
        return (self.x + p[0] * self.sx * math.cos(ax) - p[1] * self.sy * math.sin(ay),
                self.y + p[0] * self.sx * math.sin(ax) + p[1] * self.sy * math.cos(ay))


def lerp_xf(a, b, t):
    return Xf(*[u + (v - u) * t for u, v in zip(a.values(), b.values())])


def full_pose(p):
    q = dict(DEFAULT)
    for k, v in p.items():
        if k not in q and not k.startswith("prop"):
            raise KeyError(f"unknown joint {k}")
        q[k] = v
    return q


def solve(pose):
    """Holder name -> Xf for one pose (figure holders only), plus the world
    placement of each hand for props that ride on it."""
    p = full_pose(pose)
    out = {}
    pelvis = (PELVIS[0] + p["x"], PELVIS[1] + p["y"])
    tr = -p["lean"]

    def torso(pt):
        return add(pelvis, rot(sub(pt, PELVIS), tr))

    body = torso(BODY)
    out["body"] = Xf(body[0], body[1], tr)
    chin = torso(CHIN)
    out["neck"] = Xf(chin[0], chin[1], tr)
    head_at = (chin[0] + p["hx"], chin[1] + p["hy"])
    hr = tr - p["nod"]
    for name in ("head", "hair", "back_hair"):
        out[name] = Xf(head_at[0], head_at[1], hr)
    for name, off in (("eyes", EYES), ("mouth", MOUTH)):
        at = add(head_at, rot(off, hr))
        out[name] = Xf(at[0], at[1], hr)
    for side, pre in (("front", "f"), ("back", "b")):
        s = torso(SHOULDER[side])
        a1 = tr + p[pre + "s"]
        e = add(s, rot((0, UPPER), a1))
        a2 = a1 + p[pre + "e"]
        w = add(e, rot((0, FORE), a2))
        a3 = a2 + p[pre + "w"]
        out[side + "_upperarm"] = Xf(s[0], s[1], a1)
        out[side + "_forearm"] = Xf(e[0], e[1], a2)
        out[side + "hand"] = Xf(w[0], w[1], a3)
        # the leg is aimed at the sole under the ankle (the toe's level), so
        # that with the sole level every point of it stands where the pose
        # puts the foot: a foot on the floor cannot slip as the leg swings
        # over it
        hip = torso(HIP[side])
        sole = (ANKLE[side][0] + p[pre + "lx"], ANKLE[side][1] + TOE + p[pre + "ly"])
        d = sub(sole, hip)
        length = math.hypot(*d)
        beta = math.degrees(math.atan2(-d[0], d[1]))
        alpha = p[pre + "la"]
        out[side + "_shoe"] = Xf(hip[0], hip[1], alpha, beta - alpha, 1.0, length / (LEG + TOE))
    return out


def error(a, b, probes):
    return max(math.dist(a.apply(q), b.apply(q)) for q in probes)


def reduce_keys(frames, xfs, probes, tol=0.35):
    """Frames (consecutive) and their placements -> the frames to key so
    that linear tweens between keys stay within `tol` of every frame."""
    n = len(frames)
    keys = [0]
    i = 0
    while i < n - 1:
        j = i + 1
        best = j
        while j < n:
            ok = True
            for k in range(i + 1, j):
                t = (k - i) / (j - i)
                if error(lerp_xf(xfs[i], xfs[j], t), xfs[k], probes) > tol:
                    ok = False
                    break
            if not ok: break
            best = j
            j += 1
            if j - i > 40: break
        keys.append(best)
        i = best
    return keys


def arm(side, wrist, hand=None, bend=1):
    """Joint angles that put a wrist at `wrist` (rig coordinates of the
    figure at rest, so in the torso's own frame). With bend 1 the forearm
    turns forward from the upper arm, as a hanging arm bends; with -1 the
    other way. `hand` turns the hand to that angle (0: hanging down, forward
    positive) instead of carrying on along the forearm. Returns {"fs", "fe",
    "fw"} or {"bs", "be", "bw"}."""
    pre = "f" if side == "front" else "b"
    s = SHOULDER[side]
    dx, dy = wrist[0] - s[0], wrist[1] - s[1]
    d = min(math.hypot(dx, dy), UPPER + FORE - 0.01)
    d = max(d, abs(UPPER - FORE) + 0.01)
    toward = math.degrees(math.atan2(-dx, dy))
    cos_a = (UPPER * UPPER + d * d - FORE * FORE) / (2 * UPPER * d)
    a = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
    cos_b = (UPPER * UPPER + FORE * FORE - d * d) / (2 * UPPER * FORE)
    b = 180 - math.degrees(math.acos(max(-1.0, min(1.0, cos_b))))
    upper = toward - bend * a
    fore = upper + bend * b
    out = {pre + "s": upper, pre + "e": fore - upper}
    out[pre + "w"] = 0.0 if hand is None else hand - fore
    return out
