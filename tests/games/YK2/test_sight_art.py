"""The sight test's pictures against its answer key, all as built: for every pointer picture,
the symbol inside its ring on the chart is the symbol of the card the key names, and of no
other card. A child who taps the card that looks like the marked symbol is always right.

Reads YK2_sight_action*.png, YK2_sight_sheet*.png, YK2_sight_obj*.png and YK2_sight_Info.plist
from $REX_RESOURCE_DIR.
"""

import math
import os
import plistlib
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "")
POINTER_AT = (523, 293)  # where the game shows the pictures (screen points, y up)
CHART_AT = (816, 320)
RING = (255, 197, 61)  # the ring's yellow
CHART_LEFT = 640  # the ring is looked for right of this screen x (Rex's crest is yellow too)
GRID = 16  # symbols are compared as GRID x GRID masks of their ink
CARD_INSET = 14  # inside the card's rim and outline


class Picture:
    def __init__(self, name, at=None):
        self.w, self.h, self.px = pngio.read(os.path.join(RESOURCES, name))
        self.at = at

    def rgba(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def screen(self, x, y):
        return self.at[0] - self.w / 2 + x, self.at[1] + self.h / 2 - y

    def pixel(self, sx, sy):
        return round(sx - self.at[0] + self.w / 2), round(self.at[1] + self.h / 2 - sy)


def ink(rgba):
    r, g, b, a = rgba
    return a > 128 and r < 130 and g < 100 and b < 90


def mask(pic, x0, y0, x1, y1):
    """The ink inside the pixel box, cut to its own bounds and sampled on a GRID x GRID grid."""
    dots = [(x, y) for y in range(max(y0, 0), min(y1, pic.h)) for x in range(max(x0, 0), min(x1, pic.w))
            if ink(pic.rgba(x, y))]
    if not dots:
        return frozenset()
    xs, ys = [d[0] for d in dots], [d[1] for d in dots]
    bx0, by0, bx1, by1 = min(xs), min(ys), max(xs) + 1, max(ys) + 1
    cells = set()
    for gy in range(GRID):
        for gx in range(GRID):
            x = int(bx0 + (gx + 0.5) * (bx1 - bx0) / GRID)
            y = int(by0 + (gy + 0.5) * (by1 - by0) / GRID)
            if ink(pic.rgba(x, y)):
                cells.add((gx, gy))
    return frozenset(cells)


def likeness(a, b):
    return len(a & b) / max(1, len(a | b))


def ring_of(pointer):
    """Centre (screen points) and radius of the yellow ring in a pointer picture, or None."""
    dots = []
    for y in range(pointer.h):
        for x in range(pointer.w):
            r, g, b, a = pointer.rgba(x, y)
            if a > 200 and abs(r - RING[0]) < 10 and abs(g - RING[1]) < 10 and abs(b - RING[2]) < 10:
                sx, sy = pointer.screen(x, y)
                if sx > CHART_LEFT:
                    dots.append((sx, sy))
    if len(dots) < 50:
        return None
    cx = sum(d[0] for d in dots) / len(dots)
    cy = sum(d[1] for d in dots) / len(dots)
    return (cx, cy), sum(math.hypot(d[0] - cx, d[1] - cy) for d in dots) / len(dots)


class SightPicturesMatchTheKey(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(RESOURCES, "YK2_sight_Info.plist"), "rb") as f:
            cls.key = plistlib.load(f)
        cls.cards = {}
        for chart in (1, 2):
            for card in range(1, 6):
                pic = Picture(f"YK2_sight_obj{chart}.{card}.png")
                cls.cards[chart, card] = mask(pic, CARD_INSET, CARD_INSET, pic.w - CARD_INSET,
                                              pic.h - CARD_INSET)

    def test_the_pointer_at_rest_marks_nothing(self):
        self.assertIsNone(ring_of(Picture("YK2_sight_action0.0.png", POINTER_AT)))

    def test_every_marked_symbol_looks_like_its_card_and_no_other(self):
        charts = {c: Picture(f"YK2_sight_sheet{c}.png", CHART_AT) for c in (1, 2)}
        for row in range(1, 6):
            for pos in range(1, row + 1):
                found = ring_of(Picture(f"YK2_sight_action{row}.{pos}.png", POINTER_AT))
                self.assertIsNotNone(found, f"no ring in {row}.{pos}")
                (cx, cy), r = found
                for chart, pic in charts.items():
                    with self.subTest(chart=chart, row=row, position=pos):
                        # The symbol fits inside its ring with room to spare.
                        half = r * 0.62
                        x0, y0 = pic.pixel(cx - half, cy + half)
                        x1, y1 = pic.pixel(cx + half, cy - half)
                        symbol = mask(pic, x0, y0, x1, y1)
                        self.assertGreater(len(symbol), GRID, "no symbol in the ring")
                        scores = {card: likeness(symbol, self.cards[chart, card]) for card in range(1, 6)}
                        best = max(scores, key=scores.get)
                        right = int(self.key[f"{chart}.{row}.{pos}"])
                        self.assertEqual(best, right, f"looks like card {best}: {scores}")
                        others = sorted(v for k, v in scores.items() if k != right)
                        self.assertGreater(scores[right], others[-1] + 0.03, scores)


if __name__ == "__main__":
    unittest.main()
