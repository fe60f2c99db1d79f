"""Helpers shared by the customer and lobby art generators: compact JSON
output, shape shorthands and polygon and polyline clipping."""
import json, os, re, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_by import first_line  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

def out_path(default):
    """The file to write: the first argument, else the default under assets/."""
    return sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, default)

def fmt(v):
    if isinstance(v, float):
        s = ('%.2f' % v).rstrip('0').rstrip('.')
        return s if s not in ('-0', '') else '0'
    return v

def dumps(obj, indent=0):
    """Compact-ish JSON: small objects and lists of numbers on one line."""
    pad = '  ' * indent
    if isinstance(obj, dict):
        one = json.dumps(obj, separators=(', ', ': '))
        if len(one) + len(pad) <= 118:
            return one
        items = []
        for k, v in obj.items():
            items.append(pad + '  ' + json.dumps(k) + ': ' + dumps(v, indent + 1))
        return '{\n' + ',\n'.join(items) + '\n' + pad + '}'
    if isinstance(obj, list):
        one = json.dumps(obj, separators=(', ', ': '))
        if len(one) + len(pad) <= 118:
            return one
        items = [pad + '  ' + dumps(v, indent + 1) for v in obj]
        return '[\n' + ',\n'.join(items) + '\n' + pad + ']'
    return json.dumps(obj)

def write(path, header, doc):
    with open(path, 'w') as f:
        f.write(first_line())
        for line in header.strip('\n').split('\n'):
            f.write('// ' + line + '\n' if line else '//\n')
        f.write(dumps(doc) + '\n')

def shape(name, draw, about=None):
    s = {"name": name, "kind": "shape", "draw": draw}
    if about: s = {"name": name, "about": about, "kind": "shape", "draw": draw}
    return s

def empty(name):
    return {"name": name, "kind": "shape", "draw": [{"path": "M0 0", "fill": "white"}]}

def outline(geom, **kw):
    d = dict(geom); d["style"] = "outline"; d.update(kw); return d

def fill(geom, color="white", **kw):
    d = dict(geom); d["fill"] = color; d.update(kw); return d

def P(p): return {"path": p}
def E(cx, cy, rx, ry): return {"ellipse": [cx, cy, rx, ry]}
def C(cx, cy, r): return {"circle": [cx, cy, r]}
def R(x, y, w, h, r=None):
    d = {"roundRect": [x, y, w, h]}
    if r is not None: d["radius"] = r
    return d

def clip_poly(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman clipping of a polygon to a rectangle."""
    def clip(pts, inside, cut):
        out = []
        for i in range(len(pts)):
            a, b = pts[i - 1], pts[i]
            if inside(b):
                if not inside(a): out.append(cut(a, b))
                out.append(b)
            elif inside(a):
                out.append(cut(a, b))
        return out
    def cx(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))
    def cy(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)
    pts = poly
    for inside, cut in ((lambda p: p[0] >= x0, cx(x0)), (lambda p: p[0] <= x1, cx(x1)), (lambda p: p[1] >= y0, cy(y0)), (lambda p: p[1] <= y1, cy(y1))):
        pts = clip(pts, inside, cut)
        if not pts: return []
    return pts

def path_of(polys):
    parts = []
    for p in polys:
        if len(p) < 3: continue
        parts.append("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in p) + " Z")
    return " ".join(parts) or "M0 0"


def clip_segments(points, x0, y0, x1, y1):
    """A polyline cut to a rectangle (Liang-Barsky), as path data of its visible pieces."""
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        t0, t1, dx, dy = 0.0, 1.0, bx - ax, by - ay
        ok = True
        for p, q in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
            if p == 0:
                if q < 0: ok = False
            else:
                r = q / p
                if p < 0: t0 = max(t0, r)
                else: t1 = min(t1, r)
        if ok and t0 < t1:
            out.append(f'M{ax + t0 * dx:.1f} {ay + t0 * dy:.1f} L{ax + t1 * dx:.1f} {ay + t1 * dy:.1f}')
    return ' '.join(out)
