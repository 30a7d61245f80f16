"""The sight test's pictures: the two eye charts YK2_sight_sheet1/2, the chart frame
YK2_sight_bg1, the card tray YK2_sight_bg2, the answer cards YK2_sight_obj<chart>.<card> and the
pointer pictures YK2_sight_action<row>.<position> (0.0: the pointer at rest).

Every picture is drawn in screen units where the game shows it and cut to its sprite around the
sprite's centre, so the pointer's tip, the chart's symbols and the cards meet as laid out in
yk2sight. The pointer pictures also hold Rex, the patient, behind the tray: he covers one eye
and his other eye follows the pointer.
"""

import math
import sys

import dino
import palette
import shellart
import style
import yk2sight as ys
from canvas import Canvas, sy
from yk2symbols import symbol

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH
INK = "#4A2C1D"  # the chart's symbols: the outline brown, as dark as a chart's print
GREEN = palette.ROOM_COLOURS["YK2"]
CARD_FACES = ["#FFE08A", "#FFC2D1", "#BDE7FF", "#C9F0B5", "#E3D1FF"]

REX_GROUND = (292, 98)  # Rex's feet, hidden behind the tray
REX_SCALE = 0.86


def canvas(centre, size, *parts):
    """A sprite of `size` centred on the screen point `centre`; parts in screen SVG units."""
    return Canvas(*size, at=centre).design(*parts).svg()


# The chart ------------------------------------------------------------------------------


def chart(number):
    cx, cy = ys.CHART_CENTRE
    w, h = ys.CHART_SIZE
    x0, y0 = cx - w / 2, sy(cy) - h / 2
    parts = [style.flat(style.rect(x0, y0, w, h, 18), "#FFFFFF"),
             style.flat(style.rect(x0, y0 + h - 22, w, 22, 0), "#F4F8F2")]
    # A little eye at the top says what the chart is for.
    parts.append(shellart.place(shellart.icon_eye(sw=5), cx, y0 + 34, 56))
    for row, pos in ys.places():
        x, y = ys.symbol_at(row, pos)
        parts.append(symbol(ys.symbol_name(number, row, pos), x, sy(y), ys.symbol_size(row), INK))
    # Soft green lines under the rows, as on a real chart.
    for row in ys.ROWS:
        y, size, step = ys.ROWS[row]
        half = max(step * (row - 1) / 2 + size * 0.7, 40)
        parts.append(style.flat(style.rect(cx - half, sy(y - size / 2 - 10), 2 * half, 3, 1.5), "#D5ECCD"))
    return canvas(ys.CHART_CENTRE, ys.CHART_SIZE, *parts)


def chart_frame():
    cx, cy = ys.CHART_CENTRE
    fw, fh = ys.FRAME_SIZE
    w, h = ys.CHART_SIZE
    x0, y0 = cx - fw / 2 + OW / 2, sy(cy) - fh / 2 + OW / 2
    ring = (f"M{x0 + 22},{y0} h{fw - OW - 44} a22,22 0 0 1 22,22 v{fh - OW - 44} a22,22 0 0 1 -22,22 "
            f"h{-(fw - OW - 44)} a22,22 0 0 1 -22,-22 v{-(fh - OW - 44)} a22,22 0 0 1 22,-22 Z "
            f"M{cx - w / 2 + 14},{sy(cy) - h / 2} h{w - 28} a14,14 0 0 1 14,14 v{h - 28} "
            f"a14,14 0 0 1 -14,14 h{-(w - 28)} a14,14 0 0 1 -14,-14 v{-(h - 28)} a14,14 0 0 1 14,-14 Z")
    rule = 'fill-rule="evenodd"'
    band = f'<path d="{ring}" {rule} fill="#6CC46A"/>'
    # The shade on the lower inside of the band, the light along its upper edge.
    band += (f'<path d="M{x0 + 8},{y0 + fh - OW - 10} h{fw - OW - 16}" fill="none" '
             f'{style.stroke_attrs(6, "#4FA24E")}/>'
             f'<path d="M{x0 + 26},{y0 + 9} h{fw - OW - 52}" fill="none" '
             f'{style.stroke_attrs(5, "#A6E39A")}/>')
    band += f'<path d="{ring}" {rule} fill="none" {style.stroke_attrs()}/>'
    return canvas(ys.CHART_CENTRE, ys.FRAME_SIZE, band)


