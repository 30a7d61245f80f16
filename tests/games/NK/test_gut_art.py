"""The intestine's picture against its physics walls, both as built (the shared checks are in
tools/wallart.py): what the child sees is what the food hits, every piece has room on the whole
way down, and the foods are drawn as big as their outlines."""

import math
import unittest

import wallart

GUT_AT = (625, 320)  # the picture's centre and the body's origin, on every screen
# The middle of the way down, layer points: along the top loop to the right, down, along the
# next to the left, and so on, then out past the bottom of every screen (4:3 shows down to -106).
WAY = [(415, 577), (845, 577), (845, 443), (415, 443), (415, 309), (845, 309), (845, 175),
       (415, 175), (415, -200)]
STARTS = {"berry": (586, 602), "nut": (687, 596), "bean": (633, 582)}
FOODS = ("berry", "nut", "bean")


def body_point(p):
    return (p[0] - GUT_AT[0], p[1] - GUT_AT[1])


def reach(fixture):
    """How far a food's solid outline reaches from its centre."""
    if fixture["fixture_type"] == "CIRCLE":
        return fixture["circle"]["radius"]
    return max(math.hypot(*wallart.point(v)) for poly in fixture["polygons"] for v in poly)


class GutArtMatchesItsWalls(wallart.PictureMatchesWalls):
    shapes, body, picture = "gut.plist", "gut", "NK_gutGame_gut.png"
    floor_box = (-262, -200, 272, 309)
    min_edge_points = 500

    def is_floor(self, rgba):
        """The inside of the intestine is a light pink (its folds too); the walls are the gut's
        peach with a brown outline."""
        r, g, b, a = rgba
        return a > 200 and r > 240 and g > 195 and b > 200

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.foods = {name: cls.bodies[name]["fixtures"] for name in FOODS}
        cls.widest = max(reach(fixtures[0]) for fixtures in cls.foods.values())

    def test_two_pieces_never_wedge_anywhere_on_the_way(self):
        # Wider than the two widest pieces side by side, so two can never jam across it.
        way = [body_point(p) for p in WAY]
        self.assertGreater(2 * wallart.narrowest(self.walls, way), 4 * self.widest)
        self.assertLess(WAY[-1][1], -106 - 5 - self.widest, "the way out runs past every screen's bottom")

    def test_the_food_starts_clear_of_the_walls_and_of_each_other(self):
        for name, start in STARTS.items():
            with self.subTest(food=name):
                self.assertGreater(wallart.clearance(self.walls, body_point(start)), reach(self.foods[name][0]) + 2)
        for a, b in (("berry", "bean"), ("bean", "nut"), ("berry", "nut")):
            with self.subTest(pair=(a, b)):
                self.assertGreater(math.dist(STARTS[a], STARTS[b]),
                                   reach(self.foods[a][0]) + reach(self.foods[b][0]))

    def test_the_intestine_is_closed_but_at_its_way_out(self):
        # Every point just outside the inside's edges lies in a wall: nothing gets out sideways or
        # over the top, however it is thrown.
        probes = [(x, 632 + 6) for x in range(365, 900, 10)]
        probes += [(360 - 6, y) for y in range(-250, 632, 10)]
        probes += [(900 + 6, y) for y in range(120, 632, 10)]
        # (the bend into the way out is round: its inside reaches past these lines there)
        probes += [(x, 120 - 6) for x in range(520, 900, 10)] + [(470 + 6, y) for y in range(-250, 70, 10)]
        open_at = [p for p in probes if wallart.clearance(self.walls, body_point(p)) > 0]
        self.assertEqual(open_at, [])

    def test_foods_are_drawn_as_big_as_their_outlines_and_sound_when_they_meet(self):
        for name, (solid, grip) in self.foods.items():
            with self.subTest(food=name):
                self.assertGreater(solid["density"], 0, "two pieces meeting must sound")
                self.assertFalse(solid["isSensor"])
                self.assertTrue(grip["isSensor"])
                self.assertEqual(grip["density"], 0)
                self.assertGreaterEqual(2 * grip["circle"]["radius"], 80, "a target for small fingers")
                picture = wallart.Picture(f"NK_gutGame_{name}.png")
                self.assertAlmostEqual(picture.opaque_width(), 2 * reach(solid), delta=2.5)


if __name__ == "__main__":
    unittest.main()
