"""Writer for physics shape files (plist: metadata {format 1, ptm_ratio}, bodies/NAME).

Outlines are given in points, relative to the sprite's centre, y up (svg_to_body converts from
a picture's own coordinates). A polygon outline may be concave and have any number of points:
it is split into convex pieces of 3..8 vertices, because the physics engine takes nothing else
(and aborts on a degenerate piece), so every piece is checked here instead.

    shapes = ShapeFile(ptm_ratio=32)
    gear = shapes.body("gear1")
    gear.polygon(outline, density=1.0, friction=0.4)
    gear.circle(20, centre=(0, 0), sensor=True)
    shapes.write(os.path.join(out_dir, "NEK_gearShapes.plist"))
"""

import math
import plistlib

MAX_VERTICES = 8
# Points closer than this many metres are welded by the physics engine (half of its 5 mm slop);
# outlines are cleaned and pieces checked against twice that.
WELD_METRES = 0.005


class ShapeError(ValueError):
    pass


def svg_to_body(points, width, height):
    """Picture coordinates (origin top-left, y down) -> body coordinates (centre, y up)."""
    return [(x - width / 2, height / 2 - y) for x, y in points]


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _area(poly):
    return sum(poly[i - 1][0] * poly[i][1] - poly[i][0] * poly[i - 1][1]
               for i in range(len(poly))) / 2


def _dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def _drop_collinear(poly, tol):
    """Removes repeated points, points within tol of the line through their neighbours, and
    spikes that run out and back along one line."""
    pts = list(poly)
    changed = True
    while changed and len(pts) >= 3:
        changed = False
        for i in range(len(pts)):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
            base = _dist(a, c)
            if (_dist(a, b) <= tol or base <= tol or
                    abs(_cross(a, b, c)) / base <= tol and _between(a, b, c)):
                del pts[i]
                changed = True
                break
    return pts


def _between(a, b, c):
    """b projects onto the segment a-c (a spike back along the edge is not 'collinear')."""
    dx, dy = c[0] - a[0], c[1] - a[1]
    t = ((b[0] - a[0]) * dx + (b[1] - a[1]) * dy) / (dx * dx + dy * dy)
    return 0 <= t <= 1


def _clean(outline, tol):
    pts = []
    for p in outline:
        p = (float(p[0]), float(p[1]))
        if not all(map(math.isfinite, p)):
            raise ShapeError(f"outline point {p} is not a finite number")
        if not pts or _dist(pts[-1], p) > tol:
            pts.append(p)
    while len(pts) > 1 and _dist(pts[0], pts[-1]) <= tol:
        pts.pop()
    return _drop_collinear(pts, tol)


def _segments_cross(p1, p2, q1, q2):
    d1, d2 = _cross(q1, q2, p1), _cross(q1, q2, p2)
    d3, d4 = _cross(p1, p2, q1), _cross(p1, p2, q2)
    if ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0)) and 0 not in (d1, d2, d3, d4):
        return True

    def on(a, b, p, d):
        return d == 0 and min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and \
            min(a[1], b[1]) <= p[1] <= max(a[1], b[1])
    return on(q1, q2, p1, d1) or on(q1, q2, p2, d2) or on(p1, p2, q1, d3) or on(p1, p2, q2, d4)


def _check_simple(pts):
    n = len(pts)
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if _segments_cross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n]):
                raise ShapeError(f"outline crosses itself (edges {i} and {j})")


def _is_convex(poly, tol):
    """No corner turns right by more than tol (such a corner is dropped as straight)."""
    return all(_cross(poly[i - 2], poly[i - 1], poly[i]) >= -tol * _dist(poly[i - 2], poly[i])
               for i in range(len(poly)))


def _inside_triangle(p, a, b, c):
    return _cross(a, b, p) >= 0 and _cross(b, c, p) >= 0 and _cross(c, a, p) >= 0


def _min_angle(a, b, c):
    def angle(o, p, q):
        v, w = (p[0] - o[0], p[1] - o[1]), (q[0] - o[0], q[1] - o[1])
        return abs(math.atan2(v[0] * w[1] - v[1] * w[0], v[0] * w[0] + v[1] * w[1]))
    return min(angle(a, b, c), angle(b, c, a), angle(c, a, b))


def _triangulate(pts):
    """Ear clipping of a simple counter-clockwise polygon; the fattest ear is cut first."""
    idx = list(range(len(pts)))
    triangles = []
    while len(idx) > 3:
        best = None
        for k in range(len(idx)):
            i, j, l = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = pts[i], pts[j], pts[l]
            if _cross(a, b, c) <= 0:
                continue
            if any(_inside_triangle(pts[m], a, b, c) for m in idx if m not in (i, j, l)):
                continue
            quality = _min_angle(a, b, c)
            if best is None or quality > best[0]:
                best = (quality, k, (i, j, l))
        if best is None:
            raise ShapeError("outline could not be split into triangles (is it simple?)")
        triangles.append(best[2])
        del idx[best[1]]
    triangles.append(tuple(idx))
    return [list(t) for t in triangles]


def _merge_pair(a, b):
    """The union of two index polygons sharing an edge, or None."""
    for i in range(len(a)):
        u, v = a[i], a[(i + 1) % len(a)]
        if u in b:
            k = b.index(u)
            if b[k - 1] == v:
                # a runs ... u v ...; b runs ... v u ...: splice b's other vertices between u and v.
                rest = [b[(k + 1 + m) % len(b)] for m in range(len(b) - 2)]
                return a[:i + 1] + rest + a[i + 1:]
    return None