# The tray and the cards ----------------------------------------------------------------


def tray():
    cx, cy = ys.TRAY_CENTRE
    w, h = ys.TRAY_SIZE
    x0, y0 = cx - w / 2 + OW, sy(cy) - h / 2 + OW
    parts = [style.shadow(cx, y0 + h - 8, w / 2 - 10, 10),
             style.draw(style.rect(x0, y0, w - 2 * OW, h - 2 * OW - 6, 30), "#FFF4DE",
                     shade_colour="#F0D9B5", shade_depth=9, hl_opacity=0.3)]
    for x in ys.CARD_XS:
        s = ys.CARD_SIZE + 4
        parts.append(style.flat(style.rect(x - s / 2, sy(ys.CARD_Y) - s / 2, s, s, 22), "#F3E2C4"))
    return canvas(ys.TRAY_CENTRE, ys.TRAY_SIZE, *parts)


def card(chart_number, card_number):
    x, y = ys.CARD_XS[card_number - 1], ys.CARD_Y
    s = ys.CARD_SIZE
    face = CARD_FACES[card_number - 1]
    x0, y0 = x - s / 2 + OW / 2, sy(y) - s / 2 + OW / 2
    inner = s - OW
    parts = [style.draw(style.rect(x0, y0, inner, inner - 3, 20), "#FFFFFF", shade_colour="#E6E0D8",
                     shade_depth=6, hl_opacity=0.0),
             style.flat(style.rect(x0 + 8, y0 + 8, inner - 16, inner - 19, 14), face),
             symbol(ys.CARD_SYMBOLS[chart_number][card_number - 1], x, sy(y) - 2, 58, INK)]
    return canvas((x, y), (s, s), *parts)


# The pointer and the patient -----------------------------------------------------------


def rex(target):
    """Rex behind the tray with a paddle over his left eye; his right eye looks at `target`."""
    gx, gy = REX_GROUND
    pose = dino.Pose(mouth="smile", arms=("eye", "rest"), tilt=6, eyes=("closed", "open"))
    ex, ey = dino.point(pose, "eye_R")
    eye = (gx + ex * REX_SCALE, gy - ey * REX_SCALE)  # screen point of the open eye
    dx, dy = target[0] - eye[0], target[1] - eye[1]
    d = math.hypot(dx, dy) or 1
    pose = dino.Pose(mouth="smile", arms=("eye", "rest"), tilt=6, eyes=("closed", "open"),
                     look=(dx / d, -dy / d))
    lx, ly = dino.point(pose, "eye_L")
    hx, hy = dino.point(pose, "hand_L")
    ow = OW / REX_SCALE
    # The paddle: a round pink plate over the eye on a handle down to the hand.
    paddle = (f'<path d="M{hx:.1f},{hy:.1f} L{lx - 8:.1f},{ly + 30:.1f}" {dino.stroke(ow * 3.4)}/>'
              f'<path d="M{hx:.1f},{hy:.1f} L{lx - 8:.1f},{ly + 30:.1f}" {dino.stroke(ow * 1.6, "#FFB3C7")}/>'
              f'<ellipse cx="{lx - 4:.1f}" cy="{ly:.1f}" rx="36" ry="40" fill="#FF8FB1"/>'
              f'<ellipse cx="{lx - 14:.1f}" cy="{ly - 14:.1f}" rx="10" ry="7" fill="#fff" opacity="0.55"/>'
              f'<ellipse cx="{lx - 4:.1f}" cy="{ly:.1f}" rx="36" ry="40" {dino.stroke(ow)}/>')
    return dino.draw(pose, gx, sy(gy), REX_SCALE, {"front": paddle})


