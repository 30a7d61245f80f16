"""The vomiting game of internal medicine: one geometry for Rex's cut-away (the pictures
NK_Vomit_close.png and NK_Vomit_open.png) and for the wall body "outu" of outu2.plist.

Units are layer points (x right, y up) of the 1136 x 640 design screen; the game puts the head
picture and the wall body at HEAD_AT on every screen, so `to_body` is all the shape file needs.

The hollow: one closed loop round the inside of the mouth, the gullet and the stomach (the lining
the objects slide on). The wall is a band WALL thick round it, mitred where the loop turns: the
picture strokes the band's centre line and the shape file takes the band's convex pieces, so the
objects hit exactly what the child sees. The loop is a smoothed polygon whose corners are all
round (no turn of more than a few degrees from one point to the next), so every piece is a
plain convex quad.

The way up never asks an object to climb back: leaning the device so that gravity pulls up and
to the left, anything in the stomach rolls into its upper-left corner, up the gullet along its
left wall and into the mouth, which is the highest point of the hollow in that direction.
"""

import math

import bands
import layout

_L = layout.load("NK_vomit")
HEAD_AT = _L["headAt"]
OBJECT_STARTS = _L["objectStarts"]
OBJECT_R = float(_L["objectRadius"])
GRIP_R = float(_L["gripRadius"])
MOUTH = _L["mouth"]  # left, bottom, width, height
MOUTH_OPEN_Y = float(_L["mouthOpenY"])
WALL = float(_L["wall"])
WAY = _L["way"]

# The hollow's corners, counter-clockwise from the top of the mouth: round the mouth's left
# side, down the gullet's left wall, round the stomach's bottom, over its top and back up the
# gullet's right wall. Smoothed into the loop below.
HOLLOW_CORNERS = [
    (410, 484), (352, 474), (334, 440), (348, 404), (364, 370), (380, 332), (404, 298), (440, 270),
    (484, 244), (510, 218), (512, 150), (548, 82), (620, 46), (712, 50), (786, 96), (814, 170),
    (790, 240), (730, 282), (650, 300), (590, 312), (548, 330), (510, 356), (486, 384), (474, 414),
    (484, 442), (480, 470), (462, 482),
]
SMOOTHING = 3  # rounds of corner cutting

# Rex round the hollow: his head (a CloseUp whose mouth lies on the top of the hollow), his
# neck and body behind it, and the flesh of the cut-away, FLESH_MARGIN outside the wall.
HEAD_CENTRE, HEAD_RADII = (410, 508), (150, 94)
EYES = [(350, 564), (470, 564)]
EYE_SCALE, FEATURE_SCALE = 0.8, 0.55
MUZZLE = (410, 496, 104, 44)
CHEEKS = [(282, 508), (538, 508)]
NOSTRILS = [(398, 530), (422, 530)]
MOUTH_LINE_Y = 508  # the closed mouth's line and the open mouth's middle
FLESH_MARGIN = 14.0
MOUTH_CENTRE = (MOUTH[0] + MOUTH[2] / 2, MOUTH[1] + MOUTH[3] / 2)


def _chaikin(points, rounds):
    for _ in range(rounds):
        out = []
        for i, a in enumerate(points):
            b = points[(i + 1) % len(points)]
            out += [(0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]),
                    (0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1])]
        points = out
    return points


def hollow():
    """The inner edge of the wall, counter-clockwise (layer points)."""
    return _chaikin(HOLLOW_CORNERS, SMOOTHING)


def offset(loop, d):
    """The loop moved d outward (counter-clockwise loop: outward is to the right of the way
    round), mitred at every point."""
    n = len(loop)
    out = []
    for i in range(n):
        a, b, c = loop[i - 1], loop[i], loop[(i + 1) % n]
        mx, my = bands.mitre(_outward(a, b), _outward(b, c), d)
        out.append((b[0] + mx, b[1] + my))
    return out


def _outward(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return (dy / d, -dx / d)


def wall_pieces():
    """The wall's convex pieces (counter-clockwise quads), layer points."""
    inner, outer = hollow(), offset(hollow(), WALL)
    n = len(inner)
    return [[inner[i], outer[i], outer[(i + 1) % n], inner[(i + 1) % n]] for i in range(n)]


def wall_centre():
    return offset(hollow(), WALL / 2)


def flesh():
    """The cut-away's edge round the wall."""
    return offset(hollow(), WALL + FLESH_MARGIN)


def to_body(p):
    return (p[0] - HEAD_AT[0], p[1] - HEAD_AT[1])
