"""The height check-up's shared layout: where the stand, the ruler marks, the head-piece and the
dinosaurs meet on the screen.

Its pictures are drawn in screen units (x right, SVG y = 640 - screen y, see `canvas.sy`) on a
`canvas.Canvas`, so a picture is drawn where it will show and still cut to the sprite that the
game positions by its centre.
"""

import math

import layout
import palette
from canvas import Canvas, sy  # noqa: F401  (the height pictures draw with sy)
import shellart as sa

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH

# Where the game puts things (screen points, y up), from the layout file the game reads too.
_L = layout.load("TJ_height")
STAND_CENTRE = _L["standAt"]
DINO_ON_STAND = _L["onStand"]
DINO_AT_REST = _L["dinosaurHome"]
# The dinosaurs stand this far right of their sprite's centre: at rest the tallest one's ear
# then stays inside a 4:3 screen (whose left edge is at x 141).
DINO_SHIFT = 34
ARROW_X = _L["arrowX"]
ARROW_BAND = (_L["arrowLowest"], _L["arrowHighest"])
SCALE_X = _L["scaleX"]
# Ruler marks of the numbers 4..8 (the numbers stand on them).
MARKS = {4 + i: y for i, y in enumerate(_L["numberY"])}
# Head top of each dinosaur id when it stands on the stand: where the head-piece stops.
HEAD_TOP = {1 + i: y for i, y in enumerate(_L["headTops"])}

# The stand, in screen points.
STEP_TOP = 127          # the dinosaurs' feet stand on this line of the step
STEP_FRONT = (96, 118)  # bottom and top of the step's front face
STEP_BACK = 136         # back edge of the step's top face
STEP_X = (356, 812)
COLUMN_X = (688, 790)
COLUMN_TOP = 574  # under the top edge of a 19.5:9 screen (582)
HEART_Y = 168      # a heart on the column's foot, under the ruler
TICK_LEFT = COLUMN_X[0]
MAJOR_TICK, MINOR_TICK = 24, 12  # lengths of the ruler's ticks

# The head-piece: a long plate from the column over the dinosaur's head; its underside is the
# measuring line and lies on the sprite's centre line, so the game's target point is where the
# plate touches the head. The sprite is 50 high: the band in which it snaps.
ARROW_SIZE = (472, 50)
PLATE_X = (414, 690)
PLATE_THICKNESS = 24  # outline included: the plate fills the sprite's upper half

NUMBER_SIZE = (70, 70)
GAP_SIZE = (70, 56)
CARD_SIZE = (110, 100)
# Toy colours of the figures, so the same figure looks the same in every check-up game.
FIGURE_COLOURS = {0: "#FFC94D", 1: "#FF7B7B", 2: "#5FD3B3", 3: "#6FA8DC", 4: "#4CC9F0",
                  5: "#FF9F1C", 6: "#7ED957", 7: "#B79CF2", 8: "#FF6FB5"}
NUMBER_COLOURS = {n: FIGURE_COLOURS[n] for n in range(4, 9)}

ROOM = palette.ROOM_COLOURS["TJ"]


def sprite(centre, size, *parts):
    """An SVG document of `size` whose centre shows the screen point `centre`; parts are drawn in
    screen units (x, sy(y))."""
    return Canvas(*size, centre).design(*parts).svg()


def half_extent(centre, low, high):
    """Half the size a sprite centred at `centre` needs to hold [low, high]."""
    return math.ceil(max(centre - low, high - centre))


def minor_ticks():
    """Screen y of the small ticks: evenly between the marks, and on below 4 and above 8 at the
    mean spacing, from above the heart to just under the column's top."""
    ys = []
    marks = [MARKS[n] for n in sorted(MARKS)]
    for a, b in zip(marks, marks[1:]):
        ys += [a + (b - a) * k / 4 for k in (1, 2, 3)]
    step = (marks[-1] - marks[0]) / 16
    y = marks[0] - step
    while y > HEART_Y + 30:
        ys.append(y)
        y -= step
    y = marks[-1] + step
    while y < COLUMN_TOP - 14:
        ys.append(y)
        y += step
    return sorted(ys)


def figure(size, n, font_size):
    """The toy figure n, outlined, with a soft top-lit gradient, centred in a picture of `size`."""
    w, h = size
    colour = FIGURE_COLOURS[n]
    gid = sa.uid("n")
    gradient = (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{sa.light_of(colour, 0.35)}"/>'
                f'<stop offset="0.55" stop-color="{colour}"/>'
                f'<stop offset="1" stop-color="{sa.shade_of(colour, 0.08)}"/></linearGradient></defs>')
    baseline = h / 2 + font_size * 0.364  # half the figure height below the centre
    text = sa.text(w / 2, baseline, str(n), font_size, f"url(#{gid})", sw=OW * 0.9,
                   extra='letter-spacing="0"')
    return sa.svg(w, h, gradient + text)


def socket(size, rim, dot_step):
    """An empty, softly glowing socket with a dashed rim and three dots: a number is missing
    here. `rim` is the socket's shape in a picture of `size`."""
    w, h = size
    fill = sa.flat(rim, "#FFEAF3", 0.95)
    dash = rim.tag(f'fill="none" stroke="{sa.shade_of(ROOM, 0.06)}" stroke-width="{OW * 0.8}" '
                   f'stroke-dasharray="7 7" stroke-linecap="round"')
    dots = "".join(sa.flat(sa.circle(w / 2 + dx, h / 2, 3), sa.shade_of(ROOM, 0.05), 0.9)
                   for dx in (-dot_step, 0, dot_step))
    return sa.svg(w, h, fill + dash + dots)