def glove(x, y, angle):
    """The doctor's white gloved fist round the stick's end at screen (x, y), turned so that the
    stick leaves it at `angle` degrees (screen, counter-clockwise from the right)."""
    a = -angle  # SVG turns clockwise
    body = (f'<g transform="translate({x:.1f},{sy(y):.1f}) rotate({a:.1f})">'
            f'<rect x="-66" y="-20" width="34" height="40" rx="12" fill="#9AD7F0" {style.stroke_attrs()}/>'
            f'<ellipse cx="-12" cy="0" rx="26" ry="23" fill="#FFFFFF" {style.stroke_attrs()}/>'
            f'<path d="M-20,-14 Q-4,-20 8,-12" fill="none" {style.stroke_attrs(3)}/>'
            f'<path d="M-22,2 Q-6,-4 10,2" fill="none" {style.stroke_attrs(3)}/>'
            f'<ellipse cx="-4" cy="16" rx="13" ry="9" fill="#FFFFFF" {style.stroke_attrs()}/>'
            f'</g>')
    return body


def stick(hand, tip):
    hx, hy = hand
    angle = math.degrees(math.atan2(tip[1] - hy, tip[0] - hx))
    wood = (f'<path d="M{hx:.1f},{sy(hy):.1f} L{tip[0]:.1f},{sy(tip[1]):.1f}" {style.stroke_attrs(11)}/>'
            f'<path d="M{hx:.1f},{sy(hy):.1f} L{tip[0]:.1f},{sy(tip[1]):.1f}" '
            f'{style.stroke_attrs(4, "#E9B872")}/>'
            f'<circle cx="{tip[0]:.1f}" cy="{sy(tip[1]):.1f}" r="8" fill="#FF6B6B" {style.stroke_attrs(4)}/>')
    return wood + glove(hx, hy, angle)


def ring(centre, size):
    x, y = centre
    r = size * 0.72 + 8
    # A soft light round the ring, none inside: the symbol must stay as dark as its neighbours.
    return (f'<circle cx="{x:.1f}" cy="{sy(y):.1f}" r="{r + 6:.1f}" fill="none" stroke="#FFF3A6" '
            f'stroke-width="14" opacity="0.7"/>'
            f'<circle cx="{x:.1f}" cy="{sy(y):.1f}" r="{r:.1f}" fill="none" {style.stroke_attrs(10)}/>'
            f'<circle cx="{x:.1f}" cy="{sy(y):.1f}" r="{r:.1f}" fill="none" '
            f'{style.stroke_attrs(5, "#FFC53D")}/>'), r


def pointer(row, position):
    if row == 0:
        hand, tip = ys.REST
        return canvas(ys.POINTER_CENTRE, ys.POINTER_SIZE, rex(ys.CHART_CENTRE), stick(hand, tip))
    centre = ys.symbol_at(row, position)
    halo, r = ring(centre, ys.symbol_size(row))
    tip = (centre[0], centre[1] - r)  # the ring's lowest point
    return canvas(ys.POINTER_CENTRE, ys.POINTER_SIZE, rex(centre), halo,
                  stick((ys.HAND_X, tip[1]), tip))


def main(outdir):
    for number in ys.CHART_CARDS:
        style.write(outdir, f"YK2_sight_sheet{number}", chart(number))
        for card_number in range(1, 6):
            style.write(outdir, f"YK2_sight_obj{number}.{card_number}", card(number, card_number))
    style.write(outdir, "YK2_sight_bg1", chart_frame())
    style.write(outdir, "YK2_sight_bg2", tray())
    style.write(outdir, "YK2_sight_action0.0", pointer(0, 0))
    for row, pos in ys.places():
        style.write(outdir, f"YK2_sight_action{row}.{pos}", pointer(row, pos))


if __name__ == "__main__":
    main(sys.argv[1])
