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

import bands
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


def band_pieces(line, half=WALL / 2):
    """The convex pieces of a wall along the centre line (bands.pieces)."""
    return bands.pieces(line, half)


def frame_line():
    """Centre line of the maze's outer wall: up the chamber's left end from the shelf, over the
    top, down the right side and back along the bottom, out of the head as the tube's floor."""
    c = WALL / 2
    xl, xr, yt, yb = CHAMBER_LEFT - c, RIGHT + c, TOP + c, BOTTOM - c
    rl, rt, rb = CHAMBER_CORNER, TOP_CORNER, BOTTOM_CORNER
    return bands.join([(xl, SHELF_Y)],
                      bands.arc(xl + rl, yt - rl, rl, 180, 90),
                      bands.arc(xr - rt, yt - rt, rt, 90, 0),
                      bands.arc(xr - rb, yb + rb, rb, 0, -90),
                      [(EXIT_END, yb)])


def shelf_line():
    """Centre line of the shelf, from the tube's far end to its round end in the head."""
    return [(EXIT_END, SHELF_Y), (SHELF_END, SHELF_Y)]


def walls():
    """Every wall's centre line; each is a band WALL thick with round ends."""
    return [frame_line(), shelf_line()]


def head_outline(step_deg=5.0):
    """The head's outline, counter-clockwise from the right side: a rounded box, its top
    corners rounder than its jowls."""
    w, t, b = HEAD_HALF_W, HEAD_TOP, HEAD_BOTTOM
    rt, rb = HEAD_TOP_CORNER, HEAD_BOTTOM_CORNER
    return bands.join(bands.arc(w - rt, t - rt, rt, 0, 90, step_deg),
                      bands.arc(-w + rt, t - rt, rt, 90, 180, step_deg),
                      bands.arc(-w + rb, b + rb, rb, 180, 270, step_deg),
                      bands.arc(w - rb, b + rb, rb, 270, 360, step_deg))


def to_picture(p):
    """Maze point (y up, picture centre) -> picture pixel (y down, top-left)."""
    return (p[0] + PICTURE_W / 2, PICTURE_H / 2 - p[1])
