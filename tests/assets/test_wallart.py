"""The wall checks catch a picture that has drifted from its walls."""

import os
import tempfile
import unittest

import testsupport
import pngio
import wallart
from shapefile import ShapeFile

SIZE = 200
WALL = ((-60, -20), (60, -20), (60, 20), (-60, 20))  # a bar across the middle, body points
FLOOR, CREAM, BROWN = (126, 217, 87, 255), (255, 241, 193, 255), (0x4A, 0x2C, 0x1D, 255)


def maze_picture(shift):
    """Green floor, and the bar drawn cream inside a 4-pixel brown outline, `shift` to the right."""
    def paint(x, y):
        bx, by = x + 0.5 - SIZE / 2 - shift, SIZE / 2 - (y + 0.5)
        if abs(bx) > 60 or abs(by) > 20:
            return FLOOR
        return BROWN if abs(bx) > 56 or abs(by) > 16 else CREAM
    return testsupport.image(SIZE, SIZE, paint)


class WallArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        wallart.RESOURCES = cls.tmp.name
        shapes = ShapeFile(ptm_ratio=32)
        shapes.body("bar").polygon(list(WALL), density=0, friction=0.5)
        shapes.write(os.path.join(cls.tmp.name, "bar.plist"))
        cls.walls = wallart.polygons(wallart.load_bodies("bar.plist")["bar"])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def picture(self, shift):
        name = f"bar{shift}.png"
        pngio.write(os.path.join(self.tmp.name, name), SIZE, SIZE, maze_picture(shift))
        return wallart.Picture(name)

    def test_a_picture_drawn_on_its_walls_passes_and_a_shifted_one_fails(self):
        for shift, fits in ((0, True), (6, False)):
            with self.subTest(shift=shift):
                pic = self.picture(shift)
                checked, wrong = wallart.undrawn_edges(pic, self.walls)
                self.assertGreater(checked, 60)
                self.assertEqual(len(wrong) < checked * 0.01, fits, f"{len(wrong)} of {checked}")
                floor = wallart.floor_mismatches(pic, self.walls, (-90, -40, 90, 40),
                                                 lambda rgba: rgba[1] > rgba[0] + 20)
                self.assertEqual(floor == [], fits)

    def test_clearance_and_the_narrowest_point_of_a_way(self):
        self.assertEqual(wallart.clearance(self.walls, (0, 0)), 0.0)
        self.assertAlmostEqual(wallart.clearance(self.walls, (0, 50)), 30.0)
        self.assertAlmostEqual(wallart.narrowest(self.walls, [(-100, 60), (100, 60), (100, 0)]), 40.0)


if __name__ == "__main__":
    unittest.main()
