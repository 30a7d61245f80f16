"""The dial scale of the weight check-up TJ_weight_scales.svg (a platform for the dinosaur, a
column and a round dial) and its hand TJ_weight_hands.svg.

The hand turns about the dial's pivot: 45 degrees per number, 0 at the bottom and 4 at the top,
so the dial carries a tick on every number's direction. The hand is drawn pointing up with its
pivot at (0.54, 0.4) of its picture, where the game anchors it.
"""

import math
import sys

import shellart as sa
import tjart
from tjart import OW, sy

SCALE_CENTRE = (380, 336)  # where the game puts the scale's sprite
PIVOT = (331, 555)         # the hand's pivot
DIAL_CENTRE = (331, 551)   # a little under the pivot: the numbers sit lower than a circle's
DIAL_R = 95                # face radius; every number stands inside it
BEZEL = 9
PLATFORM_X = (286, 636)
PLATFORM_FRONT = (112, 148)  # bottom and top of the platform's front face
PLATFORM_BACK = 166          # its top face, where the dinosaur stands (feet at y 156)
COLUMN_X = (314, 348)
HAND_SIZE = (36, 84)
HAND_ANCHOR = (0.54, 0.4)
HAND_TIP = 48  # points from the pivot: short of the numbers, 64..78 away

BODY = tjart.ROOM          # the scale's pink shell
TRIM = "#FF8FB8"
FACE = "#FFFFFF"
NEEDLE = "#FF5A5A"


def box(x0, y0, x1, y1, r):
    return sa.rect(x0, sy(y1), x1 - x0, y1 - y0, r)


def platform():
    x0, x1 = PLATFORM_X
    bottom, top = PLATFORM_FRONT
    parts = [sa.shadow((x0 + x1) / 2, sy(bottom - 2), (x1 - x0) / 2 + 8, 10)]
    parts.append(sa.draw(box(x0, bottom, x1, top + 8, 14), BODY, shade_depth=7, hl_opacity=0.0))
    parts.append(sa.draw(box(x0 + 8, top, x1 - 8, PLATFORM_BACK, 10), "#FFFFFF",
                         shade_colour="#EFE3EA", shade=False, hl_opacity=0.35))
    # A soft grip mat with footprints where the dinosaur stands.
    parts.append(sa.flat(box(x0 + 150, top + 3, x1 - 26, PLATFORM_BACK - 4, 7), sa.light_of(TRIM, 0.55)))
    for dx in (-34, 34):
        parts.append(sa.flat(sa.ellipse(459 + dx, sy(157), 16, 5.5), sa.light_of(TRIM, 0.1), 0.6))
    # Two little feet under the platform.
    for x in (x0 + 40, x1 - 40):
        parts.insert(1, sa.draw(box(x - 22, bottom - 12, x + 22, bottom + 6, 8), sa.shade_of(BODY, 0.1),
                                shade=False, hl_opacity=0.0))
    return "".join(parts)


def column():
    x0, x1 = COLUMN_X
    top = DIAL_CENTRE[1] - DIAL_R + 10
    parts = [sa.draw(box(x0, PLATFORM_BACK - 6, x1, top, 12), FACE, shade_colour="#EDE1E9",
                     shade_depth=6, hl_opacity=0.0)]
    parts.append(sa.draw(sa.heart((x0 + x1) / 2, sy(250), 26), TRIM, sw=OW * 0.8))
    return "".join(parts)


def dial():
    cx, cy = DIAL_CENTRE
    parts = [sa.draw(sa.circle(cx, sy(cy), DIAL_R + BEZEL), BODY, shade_depth=8, hl_opacity=0.3)]
    parts.append(sa.draw(sa.circle(cx, sy(cy), DIAL_R), FACE, shade_colour="#F1E8EE", shade_depth=6,
                         hl_opacity=0.0, sw=OW * 0.8))
    px, py = PIVOT
    # A tick towards every number, a small one between them.
    for k in range(16):
        a = math.radians(180 + k * 22.5)  # clockwise from straight down (number 0)
        major = k % 2 == 0
        r0 = DIAL_R - (13 if major else 8)
        r1 = DIAL_R - 3
        d = [(px + math.sin(a) * r, sy(py + math.cos(a) * r)) for r in (r0, r1)]
        d = [(x, y) for x, y in d]
        parts.append(sa.line(d, OW * (0.75 if major else 0.5)))
    return "".join(parts)


def scales():
    cx, cy = SCALE_CENTRE
    margin = OW + 14
    half_w = tjart.half_extent(cx, PLATFORM_X[0] - margin, PLATFORM_X[1] + margin)
    half_h = tjart.half_extent(cy, PLATFORM_FRONT[0] - 12 - margin, DIAL_CENTRE[1] + DIAL_R + BEZEL + OW)
    return tjart.sprite((cx, cy), (2 * half_w, 2 * half_h), platform(), column(), dial())


def hand():
    w, h = HAND_SIZE
    px, py = w * HAND_ANCHOR[0], h * (1 - HAND_ANCHOR[1])  # the pivot in picture units
    tip = py - HAND_TIP
    tail = py + 26
    needle = sa.poly_round([(px, tip), (px + 7, py - 4), (px + 5, tail - 4), (px - 5, tail - 4),
                            (px - 7, py - 4)], 3)
    body = sa.draw(needle, NEEDLE, shade_depth=3, sw=OW * 0.8, hl_opacity=0.35)
    body += sa.draw(sa.circle(px, tail - 5, 7), NEEDLE, shade=False, sw=OW * 0.8, hl_opacity=0.0)
    body += sa.draw(sa.circle(px, py, 9.5), "#FFD166", sw=OW * 0.8, shade_depth=3, hl_opacity=0.5)
    return sa.svg(w, h, body)


def main(outdir):
    sa.write(outdir, "TJ_weight_scales", scales())
    sa.write(outdir, "TJ_weight_hands", hand())


if __name__ == "__main__":
    main(sys.argv[1])
