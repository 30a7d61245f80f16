"""The head maze of the pediatrics department: one geometry for its picture and for its walls.

Units are design points relative to the centre of the maze picture NEK_maze_bg.png, y up. The
game puts the picture at (ox + w/2, h/2) and the static body "head" at the same point, so these
coordinates are the body's too.

Every wall is a band WALL points thick along a centre line of straight runs joined by arcs. The
picture strokes the centre line (the outline's outer edge is the band's edge) and the shape file
takes the band's convex pieces, so the balls hit exactly what the child sees.

The way out: the balls start in the chamber, roll right along its floor (the shelf), drop past
the shelf's round end into the right-hand shaft, and roll left along the bottom corridor, which
runs out of the head's left cheek as a tube past the screen's left edge. No step of the way asks
a ball to climb, and no corner holds it: tilting right, then left, clears the maze; a finger can
carry a ball the same way.
"""

import math

import layout

_L = layout.load("NEK_maze")  # the numbers the game and its coach read too
PICTURE_W, PICTURE_H = 1280, 720
WALL = float(_L["wall"])  # thickness of every wall
BALL_RADIUS = float(_L["ballRadius"])  # balls 1 and 2 start 44 points apart: at most that wide
# A finger that lands this close to a ball's centre takes it: an 80-point target for small
# fingers, though the ball itself is 42 across.
GRAB_RADIUS = 40.0

# The game starts the balls at these layer points, and the picture's centre lies at (568, 320) on
# every screen, so the chamber must hold them from 34 below to 20 above its centre's height.
BALL_STARTS = _L["ballStarts"]

# Inner edges of the maze inside the head. The chamber ends short of the head's left side, so
# the way reads as a path: along the chamber, down the shaft, back along the bottom.
LEFT, RIGHT = -360.0, 360.0
CHAMBER_LEFT = -250.0
TOP, BOTTOM = 125.0, -192.0
SHELF_Y = float(_L["shelfY"])  # centre line of the shelf: the chamber's floor, the corridor's roof
SHELF_END = 228.0  # centre of the shelf's round right end
EXIT_END = -800.0  # the tube runs off the left edge of every screen (21:9 shows 764 left of the centre)
TOP_CORNER, BOTTOM_CORNER = 90.0, 64.0  # radii of the frame's centre line
CHAMBER_CORNER = 70.0

# The head drawn round the maze: a soft rounded box, rounder at the top, with the eyes above
# the maze.
HEAD_HALF_W = 414.0
HEAD_TOP, HEAD_BOTTOM = 286.0, -246.0
HEAD_TOP_CORNER, HEAD_BOTTOM_CORNER = 190.0, 100.0
EYES = [(-76.0, 206.0), (76.0, 206.0)]  # Rex's eyes, as close together as his are
EYE_SCALE = 1.6  # of his eyes (27 x 33 head units): they stay clear of the maze's top wall
FEATURE_SCALE = 1.6  # of his crest, ears, cheeks and nostrils

ARC_STEP_DEG = 10.0  # arcs are drawn and built from chords of at most this angle


def _arc(cx, cy, r, a0, a1, step=ARC_STEP_DEG):
    """Points on an arc from angle a0 to a1 (degrees, counter-clockwise positive), both ends."""
    n = max(1, math.ceil(abs(a1 - a0) / step))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _join(*runs):
    pts = []
    for run in runs:
        for p in run:
            if not pts or math.dist(pts[-1], p) > 1e-6:
                pts.append(p)
    return pts


def frame_line():
    """Centre line of the maze's outer wall: up the chamber's left end from the shelf, over the
    top, down the right side and back along the bottom, out of the head as the tube's floor."""
    c = WALL / 2
    xl, xr, yt, yb = CHAMBER_LEFT - c, RIGHT + c, TOP + c, BOTTOM - c
    rl, rt, rb = CHAMBER_CORNER, TOP_CORNER, BOTTOM_CORNER
    return _join([(xl, SHELF_Y)],
                 _arc(xl + rl, yt - rl, rl, 180, 90),
                 _arc(xr - rt, yt - rt, rt, 90, 0),
                 _arc(xr - rb, yb + rb, rb, 0, -90),
                 [(EXIT_END, yb)])


def shelf_line():
    """Centre line of the shelf, from the tube's far end to its round end in the head."""
    return [(EXIT_END, SHELF_Y), (SHELF_END, SHELF_Y)]


def walls():
    """Every wall's centre line; each is a band WALL thick with round ends."""
    return [frame_line(), shelf_line()]


def _normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return (-dy / d, dx / d)


def band_pieces(line, half=WALL / 2):
    """Convex pieces (counter-clockwise, 3..8 vertices) whose union is the band of half-width
    `half` along the line: a quad per run, mitred where runs meet, and a half-disc at each end."""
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
            # The mitre reaches further out as the runs turn: half / cos(turn / 2).
            scale = 1 / (m[0] * a[0] + m[1] * a[1])
            m = (m[0] * scale, m[1] * scale)
        offsets.append((m[0] * half, m[1] * half))
    pieces = []
    for i in range(n - 1):
        (ax, ay), (bx, by) = line[i], line[i + 1]
        (oa, pa), (ob, pb) = offsets[i], offsets[i + 1]
        pieces.append([(ax - oa, ay - pa), (bx - ob, by - pb), (bx + ob, by + pb), (ax + oa, ay + pa)])
    for end, inward in ((line[0], line[1]), (line[-1], line[-2])):
        pieces.append(_cap(end, inward, half))
    return pieces


def _cap(end, inward, half):
    """The half-disc closing a band at `end`, bulging away from `inward` (7 points)."""
    base = math.atan2(end[1] - inward[1], end[0] - inward[0])
    return [(end[0] + half * math.cos(base + math.radians(a)),
             end[1] + half * math.sin(base + math.radians(a))) for a in range(-90, 91, 30)]


def head_outline(step_deg=5.0):
    """The head's outline, counter-clockwise from the right side: a rounded box, its top
    corners rounder than its jowls."""
    w, t, b = HEAD_HALF_W, HEAD_TOP, HEAD_BOTTOM
    rt, rb = HEAD_TOP_CORNER, HEAD_BOTTOM_CORNER
    return _join(_arc(w - rt, t - rt, rt, 0, 90, step_deg),
                 _arc(-w + rt, t - rt, rt, 90, 180, step_deg),
                 _arc(-w + rb, b + rb, rb, 180, 270, step_deg),
                 _arc(w - rb, b + rb, rb, 270, 360, step_deg))


def to_picture(p):
    """Maze point (y up, picture centre) -> picture pixel (y down, top-left)."""
    return (p[0] + PICTURE_W / 2, PICTURE_H / 2 - p[1])
