"""One picture canvas in design coordinates: a sprite drawn where it will show on the screen.

The game lays pictures out at screen points (design points, x right, y up, the design screen
1136 x 640) and tests touches at screen points too. A Canvas is a w x h picture whose anchor
(normalised, y up, as the game sets a sprite's anchor point) lies on the screen point `at`, so
art drawn at screen points stays registered with the game:

    pic = Canvas(900, 720, at=(568, 287))        # a 900 x 720 sprite centred on (568, 287)
    x, y = pic.p(520, 486)                         # screen point -> SVG point of the picture
    pic.add(props.germ(x, y, 21, colour))
    pic.design(f'<circle cx="568" cy="{DESIGN_H - 287}" r="9"/>')  # parts in screen SVG units
    svg_text = pic.svg()

- `p(X, Y)`: a screen point in the picture's SVG coordinates.
- `d(points, closed)`: path data of a line through screen points, to a hundredth.
- `local(x, y)`: a point given from the picture's bottom-left corner, y up (the sprite's own
  content coordinates, where a child sprite or a tool's tip is placed), in SVG coordinates.
- `design(*parts)`: parts drawn in screen SVG units, x right and y = DESIGN_H - screen y (whole
  scenes drawn once and cut into sprites).
- `Canvas.around(anchor, bounds)`: the smallest canvas centred on `anchor` that holds the
  screen rectangle `bounds` = (left, bottom, right, top).
- `defs` takes clip paths and gradients; `svg()` is the finished document.
"""

import math

import style

DESIGN_W, DESIGN_H = 1136, 640


class Canvas:
    def __init__(self, w, h, at=None, anchor=(0.5, 0.5)):
        self.w, self.h = w, h
        at = at or (w * anchor[0], h * anchor[1])
        self.x0 = at[0] - w * anchor[0]  # screen x of the picture's left edge
        self.y1 = at[1] + h * (1 - anchor[1])  # screen y of its top edge
        self.parts = []
        self.defs = []

    @classmethod
    def around(cls, anchor, bounds):
        ax, ay = anchor
        x0, y0, x1, y1 = bounds
        w = 2 * math.ceil(max(ax - x0, x1 - ax))
        h = 2 * math.ceil(max(y1 - ay, ay - y0))
        return cls(w, h, anchor)

    def p(self, x, y):
        return (x - self.x0, self.y1 - y)

    def d(self, points, closed=False):
        """Path data of a line through screen points (style.f2 precision)."""
        d = "M" + " L".join(f"{style.f2(x)},{style.f2(y)}" for x, y in (self.p(*q) for q in points))
        return d + (" Z" if closed else "")

    def local(self, x, y):
        return (x, self.h - y)

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def design(self, *parts):
        tx, ty = -self.x0, self.y1 - DESIGN_H
        return self.add(f'<g transform="translate({style.f(tx)},{style.f(ty)})">', *parts, "</g>")

    def svg(self):
        return style.svg(self.w, self.h, "".join(self.parts), "".join(self.defs))


def sy(y):
    """Screen y to the SVG y of the design area."""
    return DESIGN_H - y
