"""The gut game of the internal-medicine department: one geometry for the intestine's picture,
its physics walls and the way a coach leads the food.

Units are layer points, y up (the game puts the intestine picture and its static body "gut" at
gutAt on every screen). The inside of the intestine is a winding tube `lumen` wide: the food
starts in the top loop, each loop turns at its end and drops into the next one below, running
the other way, and the last loop turns down into the way out, which runs past the bottom of
every screen. Every wall is a band `wall` thick along a centre line; the picture strokes the
centre lines and the shape file takes the bands' convex pieces, so the food hits what the child
sees. No way leads anywhere but down and out.
"""

import math

import bands
import layout

L = layout.load("NK_gut")
GUT_AT = L["gutAt"]
STOMACH_AT = L["stomachAt"]
FOOD_STARTS = L["foodStarts"]  # berry, nut, bean
LUMEN = float(L["lumen"])
WALL = float(L["wall"])
LEFT, RIGHT, TOP = float(L["lumenLeft"]), float(L["lumenRight"]), float(L["lumenTop"])
LOOPS = int(L["loops"])
BERRY_R = float(L["berryRadius"])
NUT_R = L["nutRadii"]
BEAN_R = L["beanRadii"]
GRAB_R = float(L["grabRadius"])

# The intestine picture: wide and tall enough for the walls on every screen (4:3 shows down to
# y = -106); below it the way out runs on, undrawn, where no screen looks.
PICTURE_W, PICTURE_H = 620, 900
EXIT_END = -260.0  # where the way out's walls end, past the point a piece counts as passed
CORNER = 50.0  # radius of the outer wall's corners, on its centre line
EXIT_CORNER = 30.0  # where the last loop's floor turns down into the way out
BEND = 50.0  # radius of the inside's corners where a divider meets the outer wall


def loop_top(k):
    """Top edge of loop k's inside."""
    return TOP - k * (LUMEN + WALL)


def loop_floor(k):
    return loop_top(k) - LUMEN


def loop_y(k):
    """Loop k's middle line."""
    return loop_top(k) - LUMEN / 2


def turns_right(k):
    """The top loop runs to the right, the next to the left, and so on."""
    return k % 2 == 0


def drop_x(k):
    """Middle of the gap at the end of loop k, where the food drops to the next loop (or out)."""
    return RIGHT - LUMEN / 2 if turns_right(k) else LEFT + LUMEN / 2


def way():
    """The middle line of the inside, from the top loop's far left to below every screen."""
    pts = [(LEFT + LUMEN / 2, loop_y(0))]
    for k in range(LOOPS):
        x = drop_x(k)
        pts.append((x, loop_y(k)))
        pts.append((x, loop_y(k + 1) if k + 1 < LOOPS else EXIT_END + 200))
    return pts


def _corner(x, y, r, a0, a1):
    """The arc of radius r that rounds the corner (x, y) of a centre line, from the arc's angle
    a0 to a1 (degrees): its centre lies r inside the corner along both runs."""
    cx = x - r * (math.cos(math.radians(a0)) + math.cos(math.radians(a1)))
    cy = y - r * (math.sin(math.radians(a0)) + math.sin(math.radians(a1)))
    return bands.arc(cx, cy, r, a0, a1)


def outer_line():
    """Centre line of the intestine's outer wall: up the left side from below the screen, over
    the top loop, down the right side, back along the floor of the last loop and down the right
    side of the way out."""
    c = WALL / 2
    xl, xr, yt = LEFT - c, RIGHT + c, TOP + c
    last = LOOPS - 1
    assert not turns_right(last), "the way out leaves the last loop at its left end"
    yb = loop_floor(last) - c
    exit_wall = LEFT + LUMEN + c  # the way out's right wall
    return bands.join([(xl, EXIT_END)],
                 _corner(xl, yt, CORNER, 180, 90),
                 _corner(xr, yt, CORNER, 90, 0),
                 _corner(xr, yb, CORNER, 0, -90),
                 _corner(exit_wall, yb, EXIT_CORNER, 90, 180),
                 [(exit_wall, EXIT_END)])


def divider_lines():
    """Centre lines of the walls between one loop and the next, each from the outer wall to its
    round end short of the turning end, leaving a gap `lumen` wide there."""
    c = WALL / 2
    lines = []
    for k in range(LOOPS - 1):
        y = loop_floor(k) - c
        if turns_right(k):
            lines.append([(LEFT - c, y), (RIGHT - LUMEN - c, y)])
        else:
            lines.append([(RIGHT + c, y), (LEFT + LUMEN + c, y)])
    return lines


def bends():
    """Where a divider meets the outer wall, the inside's two square corners (one each side of
    it) are filled round, so every turn of the tube is a smooth bend: each as (corner, (dx, dy)),
    the corner point and the directions from it into the inside."""
    out = []
    for k in range(LOOPS - 1):
        x, dx = (LEFT, 1) if turns_right(k) else (RIGHT, -1)
        out.append(((x, loop_floor(k)), (dx, 1)))
        out.append(((x, loop_top(k + 1)), (dx, -1)))
    return out


def bend_outline(corner, d, r=BEND):
    """The piece that rounds one corner: from the corner along its two edges, closed by the
    quarter circle of radius r between them."""
    (x, y), (dx, dy) = corner, d
    cx, cy = x + dx * r, y + dy * r
    a0 = math.degrees(math.atan2(-dy, 0))
    a1 = math.degrees(math.atan2(0, -dx))
    if a1 - a0 > 180:
        a1 -= 360
    elif a0 - a1 > 180:
        a1 += 360
    return [(x, y)] + bands.arc(cx, cy, r, a0, a1)


def walls():
    return [outer_line()] + divider_lines()


def inside_outline():
    """The inside of the intestine as one closed outline: the outer wall's inner edge (the
    picture fills it first and draws the walls over it)."""
    c = WALL / 2
    exit_right = LEFT + LUMEN
    yb = loop_floor(LOOPS - 1)
    # The bend into the way out, as round as the wall's edge there.
    bend = bands.arc(exit_right + EXIT_CORNER + c, yb - EXIT_CORNER - c, EXIT_CORNER + c, 90, 180)
    return [(LEFT, EXIT_END), (LEFT, TOP), (RIGHT, TOP), (RIGHT, yb)] + bend + [(exit_right, EXIT_END)]


def band_pieces(line, half=WALL / 2):
    """The convex pieces of a wall along the centre line (bands.pieces)."""
    return bands.pieces(line, half)


def to_body(p):
    """Layer point -> point of the static body "gut" (its origin at gutAt)."""
    return (p[0] - GUT_AT[0], p[1] - GUT_AT[1])


def ellipse_points(rx, ry, count=8):
    """A convex outline of an ellipse round the origin, counter-clockwise."""
    return [(rx * math.cos(2 * math.pi * i / count), ry * math.sin(2 * math.pi * i / count))
            for i in range(count)]
