"""The stomach's pictures against its physics wall, both as built (the shared checks are in
tools/wallart.py): what the child sees is what the pill and the food hit, every germ can be
reached, and every piece of food fits all the way down to where it counts as gone."""

import math
import unittest

import wallart

STOMACH_AT = (575, 312)  # layer point of the pictures' centres and the wall's origin
DROP_IN = (350, 559)
GULLET_MOUTH = (360, 440)
OUTLET_X, PASS_Y = 589, 130
GERM_POINTS = [(560, 146), (706, 232), (605, 274), (600, 474), (695, 374)]
FACE = (385, 330)  # the stomach's face, drawn on the lining
FOODS = ["feeding_food1", "feeding_food5", "feeding_food6"]


def body_point(p):
    return p[0] - STOMACH_AT[0], p[1] - STOMACH_AT[1]


def outline_points(fixtures):
    """Every vertex of a moving body, and for a circle the four points of its box."""
    points = []
    for fx in fixtures:
        if fx["fixture_type"] == "CIRCLE":
            r, (cx, cy) = fx["circle"]["radius"], wallart.point(fx["circle"]["position"])
            points += [(cx + r, cy), (cx - r, cy), (cx, cy + r), (cx, cy - r)]
        else:
            points += [wallart.point(v) for poly in fx["polygons"] for v in poly]
    return points


def reach(fixtures):
    """How far a moving body reaches from its centre, turned any way."""
    return max(math.hypot(*p) for p in outline_points(fixtures))


class SickStomachMatchesItsWall(wallart.PictureMatchesWalls):
    shapes, body, picture = "stomach.plist", "stomach", "NK_ST_Bstomach.png"
    # The lining between the face and the right wall, where the germs sit (body points).
    floor_box = (480 - STOMACH_AT[0], 180 - STOMACH_AT[1], 790 - STOMACH_AT[0], 540 - STOMACH_AT[1])
    min_edge_points = 500

    def is_floor(self, rgba):
        """The lining and what is drawn on it are lighter than the wall; the outline is brown."""
        r, g, b, a = rgba
        return a > 200 and g > 135 and not wallart.is_outline(rgba)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.moving = {name: cls.bodies[name]["fixtures"] for name in ["pill"] + FOODS}

    def test_a_pill_can_reach_every_germ_point(self):
        pill_half_thickness = max(abs(p[1]) for p in outline_points(self.moving["pill"]))
        for germ in GERM_POINTS:
            with self.subTest(germ=germ):
                self.assertGreater(wallart.clearance(self.walls, body_point(germ)), pill_half_thickness)

    def test_everything_drops_in_clear_of_the_walls(self):
        for name, fixtures in self.moving.items():
            for x, y in outline_points(fixtures):
                with self.subTest(body=name, point=(x, y)):
                    p = body_point((DROP_IN[0] + x, DROP_IN[1] + y))
                    self.assertGreater(wallart.clearance(self.walls, p), 1.0)

    def test_every_food_turned_any_way_fits_down_to_the_outlet(self):
        way = [body_point(p) for p in (GULLET_MOUTH, (OUTLET_X, 250), (OUTLET_X, PASS_Y))]
        room = wallart.narrowest(self.walls, way)
        for name, fixtures in self.moving.items():
            with self.subTest(body=name):
                self.assertGreater(room, reach(fixtures) + 1.0)
                self.assertGreater(fixtures[0]["density"], 0, "it must weigh something to fall")

    def test_the_face_and_the_germs_keep_apart(self):
        for germ in GERM_POINTS:
            self.assertGreater(math.dist(germ, FACE), 150, germ)


class HealthyStomachMatchesTheSameWall(SickStomachMatchesItsWall):
    picture = "NK_ST_Gstomach.png"

    def is_floor(self, rgba):
        r, g, b, a = rgba
        return a > 200 and g > 175 and not wallart.is_outline(rgba)


class DrawnAsBigAsTheirBodies(unittest.TestCase):
    """The pill and the foods show as wide as the bodies the finger and the walls meet."""

    def test_each_picture_spans_its_body(self):
        bodies = wallart.load_bodies("stomach.plist")
        cases = [("NK_ST_pics_02.png", "pill")] + [(f"NK_feeding_food{n}.png", "feeding_food1") for n in (1, 2, 3, 4)] + [
            ("NK_feeding_food5.png", "feeding_food5"), ("NK_feeding_food6.png", "feeding_food6")]
        for picture, body in cases:
            with self.subTest(picture=picture):
                xs = [p[0] for p in outline_points(bodies[body]["fixtures"])]
                drawn = wallart.Picture(picture).opaque_width()
                # The outline's outer half on both sides, and the anti-aliasing.
                self.assertAlmostEqual(drawn, max(xs) - min(xs), delta=6.0)


if __name__ == "__main__":
    unittest.main()
