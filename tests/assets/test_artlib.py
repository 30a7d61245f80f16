"""The shared art modules: every prop is a picture the renderer reads, and a close-up of the
head fits the extent it claims (so a sprite sized by it cuts nothing off)."""

import os
import subprocess
import sys
import tempfile
import unittest

import testsupport
import pngio

sys.path.insert(0, os.path.join(testsupport.REPO, "assets", "lib"))
import dino  # noqa: E402
import props  # noqa: E402
import rex  # noqa: E402
import style  # noqa: E402

PROPS = {
    "drop": lambda: props.drop(50, 60, 14), "foam": lambda: props.foam(50, 50, 0.9),
    "germ": lambda: props.germ_character(50, 50, 24, 3), "sparkle": lambda: props.sparkle(50, 50, 20),
    "star": lambda: props.star(50, 50, 30), "heart": lambda: props.heart(50, 50, 40),
    "throb": lambda: props.throb(50, 50, -30, 40), "plaster": lambda: props.plaster(50, 50, -20, 70),
    "cotton": lambda: props.cotton(50, 50, 24), "swab": lambda: props.swab(50, 50, 80, 30),
    "ice": lambda: props.ice_cube(50, 50, 40), "pill": lambda: props.pill(50, 50, 60, 14, 30, "#FF6B6B", "#FFF"),
    "syringe": lambda: props.syringe(50, 50, 90, 45), "thermometer": lambda: props.thermometer(20, 70, -40, 80, 0.6),
    "stethoscope": lambda: props.stethoscope(50, 50, 90), "tooth": lambda: props.tooth(50, 50, 60),
    "teddy": lambda: props.teddy(50, 50, 70), "medal": lambda: props.medal(50, 60, 50),
}


def render(svg, folder, name):
    path = os.path.join(folder, name)
    with open(path + ".svg", "w", encoding="utf-8") as out:
        out.write(svg)
    subprocess.run(["rsvg-convert", path + ".svg", "-o", path + ".png"], check=True, capture_output=True)
    return pngio.read(path + ".png")


def opaque_box(w, h, px):
    xs, ys = [], []
    for i in range(w * h):
        if px[4 * i + 3]:
            xs.append(i % w)
            ys.append(i // w)
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class ArtLibraryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_prop_renders_inside_its_box(self):
        for name, draw in PROPS.items():
            with self.subTest(prop=name):
                w, h, px = render(style.svg(100, 100, draw()), self.tmp.name, name)
                x0, y0, x1, y1 = opaque_box(w, h, px)
                self.assertGreater((x1 - x0) * (y1 - y0), 300, "hardly anything drawn")
                self.assertTrue(x0 > 0 and y0 > 0 and x1 < w and y1 < h, f"cut at the edge: {(x0, y0, x1, y1)}")

    def test_a_close_up_fills_its_extent_and_no_more(self):
        width = 420
        left, top, right, bottom = rex.extent(width)
        margin = 8
        w, h = round(right - left) + 2 * margin, round(bottom - top) + 2 * margin
        x, y = margin - left, margin - top
        for pose in (dino.Pose(), dino.Pose(mouth="grin", sore_ear="L", tears=("L", "R"), tilt=0)):
            with self.subTest(pose=pose):
                svg = style.svg(w, h, rex.head(x, y, width, pose, pupils=False))
                x0, y0, x1, y1 = opaque_box(*render(svg, self.tmp.name, "head"))
                for drawn, claimed in ((x0, margin), (y0, margin), (w - x1, margin), (h - y1, margin)):
                    self.assertAlmostEqual(drawn, claimed, delta=3)

    def test_a_pupil_of_its_own_rests_where_the_head_draws_it(self):
        """The head's own pupil and a lone pupil at rex.feature cover the same pixels."""
        width, size = 300, 400
        with_pupils = render(style.svg(size, size, rex.head(200, 200, width)), self.tmp.name, "a")[2]
        own = rex.head(200, 200, width, pupils=False) + "".join(
            rex.pupil(*rex.feature(200, 200, width, f"eye_{side}"), width) for side in "LR")
        separate = render(style.svg(size, size, own), self.tmp.name, "b")[2]
        differ = sum(1 for i in range(0, len(separate), 4) if abs(separate[i] - with_pupils[i]) > 40)
        self.assertLess(differ, 40)
        white = render(style.svg(size, size, rex.head(200, 200, width, pupils=False)), self.tmp.name, "c")[2]
        self.assertGreater(sum(1 for i in range(0, len(white), 4) if abs(white[i] - with_pupils[i]) > 40), 1000)


if __name__ == "__main__":
    unittest.main()
