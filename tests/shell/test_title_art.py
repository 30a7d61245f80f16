"""Rex's pictures on the title screen, as built: they must make one Rex whichever of them shows
and however his arm swings.

Reads title_rex.png, title_rex_blink.png and title_rex_arm.png from $REX_RESOURCE_DIR and the
points they share from assets/layout/title_rex.json.
"""

import json
import os
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "")
LAYOUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "layout", "title_rex.json")
OPAQUE = 250


class Picture:
    def __init__(self, name):
        self.w, self.h, self.px = pngio.read(os.path.join(RESOURCES, name))

    def rgba(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def up(self, x, y):
        """The pixel at (x, y) from the bottom-left, as the game places things."""
        return self.rgba(round(x), round(self.h - y))

    def inked(self):
        return [(x, y) for y in range(self.h) for x in range(self.w) if self.rgba(x, y)[3] > 0]


class TitleRexArt(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(LAYOUT, encoding="utf-8") as f:
            cls.layout = json.load(f)["values"]
        cls.rex = Picture("title_rex.png")
        cls.blink = Picture("title_rex_blink.png")
        cls.arm = Picture("title_rex_arm.png")

    def test_nothing_of_him_is_cut_off_by_the_edges_of_his_pictures(self):
        for name, picture in (("rex", self.rex), ("blink", self.blink), ("arm", self.arm)):
            with self.subTest(name):
                ink = picture.inked()
                self.assertTrue(ink)
                xs, ys = [p[0] for p in ink], [p[1] for p in ink]
                self.assertGreater(min(xs), 0)
                self.assertGreater(min(ys), 0)
                self.assertLess(max(xs), picture.w - 1)
                self.assertLess(max(ys), picture.h - 1)

    def test_he_stands_on_the_ground_point_he_breathes_about(self):
        fx, fy = self.layout["rexFeetInPicture"]
        self.assertEqual((self.rex.w, self.rex.h), tuple(self.layout["rexSize"]))
        # His shadow lies on the ground point and his feet reach down to it.
        self.assertGreater(self.rex.up(fx, fy)[3], 0)
        feet = [y for x, y in self.rex.inked() if abs(x - fx) < 60 and self.rex.rgba(x, y)[3] >= OPAQUE]
        self.assertLess(abs((self.rex.h - max(feet)) - fy), 8)

    def test_a_blink_changes_his_eyes_and_nothing_else(self):
        self.assertEqual((self.blink.w, self.blink.h), (self.rex.w, self.rex.h))
        changed = [(x, y) for y in range(self.rex.h) for x in range(self.rex.w)
                   if self.rex.rgba(x, y) != self.blink.rgba(x, y)]
        self.assertTrue(changed, "the eyes close")
        xs, ys = [p[0] for p in changed], [p[1] for p in changed]
        # Both eyes, side by side in the head, high in the picture: nowhere near the body.
        self.assertLess(max(xs) - min(xs), 90)
        self.assertLess(max(ys) - min(ys), 45)
        self.assertLess(max(ys), self.rex.h * 0.45)

    def test_the_arm_swings_about_a_shoulder_on_his_body(self):
        # Its picture is centred on the shoulder, which lies in the arm and on his body, so the
        # arm turns about a point it holds and never shows a gap between itself and him.
        self.assertGreaterEqual(self.arm.rgba(self.arm.w // 2, self.arm.h // 2)[3], OPAQUE)
        sx, sy = self.layout["shoulder"]
        self.assertGreaterEqual(self.rex.up(sx, sy)[3], OPAQUE)
        # The arm reaches up and out: its hand is above the shoulder.
        top = min(y for x, y in self.arm.inked())
        self.assertLess(top, self.arm.h // 2 - 30)


if __name__ == "__main__":
    unittest.main()
