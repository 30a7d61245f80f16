"""The gear match's pictures against its gear shapes, both as built: what the child sees is the
body that is dragged about, an outline registers with its gear, and the three gears sitting on
their outlines mesh while they turn together (tools/wallart.py reads the files)."""

import math
import unittest

import wallart

TARGETS = [(552, 433), (332, 251), (335, 458)]  # the outline centres, gear 1 to 3
MIDDLE = 2  # gear 3 meets both others
OUTLINE = 5.0  # the brown line round every gear, points
VARIANTS = (1, 2, 3)


def turned(poly, degrees, at):
    """A body polygon turned counter-clockwise about the body's centre and placed at `at`."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(at[0] + x * c - y * s, at[1] + x * s + y * c) for x, y in poly]


def polygon_gap(a, b):
    """The smallest distance between two convex polygons; negative when they overlap."""
    if any(wallart.inside(b, p) for p in a) or any(wallart.inside(a, p) for p in b):
        return -1.0
    return min(wallart.segment_distance(p, q[i - 1], q[i])
               for ps, q in ((a, b), (b, a)) for p in ps for i in range(len(q)))


class Gear:
    def __init__(self, body):
        circles = [fx for fx in body["fixtures"] if fx["fixture_type"] == "CIRCLE"]
        self.root = circles[0]["circle"]["radius"]
        self.teeth = wallart.polygons(body)
        self.tip = max(math.hypot(*p) for t in self.teeth for p in t)
        self.fixtures = body["fixtures"]

    def holds(self, p, margin=0.0):
        return (math.hypot(*p) <= self.root - margin
                or any(wallart.inside(t, p, margin) for t in self.teeth))


class GearArtMatchesItsShapes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        bodies = wallart.load_bodies("NEK_gearShapes.plist")
        cls.gears = [Gear(bodies[f"gear{k}"]) for k in (1, 2, 3)]

    def ratio(self, k):
        """How far gear k turns for each degree of gear 1, from the teeth that must mesh."""
        sign = -1 if k == MIDDLE else 1
        return sign * len(self.gears[0].teeth) / len(self.gears[k].teeth)

    def test_every_gear_is_drawn_as_its_body_and_its_outline_registers(self):
        for k, gear in enumerate(self.gears):
            outline = wallart.Picture(f"NEK_match_gear{k + 1}.0.png")
            for v in VARIANTS:
                with self.subTest(gear=k + 1, variant=v):
                    picture = wallart.Picture(f"NEK_match_gear{k + 1}.{v}.png")
                    self.assertEqual((picture.w, picture.h), (outline.w, outline.h))
                    # Its box (the snap tolerance) holds the whole gear.
                    self.assertGreaterEqual(min(picture.w, picture.h) / 2, gear.tip)
                    wrong = []
                    for y in range(-picture.h // 2 + 2, picture.h // 2 - 2, 3):
                        for x in range(-picture.w // 2 + 2, picture.w // 2 - 2, 3):
                            p = (x + 0.5, y + 0.5)
                            opaque = picture.at(p)[3] >= 128
                            if gear.holds(p, margin=2) and not opaque:
                                wrong.append(("hole", p))
                            if not gear.holds(p, margin=-(OUTLINE / 2 + 3)) and opaque:
                                wrong.append(("ink outside", p))
                            if not gear.holds(p, margin=-(OUTLINE / 2 + 3)) and outline.at(p)[3] >= 128:
                                wrong.append(("outline outside", p))
                    self.assertEqual(wrong[:5], [])

    def test_every_fixture_is_solid_and_sounds(self):
        for k, gear in enumerate(self.gears):
            for fx in gear.fixtures:
                self.assertGreater(fx["density"], 0, f"gear {k + 1}: two gears knocking must sound")
                self.assertFalse(fx["isSensor"])
                for poly in fx.get("polygons", []):
                    self.assertTrue(3 <= len(poly) <= 8)

    def placed(self, k, degrees):
        """Gear k's teeth and rim on its outline, turned clockwise as a sprite is."""
        gear = self.gears[k]
        rim = [(gear.root * math.cos(a / 24 * 2 * math.pi), gear.root * math.sin(a / 24 * 2 * math.pi))
               for a in range(24)]
        return [turned(t, -degrees, TARGETS[k]) for t in gear.teeth] + [turned(rim, -degrees, TARGETS[k])]

    def narrowest_gap(self, a, b, degrees_a, degrees_b):
        return min(polygon_gap(x, y) for x in self.placed(a, degrees_a) for y in self.placed(b, degrees_b))

    def test_the_gears_on_their_outlines_mesh_while_they_turn(self):
        pitch = 360 / len(self.gears[0].teeth)
        for step in range(12):
            turn = pitch * step / 12
            for k in (0, 1):
                with self.subTest(gear=k + 1, turn=turn):
                    # The brown lines of two teeth never run into each other.
                    gap = self.narrowest_gap(k, MIDDLE, turn * self.ratio(k), turn * self.ratio(MIDDLE))
                    self.assertGreaterEqual(gap, OUTLINE - 0.5)

    def test_the_teeth_are_engaged_so_one_gear_alone_cannot_turn(self):
        for k in (0, 1):
            with self.subTest(gear=k + 1):
                half_tooth = 180 / len(self.gears[MIDDLE].teeth)
                self.assertLess(self.narrowest_gap(k, MIDDLE, 0, half_tooth), 0)

    def test_gears_1_and_2_never_touch(self):
        tips = self.gears[0].tip + self.gears[1].tip
        self.assertGreater(math.dist(TARGETS[0], TARGETS[1]), tips + OUTLINE)


if __name__ == "__main__":
    unittest.main()
