"""The sight test's symbols: ten simple silhouettes a small child can name (a star, a heart, a
house, an apple, a moon; a fish, an umbrella, a cloud, a tree, a boat).

Each is drawn in a 100 x 100 box centred on the origin (SVG units, y down) in one colour, with
holes cut by the even-odd rule, so the chart's tiny symbol and the card's big one are one shape.
"""

import math


def _star():
    pts = []
    for i in range(10):
        r = 50 if i % 2 == 0 else 21
        a = math.radians(-90 + i * 36)
        pts.append(f"{r * math.cos(a):.2f},{r * math.sin(a) + 4:.2f}")
    return [("fill", "M" + " L".join(pts) + "Z", 7)]


def _heart():
    d = ("M0,44 C-10,36 -50,12 -50,-12 C-50,-32 -36,-42 -24,-42 C-12,-42 -4,-36 0,-26 "
         "C4,-36 12,-42 24,-42 C36,-42 50,-32 50,-12 C50,12 10,36 0,44 Z")
    return [("fill", d, 0)]


def _house():
    d = ("M-34,-6 L-34,46 L-10,46 L-10,18 L10,18 L10,46 L34,46 L34,-6 Z "
         "M-50,-2 L0,-46 L50,-2 Z")
    return [("fill", d, 6), ("fill", "M22,-40 L34,-40 L34,-20 L22,-30 Z", 3)]


def _apple():
    d = ("M0,-24 C18,-40 50,-34 48,-2 C46,30 22,48 0,40 C-22,48 -46,30 -48,-2 "
         "C-50,-34 -18,-40 0,-24 Z")
    leaf = "M4,-30 C8,-50 26,-52 34,-46 C28,-34 14,-28 4,-30 Z"
    return [("fill", d, 0), ("fill", leaf, 0), ("line", "M0,-24 C0,-34 -4,-42 -10,-48", 8)]


def _moon():
    d = "M14,-46 A46,46 0 1 0 14,46 A60,60 0 0 1 14,-46 Z"  # a fat crescent
    return [("fill", d, 4)]


def _fish():
    body = "M-48,0 C-32,-32 8,-34 24,0 C8,34 -32,32 -48,0 Z M-30,-8 m-6,0 a6,6 0 1 0 12,0 a6,6 0 1 0 -12,0 Z"
    tail = "M18,0 L48,-28 L42,0 L48,28 Z"
    return [("fill", body, 0), ("fill", tail, 5)]


def _umbrella():
    canopy = ("M-48,2 C-48,-28 -26,-44 0,-44 C26,-44 48,-28 48,2 "
              "Q36,-8 24,2 Q12,-8 0,2 Q-12,-8 -24,2 Q-36,-8 -48,2 Z")
    return [("fill", canopy, 4), ("line", "M0,-2 L0,36 Q0,46 -10,46 Q-19,46 -19,37", 9),
            ("line", "M0,-44 L0,-50", 8)]


def _cloud():
    d = ("M-34,32 C-52,32 -54,6 -36,2 C-38,-22 -10,-30 0,-14 C8,-40 46,-34 40,-6 "
         "C58,-4 56,32 36,32 Z")
    return [("fill", d, 0)]


def _tree():
    crown = ("M0,-48 C22,-48 36,-30 32,-12 C48,-6 46,22 24,22 L-24,22 C-46,22 -48,-6 -32,-12 "
             "C-36,-30 -22,-48 0,-48 Z")
    return [("fill", crown, 0), ("fill", "M-9,18 L9,18 L11,48 L-11,48 Z", 3)]


def _boat():
    hull = "M-50,16 L50,16 L34,42 L-34,42 Z"
    sail = "M6,-46 L6,8 L42,8 Z M-6,-32 L-6,8 L-34,8 Z"
    return [("fill", hull, 5), ("fill", sail, 4), ("line", "M0,-48 L0,16", 6)]


SHAPES = {
    "star": _star(), "heart": _heart(), "house": _house(), "apple": _apple(), "moon": _moon(),
    "fish": _fish(), "umbrella": _umbrella(), "cloud": _cloud(), "tree": _tree(), "boat": _boat(),
}


def symbol(name, cx, cy, size, colour):
    """The symbol `name` in `colour`, its 100-unit box scaled to `size` and centred on (cx, cy)."""
    s = size / 100
    parts = []
    for kind, d, width in SHAPES[name]:
        if kind == "fill":
            # A stroke of the same colour rounds the corners of the silhouette.
            stroke = (f' stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"'
                      if width else "")
            parts.append(f'<path d="{d}" fill="{colour}" fill-rule="evenodd"{stroke}/>')
        else:
            parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>')
    return f'<g transform="translate({cx:.2f},{cy:.2f}) scale({s:.4f})">{"".join(parts)}</g>'
