"""Turns a rig's motion and frame table into its clip symbol: one placement
per holder over the frames it is present, with keyframes tweened so that the
motion stays within a fraction of a unit of the frame-by-frame pose, and the
frame actions (poses, loop-backs, stops)."""
from .skeleton import Xf, error, lerp_xf, probes_of, reduce_keys, solve

KEY_FIELDS = ("x", "y", "rotation", "skewX", "scaleX", "scaleY")
DEFAULTS = {"x": 0, "y": 0, "rotation": 0, "skewX": 0, "scaleX": 1, "scaleY": 1}


def r2(v):
    v = round(v, 2)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def key_of(frame, xf, tween):
    vals = dict(zip(KEY_FIELDS, (xf.x, xf.y, xf.rot, xf.skew, xf.sx, xf.sy)))
    k = {"frame": frame}
    for f in KEY_FIELDS:
        k[f] = r2(vals[f])
    k["tween"] = tween
    return k


def on_hand(hand, dx=0.0, dy=0.0, tilt=0.0):
    """A prop that rides on a hand: its grip at (dx, dy) in the hand's
    coordinates, the prop itself kept upright (turned by `tilt`, or by the
    pose's "prop_tilt")."""
    def place(frame, pose, xfs):
        h = xfs[hand]
        x, y = h.apply((dx, dy))
        return Xf(x, y, tilt + pose.get("prop_tilt", 0.0))
    return place


def in_hand(hand, dx=0.0, dy=0.0):
    """A holder that turns with the hand (whatever code puts in is carried
    as the hand is)."""
    def place(frame, pose, xfs):
        h = xfs[hand]
        x, y = h.apply((dx, dy))
        return Xf(x, y, h.rot)
    return place


class Prop:
    """A prop slot: present over `spans` (lists of [first, last]); `place`
    (frame, pose, holders) -> Xf puts it for a frame."""

    def __init__(self, name, symbol, spans, place, above):
        self.name, self.symbol, self.spans, self.place, self.above = name, symbol, spans, place, above


class Rig:
    def __init__(self, name, frames, segments, rest, holders, holder_symbol, props=(), before=None):
        self.name, self.frames = name, frames
        self.segments = segments      # [(first, last, motion(t) -> pose)]
        self.rest = rest              # pose of the frames before the first segment
        self.holders = holders        # figure holders, bottom first
        self.holder_symbol = holder_symbol  # holder name -> symbol name or inline symbol
        self.props = list(props)
        self.before = before

    def poses(self):
        """frame -> pose for every frame of the timeline."""
        out = {}
        first = self.segments[0][0]
        for f in range(1, first):
            out[f] = self.rest
        for a, b, motion in self.segments:
            for f in range(a, b + 1):
                out[f] = motion(f - a)
        return out

    def placements(self, tol=0.4):
        poses = self.poses()
        solved = {f: solve(p) for f, p in poses.items()}
        tracks = {}
        for h in self.holders:
            tracks[h] = {f: solved[f][h] for f in solved}
        spans = {h: [[1, self.frames]] for h in self.holders}
        for p in self.props:
            tracks[p.name] = {}
            for a, b in p.spans:
                for f in range(a, b + 1):
                    tracks[p.name][f] = p.place(f, poses[f], solved[f])
            spans[p.name] = p.spans
        # the segments (and the frames before the first) cut the tweens
        cuts = [(1, self.segments[0][0] - 1)] + [(a, b) for a, b, _ in self.segments]
        order = list(self.holders)
        for p in self.props:
            order.insert(order.index(p.above) + 1, p.name)
        out = []
        for name in order:
            symbol = self.holder_symbol(name) if name in self.holders else next(p.symbol for p in self.props if p.name == name)
            for a, b in spans[name]:
                keys = []
                for ca, cb in cuts:
                    lo, hi = max(a, ca), min(b, cb)
                    if lo > hi: continue
                    frames = list(range(lo, hi + 1))
                    xfs = [tracks[name][f] for f in frames]
                    picks = reduce_keys(frames, xfs, probes_of(name), tol)
                    for i, k in enumerate(picks):
                        keys.append(key_of(frames[k], xfs[k], i < len(picks) - 1))
                keys = prune(keys)
                out.append(placement(name, symbol, a, b, self.frames, keys))
        return out


def same(a, b):
    return all(a[f] == b[f] for f in KEY_FIELDS)


def prune(keys):
    """Drops keys that change nothing: a held key followed by an equal one."""
    out = []
    for k in keys:
        if out and not out[-1]["tween"] and same(out[-1], k) and not k["tween"]:
            continue
        if out and out[-1]["tween"] and same(out[-1], k):
            out[-1]["tween"] = False
            if not k["tween"]:
                continue
        out.append(k)
    return out


def placement(name, symbol, a, b, total, keys):
    p = {"name": name, "symbol": symbol}
    if [a, b] != [1, total]:
        p["span"] = [a, b] if a != b else a
    first = keys[0]
    for f in KEY_FIELDS:
        if first[f] != DEFAULTS[f]:
            p[f] = first[f]
    if first["tween"] and len(keys) > 1:
        p["tween"] = True
    rest = []
    prev = first
    for k in keys[1:]:
        d = {"frame": k["frame"]}
        for f in KEY_FIELDS:
            if k[f] != prev[f]:
                d[f] = k[f]
        if k["tween"]:
            d["tween"] = True
        rest.append(d)
        prev = k
    if rest:
        # a key keeps what it does not change, so a held key between two
        # tweens must say it no longer tweens: the loader reads a missing
        # tween as false
        p["keys"] = rest
    return p


def actions(table, order_names):
    """frame -> action list from a frame table {frame: (settings, action)}."""
    out = {}
    for f in sorted(table):
        settings, action = table[f]
        acts = []
        if settings:
            acts.append({"pose": {order_names.get(s, s): v for s, v in settings}})
        if action:
            if action[0] == "loop":
                acts.append({"gotoAndPlay": action[1]})
            else:
                acts.append("stop")
        out[str(f)] = acts
    return out
