"""The packer's plist must cut every frame's own pixels out of the texture, and place it back
where it was in the untrimmed picture."""

import os
import plistlib
import random
import re
import tempfile
import unittest

import testsupport
import pngio
import sheetpack


def numbers(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def framed(w, h, box, seed):
    """A w x h picture, transparent except a noisy opaque/semi-transparent block in box."""
    rng = random.Random(seed)
    x0, y0, bw, bh = box

    def paint(x, y):
        if x0 <= x < x0 + bw and y0 <= y < y0 + bh:
            return (rng.randrange(256), rng.randrange(256), rng.randrange(256),
                    rng.choice([255, 128, 1]))
        return (0, 0, 0, 0)
    return testsupport.image(w, h, paint)


# (name, picture size, block with pixels); the block is what trimming must keep.
FRAMES = [
    ("wide_01.png", (60, 20), (3, 4, 50, 10)),
    ("tall_02.png", (21, 45), (0, 0, 21, 45)),       # nothing to trim
    ("dot_03.png", (31, 31), (30, 30, 1, 1)),         # one pixel in the corner
    ("odd_04.png", (17, 12), (5, 1, 7, 9)),           # odd sizes: half-point offsets
    ("blank_05.png", (10, 8), (0, 0, 0, 0)),          # fully transparent
    ("big_06.png", (90, 70), (10, 10, 70, 40)),
]


class SheetPackTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.pictures = {}
        paths = {}
        for seed, (name, (w, h), box) in enumerate(FRAMES):
            self.pictures[name] = (w, h, framed(w, h, box, seed), box)
            paths[name] = os.path.join(self.dir.name, name)
            pngio.write(paths[name], w, h, self.pictures[name][2])
        sheetpack.build(self.dir.name, "test_an", paths)
        with open(os.path.join(self.dir.name, "test_an.plist"), "rb") as f:
            self.plist = plistlib.load(f)
        self.texture = pngio.read(os.path.join(self.dir.name, "test_an.png"))

    def test_rects_cut_each_frame_out_of_the_texture(self):
        tw, th, tex = self.texture
        self.assertEqual(self.plist["metadata"]["format"], 2)
        self.assertEqual(self.plist["metadata"]["textureFileName"], "test_an.png")
        self.assertEqual(self.plist["metadata"]["realTextureFileName"], "test_an.png")
        self.assertEqual(numbers(self.plist["metadata"]["size"]), [tw, th])
        self.assertEqual(set(self.plist["frames"]), {n for n, _, _ in FRAMES})
        for name, (w, h, pixels, box) in self.pictures.items():
            with self.subTest(frame=name):
                entry = self.plist["frames"][name]
                fx, fy, fw, fh = map(int, numbers(entry["frame"]))
                sx, sy, sw, sh = map(int, numbers(entry["sourceColorRect"]))
                self.assertFalse(entry["rotated"])
                self.assertEqual(numbers(entry["sourceSize"]), [w, h])
                self.assertEqual((fw, fh), (sw, sh))
                if box[2]:
                    self.assertEqual((sx, sy, sw, sh), box)  # trimmed to the pixels exactly
                else:
                    self.assertEqual((sw, sh), (1, 1))
                for row in range(fh):
                    t = ((fy + row) * tw + fx) * 4
                    s = ((sy + row) * w + sx) * 4
                    self.assertEqual(tex[t:t + 4 * fw], pixels[s:s + 4 * fw])
                # offset: centre of the kept rect minus centre of the picture, y up
                self.assertEqual(numbers(entry["offset"]),
                                 [sx + sw / 2 - w / 2, h / 2 - (sy + sh / 2)])

    def test_frames_keep_two_transparent_pixels_apart(self):
        tw, th, tex = self.texture
        rects = [tuple(map(int, numbers(e["frame"]))) for e in self.plist["frames"].values()]
        pad = sheetpack.PADDING
        for i, (x, y, w, h) in enumerate(rects):
            self.assertTrue(x >= pad and y >= pad and x + w + pad <= tw and y + h + pad <= th)
            for (x2, y2, w2, h2) in rects[i + 1:]:
                apart = (x + w + pad <= x2 or x2 + w2 + pad <= x or
                         y + h + pad <= y2 or y2 + h2 + pad <= y)
                self.assertTrue(apart, f"{(x, y, w, h)} and {(x2, y2, w2, h2)} too close")
        # Every pixel outside the frames is transparent.
        inside = {(px, py) for x, y, w, h in rects for px in range(x, x + w)
                  for py in range(y, y + h)}
        for py in range(th):
            for px in range(tw):
                if (px, py) not in inside:
                    self.assertEqual(tex[(py * tw + px) * 4 + 3], 0)

    def test_packing_many_rects_stays_compact(self):
        rng = random.Random(5)
        sizes = [(rng.randint(1, 300), rng.randint(1, 300)) for _ in range(60)]
        positions, (w, h) = sheetpack.pack(sizes)
        used = sum((a + sheetpack.PADDING) * (b + sheetpack.PADDING) for a, b in sizes)
        self.assertLessEqual(max(w, h), sheetpack.MAX_SIDE)
        self.assertLess(w * h, 1.6 * used)
        boxes = [(x, y, a, b) for (x, y), (a, b) in zip(positions, sizes)]
        for i, (x, y, a, b) in enumerate(boxes):
            self.assertTrue(x + a <= w and y + b <= h)
            for (x2, y2, a2, b2) in boxes[i + 1:]:
                self.assertTrue(x + a <= x2 or x2 + a2 <= x or y + b <= y2 or y2 + b2 <= y)


if __name__ == "__main__":
    unittest.main()
