"""A physics game's picture against its walls, both as built: what the child sees is what the
bodies hit.

A game's art test subclasses `PictureMatchesWalls` and names its files; the two shared checks
then run on the built resource folder ($REX_RESOURCE_DIR), and the helpers below serve the
game's own checks (room on the way, start points clear, balls drawn as big as their circles):

    import wallart

    class MazeArtMatchesItsWalls(wallart.PictureMatchesWalls):
        shapes, body, picture = "NEK_mazeShapes2.plist", "head", "NEK_maze_bg.png"
        floor_box = (-382, -214, 383, 148)           # where walls and floor are compared
        def is_floor(self, rgba):                    # the colour a ball rolls on
            return rgba[1] > rgba[0] + 20

Points are the body's (design points from the body's origin, y up). The body's origin lies on
the picture's centre unless `origin` says where it is (picture pixels from the top-left). With
$WALLART_OVERLAY_DIR set, the walls' outlines are drawn in red over the picture into
<picture>_overlay.png there, for a look.
"""

import math
import os
import plistlib
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "")
OVERLAY_DIR = os.environ.get("WALLART_OVERLAY_DIR", "")
OUTLINE_RGB = (0x4A, 0x2C, 0x1D)


def point(text):
    x, y = text.strip("{}").split(",")
    return float(x), float(y)


def load_bodies(shapes):
    with open(os.path.join(RESOURCES, shapes), "rb") as f:
        return plistlib.load(f)["bodies"]


def polygons(body):
    """Every convex polygon of a body of a shape file, as point lists."""
    return [[point(v) for v in poly] for fx in body["fixtures"] for poly in fx.get("polygons", [])]


def inside(poly, p, margin=0.0):
    """p lies in the convex counter-clockwise polygon, at least `margin` from its edges."""
    for i in range(len(poly)):
        (ax, ay), (bx, by) = poly[i - 1], poly[i]
        length = math.hypot(bx - ax, by - ay)
        if ((bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)) / length < margin:
            return False
    return True


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def clearance(walls, p):
    """Distance from p to the nearest wall (0 inside one)."""
    if any(inside(w, p) for w in walls):
        return 0.0
    return min(segment_distance(p, w[i - 1], w[i]) for w in walls for i in range(len(w)))


def narrowest(walls, way, steps=40):
    """The smallest clearance along a way (a list of points, straight runs between them)."""
    return min(clearance(walls, (a[0] + (b[0] - a[0]) * t / steps, a[1] + (b[1] - a[1]) * t / steps))
               for a, b in zip(way, way[1:]) for t in range(steps + 1))


def is_outline(rgba):
    return math.dist(rgba[:3], OUTLINE_RGB) < 60


class Picture:
    """A built PNG, read at body points."""

    def __init__(self, name, origin=None):
        self.w, self.h, self.px = pngio.read(os.path.join(RESOURCES, name))
        self.ox, self.oy = origin or (self.w / 2, self.h / 2)

    def pixel(self, p):
        return int(p[0] + self.ox), int(self.oy - p[1])

    def holds(self, p):
        x, y = self.pixel(p)
        return 0 <= x < self.w and 0 <= y < self.h

    def at(self, p):
        """The colour under the body point p."""
        x, y = self.pixel(p)
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def opaque_width(self, y=0.5):
        """How many pixels of the row through body height y are opaque (a ball's drawn size)."""
        row = [self.at((x + 0.5, y)) for x in range(-int(self.ox), self.w - int(self.ox))]
        return sum(1 for c in row if c[3] >= 128)

    def write_overlay(self, walls, path):
        px = bytearray(self.px)
        for wall in walls:
            for i in range(len(wall)):
                a, b = wall[i - 1], wall[i]
                steps = max(1, int(math.dist(a, b) * 2))
                for k in range(steps + 1):
                    p = (a[0] + (b[0] - a[0]) * k / steps, a[1] + (b[1] - a[1]) * k / steps)
                    if self.holds(p):
                        x, y = self.pixel(p)
                        j = (y * self.w + x) * 4
                        px[j:j + 4] = bytes((255, 0, 0, 255))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pngio.write(path, self.w, self.h, px)


def undrawn_edges(picture, walls, step=3.0):
    """Points on the open edges of the walls where the picture does not show the outline just
    inside the edge, or shows one just outside it; and how many points were checked."""
    checked, wrong = 0, []
    for wall in walls:
        for i in range(len(wall)):
            a, b = wall[i - 1], wall[i]
            length = math.dist(a, b)
            n = ((b[1] - a[1]) / length, -(b[0] - a[0]) / length)  # outward
            for k in range(1, int(length / step)):
                t = step * k / length
                q = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                out = (q[0] + 2.5 * n[0], q[1] + 2.5 * n[1])
                inn = (q[0] - 1.5 * n[0], q[1] - 1.5 * n[1])
                if not picture.holds(out) or clearance(walls, out) < 1.0:
                    continue  # an edge inside the wall, where two pieces meet
                checked += 1
                if not is_outline(picture.at(inn)) or is_outline(picture.at(out)):
                    wrong.append(q)
    return checked, wrong


def floor_mismatches(picture, walls, box, is_floor, step=5):
    """Points of box = (left, bottom, right, top) where a point well inside a wall shows the floor,
    or a point well clear of every wall shows none."""
    wrong = []
    x0, y0, x1, y1 = box
    for y in range(int(y0), int(y1), step):
        for x in range(int(x0), int(x1), step):
            p = (x + 0.5, y + 0.5)
            deep = any(inside(w, p, 3.0) for w in walls)
            if deep and is_floor(picture.at(p)):
                wrong.append(("a wall not drawn", p))
            elif not deep and clearance(walls, p) > 3.0 and not is_floor(picture.at(p)):
                wrong.append(("a drawn wall the bodies go through", p))
    return wrong


class PictureMatchesWalls(unittest.TestCase):
    """The shared checks of a picture against its static body; subclasses set the class fields."""

    shapes = body = picture = None
    origin = None  # the body's origin in picture pixels; None = the picture's centre
    floor_box = None  # (left, bottom, right, top) in body points, or None to skip that check
    min_edge_points = 100  # fewer wall edge points inside the picture than this cannot be judged

    def is_floor(self, rgba):
        raise NotImplementedError("say which colour is the floor")

    @classmethod
    def setUpClass(cls):
        if cls.picture is None:
            raise unittest.SkipTest("the shared base of the wall checks")
        if not os.path.isfile(os.path.join(RESOURCES, cls.shapes)):
            raise unittest.SkipTest(f"{cls.shapes} is not built")
        cls.bodies = load_bodies(cls.shapes)
        cls.walls = polygons(cls.bodies[cls.body])
        cls.image = Picture(cls.picture, cls.origin)
        if OVERLAY_DIR:
            stem = os.path.splitext(cls.picture)[0]
            cls.image.write_overlay(cls.walls, os.path.join(OVERLAY_DIR, f"{stem}_overlay.png"))

    def test_every_wall_edge_is_drawn_where_the_bodies_meet_it(self):
        checked, wrong = undrawn_edges(self.image, self.walls)
        self.assertGreater(checked, self.min_edge_points, "too few wall edges inside the picture to judge")
        self.assertLess(len(wrong), checked * 0.01, f"{len(wrong)} of {checked}, e.g. {wrong[:5]}")

    def test_walls_and_floor_are_where_the_shapes_say(self):
        if self.floor_box is None:
            self.skipTest("no floor box")
        wrong = floor_mismatches(self.image, self.walls, self.floor_box, self.is_floor)
        self.assertEqual(wrong[:8], [], f"{len(wrong)} points disagree")
