"""The head maze's picture against its physics walls, both as built: what the child sees is what
the balls hit, and the balls have room on the whole way out.

Reads NEK_maze_bg.png, NEK_maze_ball1.png and NEK_mazeShapes2.plist from $REX_RESOURCE_DIR and
writes NEK_maze_overlay.png (the fixtures' outlines in red over the picture) to
$NEK_OVERLAY_DIR, for a look.
"""

import math
import os
import plistlib
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "")
OVERLAY_DIR = os.environ.get("NEK_OVERLAY_DIR", "")
BALL_DIAMETERS = 2.5  # the narrowest a corridor may be, in balls
# The way out, relative to the picture's centre (y up): along the chamber, down the shaft to
# the right of the shelf, back along the bottom corridor and out of the tube.
WAY_OUT = [(-150, 20), (300, 20), (300, -136), (-600, -136)]
# Where the balls start relative to the picture's centre: the design screen puts that centre at
# (568, 320); the widest screens lower it to 262, the balls keep their layer points.
STARTS = [(516, 286), (560, 286), (607, 340)]
CENTRE_HEIGHTS = (320, 262)


def point(text):
    x, y = text.strip("{}").split(",")
    return float(x), float(y)


def load_shapes():
    with open(os.path.join(RESOURCES, "NEK_mazeShapes2.plist"), "rb") as f:
        bodies = plistlib.load(f)["bodies"]
    walls = [[point(v) for v in poly] for fx in bodies["head"]["fixtures"] for poly in fx["polygons"]]
    # Each ball: its solid circle, then the wider sensor a finger takes it by.
    balls = [bodies[f"ball{n}"]["fixtures"] for n in (1, 2, 3)]
    return walls, balls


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


class Picture:
    def __init__(self, name):
        self.w, self.h, self.px = pngio.read(os.path.join(RESOURCES, name))

    def at(self, p):
        """The colour under the maze point p (picture centre, y up)."""
        x, y = int(p[0] + self.w / 2), int(self.h / 2 - p[1])
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def holds(self, p):
        return 0 <= p[0] + self.w / 2 < self.w and 0 <= self.h / 2 - p[1] < self.h


def is_floor(rgba):
    """The maze's floor (and the head's skin) is green; walls are cream with a brown outline."""
    r, g, b, _ = rgba
    return g > r + 20


def is_outline(rgba):
    return math.dist(rgba[:3], (0x4A, 0x2C, 0x1D)) < 60


@unittest.skipUnless(os.path.isfile(os.path.join(RESOURCES, "NEK_mazeShapes2.plist")),
                     "the maze's resources are not built")
class MazeArtMatchesItsWalls(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.walls, cls.balls = load_shapes()
        cls.picture = Picture("NEK_maze_bg.png")
        if OVERLAY_DIR:
            cls.write_overlay(os.path.join(OVERLAY_DIR, "NEK_maze_overlay.png"))

    @classmethod
    def write_overlay(cls, path):
        pic = cls.picture
        px = bytearray(pic.px)
        for wall in cls.walls:
            for i in range(len(wall)):
                a, b = wall[i - 1], wall[i]
                steps = max(1, int(math.dist(a, b) * 2))
                for k in range(steps + 1):
                    p = (a[0] + (b[0] - a[0]) * k / steps, a[1] + (b[1] - a[1]) * k / steps)
                    if pic.holds(p):
                        j = (int(pic.h / 2 - p[1]) * pic.w + int(p[0] + pic.w / 2)) * 4
                        px[j:j + 4] = bytes((255, 0, 0, 255))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pngio.write(path, pic.w, pic.h, px)

    def test_every_wall_edge_is_drawn_where_the_balls_meet_it(self):
        """Just inside each open edge of a physics wall the picture shows the outline; just
        outside it shows none."""
        checked, wrong = 0, []
        for wall in self.walls:
            for i in range(len(wall)):
                a, b = wall[i - 1], wall[i]
                length = math.dist(a, b)
                n = ((b[1] - a[1]) / length, -(b[0] - a[0]) / length)  # outward
                for k in range(1, int(length / 3)):
                    t = 3 * k / length
                    q = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                    out = (q[0] + 2.5 * n[0], q[1] + 2.5 * n[1])
                    inn = (q[0] - 1.5 * n[0], q[1] - 1.5 * n[1])
                    if not self.picture.holds(out) or clearance(self.walls, out) < 1.0:
                        continue  # an edge inside the wall, where two pieces meet
                    checked += 1
                    if not is_outline(self.picture.at(inn)) or is_outline(self.picture.at(out)):
                        wrong.append(q)
        self.assertGreater(checked, 500)
        self.assertLess(len(wrong), checked * 0.01, f"{len(wrong)} of {checked}, e.g. {wrong[:5]}")

    def test_walls_and_floor_are_where_the_shapes_say(self):
        """Inside the maze, a point well inside a wall shows a wall colour, a point well clear of
        every wall shows the green floor."""
        wrong = []
        for y in range(-214, 148, 5):
            for x in range(-382, 383, 5):
                p = (x + 0.5, y + 0.5)
                d = clearance(self.walls, p)
                deep = any(inside(w, p, 3.0) for w in self.walls)
                if deep and is_floor(self.picture.at(p)):
                    wrong.append(("a wall not drawn", p))
                elif d > 3.0 and not is_floor(self.picture.at(p)):
                    wrong.append(("a drawn wall the balls go through", p))
        self.assertEqual(wrong[:8], [], f"{len(wrong)} points disagree")

    def test_balls_have_room_on_the_whole_way_out(self):
        ball_radius = self.balls[0][0]["circle"]["radius"]
        narrowest = min(
            clearance(self.walls, (a[0] + (b[0] - a[0]) * t / 40, a[1] + (b[1] - a[1]) * t / 40))
            for a, b in zip(WAY_OUT, WAY_OUT[1:]) for t in range(41))
        self.assertGreaterEqual(2 * narrowest, BALL_DIAMETERS * 2 * ball_radius)
        # The tube runs on past the point where a ball counts as out (x < -5 on the screen).
        self.assertLess(WAY_OUT[-1][0], -5 - 568 - ball_radius)
        self.assertGreater(clearance(self.walls, WAY_OUT[-1]), ball_radius)

    def test_balls_start_clear_of_the_walls_on_every_screen(self):
        radius = self.balls[0][0]["circle"]["radius"]
        for centre_y in CENTRE_HEIGHTS:
            for x, y in STARTS:
                p = (x - 568, y - centre_y)
                with self.subTest(start=(x, y), centre_y=centre_y):
                    self.assertGreater(clearance(self.walls, p), radius + 1)

    def test_balls_are_drawn_as_big_as_their_circles(self):
        for n, (fixture, grip) in enumerate(self.balls, start=1):
            with self.subTest(ball=n):
                self.assertGreater(fixture["density"], 0, "two balls meeting must sound")
                self.assertFalse(fixture["isSensor"])
                # The grip weighs nothing and touches nothing, so it never sounds or bumps.
                self.assertTrue(grip["isSensor"])
                self.assertEqual(grip["density"], 0)
                ball = Picture(f"NEK_maze_ball{n}.png")
                row = [ball.at((x + 0.5, 0.5)) for x in range(-ball.w // 2, ball.w // 2)]
                opaque = sum(1 for c in row if c[3] >= 128)
                self.assertAlmostEqual(opaque, 2 * fixture["circle"]["radius"], delta=1.5)


if __name__ == "__main__":
    unittest.main()
