"""The organ puzzle of the internal-medicine department: one geometry for the five organ pieces,
their places on the organ outline and their physics shapes.

Units are design points relative to a piece's centre, y up, the piece upright (a snapped piece
comes to rest upright on its target). Each organ's outline is a few hand-placed points smoothed
into a dense closed curve; the piece picture fills that curve, the organ outline draws the same
curve round each target, and the shape file cuts a coarser polygon of it into convex pieces, so
what the child drags is what bumps and what snaps in.

A piece's picture is its curve's box plus a margin for the brown line: the box is the snap
tolerance (a piece snaps when its box holds its target), so every picture is cut tight.
"""

import math

import layout

_L = layout.load("NK_puzzle")
TARGETS = _L["targets"]  # tag order 11..15, layer points (y up)
STARTS = _L["starts"]
BODY_AT = _L["bodyAt"]
OUTLINE_AT = _L["outlineAt"]

NAMES = ["Llung", "Rlung", "heart", "stomach", "liver"]  # body "match_<name>", in tag order
MARGIN = 4.0  # transparent edge round the brown line in a piece's picture

# Hand-placed points of each outline, counter-clockwise, y up. The lungs face each other across
# the heart (the picture's left lung is Rex's right one); the left lung has the notch the heart
# sits in.
_RIGHT_LUNG = [(12, 78), (-22, 70), (-50, 40), (-62, -8), (-58, -52), (-34, -78), (6, -80),
               (44, -72), (60, -58), (50, -24), (40, 14), (40, 50), (30, 72)]
_LEFT_LUNG = [(-12, 78), (-30, 72), (-40, 50), (-40, 18), (-34, -4), (-52, -34), (-58, -60),
              (-40, -74), (-2, -80), (36, -76), (58, -50), (62, -6), (50, 40), (22, 70)]
_LIVER = [(-96, 16), (-88, -20), (-62, -46), (-22, -50), (20, -30), (58, -6), (94, 18),
          (70, 40), (22, 54), (-36, 58), (-80, 46)]
_STOMACH = [(-20, 58), (-18, 30), (-22, 6), (-42, -14), (-66, -16), (-76, -36), (-50, -56),
            (-6, -62), (40, -48), (68, -16), (72, 22), (52, 48), (18, 56), (2, 62), (-4, 70),
            (-16, 70)]


def _catmull_rom(points, per_segment):
    """A dense closed curve through the points (the smooth path the pictures draw, sampled)."""
    n, out = len(points), []
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        for s in range(per_segment):
            t = s / per_segment
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[c] + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t2
                                    + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t3) for c in (0, 1)))
    return out


def _heart():
    """A plump heart, 112 wide: the classic heart curve, centred on its box."""
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x * 3.5, (y + 2.5) * 3.5))
    return pts[::-1]


def outline(k):
    """The dense closed outline of organ k (0..4, tag order), counter-clockwise, y up, centred
    on its box."""
    if NAMES[k] == "heart":
        pts = _heart()
    else:
        pts = _catmull_rom({"Llung": _LEFT_LUNG, "Rlung": _RIGHT_LUNG, "liver": _LIVER,
                            "stomach": _STOMACH}[NAMES[k]], 8)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return [(x - cx, y - cy) for x, y in pts]


def _simplified(points, tolerance):
    """The open run of points with every point dropped that lies within `tolerance` of the
    straight line its kept neighbours make (Ramer-Douglas-Peucker)."""
    (ax, ay), (bx, by) = points[0], points[-1]
    length = math.hypot(bx - ax, by - ay) or 1e-9
    far, at = 0.0, 0
    for i, (px, py) in enumerate(points[1:-1], 1):
        d = abs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / length
        if d > far:
            far, at = d, i
    if far <= tolerance:
        return [points[0], points[-1]]
    return _simplified(points[:at + 1], tolerance)[:-1] + _simplified(points[at:], tolerance)


def coarse(k, tolerance=2.5):
    """The outline with as few points as keep every dropped point within `tolerance` of the
    polygon: what the physics shape is cut from (fewer convex pieces, so two organs meeting
    touch through few fixtures and sound once or twice, not ten times)."""
    pts = outline(k)
    half = len(pts) // 2
    ring = pts + [pts[0]]
    return _simplified(ring[:half + 1], tolerance)[:-1] + _simplified(ring[half:], tolerance)[:-1]


def extent(k):
    """(left, bottom, right, top) of organ k's outline."""
    pts = outline(k)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def picture_size(k, outline_width):
    """Width and height of piece k's picture: centred on the piece, its outline and margin
    inside (an even number each way, so the centre is a pixel corner)."""
    left, bottom, right, top = extent(k)
    half_w = max(-left, right) + outline_width / 2 + MARGIN
    half_h = max(-bottom, top) + outline_width / 2 + MARGIN
    return 2 * math.ceil(half_w), 2 * math.ceil(half_h)
