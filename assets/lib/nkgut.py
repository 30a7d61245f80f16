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
ARC_STEP_DEG = 10.0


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


def _arc(cx, cy, r, a0, a1):
    n = max(1, math.ceil(abs(a1 - a0) / ARC_STEP_DEG))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _join(*runs):
    pts = []
    for run in runs:
        for p in run:
            if not pts or math.dist(pts[-1], p) > 1e-6:
                pts.append(p)
    return pts


def _corner(x, y, r, a0, a1):
    """The arc of radius r that rounds the corner (x, y) of a centre line, from the arc's angle
    a0 to a1 (degrees): its centre lies r inside the corner along both runs."""
    cx = x - r * (math.cos(math.radians(a0)) + math.cos(math.radians(a1)))
    cy = y - r * (math.sin(math.radians(a0)) + math.sin(math.radians(a1)))
    return _arc(cx, cy, r, a0, a1)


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
    return _join([(xl, EXIT_END)],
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


def walls():
    return [outer_line()] + divider_lines()


def inside_outline():
    """The inside of the intestine as one closed outline: the outer wall's inner edge (the
    picture fills it first and draws the walls over it)."""
    c = WALL / 2
    exit_right = LEFT + LUMEN
    yb = loop_floor(LOOPS - 1)
    # The bend into the way out, as round as the wall's edge there.
    bend = _arc(exit_right + EXIT_CORNER + c, yb - EXIT_CORNER - c, EXIT_CORNER + c, 90, 180)
    return [(LEFT, EXIT_END), (LEFT, TOP), (RIGHT, TOP), (RIGHT, yb)] + bend + [(exit_right, EXIT_END)]


def _normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return (-dy / d, dx / d)


def band_pieces(line, half=WALL / 2):
    """Convex pieces (3..8 vertices) whose union is the band of half-width `half` along the
    line: a quad per run, mitred where runs meet, and a half-disc at each end."""
    n = len(line)
    normals = [_normal(line[i], line[i + 1]) for i in range(n - 1)]
    offsets = []
    for i in range(n):
        if i == 0:
            m = normals[0]
        elif i == n - 1:
            m = normals[-1]
        else:
            a, b = normals[i - 1], normals[i]
            s = (a[0] + b[0], a[1] + b[1])
            k = math.hypot(*s)
            m = (s[0] / k, s[1] / k)
            scale = 1 / (m[0] * a[0] + m[1] * a[1])  # the mitre reaches half / cos(turn / 2)
            m = (m[0] * scale, m[1] * scale)
        offsets.append((m[0] * half, m[1] * half))
    pieces = []
    for i in range(n - 1):
        (ax, ay), (bx, by) = line[i], line[i + 1]
        (oa, pa), (ob, pb) = offsets[i], offsets[i + 1]
        pieces.append([(ax - oa, ay - pa), (bx - ob, by - pb), (bx + ob, by + pb), (ax + oa, ay + pa)])
    for end, inward in ((line[0], line[1]), (line[-1], line[-2])):
        base = math.atan2(end[1] - inward[1], end[0] - inward[0])
        pieces.append([(end[0] + half * math.cos(base + math.radians(a)),
                        end[1] + half * math.sin(base + math.radians(a))) for a in range(-90, 91, 30)])
    return pieces


def to_body(p):
    """Layer point -> point of the static body "gut" (its origin at gutAt)."""
    return (p[0] - GUT_AT[0], p[1] - GUT_AT[1])


def ellipse_points(rx, ry, count=8):
    """A convex outline of an ellipse round the origin, counter-clockwise."""
    return [(rx * math.cos(2 * math.pi * i / count), ry * math.sin(2 * math.pi * i / count))
            for i in range(count)]
