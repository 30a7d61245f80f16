"""The organ puzzle's pictures against its organ shapes, both as built: each piece is drawn where
its body is, its place on the organ outline is drawn round its target exactly where the piece
lands, a piece held on another's place never covers its own, and a finger on a piece's middle
takes it (tools/wallart.py reads the files)."""

import math
import unittest

import wallart

NAMES = ["Llung", "Rlung", "heart", "stomach", "liver"]
TARGETS = [(519, 384), (278, 390), (399, 340), (455, 104), (319, 190)]  # layer points, tag order
OUTLINE_AT = (394, 259)  # the organ outline picture's centre
OUTLINE = 5.0  # the brown line round every piece, points
CURVE_SLACK = 2.5  # how far the body's straight edges may cut inside or outside the drawn curve


def in_body(polys, p, margin=0.0):
    return any(wallart.inside(poly, p, margin) for poly in polys)


def edge_distance(polys, p):
    """Distance from p to the body's outline (0 on it), from outside or inside."""
    return min(wallart.segment_distance(p, q[i - 1], q[i]) for q in polys for i in range(len(q))
               if not any(wallart.inside(other, midpoint(q[i - 1], q[i]), -0.5)
                          for other in polys if other is not q))


def midpoint(a, b):
    return (a[0] + b[0]) / 2, (a[1] + b[1]) / 2


def dark(rgba):
    """A pixel of the places' dashed brown line (drawn half see-through over the tummy)."""
    return rgba[3] > 0 and sum(rgba[:3]) / 3 < 175


class PuzzleArtMatchesItsShapes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        bodies = wallart.load_bodies("puzzle.plist")
        cls.bodies = [bodies[f"match_{name}"] for name in NAMES]
        cls.polys = [wallart.polygons(body) for body in cls.bodies]
        cls.pieces = [wallart.Picture(f"NK_match_pieces_{k + 1:02d}.png") for k in range(len(NAMES))]

    def test_every_fixture_is_solid_and_sounds(self):
        for name, body in zip(NAMES, self.bodies):
            for fx in body["fixtures"]:
                with self.subTest(organ=name):
                    self.assertGreater(fx["density"], 0, "two organs knocking must sound")
                    self.assertFalse(fx["isSensor"])
                    for poly in fx["polygons"]:
                        self.assertTrue(3 <= len(poly) <= 8)

    def test_every_piece_is_drawn_as_its_body_on_a_picture_cut_tight(self):
        for name, polys, pic in zip(NAMES, self.polys, self.pieces):
            xs = [x for poly in polys for x, _ in poly]
            ys = [y for poly in polys for _, y in poly]
            with self.subTest(organ=name):
                # The box (the snap tolerance) is the organ's and its line's, centred on the body.
                room = OUTLINE / 2 + CURVE_SLACK + 6
                self.assertLessEqual(pic.w / 2, max(-min(xs), max(xs)) + room)
                self.assertLessEqual(pic.h / 2, max(-min(ys), max(ys)) + room)
                wrong = []
                for py in range(0, pic.h, 2):
                    for px in range(0, pic.w, 2):
                        p = (px + 0.5 - pic.ox, pic.oy - py - 0.5)
                        alpha = pic.at(p)[3]
                        if in_body(polys, p, margin=CURVE_SLACK + 1) and alpha < 250:
                            wrong.append(("see-through inside the body", p))
                        if (not in_body(polys, p) and edge_distance(polys, p) > OUTLINE / 2 + CURVE_SLACK + 1.5
                                and alpha > 5):
                            wrong.append(("drawn outside the body", p))
                self.assertEqual(wrong[:5], [])

    def test_each_place_is_drawn_round_its_target(self):
        # Along the organ's outline, centred on its target, the dashed line shows; a little
        # inside and outside, it never does (where no other place's line runs).
        outline = wallart.Picture("NK_match_visceral.png")

        def at(target, p):
            return outline.at((target[0] + p[0] - OUTLINE_AT[0], target[1] + p[1] - OUTLINE_AT[1]))

        def near_dark(target, p):
            return any(dark(at(target, (p[0] + dx, p[1] + dy))) for dx in (-1.5, 0, 1.5) for dy in (-1.5, 0, 1.5))

        def clear_of_other_lines(k, q):
            return all(edge_distance(self.polys[j], (q[0] + TARGETS[k][0] - TARGETS[j][0],
                                                     q[1] + TARGETS[k][1] - TARGETS[j][1])) > 9
                       for j in range(len(NAMES)) if j != k)

        for k, name in enumerate(NAMES):
            with self.subTest(organ=name):
                on = off = checked = 0
                for poly in self.polys[k]:
                    for i in range(len(poly)):
                        a, b = poly[i - 1], poly[i]
                        if in_body(self.polys[k], midpoint(a, b), 0.5):
                            continue  # an edge between two convex pieces, inside the organ
                        length = math.dist(a, b)
                        n = ((b[1] - a[1]) / length, -(b[0] - a[0]) / length)  # outward
                        for s in range(0, int(length), 2):
                            q = (a[0] + (b[0] - a[0]) * s / length, a[1] + (b[1] - a[1]) * s / length)
                            checked += 1
                            on += near_dark(TARGETS[k], q)
                            for side in (-1, 1):
                                r = (q[0] + side * 10 * n[0], q[1] + side * 10 * n[1])
                                if clear_of_other_lines(k, r) and edge_distance(self.polys[k], r) > 8:
                                    off += dark(at(TARGETS[k], r))
                self.assertGreater(on, checked * 0.4, "the dashed line runs along the outline")
                self.assertLess(off, checked * 0.02, "and nowhere beside it")

    def test_a_piece_held_on_another_place_never_covers_its_own(self):
        # At any turn its box (the picture's, turned) stays off its own target.
        for k, pic in enumerate(self.pieces):
            for j, other in enumerate(TARGETS):
                if j == k:
                    continue
                for degrees in range(0, 180, 5):
                    a = math.radians(degrees)
                    half_w = (pic.w * abs(math.cos(a)) + pic.h * abs(math.sin(a))) / 2
                    half_h = (pic.w * abs(math.sin(a)) + pic.h * abs(math.cos(a))) / 2
                    dx, dy = abs(TARGETS[k][0] - other[0]), abs(TARGETS[k][1] - other[1])
                    with self.subTest(organ=NAMES[k], on=NAMES[j], degrees=degrees):
                        self.assertTrue(dx > half_w or dy > half_h)

    def test_a_finger_on_a_piece_middle_takes_it(self):
        for name, polys in zip(NAMES, self.polys):
            with self.subTest(organ=name):
                self.assertTrue(in_body(polys, (0, 0)))
                self.assertGreater(edge_distance(polys, (0, 0)), 15)


if __name__ == "__main__":
    unittest.main()
