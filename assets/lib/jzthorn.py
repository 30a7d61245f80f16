"""The thorn removal's numbers, shared by its pictures (JZ_Thorn_thorn, JZ_Thorn_meat), its shape
file (JZ_thornShape_hd.plist, body "thorn2") and its data (JZ_thornInfo.plist): five thorns stuck
in the edge of Rex's open hand (jzart's), each sliding on the straight slot the game gives it.

A thorn is drawn along x: its inner tip at the left, the point that sticks out at the right.
Turned by its rotation, +x is the way out of the flesh, the slot's +axis. At rest its tip lies DEPTH points
under the skin; drawn out by DEPTH it is out, whatever the game's margins are.
"""

import math

import jzart
import layout

PTM = 32  # points per metre of the game's physics
L = layout.load("JZ_thorn")  # the game's slots: axes, travel, motor, margins
KEYS = ("1", "2", "3", "4", "5")  # thorn index + 1


def slot(key):
    """(axis, lower and upper travel in metres, out margin in points) of the thorn's slot."""
    i = KEYS.index(key)
    return L["slotAxes"][i], L["slotLower"][i], L["slotUpper"], L["outMargins"][i]


# Where each thorn goes in: a point on the hand, from which the slot's +axis leads out through
# the skin at the thorn's entry point. Keys "1", "2" leave the palm's right side, "3" the left
# finger, "4" the palm's left side, "5" the thumb's underside.
STARTS = {"1": (450, 400), "2": (450, 320), "3": (320, 380), "4": (320, 300), "5": (320, 160)}

LENGTH = 130  # the thorn from end to end, outline included
BASE = 34  # across it where it is thickest, just outside the skin, outline included
DEPTH = 32  # points under the skin at rest (1 m): drawn out this far, the thorn is out
# How far in it may be pushed before it hurts: 0.3 m of the right slots' 0.5 m, 0.4 m of the
# left slots' 0.8 m, so that a gentle push is forgiven and the slot's end still hurts.
PAIN_PUSH = {"1": 0.3, "2": 0.3, "3": 0.4, "4": 0.4, "5": 0.4}

# "thorn2", the body a finger takes the thorn by: the thorn's outline with room for a small
# finger round the part that sticks out, in points from the thorn's middle along it (x out, y
# across).
GRIP = 28  # half the grip's width
BODY = [(-LENGTH / 2 - 8, 0), (LENGTH / 2 - 40, -GRIP), (LENGTH / 2 + 12, -GRIP), (LENGTH / 2 + 12, GRIP),
        (LENGTH / 2 - 40, GRIP)]
# The thorn weighs this much: the finger's pull (a spring of the body's mass) then hardly lags
# behind, and the push-back outlasts the motor's friction, while the weight along the steepest slot
# (MASS x 4.47 N) stays far under the motor's 80 N, so no thorn slides by itself.
MASS = 5.0  # kg

# The flesh bump: the sore, swollen skin where the thorn goes in.
BUMP = (24, 30)  # half its length along the thorn and across it


def unit(axis):
    n = math.hypot(*axis)
    return axis[0] / n, axis[1] / n


def rotation(key):
    """The thorn's (and its bump's) turn in degrees clockwise: its x along the slot's +axis."""
    ux, uy = unit(slot(key)[0])
    return -math.degrees(math.atan2(uy, ux))


def entry(key):
    """Where the thorn goes into the hand, design points."""
    return jzart.hand_edge(STARTS[key], slot(key)[0])


def along(key, point, distance):
    ux, uy = unit(slot(key)[0])
    return point[0] + ux * distance, point[1] + uy * distance


def rest(key):
    """The thorn's middle at rest (its sprite's position and its body's)."""
    return along(key, entry(key), LENGTH / 2 - DEPTH)


def tip(key, travel):
    """The thorn's sharp tip when it has travelled `travel` points out (negative: in)."""
    return along(key, entry(key), travel - DEPTH)


def body_area():
    """thorn2's area in square points."""
    pts = BODY
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]))) / 2


def density():
    return MASS / (body_area() / PTM ** 2)


def thresholds(key):
    """(pulled-out y, pain y): the y values the game compares the thorn's y with."""
    axis, _, _, margin = slot(key)
    _, uy = unit(axis)
    y0 = rest(key)[1]
    out_y = y0 + uy * DEPTH + math.copysign(margin, uy)  # the game counts it out `margin` short
    pain_y = y0 - uy * PAIN_PUSH[key] * PTM
    return out_y, pain_y
