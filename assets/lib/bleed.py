"""The canvas of a full-screen picture: the design area and the bleed around it.

The whole 1136 x 640 design area is always on screen; wider and taller screens see more around
it (4:3 shows 1136 x 852, 21:9 at 1720 x 720 shows 1529 x 640). A picture that fills the screen
is drawn on a W x H canvas, centred on the screen, with the design area's top-left corner at
(OX, OY) inside it; what lies outside the design area is margin that must be real scenery
(more wall, floor, sky), and what a child looks at stays inside the design area.
"""

import style

W, H = 1540, 860
OX, OY = (W - 1136) // 2, (H - 640) // 2  # (202, 110)


def D(x, y):
    """A design point, from the design area's top-left corner (y down), on the canvas."""
    return x + OX, y + OY


def margin(w, h):
    """How far the bleed canvas reaches past a w x h picture centred on the screen, each side."""
    return (W - w) // 2, (H - h) // 2


def around(w, h, body, defs=""):
    """A scene drawn for a w x h picture centred on the screen, on the bleed canvas: its own
    coordinates are kept, and the scene draws its backdrop out to (-mx, -my)..(w + mx, h + my)."""
    mx, my = margin(w, h)
    return style.svg(W, H, f'<g transform="translate({style.f(mx)},{style.f(my)})">{body}</g>', defs)


def vgradient(x0, x1, y0, y1, top, bottom, from_y=None, to_y=None):
    """A vertical gradient over the rectangle (x0, y0)..(x1, y1) whose colours run from `top` at
    from_y to `bottom` at to_y (default: the rectangle's own edges) and stay flat beyond them, so
    the picture's middle keeps its colours however far the rectangle reaches into the bleed."""
    gid = style.uid("bv")
    a, b = (y0 if from_y is None else from_y), (y1 if to_y is None else to_y)
    return (f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{a}" '
            f'x2="0" y2="{b}"><stop offset="0" stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#{gid})"/>')
