"""The stomach game's geometry, from its layout file: the wall's centre line and the band it is
drawn and built as, the pill and the foods' outlines. The pictures (assets/images/NK_stomach)
and the shape file (assets/shapes/NK_stomach.py) both draw on these, so what the child sees is
what the pill and the food hit.

Points are layer points (x right, y up) unless a function says it works in body points, which
are relative to the stomach's centre (the static body's origin).
"""

import math

import bands
import layout

L = layout.load("NK_stomach")
STOMACH_AT = L["stomachAt"]
OUTLET_AT = L["outletAt"]
WALL = L["wallWidth"]
PILL_LENGTH, PILL_RADIUS = L["pillLength"], L["pillRadius"]
FOOD_RADIUS = L["foodRadius"]
ARC_STEP = math.radians(10)  # the rounding of a corner is sampled this finely

# Both stomach pictures: centred on STOMACH_AT, reaching past the design area's top and bottom
# so that the gullet runs on up and the outlet down on the tallest screens.
PICTURE_W, PICTURE_H = 760, 896
# The open outlet's picture, centred on OUTLET_AT.
OUTLET_W, OUTLET_H = 240, 456


def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return dx / d, dy / d


def _angle(a, p, b):
    u, v = _unit(p, a), _unit(p, b)
    return math.acos(max(-1.0, min(1.0, u[0] * v[0] + u[1] * v[1])))


def _reach(a, p, b, r):
    """How far along each edge from p the rounding of corner p by radius r begins."""
    angle = _angle(a, p, b)
    return 0.0 if angle > math.pi - 1e-6 else r / math.tan(angle / 2)


def _corner(a, p, b, r):
    """The rounding of corner p (between a and b) by radius r: points from the edge to a on."""
    u, v = _unit(p, a), _unit(p, b)
    turn = _angle(a, p, b)
    if turn > math.pi - 1e-6:
        return [p]
    t = r / math.tan(turn / 2)
    bis = _unit((0, 0), (u[0] + v[0], u[1] + v[1]))
    c = (p[0] + bis[0] * r / math.sin(turn / 2), p[1] + bis[1] * r / math.sin(turn / 2))
    start, end = (p[0] + u[0] * t, p[1] + u[1] * t), (p[0] + v[0] * t, p[1] + v[1] * t)
    a0 = math.atan2(start[1] - c[1], start[0] - c[0])
    a1 = math.atan2(end[1] - c[1], end[0] - c[0])
    sweep = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi  # the short way round
    n = max(1, math.ceil(abs(sweep) / ARC_STEP))
    return [(c[0] + r * math.cos(a0 + sweep * k / n), c[1] + r * math.sin(a0 + sweep * k / n))
            for k in range(n + 1)]


def centre_line():
    """The wall's closed centre line (layer points, counter-clockwise, the last point joining the
    first), its corners rounded."""
    corners, radii = L["wallCorners"], L["wallRadii"]
    n = len(corners)
    reach = [_reach(corners[i - 1], corners[i], corners[(i + 1) % n], radii[i]) for i in range(n)]
    for i in range(n):
        if reach[i] + reach[(i + 1) % n] > math.dist(corners[i], corners[(i + 1) % n]):
            raise ValueError(f"the roundings of {corners[i]} and {corners[(i + 1) % n]} overlap")
    line = []
    for i, (p, r) in enumerate(zip(corners, radii)):
        line += _corner(corners[i - 1], p, corners[(i + 1) % len(corners)], r)
    return line


def to_body(p):
    """A layer point as a point of the wall body (relative to the stomach's centre)."""
    return p[0] - STOMACH_AT[0], p[1] - STOMACH_AT[1]


def wall_pieces():
    """The wall's convex pieces in body points: the band along the closed centre line (its two
    ends meet where the line begins, each end's round cap inside the other's run)."""
    line = centre_line()
    return [[to_body(p) for p in piece] for piece in bands.pieces(line + [line[0]], WALL / 2)]


def pill_parts():
    """The pill as Box2D takes it: the box between its round ends, and the two ends as circles
    (centre, radius), so that it is as round as it is drawn."""
    half = PILL_LENGTH / 2 - PILL_RADIUS
    box = [(-half, -PILL_RADIUS), (half, -PILL_RADIUS), (half, PILL_RADIUS), (-half, PILL_RADIUS)]
    return box, [((-half, 0), PILL_RADIUS), ((half, 0), PILL_RADIUS)]


# The two foods that are not round, as convex outlines about their centres (points, y up): a
# carrot lying across, its leafy top to the left, and a wedge of cheese.
CARROT = [(-54, 14), (-48, 22), (-24, 24), (50, 4), (50, -4), (-24, -24), (-48, -22), (-54, -14)]
CHEESE = [(-44, -30), (44, -30), (44, 6), (-38, 32), (-44, 26)]
