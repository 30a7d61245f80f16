"""The eye-drop pictures as built, laid out the way the game lays them out: the face picture's
size maps its points to the screen (screen = (568 - 0.5 w + x, -63 - 0.05 h + y)), so the drops
must fall on the eyes there, the pupils must rest on the whites of every eye picture they move
over, and the bottle's nozzle must pour where the drops start."""

import math
import os
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "build/Resources")
FACE_AT, FACE_ANCHOR = (568, -63), (0.5, 0.05)
RIGHT_EYE_AT, LEFT_EYE_AT, EYES_AT = (81, 471), (245, 470), (164, 472)
SORE_PUPILS = [(125, 427), (220, 434)]
WIDE_PUPILS = [(122, 440), (236, 444)]
DROPS = {"Reye": [(510, 352), (510, 323)], "Leye": [(605, 352), (605, 320)]}
POURING = {"Reye": (592, 421), "Leye": (687, 421)}
POURING_TURN = -120  # degrees, clockwise positive


class Picture:
    def __init__(self, name):
        self.w, self.h, self.rgba = pngio.read(os.path.join(RESOURCES, name))

    def pixel(self, x, y):
        """RGBA at a point from the picture's bottom-left, y up (the game's content space)."""
        px, py = int(x), int(self.h - 1 - y)
        if not (0 <= px < self.w and 0 <= py < self.h):
            return (0, 0, 0, 0)
        i = 4 * (py * self.w + px)
        return tuple(self.rgba[i:i + 4])


def face_point(face, screen):
    """The face point (bottom-left origin, y up) under a screen point."""
    return (screen[0] - (FACE_AT[0] - FACE_ANCHOR[0] * face.w),
            screen[1] - (FACE_AT[1] - FACE_ANCHOR[1] * face.h))


def in_child(child, at, face_pt):
    """The point of a child picture centred on the face point `at` that lies over face_pt."""
    return (face_pt[0] - (at[0] - child.w / 2), face_pt[1] - (at[1] - child.h / 2))


def is_white(rgba):
    """The white of an eye, rosy when sore: opaque and light."""
    r, g, b, alpha = rgba
    return alpha > 230 and min(r, g, b) > 190


class DropsMeetTheEyes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.face = Picture("YK2_drops_face.png")

    def test_each_drop_lands_on_the_white_of_its_eye_at_every_stage(self):
        for eye, at in (("Reye", RIGHT_EYE_AT), ("Leye", LEFT_EYE_AT)):
            landing = face_point(self.face, DROPS[eye][1])
            for stage in (1, 2, 3):
                with self.subTest(eye=eye, stage=stage):
                    picture = Picture(f"YK2_drops_{eye}{stage}.png")
                    self.assertTrue(is_white(picture.pixel(*in_child(picture, at, landing))))

    def test_pupils_rest_and_roam_on_the_whites_they_move_over(self):
        cases = [("YK2_drops_eye.png", EYES_AT, SORE_PUPILS, 10)]
        for stage in (1, 2, 3):
            cases.append((f"YK2_drops_Reye{stage}.png", RIGHT_EYE_AT, WIDE_PUPILS[:1], 12))
            cases.append((f"YK2_drops_Leye{stage}.png", LEFT_EYE_AT, WIDE_PUPILS[1:], 12))
        for name, at, homes, reach in cases:
            picture = Picture(name)
            for home in homes:
                for k in range(8):
                    t = 2 * math.pi * k / 8
                    p = (home[0] + reach * math.cos(t), home[1] + reach * math.sin(t))
                    with self.subTest(picture=name, home=home, towards=k):
                        self.assertTrue(is_white(picture.pixel(*in_child(picture, at, p))))

    def test_the_bottle_pours_where_the_drops_start(self):
        bottle = Picture("YK2_drops_bottle.png")
        squeezed = Picture("YK2_drops_bottle2.png")
        self.assertEqual((bottle.w, bottle.h), (squeezed.w, squeezed.h), "swapped in place")
        # The nozzle's tip: the topmost opaque point of the picture, from its centre.
        top = next(y for y in range(bottle.h - 1, 0, -1)
                   if any(bottle.pixel(x, y)[3] > 128 for x in range(bottle.w)))
        tip = (0.0, top - bottle.h / 2)
        a = math.radians(-POURING_TURN)  # clockwise-positive turns are negative on the y-up plane
        for eye, at in POURING.items():
            with self.subTest(eye=eye):
                x = at[0] + tip[0] * math.cos(a) - tip[1] * math.sin(a)
                y = at[1] + tip[0] * math.sin(a) + tip[1] * math.cos(a)
                start = DROPS[eye][0]
                self.assertLess(math.hypot(x - start[0], y - start[1]), 30)
                self.assertGreater(y, start[1], "the drop starts under the nozzle")


if __name__ == "__main__":
    unittest.main()
