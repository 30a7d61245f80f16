"""Outlines become convex pieces the physics engine accepts (3..8 vertices, real area) that
exactly tile the outline; degenerate outlines are refused with a message, never written."""

import math
import os
import plistlib
import re
import tempfile
import unittest

import testsupport  # noqa: F401
import shapefile
from shapefile import ShapeError, ShapeFile

TOL = 0.16  # points: 5 mm at 32 points a metre


def ring(n, radius, wobble=0.0):
    return [((radius + (wobble if i % 2 else 0)) * math.cos(2 * math.pi * i / n),
             (radius + (wobble if i % 2 else 0)) * math.sin(2 * math.pi * i / n)) for i in range(n)]


def area(poly):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1])) / 2


def inside(p, poly):
    """Strictly inside a convex counter-clockwise polygon."""
    return all((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) > 1e-9
               for a, b in zip(poly, poly[1:] + poly[:1]))


OUTLINES = {
    "square": [(0, 0), (10, 0), (10, 10), (0, 10)],
    "clockwise L": [(0, 20), (5, 20), (5, 5), (20, 5), (20, 0), (0, 0)],
    "star": [((30 if i % 2 == 0 else 12) * math.cos(i * math.pi / 5),
              (30 if i % 2 == 0 else 12) * math.sin(i * math.pi / 5)) for i in range(10)],
    "24-gon (convex, too many points)": ring(24, 40),
    "gear": ring(48, 40, wobble=10),
    "comb": [(0, 0), (50, 0), (50, 30), (40, 30), (40, 10), (30, 10), (30, 30), (20, 30),
             (20, 10), (10, 10), (10, 30), (0, 30)],
    "repeated and straight points": [(0, 0), (5, 0), (10, 0), (10, 0), (10, 10), (0, 10),
                                     (0, 0.01)],
}

DEGENERATE = {
    "two points": [(0, 0), (10, 10)],
    "collinear": [(0, 0), (5, 5), (10, 10)],
    "all one point": [(1, 1), (1, 1), (1.01, 1), (1, 1.01)],
    "sliver thinner than the weld distance": [(0, 0), (10, 0), (10, 0.05), (0, 0.05)],
    "bow tie": [(0, 0), (10, 0), (0, 10), (10, 10)],
    "not a number": [(0, 0), (10, 0), (float("nan"), 5)],
}


class ConvexSplitTest(unittest.TestCase):
    def test_pieces_are_convex_bounded_and_tile_the_outline(self):
        for name, outline in OUTLINES.items():
            with self.subTest(outline=name):
                pieces = shapefile.convex_pieces(outline, TOL)
                originals = {(round(x, 6), round(y, 6)) for x, y in outline}
                for piece in pieces:
                    self.assertTrue(3 <= len(piece) <= 8, piece)
                    self.assertGreater(area(piece), 0)  # counter-clockwise, with area
                    turns = [(b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
                             for a, b, c in zip(piece, piece[1:] + piece[:1],
                                                piece[2:] + piece[:2])]
                    self.assertTrue(all(t > 0 for t in turns), f"not strictly convex: {piece}")
                    for p in piece:
                        self.assertIn((round(p[0], 6), round(p[1], 6)), originals)
                # Pieces cover the outline's area exactly, and no two overlap.
                self.assertAlmostEqual(sum(map(area, pieces)), abs(area(outline)), places=6)
                for i, a in enumerate(pieces):
                    centre = (sum(x for x, _ in a) / len(a), sum(y for _, y in a) / len(a))
                    for b in pieces[i + 1:]:
                        self.assertFalse(inside(centre, b), "pieces overlap")

    def test_small_convex_outline_stays_one_piece(self):
        self.assertEqual(len(shapefile.convex_pieces(OUTLINES["square"], TOL)), 1)

    def test_degenerate_outlines_are_refused(self):
        for name, outline in DEGENERATE.items():
            with self.subTest(outline=name):
                with self.assertRaises(ShapeError):
                    shapefile.convex_pieces(outline, TOL)


class ShapeFileTest(unittest.TestCase):
    def test_written_file_has_the_loader_layout(self):
        shapes = ShapeFile(ptm_ratio=32)
        shapes.body("gear1").polygon(OUTLINES["gear"], density=2.0, friction=0.3,
                                     restitution=0.1, category=2, mask=5, group=-1)
        shapes.body("ball", anchor=(0.5, 0.4)).circle(12.5, centre=(1, -2), sensor=True)
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "s.plist")
            shapes.write(path)
            with open(path, "rb") as f:
                data = plistlib.load(f)
        self.assertEqual(data["metadata"], {"format": 1, "ptm_ratio": 32.0})
        gear = data["bodies"]["gear1"]
        self.assertEqual(gear["anchorpoint"], "{0.5,0.5}")
        (fixture,) = gear["fixtures"]
        self.assertEqual({k: fixture[k] for k in fixture if k != "polygons"}, {
            "density": 2.0, "friction": 0.3, "restitution": 0.1, "filter_categoryBits": 2,
            "filter_maskBits": 5, "filter_groupIndex": -1, "isSensor": False,
            "fixture_type": "POLYGON"})
        total = 0
        for polygon in fixture["polygons"]:
            pts = [tuple(map(float, re.fullmatch(r"\{(-?[\d.]+),(-?[\d.]+)\}", p).groups()))
                   for p in polygon]
            self.assertTrue(3 <= len(pts) <= 8)
            total += area(pts)
        self.assertAlmostEqual(total, area(OUTLINES["gear"]), delta=0.5)  # 3-decimal text
        ball = data["bodies"]["ball"]
        self.assertEqual(ball["anchorpoint"], "{0.5,0.4}")
        self.assertEqual(ball["fixtures"][0]["fixture_type"], "CIRCLE")
        self.assertEqual(ball["fixtures"][0]["circle"], {"radius": 12.5, "position": "{1,-2}"})
        self.assertIs(ball["fixtures"][0]["isSensor"], True)

    def test_bad_bodies_are_refused(self):
        shapes = ShapeFile(ptm_ratio=32)
        shapes.body("a")
        cases = {
            "duplicate body": lambda: shapes.body("a"),
            "zero radius": lambda: ShapeFile().body("b").circle(0),
            "negative density": lambda: ShapeFile().body("c").polygon(OUTLINES["square"],
                                                                      density=-1),
            "body without fixtures": shapes.to_plist,
            "zero ratio": lambda: ShapeFile(ptm_ratio=0),
        }
        for name, call in cases.items():
            with self.subTest(case=name):
                self.assertRaises(ShapeError, call)

    def test_error_names_the_body(self):
        with self.assertRaisesRegex(ShapeError, "body thorn2"):
            ShapeFile().body("thorn2").polygon(DEGENERATE["collinear"])

    def test_picture_coordinates_turn_into_body_coordinates(self):
        self.assertEqual(shapefile.svg_to_body([(0, 0), (100, 50)], 100, 50),
                         [(-50, 25), (50, -25)])


if __name__ == "__main__":
    unittest.main()
