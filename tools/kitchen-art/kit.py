"""Helpers of the kitchen art generators: the figure-art output helpers and
a few wave and trapezoid shorthands for cups and their contents."""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figure-art"))
from common import ASSETS, fmt, dumps, write, shape, outline, fill, P, E, C, R  # noqa: E402,F401

def n(v):
    """A number for the JSON, rounded to two places."""
    return float(fmt(float(v))) if isinstance(v, float) else v

def path(points, close=True):
    """SVG path data through the points."""
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return d + (" Z" if close else "")

def wave(x0, x1, y, amp, period, phase=0.0, step=4.0):
    """Points of a sine line from x0 to x1 around y."""
    pts, x = [], x0
    while x < x1:
        pts.append((x, y + amp * math.sin(2 * math.pi * (x + phase) / period)))
        x += step
    pts.append((x1, y + amp * math.sin(2 * math.pi * (x1 + phase) / period)))
    return pts

def inner_half(h, H):
    """Inner half-width of a cup of inner height H at height h above the base."""
    return 37 + 23 * h / H

def outer_half(h, H):
    """Outer half-width of the cup wall at height h above the base."""
    return 41 + 24 * h / H

def out(name):
    return os.path.join(ASSETS, "kitchen", name)
