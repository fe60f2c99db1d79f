"""Shape shorthands shared by the order art generators: numbers rounded for
the files, geometries, and paint with the one outline."""
import math


def f(v):
    return float(round(v, 2))


def O(geom, fill, **kw):
    """Filled (unless fill is None) and outlined in ink."""
    d = dict(geom)
    if fill is not None:
        d["fill"] = fill
    d["style"] = "outline"
    d.update(kw)
    return d


def F(geom, fill, **kw):
    d = dict(geom)
    d["fill"] = fill
    d.update(kw)
    return d


def S(geom, stroke, width=2, **kw):
    d = dict(geom)
    d["stroke"] = stroke
    d["width"] = width
    d.update(kw)
    return d


def P(p):
    return {"path": p}


def C(x, y, r):
    return {"circle": [f(x), f(y), f(r)]}


def E(x, y, rx, ry):
    return {"ellipse": [f(x), f(y), f(rx), f(ry)]}


def RR(x, y, w, h, r=10):
    return {"roundRect": [f(x), f(y), f(w), f(h)], "radius": r}


def R(x, y, w, h):
    return {"rect": [f(x), f(y), f(w), f(h)]}


def rot(x, y, a):
    r = math.radians(a)
    return x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)
