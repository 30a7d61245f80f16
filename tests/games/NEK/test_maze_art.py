"""The head maze's picture against its physics walls, both as built (the shared checks are in
tools/wallart.py): what the child sees is what the balls hit, and the balls have room on the
whole way out."""

import unittest

import wallart

BALL_DIAMETERS = 2.5  # the narrowest a corridor may be, in balls
# The way out, relative to the picture's centre (y up): along the chamber, down the shaft to
# the right of the shelf, back along the bottom corridor and out of the tube.
WAY_OUT = [(-150, 20), (300, 20), (300, -136), (-600, -136)]
# Where the balls start relative to the picture's centre, which every screen puts at (568, 320).
STARTS = [(516, 286), (560, 286), (607, 340)]
CENTRE_HEIGHTS = (320,)


class MazeArtMatchesItsWalls(wallart.PictureMatchesWalls):
    shapes, body, picture = "NEK_mazeShapes2.plist", "head", "NEK_maze_bg.png"
    floor_box = (-382, -214, 383, 148)
    min_edge_points = 500

    def is_floor(self, rgba):
        """The maze's floor (and the head's skin) is green; walls are cream with a brown outline."""
        r, g, b, _ = rgba
        return g > r + 20

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Each ball: its solid circle, then the wider sensor a finger takes it by.
        cls.balls = [cls.bodies[f"ball{n}"]["fixtures"] for n in (1, 2, 3)]
        cls.ball_radius = cls.balls[0][0]["circle"]["radius"]

    def test_balls_have_room_on_the_whole_way_out(self):
        self.assertGreaterEqual(2 * wallart.narrowest(self.walls, WAY_OUT), BALL_DIAMETERS * 2 * self.ball_radius)
        # The tube runs on past the point where a ball counts as out (x < -5 on the screen).
        self.assertLess(WAY_OUT[-1][0], -5 - 568 - self.ball_radius)
        self.assertGreater(wallart.clearance(self.walls, WAY_OUT[-1]), self.ball_radius)

    def test_balls_start_clear_of_the_walls_on_every_screen(self):
        for centre_y in CENTRE_HEIGHTS:
            for x, y in STARTS:
                with self.subTest(start=(x, y), centre_y=centre_y):
                    self.assertGreater(wallart.clearance(self.walls, (x - 568, y - centre_y)), self.ball_radius + 1)

    def test_balls_are_drawn_as_big_as_their_circles(self):
        for n, (fixture, grip) in enumerate(self.balls, start=1):
            with self.subTest(ball=n):
                self.assertGreater(fixture["density"], 0, "two balls meeting must sound")
                self.assertFalse(fixture["isSensor"])
                # The grip weighs nothing and touches nothing, so it never sounds or bumps.
                self.assertTrue(grip["isSensor"])
                self.assertEqual(grip["density"], 0)
                ball = wallart.Picture(f"NEK_maze_ball{n}.png")
                self.assertAlmostEqual(ball.opaque_width(), 2 * fixture["circle"]["radius"], delta=1.5)


if __name__ == "__main__":
    unittest.main()
