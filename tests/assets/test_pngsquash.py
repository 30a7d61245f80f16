"""The PNG squasher: a palette only where the quality check passes, pixels kept exactly
otherwise, the colour under invisible pixels kept, counted only where a scaled drawing shows it,
and the check's numbers on known differences."""

import json
import math
import os
import random
import subprocess
import tempfile
import unittest

import testsupport
import pngio
from build_resources import DEBIAN_PYTHON

SQUASH = os.path.join(testsupport.TOOLS, "pngsquash.py")


def squash(src, dst):
    r = subprocess.run([DEBIAN_PYTHON, SQUASH, src, dst], capture_output=True, text=True)
    if r.returncode != 0:
        raise AssertionError(r.stderr)
    kind, psnr, largest = r.stdout.split()
    return kind, float(psnr), int(largest)


def compare(a, b):
    code = ("import json, sys, pngsquash; "
            "print(json.dumps(pngsquash.compare(sys.argv[1], sys.argv[2])))")
    env = dict(os.environ, PYTHONPATH=testsupport.TOOLS)
    r = subprocess.run([DEBIAN_PYTHON, "-c", code, a, b], capture_output=True, text=True, env=env)
    if r.returncode != 0:
        raise AssertionError(r.stderr)
    psnr, largest = json.loads(r.stdout.replace("Infinity", "1e999"))
    return psnr, largest


def badge(x, y):
    """A flat cartoon shape: a red disc with a soft edge and a white dot, on transparency."""
    d = ((x - 40) ** 2 + (y - 40) ** 2) ** 0.5
    alpha = max(0, min(255, int((36 - d) * 128)))
    if ((x - 30) ** 2 + (y - 30) ** 2) < 36:
        return (255, 255, 255, alpha)
    return (220, 60, 50, alpha)


def gradient(x, y):
    """Every pixel its own colour: no 256-colour palette holds it without visible steps."""
    return (x, y, (x * 7 + y * 13) % 256, 255)


def green_behind(x, y):
    """The badge over transparency of one colour, which shows at its edge when drawn scaled."""
    r, g, b, a = badge(x, y)
    return (30, 200, 40, 0) if a == 0 else (r, g, b, a)


def junk_behind(x, y):
    """The badge, with random colour in its fully transparent pixels."""
    r, g, b, a = badge(x, y)
    if a == 0:
        rnd = random.Random(x * 1000 + y)
        return (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256), 0)
    return (r, g, b, a)


class SquashTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, size, paint):
        path = os.path.join(self.dir.name, name)
        pngio.write(path, size, size, testsupport.image(size, size, paint))
        return path

    def test_a_palette_only_where_the_check_passes_and_exact_pixels_otherwise(self):
        cases = [("flat cartoon", 80, badge, "palette"),
                 ("smooth gradient", 256, gradient, "exact"),
                 ("colour behind transparency", 80, junk_behind, "palette"),
                 ("one colour behind transparency", 80, green_behind, "palette")]
        for what, size, paint, expected in cases:
            with self.subTest(what):
                src = self.write(what + ".png", size, paint)
                dst = os.path.join(self.dir.name, what + ".small.png")
                kind, psnr, largest = squash(src, dst)
                self.assertEqual(pngio.read(dst)[:2], pngio.read(src)[:2])
                self.assertEqual(compare(src, dst)[1], largest)
                self.assertLessEqual(os.path.getsize(dst), os.path.getsize(src))
                if expected == "exact":  # recompressed, or the original when that is smaller
                    self.assertIn(kind, ("lossless", "original"))
                    self.assertEqual(largest, 0)
                    self.assertEqual(pngio.read(dst), pngio.read(src))
                else:
                    self.assertEqual(kind, "palette")
                    self.assertLess(os.path.getsize(dst), os.path.getsize(src))
                    self.assertGreaterEqual(psnr, 40.0)
                    self.assertLessEqual(largest, 48)
        # The palette's invisible entry keeps the colour the picture has under it.
        src, dst = (os.path.join(self.dir.name, "one colour behind transparency" + suffix)
                    for suffix in (".png", ".small.png"))
        self.assertEqual(compare(src, dst), (1e999, 0))

    def test_the_check_counts_the_colour_that_can_show_only(self):
        base = self.write("base.png", 20, lambda x, y: (100, 100, 100, 255 if x < 10 else 0))
        cases = [
            ("the same picture", lambda x, y: (100, 100, 100, 255 if x < 10 else 0), None, 0),
            ("invisible colour changed away from what shows",
             lambda x, y: (100, 100, 100, 255) if x < 10 else
             (100, 100, 100, 0) if x == 10 else (250, 0, 0, 0), None, 0),
            # Halfway between x = 9 and 10 a filtering renderer shows (175, 50, 50) at alpha 127.
            ("invisible colour changed beside a visible pixel",
             lambda x, y: (100, 100, 100, 255) if x < 10 else (250, 0, 0, 0), None,
             round(75 * 127 / 255)),
            ("one visible pixel off by 60",
             lambda x, y: (160 if (x, y) == (3, 3) else 100, 100, 100, 255 if x < 10 else 0),
             10 * math.log10(255 * 255 / (60 * 60 / (200 * 4))), 60),  # 200 visible pixels
            ("a hidden pixel shown",
             lambda x, y: (100, 100, 100, 255 if x < 10 or (x, y) == (15, 5) else 0),
             None, 255),
        ]
        for what, paint, psnr, largest in cases:
            with self.subTest(what):
                other = self.write("other.png", 20, paint)
                got_psnr, got_largest = compare(base, other)
                self.assertEqual(got_largest, largest)
                if psnr is None and largest == 0:
                    self.assertGreater(got_psnr, 1e300)
                elif psnr is not None:
                    self.assertAlmostEqual(got_psnr, psnr, places=3)


if __name__ == "__main__":
    unittest.main()
