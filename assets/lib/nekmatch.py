"""The gear match of the pediatrics department: one geometry for the gear pictures, their
outlines and their physics shapes.

Units are design points relative to a gear's centre, y up, the gear at rotation 0. The game
puts each outline at its target point and a gear snaps onto it upright, so at rotation 0 the
three gears sitting on their outlines must mesh: gear 3 lies between the other two and touches
both, gears 1 and 2 stay apart.

Every gear is a root disc with trapezoid teeth round it, all of one tooth size (the module M,
pitch radius = M * teeth / 2), so that the pitch circles of gears 1 and 3 touch exactly and
those of gears 2 and 3 as near as whole teeth allow. The teeth of each gear are turned (its
phase) so that at rotation 0 a tooth of one gear sits in a gap of the next.

When the gears turn together, the turning angle of gear k is the first gear's times
teeth[0] / teeth[k], the middle gear the other way round.
"""

import math

import layout

_L = layout.load("NEK_match")
TARGETS = _L["targets"]  # layer points, y up
TEETH = [int(n) for n in _L["teeth"]]

# Gear 3 (index 2) meets gears 1 and 2 (indices 0 and 1).
MIDDLE, NEIGHBOURS = 2, (0, 1)
M = 2 * math.dist(TARGETS[0], TARGETS[MIDDLE]) / (TEETH[0] + TEETH[MIDDLE])

ADDENDUM, DEDENDUM = 0.65 * M, 1.0 * M  # tip above and root below the pitch circle
PRESSURE_DEG = 5.0  # the flanks lean in by this towards the tip
# The teeth are thinner than the gaps, so the brown outlines of two meshed teeth never touch.
TOOTH_SHARE = 0.38  # of the circular pitch, at the pitch circle
TIP_CHAMFER = 0.25 * M  # the tip's corners are cut (and the picture rounds them)
ROOT_OVERLAP = 4.0  # each tooth's physics piece reaches this far into the root disc
OUTLINE_MARGIN = 5.0  # transparent edge round the outline in the pictures


def pitch_radius(k):
    return M * TEETH[k] / 2


def tip_radius(k):
    return pitch_radius(k) + ADDENDUM


def root_radius(k):
    return pitch_radius(k) - DEDENDUM


def picture_size(k):
    """Every picture of gear k (the gear and its outline) is this square, the gear's centre in
    its middle: the size is what the snap test measures."""
    return 2 * math.ceil(tip_radius(k) + OUTLINE_MARGIN)


def _direction(a, b):
    return math.atan2(TARGETS[b][1] - TARGETS[a][1], TARGETS[b][0] - TARGETS[a][0])


def _pitch_angle(k):
    return 2 * math.pi / TEETH[k]


def phases():
    """The angle (radians, counter-clockwise) of a tooth's middle on each gear at rotation 0.

    Gear 1 points a tooth straight at gear 3, so gear 3 shows a gap there. Gear 2 then takes its
    gap from where gear 3's teeth happen to stand on their line: a gear-3 tooth delta away from
    that line (counter-clockwise) is met by a gear-2 gap the same arc away on the other gear,
    which runs the other way round."""
    first, second = NEIGHBOURS
    ph = [0.0, 0.0, 0.0]
    ph[first] = _direction(first, MIDDLE)
    ph[MIDDLE] = _direction(MIDDLE, first) + _pitch_angle(MIDDLE) / 2
    t = _pitch_angle(MIDDLE)
    delta = (ph[MIDDLE] - _direction(MIDDLE, second) + t / 2) % t - t / 2
    ph[second] = (_direction(second, MIDDLE) - delta * TEETH[MIDDLE] / TEETH[second]
                  + _pitch_angle(second) / 2)
    return ph


def turn_ratio(k):
    """Gear k turns this many times as far as gear 1, negative for the other way round."""
    sign = -1 if k == MIDDLE else 1
    return sign * TEETH[0] / TEETH[k]


def _half_width(k, rho):
    """Half the tooth's width (points) at distance rho from the centre."""
    p = math.pi * M
    return TOOTH_SHARE * p / 2 + (pitch_radius(k) - rho) * math.tan(math.radians(PRESSURE_DEG))


def _polar(rho, angle, across):
    """The point `across` points to the left of the ray at `angle`, rho from the centre."""
    a = angle + across / rho
    return (rho * math.cos(a), rho * math.sin(a))


def tooth(k, i, rotation=0.0):
    """Tooth i of gear k as a convex polygon (6 points, counter-clockwise), turned by
    `rotation` radians counter-clockwise: from the root disc to the chamfered tip."""
    a = phases()[k] + i * _pitch_angle(k) + rotation
    base, tip = root_radius(k) - ROOT_OVERLAP, tip_radius(k)
    top = tip - TIP_CHAMFER
    right = [(base, -_half_width(k, base)), (top, -_half_width(k, top)),
             (tip, -(_half_width(k, tip) - TIP_CHAMFER))]
    left = [(rho, -w) for rho, w in reversed(right)]
    return [_polar(rho, a, w) for rho, w in right + left]


def outline(k, rotation=0.0):
    """The gear's whole outline (counter-clockwise, y up): each tooth from where its flanks meet
    the root circle, with the root circle's arc between teeth."""
    pts = []
    r = root_radius(k)
    n = TEETH[k]
    ph = phases()[k]
    for i in range(n):
        a = ph + i * _pitch_angle(k) + rotation
        flank = tooth(k, i, rotation)[1:5]
        w = _half_width(k, r)
        start, end = a + w / r, a + _pitch_angle(k) - w / r
        pts.append(_polar(r, a, -w))
        pts.extend(flank)
        pts.append(_polar(r, a, w))
        steps = 3
        pts.extend((r * math.cos(start + (end - start) * s / steps), r * math.sin(start + (end - start) * s / steps))
                   for s in range(1, steps))
    return pts


def to_picture(k, p):
    """Gear point (y up, from the centre) -> point in gear k's picture (y down)."""
    c = picture_size(k) / 2
    return (c + p[0], c - p[1])
