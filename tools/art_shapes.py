"""The drawing vocabulary every art script writes symbols with: numbers
rounded for the file, and the shape records of the library format (rect,
roundRect, circle, ellipse, path, poly, line). Each tools/*-art/common.py
imports these and adds what its own screens need."""


def r(v):
    """Rounds a number for the file (whole numbers stay whole)."""
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def rect(x, y, w, h, **paint):
    return dict(rect=[r(x), r(y), r(w), r(h)], **paint)


def rrect(x, y, w, h, radius=6, **paint):
    return dict(roundRect=[r(x), r(y), r(w), r(h)], radius=radius, **paint)


def circle(x, y, rad, **paint):
    return dict(circle=[r(x), r(y), r(rad)], **paint)


def ellipse(x, y, rx, ry, **paint):
    return dict(ellipse=[r(x), r(y), r(rx), r(ry)], **paint)


def path(d, **paint):
    return dict(path=d, **paint)


def poly(points, **paint):
    return dict(poly=[r(p) for p in points], **paint)


def line(points, **paint):
    return dict(line=[r(p) for p in points], **paint)
