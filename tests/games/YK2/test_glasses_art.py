"""The glasses-fitting pictures as built: each lens is the shape of its hole and fills it where
the game puts it, the views stay inside both frames' holes, the box lenses leave a gap between
them, and the four versions of a picture really are ever more blurred in the order the game
counts them (1 sharp, 2, 4, 3 the most blurred)."""

import math
import os
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "build/Resources")
FRAME_AT = (569, 369)
HOLES = {"circul": (1, [(314, 411), (820, 411)]), "heart": (2, [(284, 406), (851, 406)])}
VIEWS = [(304, 430), (816, 430)]
BOX_LENS_X = [377, 568, 751]
SHARPNESS_ORDER = [1, 2, 4, 3]  # from sharp to most blurred


class Picture:
    def __init__(self, name):
        self.name = name
        self.w, self.h, self.rgba = pngio.read(os.path.join(RESOURCES, name))

    def alpha(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.rgba[4 * (y * self.w + x) + 3]
        return 0

    def luminance(self, x, y):
        r, g, b = self.rgba[4 * (y * self.w + x):4 * (y * self.w + x) + 3]
        return 0.3 * r + 0.59 * g + 0.11 * b

    def screen_pixel(self, at, sx, sy, mirrored=False):
        """The picture pixel under the screen point (sx, sy), the picture centred on `at`."""
        dx = sx - at[0]
        if mirrored:
            dx = -dx
        return int(self.w / 2 + dx), int(self.h / 2 - (sy - at[1]))


def hole_region(frame, hole):
    """Screen points of the see-through hole around `hole`: clear pixels of the frame reached
    from the hole's point without crossing the rim."""
    seen, todo = set(), [hole]
    while todo:
        p = todo.pop()
        if p in seen:
            continue
        x, y = frame.screen_pixel(FRAME_AT, *p)
        if frame.alpha(x, y) > 40 or abs(p[0] - hole[0]) > 260 or abs(p[1] - hole[1]) > 260:
            continue
        seen.add(p)
        todo.extend([(p[0] + 1, p[1]), (p[0] - 1, p[1]), (p[0], p[1] + 1), (p[0], p[1] - 1)])
    return seen


def covered(picture, at, mirrored=False, threshold=40):
    """Screen points the picture covers, centred on `at`."""
    out = set()
    for y in range(picture.h):
        for x in range(picture.w):
            if picture.alpha(x, y) > threshold:
                dx = x + 0.5 - picture.w / 2
                out.add((math.floor(at[0] + (-dx if mirrored else dx)), math.floor(at[1] - (y + 0.5 - picture.h / 2))))
    return out


def detail(picture):
    """Mean squared step between neighbouring pixels inside the picture's middle: edges make it
    big, blur makes it small."""
    total, n = 0.0, 0
    for y in range(picture.h // 4, 3 * picture.h // 4):
        for x in range(picture.w // 4, 3 * picture.w // 4):
            d = picture.luminance(x + 1, y) - picture.luminance(x, y)
            total += d * d
            n += 1
    return total / n


class LensesFitTheirHoles(unittest.TestCase):
    def test_each_lens_fills_its_hole_in_both_frames(self):
        for shape, (number, holes) in HOLES.items():
            frame = Picture(f"YK2_glasses_frame{number}.png")
            for side, hole in enumerate(holes):
                region = hole_region(frame, hole)
                self.assertGreater(len(region), 20000, f"{shape} hole {side} is not see-through")
                for n in (1, 2, 3):
                    with self.subTest(shape=shape, side=side, lens=n):
                        lens = covered(Picture(f"YK2_glasses_{shape}{n}.png"), hole, mirrored=side == 1)
                        overlap = len(region & lens) / len(region | lens)
                        self.assertGreater(overlap, 0.9)

    def test_views_are_seen_inside_the_holes_of_both_frames(self):
        view = Picture("YK2_glasses_obj1.3.png")
        for shape, (number, holes) in HOLES.items():
            frame = Picture(f"YK2_glasses_frame{number}.png")
            for hole, at in zip(holes, VIEWS):
                with self.subTest(shape=shape, hole=hole):
                    seen = covered(view, at, threshold=200)
                    self.assertGreater(len(seen & hole_region(frame, hole)) / len(seen), 0.98)

    def test_box_lenses_leave_a_gap_so_one_finger_takes_one_lens(self):
        for shape in HOLES:
            widths = [Picture(f"YK2_glasses_L{shape}{n}.png").w for n in (1, 2, 3)]
            for (x0, w0), (x1, w1) in zip(zip(BOX_LENS_X, widths), zip(BOX_LENS_X[1:], widths[1:])):
                self.assertLess(x0 + w0 / 2, x1 - w1 / 2, shape)
            for w in widths:
                self.assertGreaterEqual(w, 90, "a small finger must find the lens")


class BlurredPictures(unittest.TestCase):
    def test_every_picture_blurs_in_the_order_the_game_counts(self):
        for number in range(1, 8):
            pictures = [Picture(f"YK2_glasses_obj{number}.{s}.png") for s in SHARPNESS_ORDER]
            with self.subTest(picture=number):
                self.assertEqual(len({(p.w, p.h) for p in pictures}), 1, "swapped in place: one size")
                details = [detail(p) for p in pictures]
                for sharper, blurrier in zip(details, details[1:]):
                    self.assertGreater(sharper, 1.4 * blurrier, details)


if __name__ == "__main__":
    unittest.main()
