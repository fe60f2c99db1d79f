"""Tools for writing motion: poses keyed in time with easing, loops, and
small procedural overlays (breathing, sway) on top."""
import math

from .skeleton import DEFAULT


def smooth(u):
    u = min(1.0, max(0.0, u))
    return u * u * (3 - 2 * u)


EASES = {
    "smooth": smooth,
    "linear": lambda u: min(1.0, max(0.0, u)),
    "in": lambda u: min(1.0, max(0.0, u)) ** 2,
    "out": lambda u: 1 - (1 - min(1.0, max(0.0, u))) ** 2,
    "hold": lambda u: 0.0,
    # overshoots a little and settles: for snappy gestures
    "snap": lambda u: 1 - (1 - min(1.0, max(0.0, u))) ** 3 * (1 + 2.2 * min(1.0, max(0.0, u))),
}


ANGLES = ("lean", "nod", "fs", "fe", "fw", "bs", "be", "bw", "fla", "bla")


def unwrap(prev, cur):
    """Angles of `cur` moved by whole turns to lie within half a turn of `prev`."""
    out = dict(cur)
    for j in ANGLES:
        if j in out and j in prev:
            while out[j] - prev[j] > 180: out[j] -= 360
            while out[j] - prev[j] < -180: out[j] += 360
    return out


class Keyed:
    """Poses at times. keys: [(t, {joint: value}, ease)], ease (default
    "smooth") shapes the way from the previous key to this one. A joint a key
    leaves out keeps the value it had at the previous key. With `period`, the
    motion is a loop: after the last key it eases back to the first, which is
    reached again at t = period."""

    def __init__(self, keys, period=None, base=None):
        self.period = period
        self.base = dict(DEFAULT)
        if base: self.base.update(base)
        full = []
        cur = dict(self.base)
        for k in keys:
            t, pose = k[0], k[1]
            ease = k[2] if len(k) > 2 else "smooth"
            nxt = dict(cur)
            nxt.update(pose)
            cur = unwrap(cur, nxt)
            full.append((t, cur, ease))
        if period is not None:
            full.append((period, unwrap(cur, full[0][1]), "smooth"))
        self.keys = full

    def __call__(self, t):
        if self.period:
            t = t % self.period
        ks = self.keys
        if t <= ks[0][0]:
            return dict(ks[0][1])
        for (t0, a, _), (t1, b, ease) in zip(ks, ks[1:]):
            if t <= t1:
                u = EASES[ease]((t - t0) / (t1 - t0)) if t1 > t0 else 1.0
                return {j: a[j] + (b[j] - a[j]) * u for j in a}
        return dict(ks[-1][1])


def wave(t, period, amp, phase=0.0):
    return amp * math.sin(2 * math.pi * (t / period + phase))


def overlay(pose, **adds):
    q = dict(pose)
    for k, v in adds.items():
        q[k] = q.get(k, 0.0) + v
    return q


def breathing(t, period=90, amount=1.0, phase=0.0):
    """A quiet rise and fall of the chest: the head and shoulders lift a hair."""
    b = wave(t, period, 1.0, phase)
    return {"y": -0.6 * amount * b, "hy": -0.5 * amount * b, "fs": -0.8 * amount * b, "bs": 0.8 * amount * b}
