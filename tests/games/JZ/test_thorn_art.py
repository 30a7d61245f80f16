"""The thorn removal's data, body and pictures, as built: every thorn rests in the hand with its
tip hidden under the skin and its base out where a finger takes it, comes free just where it
counts as out, hurts only when pushed in, never slides by itself, and is taken by a body that
holds its whole picture."""

import math
import os
import plistlib
import unittest

import wallart

SCREEN_CENTRE = (568, 320)  # where the full-screen hand picture is centred, design points
MOTOR_FORCE = 80  # N, each slot's friction
PTM = 32
GRAVITY = 10
# The game's slots by key: axis (out along +), lower and upper travel (metres), and the margin
# short of the pulled-out threshold; and whether the thorn comes out downwards.
SLOTS = {
    "1": ((1, -0.5), -0.5, 1.5, 0, True),
    "2": ((1, -0.5), -0.5, 1.5, 0, True),
    "3": ((-1, 0.25), -0.8, 1.5, 11, False),
    "4": ((-1, 0.25), -0.8, 1.5, 10, False),
    "5": ((-1, 0.25), -0.8, 1.5, 10, False),
}


def point(text):
    return wallart.point(text)


def unit(v):
    n = math.hypot(*v)
    return v[0] / n, v[1] / n


def along(p, u, d):
    return p[0] + u[0] * d, p[1] + u[1] * d


class ThornData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(wallart.RESOURCES, "JZ_thornInfo.plist"), "rb") as f:
            cls.info = plistlib.load(f)
        cls.body = wallart.load_bodies("JZ_thornShape_hd.plist")["thorn2"]
        cls.hand = wallart.Picture("JZ_Thorn_hand.png")
        cls.thorn = wallart.Picture("JZ_Thorn_thorn.png")

    def on_hand(self, p):
        """The hand picture is drawn at the design point p (skin or outline)."""
        return self.hand.at((p[0] - SCREEN_CENTRE[0], p[1] - SCREEN_CENTRE[1]))[3] > 200

    def test_thresholds_lie_where_no_thorn_at_rest_is_out_or_hurts_and_every_one_can_come_out(self):
        for key, (axis, lower, upper, margin, downwards) in SLOTS.items():
            e = self.info[key]
            y0 = point(e["ci_pos1"])[1]
            p2, p3 = point(e["ci_pos2"])[1], point(e["ci_pos3"])[1]
            _, uy = unit(axis)
            out_reach, in_reach = upper * PTM * abs(uy), -lower * PTM * abs(uy)
            with self.subTest(thorn=key):
                if downwards:  # out when y <= p2, hurts when y >= p3
                    self.assertTrue(y0 - out_reach <= p2 < y0, (y0, p2))
                    self.assertTrue(y0 < p3 <= y0 + in_reach, (y0, p3))
                else:  # out when y >= p2 - margin, hurts when y <= p3
                    self.assertTrue(y0 + margin < p2 <= y0 + margin + out_reach, (y0, p2))
                    self.assertTrue(y0 - in_reach <= p3 < y0, (y0, p3))

    def test_each_thorn_points_out_along_its_slot(self):
        for key, (axis, *_rest) in SLOTS.items():
            a = math.radians(float(self.info[key]["rotation"]))
            with self.subTest(thorn=key):  # the picture's +x, its base, turned clockwise
                self.assertAlmostEqual(math.cos(a), unit(axis)[0], places=3)
                self.assertAlmostEqual(-math.sin(a), unit(axis)[1], places=3)

    def test_a_thorn_sits_in_the_hand_and_comes_free_where_it_counts_as_out(self):
        half = self.thorn.w / 2
        for key, (axis, lower, _, margin, downwards) in SLOTS.items():
            e = self.info[key]
            u = unit(axis)
            rest = point(e["ci_pos1"])
            p2 = point(e["ci_pos2"])[1]
            out_y = p2 if downwards else p2 - margin
            travel_out = (out_y - rest[1]) / u[1]  # points along the slot where it is out
            tip, base = along(rest, u, -half), along(rest, u, half - 4)
            with self.subTest(thorn=key):
                self.assertTrue(self.on_hand(tip), "the tip shows at rest")
                self.assertTrue(self.on_hand(along(tip, u, lower * PTM)), "the tip pokes through when pushed in")
                self.assertFalse(self.on_hand(base), "the base is hidden")
                self.assertFalse(self.on_hand(along(base, u, -30)), "too little of it shows to take it")
                # Out, its tip has just left the skin; a little before, it is still in.
                free = along(tip, u, travel_out)
                self.assertFalse(self.on_hand(along(free, u, 4)))
                self.assertTrue(self.on_hand(along(free, u, -6)))
                # The flesh bump sits on the skin's edge where the thorn goes in.
                bump = point(e["rou_pos1"])
                self.assertTrue(self.on_hand(along(bump, u, -6)))
                self.assertFalse(self.on_hand(along(bump, u, 6)))
                # What a finger takes lies at least 20 points inside the design area.
                self.assertTrue(20 < base[0] < 1136 - 20 and 20 < base[1] < 640 - 20, base)

    def test_no_thorn_weighs_more_along_its_slot_than_the_motor_holds(self):
        polys = wallart.polygons(self.body)
        area = sum(abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(p, p[1:] + p[:1]))) / 2
                   for p in polys)
        density = self.body["fixtures"][0]["density"]
        mass = density * area / PTM ** 2
        self.assertGreater(mass, 0.5)  # heavy enough for the finger's spring to pull it firmly
        for key, (axis, *_rest) in SLOTS.items():
            with self.subTest(thorn=key):
                self.assertLess(mass * GRAVITY * abs(unit(axis)[1]), MOTOR_FORCE / 2)

    def test_the_body_holds_the_whole_picture_and_a_finger_round_its_base(self):
        polys = wallart.polygons(self.body)
        fx = self.body["fixtures"][0]
        self.assertFalse(fx["isSensor"])
        self.assertLess(fx["filter_groupIndex"], 0, "thorns never knock one another")
        outside = []
        for px in range(self.thorn.w):
            for py in range(self.thorn.h):
                p = (px + 0.5 - self.thorn.ox, self.thorn.oy - py - 0.5)
                if self.thorn.at(p)[3] > 5 and not any(wallart.inside(poly, p, -0.5) for poly in polys):
                    outside.append(p)
        self.assertEqual(outside, [], "drawn outside the body")
        end = self.thorn.w / 2 - 10
        across = [y for y in range(-60, 61) if any(wallart.inside(poly, (end, y)) for poly in polys)]
        self.assertGreaterEqual(max(across) - min(across), 50)


if __name__ == "__main__":
    unittest.main()
