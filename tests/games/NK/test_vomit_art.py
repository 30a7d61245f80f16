"""The vomiting game's cut-away against its wall body, both as built (the shared checks are in
tools/wallart.py): the pink band the child sees is what the swallowed things hit, and they
have room from the stomach all the way up into the mouth."""

import unittest

import wallart

HEAD = (568, 320)  # the picture's centre and the wall body's origin, on every screen
STARTS = [(605, 134), (677, 189)]
MOUTH = (383, 459, 50, 50)  # left, bottom, width, height
# Up the gullet, layer points: the middle of the stomach, round the bend, up the neck, the mouth.
WAY_UP = [(650, 165), (560, 262), (466, 312), (420, 376), (410, 440)]


def body(p):
    return (p[0] - HEAD[0], p[1] - HEAD[1])


class VomitArtMatchesItsWall(wallart.PictureMatchesWalls):
    shapes, body, picture = "outu2.plist", "outu", "NK_Vomit_close.png"
    floor_box = (-8, -240, 192, -70)  # the middle of the stomach

    def is_floor(self, rgba):
        """The lining is a pale pink; the wall is a deeper pink with a brown edge."""
        r, g, b, _ = rgba
        return r > 240 and g > 180 and b > 185

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.ball = wallart.load_bodies("ball.plist")["ball"]["fixtures"]
        cls.radius = cls.ball[0]["circle"]["radius"]

    def test_things_have_room_all_the_way_up(self):
        way = [body(p) for p in WAY_UP]
        self.assertGreater(wallart.narrowest(self.walls, way), self.radius * 1.3)

    def test_things_start_clear_of_the_wall(self):
        for p in STARTS:
            with self.subTest(start=p):
                self.assertGreater(wallart.clearance(self.walls, body(p)), self.radius + 1)

    def test_the_top_of_the_way_reaches_into_the_mouth(self):
        x, y = WAY_UP[-1]
        left, bottom, w, h = MOUTH
        self.assertGreater(wallart.clearance(self.walls, body((x, y))), self.radius)
        # The box of a thing there, however it has turned, meets the mouth.
        self.assertGreaterEqual(y + self.radius, bottom)
        self.assertTrue(left - self.radius <= x <= left + w + self.radius)

    def test_things_are_drawn_as_big_as_their_circle(self):
        solid, grip = self.ball
        self.assertGreater(solid["density"], 0, "two things knocking must sound")
        self.assertFalse(solid["isSensor"])
        self.assertTrue(grip["isSensor"])
        self.assertEqual(grip["density"], 0)
        self.assertGreaterEqual(2 * grip["circle"]["radius"], 90, "a small finger takes it")
        for n in (1, 2, 3):
            with self.subTest(picture=n):
                thing = wallart.Picture(f"NK_Vomit_Foreign{n}.png")
                self.assertAlmostEqual(thing.opaque_width(), 2 * self.radius, delta=1.5)


if __name__ == "__main__":
    unittest.main()
