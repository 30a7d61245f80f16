"""The colour-vision test's layout and its plates: where the plate, the caption, the cards and
Rex stand, the figures 1..4 as strokes, and the dots of a plate.

A plate is a disc filled with dots of many sizes in two families of hues: the dots that fall on
the figure's strokes take the figure's family, all others the ground's. Set 1 hides blue figures
in yellow ground, set 2 red figures in green ground; to normal colour vision the figure stands
out plainly. The cards draw the same strokes, so a card's figure is the plate's figure.
Screen points, y up (design area 1136 x 640).
"""

import math
import random

PLATE_CENTRE = (374, 423)
PLATE_SIZE = 336
PLATE_DOTS_RADIUS = 150  # the dots fill this disc
CAPTION_CENTRE = (374, 197)
CAPTION_SIZE = (236, 60)
CARD_XS = (226, 374, 522)
CARD_Y = 83
CARD_SIZE = 128  # under the 148 points between cards: a touch answers one card
HEAD_CENTRE = (791, 334)
HEAD_SIZE = (480, 596)
REX_GROUND = (791, 60)  # Rex's feet
REX_SCALE = 1.24

# The figures 1..4 as strokes in a box 1 high (x right, y up, centred on the origin).


def _arc(cx, cy, r, start, end, steps=14):
    return [(cx + r * math.cos(math.radians(start + (end - start) * k / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]


FIGURES = {
    1: [[(-0.17, 0.28), (0.04, 0.5), (0.04, -0.5)]],
    2: [_arc(0.0, 0.24, 0.25, 160, -35) + [(-0.27, -0.5), (0.3, -0.5)]],
    3: [_arc(0.0, 0.25, 0.23, 150, -90), _arc(0.0, -0.24, 0.26, 90, -150)],
    4: [[(0.13, -0.5), (0.13, 0.5), (-0.3, -0.12), (0.33, -0.12)]],
}
FIGURE_HEIGHT = 212  # on the plate, in points
FIGURE_STROKE = 0.27  # stroke width, in figure heights

# The hue families of each set: (figure, ground).
FAMILIES = {
    1: (["#3F7FD9", "#5A8EE6", "#6C6FD8", "#4A9BE0", "#7B86E8", "#3567C4"],
        ["#F2C94C", "#F5B041", "#EFD36B", "#E8A93A", "#F7D775", "#DDB34A"]),
    2: (["#E0573F", "#E86A4A", "#D9483B", "#EE7B52", "#F08A5D", "#D65A48"],
        ["#7DB84A", "#98C45A", "#6FA844", "#A9C96A", "#8DBF4E", "#B0C25C"]),
}


def _segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def on_figure(number, p, height=FIGURE_HEIGHT):
    """Whether point p (relative to the plate's centre, y up) lies on the figure's strokes."""
    x, y = p[0] / height, p[1] / height
    for stroke in FIGURES[number]:
        for a, b in zip(stroke, stroke[1:]):
            if _segment_distance((x, y), a, b) <= FIGURE_STROKE / 2:
                return True
    return False


def dots(number, set_number, seed):
    """The plate's dots: (x, y, r, colour), relative to its centre (y up), none overlapping."""
    rng = random.Random(seed)
    figure, ground = FAMILIES[set_number]
    placed = []
    cell = 12.0
    grid = {}
    radius = PLATE_DOTS_RADIUS

    def free(x, y, r):
        gx, gy = int(x // cell), int(y // cell)
        for i in range(gx - 2, gx + 3):
            for j in range(gy - 2, gy + 3):
                for (ox, oy, orad) in grid.get((i, j), ()):
                    if math.hypot(x - ox, y - oy) < r + orad + 1.4:
                        return False
        return True

    for size, tries in ((8.5, 900), (6.8, 1500), (5.4, 2600), (4.2, 3800), (3.1, 5600)):
        for _ in range(tries):
            r = size * rng.uniform(0.85, 1.12)
            a = rng.uniform(0, 2 * math.pi)
            d = math.sqrt(rng.uniform(0, 1)) * (radius - r)
            x, y = d * math.cos(a), d * math.sin(a)
            if not free(x, y, r):
                continue
            grid.setdefault((int(x // cell), int(y // cell)), []).append((x, y, r))
            colour = rng.choice(figure if on_figure(number, (x, y)) else ground)
            placed.append((x, y, r, colour))
    return placed


def plate_seed(set_number, number):
    return 1000 * set_number + number
