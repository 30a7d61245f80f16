"""The nosebleed's pictures, as built, against the points the game puts them at: the snout over
the plugged balls is the face itself, the nostrils are open where a ball shows, Rex's whole head
is on a 16:9 screen and the pupils' glances stay inside his eyes."""

import unittest

import wallart

NOSE_AT = (559, 264)
NOSTRILS = [(507, 235), (642, 235)]
PUPILS = {"JZ_eys1.png": (479, 529), "JZ_eys2.png": (660, 540)}
GLANCE = 10  # every way, and back
FACE_ORIGIN = (202, 750)  # the design point (0, 0) in the face picture (centred, 1540 x 860)
SCREEN_TOP = 640  # the top of a 16:9 or 20:9 screen


def face():
    return wallart.Picture("JZ_Nose_face.png", FACE_ORIGIN)


def on_nose(nose, p):
    """The snout picture's colour at design point p."""
    return nose.at((p[0] - NOSE_AT[0], p[1] - NOSE_AT[1]))


def skin(rgba):
    r, g, b, a = rgba
    return a > 200 and g > r + 40 and g > b + 40


class NosePictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.face, cls.nose = face(), wallart.Picture("JZ_Nose_nose.png")

    def test_the_snout_is_the_face_where_it_is_drawn(self):
        nose, differs, drawn = self.nose, [], 0
        for py in range(nose.h):
            for px in range(nose.w):
                p = (NOSE_AT[0] - nose.ox + px + 0.5, NOSE_AT[1] + nose.oy - py - 0.5)
                mine = on_nose(nose, p)
                if mine[3] < 255:
                    continue
                drawn += 1
                under = self.face.at(p)
                if max(abs(a - b) for a, b in zip(mine[:3], under[:3])) > 3:
                    differs.append(p)
        self.assertGreater(drawn, nose.w * nose.h // 2)
        self.assertEqual(differs[:5], [], f"{len(differs)} pixels differ from the face")

    def test_the_snout_ends_on_the_nostrils_middle_line(self):
        # An edge inside the picture would show as a seam where the screen scales it.
        self.assertEqual(NOSE_AT[1] - self.nose.h / 2, NOSTRILS[0][1])

    def test_each_nostril_is_open_where_a_plugged_ball_shows_and_covered_above(self):
        for x, y in NOSTRILS:
            with self.subTest(nostril=(x, y)):
                for dx, dy in ((0, 1), (0, 18), (-30, 3), (30, 3)):
                    self.assertLess(on_nose(self.nose, (x + dx, y + dy))[3], 10, (dx, dy))
                for dx, dy in ((0, 34), (-50, 3), (50, 3)):
                    self.assertEqual(on_nose(self.nose, (x + dx, y + dy))[3], 255, (dx, dy))
                r, g, b, _ = self.face.at((x, y + 5))
                self.assertLess(r + g + b, 300, "the nostril is dark")

    def test_the_whole_head_is_on_a_wide_screen(self):
        face = self.face
        top = next(py for py in range(face.h)
                   if any(face.px[(py * face.w + px) * 4 + 3] > 10 for px in range(face.w)))
        self.assertLessEqual(FACE_ORIGIN[1] - top, SCREEN_TOP - 4)

    def test_the_pupils_glance_inside_the_eyes(self):
        for name, rest in PUPILS.items():
            pupil = wallart.Picture(name)
            drawn = [(px + 0.5 - pupil.ox, pupil.oy - py - 0.5) for py in range(pupil.h) for px in range(pupil.w)
                     if pupil.px[(py * pupil.w + px) * 4 + 3] > 128]
            for dx in (-GLANCE, 0, GLANCE):
                for dy in (-GLANCE, 0, GLANCE):
                    with self.subTest(pupil=name, glance=(dx, dy)):
                        out = [p for p in drawn if skin(self.face.at((rest[0] + dx + p[0], rest[1] + dy + p[1])))]
                        self.assertEqual(out[:3], [], "a pupil over the skin")


if __name__ == "__main__":
    unittest.main()
