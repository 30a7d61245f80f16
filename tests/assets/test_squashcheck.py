"""Comparing screenshots made with exact and with shipped pictures: the pictures' check applied
screen by screen, the worst named, a failing or missing screen failing the run."""

import os
import subprocess
import tempfile
import unittest

import testsupport
import pngio
from build_resources import DEBIAN_PYTHON

CHECK = os.path.join(testsupport.TOOLS, "squashcheck.py")


def screen(x, y):
    """An opaque screenshot: a soft horizontal ramp with a darker band."""
    shade = 60 if 10 <= y < 20 else 0
    return (200 - shade, 120 + x, 90, 255)


class SquashCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def shot(self, gallery, shape, name, change=lambda x, y, p: p):
        folder = os.path.join(self.dir.name, gallery, shape)
        os.makedirs(folder, exist_ok=True)
        pixels = testsupport.image(40, 30, lambda x, y: change(x, y, screen(x, y)))
        pngio.write(os.path.join(folder, name + ".png"), 40, 30, pixels)

    def run_check(self):
        return subprocess.run([DEBIAN_PYTHON, CHECK, os.path.join(self.dir.name, "exact"),
                               os.path.join(self.dir.name, "shipped"), "--worst", "2"],
                              capture_output=True, text=True)

    def test_screens_within_the_check_pass_and_the_worst_is_named(self):
        for shape in ("4x3", "20x9"):
            for name in ("title", "corridor", "game"):
                self.shot("exact", shape, name)
        nudged = lambda x, y, p: (p[0] + (x + y) % 3 - 1, p[1], p[2], 255)
        self.shot("shipped", "4x3", "title")
        self.shot("shipped", "4x3", "corridor", nudged)
        self.shot("shipped", "4x3", "game", lambda x, y, p: (p[0], p[1], p[2] + 20 * (x == 3), 255))
        for name in ("title", "corridor", "game"):
            self.shot("shipped", "20x9", name)
        r = self.run_check()
        self.assertEqual(r.returncode, 0, r.stderr)
        lines = r.stdout.splitlines()
        self.assertIn("4x3: 3 screens", lines[0])
        self.assertIn("largest difference 20 (game)", lines[0])
        self.assertIn("all within the check", lines[0])
        self.assertRegex(lines[1], r"^ +\d+\.\d dB +20  game$")  # worst PSNR first
        self.assertRegex(lines[2], r"^ +\d+\.\d dB +1  corridor$")
        self.assertIn("20x9: 3 screens, PSNR at least inf dB", lines[3])

    def test_a_visible_change_or_a_missing_screen_fails(self):
        cases = [
            ("one detail changes colour", lambda x, y, p: (p[0], p[1], 0 if x == y == 5 else p[2],
                                                           255), "4x3/title: fails the check"),
            ("the whole screen is noisy", lambda x, y, p: (p[0] + 9 * ((x * 7 + y) % 3 - 1),
                                                          p[1], p[2], 255),
             "4x3/title: fails the check"),
        ]
        for what, change, error in cases:
            with self.subTest(what):
                self.shot("exact", "4x3", "title")
                self.shot("shipped", "4x3", "title", change)
                r = self.run_check()
                self.assertEqual(r.returncode, 1)
                self.assertIn(error, r.stderr)
        self.shot("shipped", "4x3", "title")
        self.shot("exact", "4x3", "corridor")
        r = self.run_check()
        self.assertEqual(r.returncode, 1)
        self.assertIn("4x3/corridor: not in both galleries", r.stderr)
        self.assertNotIn("title", r.stderr)


if __name__ == "__main__":
    unittest.main()