def _merge(pts, pieces, tol):
    merged = True
    while merged:
        merged = False
        for x in range(len(pieces)):
            for y in range(x + 1, len(pieces)):
                union = _merge_pair(pieces[x], pieces[y])
                if union is None:
                    continue
                poly = [pts[i] for i in union]
                if not _is_convex(poly, tol) or len(_drop_collinear(poly, tol)) > MAX_VERTICES:
                    continue
                pieces[x] = union
                del pieces[y]
                merged = True
                break
            if merged:
                break
    return [_drop_collinear([pts[i] for i in piece], tol) for piece in pieces]


def _check_piece(piece, tol):
    if len(piece) < 3:
        raise ShapeError("a convex piece has fewer than 3 distinct vertices")
    if len(piece) > MAX_VERTICES:
        raise ShapeError(f"a convex piece has {len(piece)} vertices (at most {MAX_VERTICES})")
    area = _area(piece)
    longest = max(_dist(piece[i - 1], piece[i]) for i in range(len(piece)))
    if area <= 0 or 2 * area / longest <= tol:
        raise ShapeError(f"a convex piece is a sliver (area {area:.3g}); simplify the outline")
    for i in range(len(piece)):
        for j in range(i + 1, len(piece)):
            if _dist(piece[i], piece[j]) <= tol:
                raise ShapeError(f"two vertices of a piece are closer than {tol:.3g} points: "
                                 f"{piece[i]} and {piece[j]}")


def convex_pieces(outline, tol):
    """Splits a simple outline into convex counter-clockwise pieces of 3..8 vertices.

    tol (points): closer points are one point, flatter corners are straight. Raises ShapeError
    for a degenerate outline (fewer than 3 distinct points, no area, crossing itself)."""
    pts = _clean(outline, tol)
    if len(pts) < 3:
        raise ShapeError(f"outline has fewer than 3 distinct, non-collinear points: {list(outline)}")
    if _area(pts) < 0:
        pts.reverse()
    _check_simple(pts)
    if _is_convex(pts, 0) and len(pts) <= MAX_VERTICES:
        pieces = [pts]
    else:
        pieces = _merge(pts, _triangulate(pts), tol)
    for piece in pieces:
        _check_piece(piece, tol)
    return pieces


def _num(v):
    v = round(float(v), 3)
    return str(int(v)) if v.is_integer() else repr(v)


def _point(p):
    return "{%s,%s}" % (_num(p[0]), _num(p[1]))


class Body:
    def __init__(self, name, anchor, tol):
        self.name = name
        self.anchor = anchor
        self.fixtures = []
        self._tol = tol

    @staticmethod
    def _material(density, friction, restitution, category, mask, group, sensor):
        if density < 0 or friction < 0 or restitution < 0:
            raise ShapeError("density, friction and restitution must not be negative")
        return {
            "density": float(density),
            "friction": float(friction),
            "restitution": float(restitution),
            "filter_categoryBits": int(category),
            "filter_maskBits": int(mask),
            "filter_groupIndex": int(group),
            "isSensor": bool(sensor),
        }

    def polygon(self, outline, density=1.0, friction=0.5, restitution=0.0,
                category=1, mask=0xFFFF, group=0, sensor=False):
        """One fixture from an outline (points, body coordinates), split into convex pieces."""
        try:
            pieces = convex_pieces(outline, self._tol)
        except ShapeError as e:
            raise ShapeError(f"body {self.name}: {e}") from None
        fixture = self._material(density, friction, restitution, category, mask, group, sensor)
        fixture["fixture_type"] = "POLYGON"
        fixture["polygons"] = [[_point(p) for p in piece] for piece in pieces]
        self.fixtures.append(fixture)
        return self

    def circle(self, radius, centre=(0, 0), density=1.0, friction=0.5, restitution=0.0,
               category=1, mask=0xFFFF, group=0, sensor=False):
        if not radius > self._tol:
            raise ShapeError(f"body {self.name}: circle radius {radius} is too small")
        fixture = self._material(density, friction, restitution, category, mask, group, sensor)
        fixture["fixture_type"] = "CIRCLE"
        fixture["circle"] = {"radius": float(radius), "position": _point(centre)}
        self.fixtures.append(fixture)
        return self


class ShapeFile:
    def __init__(self, ptm_ratio=32.0):
        if not ptm_ratio > 0:
            raise ShapeError(f"ptm_ratio must be positive, not {ptm_ratio}")
        self.ptm_ratio = float(ptm_ratio)
        self.bodies = {}

    def body(self, name, anchor=(0.5, 0.5)):
        if name in self.bodies:
            raise ShapeError(f"body {name} is defined twice")
        body = Body(name, anchor, WELD_METRES * self.ptm_ratio)
        self.bodies[name] = body
        return body

    def to_plist(self):
        for body in self.bodies.values():
            if not body.fixtures:
                raise ShapeError(f"body {body.name} has no fixtures")
        return {
            "metadata": {"format": 1, "ptm_ratio": self.ptm_ratio},
            "bodies": {b.name: {"anchorpoint": _point(b.anchor), "fixtures": b.fixtures}
                       for b in self.bodies.values()},
        }

    def write(self, path):
        data = self.to_plist()
        with open(path, "wb") as f:
            plistlib.dump(data, f)
