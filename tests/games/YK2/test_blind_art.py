"""The colour-vision plates against their cards, as built: the dots of a plate's figure colour
draw the number its name says, the number of that card and of no other; the pressed cards keep
their cards' size.

Reads YK2_blind_Q*.png and YK2_blind_A*.png from $REX_RESOURCE_DIR.
"""

import os
import unittest

import pngio

RESOURCES = os.environ.get("REX_RESOURCE_DIR", "")
GRID = 12


def figure_colour(set_number):
    """Set 1 hides blue figures in yellow, set 2 red figures in green."""
    if set_number == 1:
        return lambda r, g, b, a: a > 128 and b > r + 40 and b > g + 10
    return lambda r, g, b, a: a > 128 and r > g + 50 and r > b + 30


def mask(name, is_figure):
    w, h, px = pngio.read(os.path.join(RESOURCES, name))
    hit = lambda x, y: is_figure(*px[(y * w + x) * 4:(y * w + x) * 4 + 4])
    dots = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if hit(x, y)]
    xs, ys = [d[0] for d in dots], [d[1] for d in dots]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs) + 1, max(ys) + 1
    # A cell counts when a fair share of its samples has the figure's colour (dots leave gaps).
    cells = set()
    for gy in range(GRID):
        for gx in range(GRID):
            cx0, cx1 = x0 + (x1 - x0) * gx // GRID, x0 + (x1 - x0) * (gx + 1) // GRID
            cy0, cy1 = y0 + (y1 - y0) * gy // GRID, y0 + (y1 - y0) * (gy + 1) // GRID
            samples = [(x, y) for y in range(cy0, max(cy1, cy0 + 1)) for x in range(cx0, max(cx1, cx0 + 1))]
            if sum(hit(x, y) for x, y in samples) > len(samples) * 0.3:
                cells.add((gx, gy))
    return frozenset(cells), (x1 - x0) / (y1 - y0)


def likeness(a, b):
    return len(a & b) / max(1, len(a | b))


class PlatesShowTheirNumbers(unittest.TestCase):
    def test_each_plate_draws_its_cards_number(self):
        for set_number in (1, 2):
            is_figure = figure_colour(set_number)
            cards = {n: mask(f"YK2_blind_A{set_number}.{n}.1.png", is_figure)[0] for n in range(1, 5)}
            for number in range(1, 5):
                with self.subTest(set=set_number, number=number):
                    plate, aspect = mask(f"YK2_blind_Q{set_number}.{number}.png", is_figure)
                    self.assertLess(aspect, 1.0, "a figure stands taller than it is wide")
                    scores = {n: likeness(plate, card) for n, card in cards.items()}
                    self.assertEqual(max(scores, key=scores.get), number, scores)

    def test_pressed_cards_swap_in_place(self):
        for set_number in (1, 2):
            for number in range(1, 5):
                up = pngio.read_size(os.path.join(RESOURCES, f"YK2_blind_A{set_number}.{number}.1.png"))
                down = pngio.read_size(os.path.join(RESOURCES, f"YK2_blind_A{set_number}.{number}.2.png"))
                self.assertEqual(up, down)
                self.assertLess(up[0], 148)


if __name__ == "__main__":
    unittest.main()
