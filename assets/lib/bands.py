"""Walls drawn and built as bands along centre lines (the head maze, the intestine): a picture
strokes the centre line as thick as the wall, and the shape file takes the band's convex pieces,
so the bodies hit exactly what the child sees.

    line = bands.join([(0, 0)], bands.arc(40, 40, 40, 270, 360), [(80, 200)])
    for piece in bands.pieces(line, half=12):
        body.polygon(piece, density=0.0)
"""

import math

ARC_STEP_DEG = 10.0  # arcs are drawn and built from chords of at most this angle


def arc(cx, cy, r, a0, a1, step=ARC_STEP_DEG):
    """Points on an arc from angle a0 to a1 (degrees, counter-clockwise positive), both ends."""
    n = max(1, math.ceil(abs(a1 - a0) / step))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def join(*runs):
    """One line through the runs in turn, a point shared by two runs kept once."""
    pts = []
    for run in runs:
        for p in run:
            if not pts or math.dist(pts[-1], p) > 1e-6:
                pts.append(p)
    return pts


def _normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return (-dy / d, dx / d)


def mitre(a, b, length):
    """The offset `length` out at a corner between runs of unit normals a and b: along the
    bisector, reaching further out as the runs turn (length / cos(turn / 2))."""
    s = (a[0] + b[0], a[1] + b[1])
    k = math.hypot(*s)
    m = (s[0] / k, s[1] / k)
    scale = length / (m[0] * a[0] + m[1] * a[1])
    return (m[0] * scale, m[1] * scale)


def pieces(line, half):
    """Convex pieces (counter-clockwise, 3..8 vertices) whose union is the band of half-width
    `half` along the line: a quad per run, mitred where runs meet, and a half-disc at each end."""
    n = len(line)
    normals = [_normal(line[i], line[i + 1]) for i in range(n - 1)]
    offsets = []
    for i in range(n):
        if i == 0:
            offsets.append((normals[0][0] * half, normals[0][1] * half))
        elif i == n - 1:
            offsets.append((normals[-1][0] * half, normals[-1][1] * half))
        else:
            offsets.append(mitre(normals[i - 1], normals[i], half))
    out = []
    for i in range(n - 1):
        (ax, ay), (bx, by) = line[i], line[i + 1]
        (oa, pa), (ob, pb) = offsets[i], offsets[i + 1]
        out.append([(ax - oa, ay - pa), (bx - ob, by - pb), (bx + ob, by + pb), (ax + oa, ay + pa)])
    for end, inward in ((line[0], line[1]), (line[-1], line[-2])):
        out.append(_cap(end, inward, half))
    return out


def _cap(end, inward, half):
    """The half-disc closing a band at `end`, bulging away from `inward` (7 points)."""
    base = math.atan2(end[1] - inward[1], end[0] - inward[0])
    return [(end[0] + half * math.cos(base + math.radians(a)),
             end[1] + half * math.sin(base + math.radians(a))) for a in range(-90, 91, 30)]
