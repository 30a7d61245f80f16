"""The measuring stand TJ_height_tool.svg (a step for the dinosaur, a white column with the
ruler) and its sliding head-piece TJ_height_arrow.svg.

The ruler's big ticks lie on the marks where the game shows the numbers 4..8; the head-piece's
underside is its sprite's centre line, so it rests on a head exactly where the game stops it.
"""

import os
import sys

import shellart as sa
import tjart
from style import f
from tjart import OW, sy

STEP = "#7EE0C3"
STEP_TOP_FACE = "#B4F0DD"
COLUMN = "#FFFFFF"
COLUMN_SHADE = "#EEE3EC"
TRIM = "#FF8FB8"
PLATE = "#4CC9F0"
CLAMP = "#FF9F1C"
POINTER = "#FF6B6B"


def box(x0, y0, x1, y1, r):
    """A rounded rectangle given by its screen corners (y up)."""
    return sa.rect(x0, sy(y1), x1 - x0, y1 - y0, r)


def footprint(x, y, flip):
    """A soft three-toed print on the step: where the feet go."""
    k = -1 if flip else 1
    toes = "".join(sa.flat(sa.ellipse(x + k * dx, sy(y + dy), 5.5, 4.5), "#5DCBA8", 0.7)
                   for dx, dy in ((-12, 8), (0, 10.5), (12, 8)))
    return sa.flat(sa.ellipse(x, sy(y), 15, 6.5), "#5DCBA8", 0.7) + toes


def step():
    x0, x1 = tjart.STEP_X
    bottom, front_top = tjart.STEP_FRONT
    parts = [sa.shadow((x0 + x1) / 2, sy(bottom - 2), (x1 - x0) / 2 + 6, 9)]
    parts.append(sa.draw(box(x0, bottom, x1, front_top + 6, 12), STEP, shade_depth=6, hl_opacity=0.0))
    parts.append(sa.draw(box(x0 + 6, front_top, x1 - 6, tjart.STEP_BACK, 9), STEP_TOP_FACE,
                         shade=False, hl_opacity=0.35, sw=OW))
    cx = tjart.DINO_ON_STAND[0] + tjart.DINO_SHIFT
    parts.append(footprint(cx - 36, tjart.STEP_TOP - 1, False) + footprint(cx + 36, tjart.STEP_TOP - 1, True))
    return "".join(parts)


def column():
    x0, x1 = tjart.COLUMN_X
    top = tjart.COLUMN_TOP
    parts = [sa.draw(box(x0, tjart.STEP_TOP - 2, x1, top, 22), COLUMN, shade_colour=COLUMN_SHADE,
                     shade_depth=7, hl_opacity=0.0)]
    # A pink stripe down the right side and a heart at the foot: friendly, not clinical.
    parts.append(sa.flat(box(x1 - 16, tjart.STEP_TOP + 6, x1 - 9, top - 18, 3.5), TRIM, 0.55))
    parts.append(sa.draw(sa.heart((x0 + x1) / 2 + 6, sy(tjart.HEART_Y), 34), TRIM, sw=OW * 0.8))
    ticks = []
    for y in tjart.minor_ticks():
        ticks.append(sa.line([(x0 + 1, sy(y)), (x0 + tjart.MINOR_TICK, sy(y))], OW * 0.55))
    for y in tjart.MARKS.values():
        ticks.append(sa.line([(x0 + 1, sy(y)), (x0 + tjart.MAJOR_TICK, sy(y))], OW * 0.8))
    return "".join(parts + ticks)


def stand():
    cx, cy = tjart.STAND_CENTRE
    margin = OW + 12  # outline and the step's shadow
    half_w = tjart.half_extent(cx, tjart.STEP_X[0] - margin, tjart.STEP_X[1] + margin)
    half_h = tjart.half_extent(cy, tjart.STEP_FRONT[0] - margin, tjart.COLUMN_TOP + margin)
    return tjart.sprite((cx, cy), (2 * half_w, 2 * half_h), step(), column())


def head_piece():
    x, y = tjart.ARROW_X, 400  # drawn at any height: the sprite is cut around (x, y)
    x0, x1 = tjart.PLATE_X
    under = y + OW / 2  # the outline's lower edge lies on the centre line
    parts = [sa.draw(box(x0, under, x1, under + tjart.PLATE_THICKNESS - OW, 8), PLATE, shade_depth=5)]
    # A soft bumper at the free end.
    parts.append(sa.draw(sa.circle(x0 + 4, sy(under + 7), 9.5), "#FFFFFF", shade_colour="#DCEFF8",
                         shade_depth=3, hl_opacity=0.0, sw=OW * 0.9))
    col = tjart.COLUMN_X[0]
    parts.append(sa.draw(box(col - 14, y - 15, col + 18, y + 22, 9), CLAMP, shade_depth=5))
    for k in (-6, 0, 6):
        parts.append(sa.line([(col + 2 + k, sy(y - 6)), (col + 2 + k, sy(y + 13))], OW * 0.5, "#C86F00"))
    tip = col + tjart.MAJOR_TICK + 10
    pointer = sa.poly_round([(col + 14, sy(y + 10)), (tip, sy(y)), (col + 14, sy(y - 10))], 3)
    parts.append(sa.draw(pointer, POINTER, shade_depth=3, sw=OW * 0.8, hl_opacity=0.0))
    return tjart.sprite((x, y), tjart.ARROW_SIZE, *parts)


def main(outdir):
    sa.write(outdir, "TJ_height_tool", stand())
    sa.write(outdir, "TJ_height_arrow", head_piece())


if __name__ == "__main__":
    main(sys.argv[1])
