"""The emergency games' cotton ball and bandage, as built: each body of JZ_clean_shapes_hd.plist
is where its picture is opaque, so what the child sees is what rolls, falls and is dragged, and
the picture (whose box is what the games test) is cut tight round it."""

import math
import unittest

import wallart


def fixtures(body):
    """(circles as (x, y, r), polygons) of a body, in body points (centre of the sprite, y up)."""
    circles = [(*wallart.point(fx["circle"]["position"]), fx["circle"]["radius"])
               for fx in body["fixtures"] if fx["fixture_type"] == "CIRCLE"]
    return circles, wallart.polygons(body)


def in_body(circles, polys, p, margin=0.0):
    return (any(math.dist(p, (x, y)) < r - margin for x, y, r in circles) or
            any(wallart.inside(poly, p, margin) for poly in polys))


def extent(circles, polys):
    xs = [x + s * r for x, _, r in circles for s in (-1, 1)] + [x for poly in polys for x, _ in poly]
    ys = [y + s * r for _, y, r in circles for s in (-1, 1)] + [y for poly in polys for _, y in poly]
    return max(xs) - min(xs), max(ys) - min(ys), (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2


class ShapesMatchTheirPictures(unittest.TestCase):
    PICTURES = {"JZ_cottonBall": ["JZ_Nose_cottonBall1.png"],
                "JZ_bound": ["JZ_clean_bound1_hd.png", "JZ_clean_bound2_hd.png", "JZ_clean_bound0_hd.png"]}

    @classmethod
    def setUpClass(cls):
        cls.bodies = wallart.load_bodies("JZ_clean_shapes_hd.plist")

    def test_bodies_are_solid_and_weigh_something(self):
        for name in self.PICTURES:
            for fx in self.bodies[name]["fixtures"]:
                with self.subTest(body=name):
                    self.assertFalse(fx["isSensor"])
                    self.assertGreater(fx["density"], 0)

    def test_each_picture_is_as_big_as_its_body_and_centred_on_it(self):
        for name, pictures in self.PICTURES.items():
            w, h, cx, cy = extent(*fixtures(self.bodies[name]))
            for picture in pictures:
                with self.subTest(picture=picture):
                    pic = wallart.Picture(picture)
                    self.assertAlmostEqual(pic.w, w, delta=1.5)
                    self.assertAlmostEqual(pic.h, h, delta=1.5)
                    self.assertAlmostEqual(cx, 0, delta=0.75)
                    self.assertAlmostEqual(cy, 0, delta=0.75)

    def test_pictures_are_opaque_inside_the_body_and_clear_outside(self):
        for name, pictures in self.PICTURES.items():
            circles, polys = fixtures(self.bodies[name])
            for picture in pictures[:2]:  # the outline ghost is see-through on purpose
                pic = wallart.Picture(picture)
                inner, outer = [], []
                for px in range(pic.w):
                    for py in range(pic.h):
                        p = (px + 0.5 - pic.ox, pic.oy - py - 0.5)
                        alpha = pic.at(p)[3]
                        if in_body(circles, polys, p, margin=2) and alpha < 250:
                            inner.append(p)
                        if not in_body(circles, polys, p, margin=-2) and alpha > 5:
                            outer.append(p)
                with self.subTest(picture=picture):
                    self.assertEqual(inner, [], "see-through inside the body")
                    self.assertEqual(outer, [], "drawn outside the body")


if __name__ == "__main__":
    unittest.main()
