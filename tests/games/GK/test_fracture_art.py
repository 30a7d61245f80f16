"""The fracture game's pictures as built: the viewer shows the skeleton exactly where it covers
the dinosaur, and a loose piece turned to its setting angle lies on the healed bone.

Reads the pictures from $REX_RESOURCE_DIR.
"""

import math
import os
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "")
SCREEN = (0x12, 0x30, 0x5C)  # the x-ray's empty screen

# The game's numbers: the dinosaur's centre and the cut of the viewer's window, which takes the
# rows from 768 - y - 110 to 768 - y + 90 round the scan centre y: its middle shows the
# skeleton picture 10 points above the point it covers.
DINO_AT = (568, 316)
WINDOW_RAISE = 10
# By broken index: loose piece (image, position, anchor, set angle) and healed bone (image,
# position).
BONES = [
    ("GK_rightArm_1.png", (456, 372), (0.2, 0.5), -10, "GK_rightArm_completed.png", (496, 375)),
    ("GK_leftArm_2.png", (710, 350), (0.8, 0.4), 9, "GK_leftArm_completed.png", (673, 364)),
    ("GK_pelvis_1.png", (498, 190), (0.5, 0.2), 28, "GK_pelvis_completed.png", (522, 193)),
    ("GK_rightLeg_2.png", (527, 88), (0.4, 0.2), -15, "GK_rightLeg_completed.png", (518, 127)),
    ("GK_leftLeg_2.png", (624, 88), (0.3, 0.2), -13, "GK_leftLeg_completed.png", (640, 126)),
]


def load(name):
    return pngio.read(os.path.join(RESOURCES, name))


def pixel(image, x, y):
    w, h, px = image
    i = 4 * (y * w + x)
    return px[i], px[i + 1], px[i + 2], px[i + 3]


def body_mask(image, is_body):
    w, h, _ = image
    return {(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if is_body(pixel(image, x, y))}


def overlap(a, b):
    return len(a & b) / max(1, len(a | b))


def is_bone(p):
    r, g, b, alpha = p
    return alpha > 200 and r > 200 and g > 200 and b > 200


@unittest.skipUnless(RESOURCES, "needs REX_RESOURCE_DIR")
class SkeletonUnderTheViewer(unittest.TestCase):
    def test_skeleton_body_lies_over_the_dinosaur_through_the_window(self):
        dino = load("GK_dinosaur.png")
        solid = body_mask(dino, lambda p: p[3] > 200)
        for name in ("GK_skeleton_break1.png", "GK_skeleton_break3.1.png"):
            with self.subTest(name):
                skeleton = load(name)
                self.assertEqual(skeleton[:2], dino[:2])
                haze = body_mask(skeleton, lambda p: sum(abs(c - s) for c, s in zip(p, SCREEN)) > 40)
                # Seen through the window, skeleton row y shows at row y + WINDOW_RAISE.
                seen = {(x, y + WINDOW_RAISE) for x, y in haze}
                self.assertGreater(overlap(seen, solid), 0.93)
                self.assertGreater(overlap(seen, solid), overlap(haze, solid) + 0.03)


@unittest.skipUnless(RESOURCES, "needs REX_RESOURCE_DIR")
class SetPieceOnTheHealedBone(unittest.TestCase):
    def bone_points(self, name, at, anchor, angle):
        """Screen points of the bright bone pixels of a sprite at `at` with `anchor`, turned
        clockwise by `angle` degrees about its anchor."""
        image = load(name)
        w, h, _ = image
        r = math.radians(angle)
        out = []
        for y in range(h):
            for x in range(w):
                if not is_bone(pixel(image, x, y)):
                    continue
                lx, ly = x + 0.5 - anchor[0] * w, h - y - 0.5 - anchor[1] * h
                out.append((at[0] + lx * math.cos(r) + ly * math.sin(r),
                            at[1] - lx * math.sin(r) + ly * math.cos(r)))
        return out

    def on_bone(self, points, name, at):
        image = load(name)
        w, h, _ = image
        hits = 0
        for sx, sy in points:
            x, y = sx - (at[0] - w / 2), (at[1] + h / 2) - sy
            near = [(int(x) + dx, int(y) + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            hits += any(0 <= px < w and 0 <= py < h and is_bone(pixel(image, px, py)) for px, py in near)
        return hits / max(1, len(points))

    def test_turned_to_its_angle_the_loose_piece_lies_on_the_healed_bone(self):
        for loose, at, anchor, angle, healed, healed_at in BONES:
            with self.subTest(loose):
                set_points = self.bone_points(loose, at, anchor, angle)
                askew_points = self.bone_points(loose, at, anchor, 0)
                self.assertGreater(len(set_points), 100)
                self.assertGreater(self.on_bone(set_points, healed, healed_at), 0.95)
                self.assertLess(self.on_bone(askew_points, healed, healed_at), 0.92)


if __name__ == "__main__":
    unittest.main()
