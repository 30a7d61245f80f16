"""The colour-vision test's pictures: the room YK2_blind_bg with the plate's easel and the card
counter, the plates YK2_blind_Q<set>.<number>, the answer cards YK2_blind_A<set>.<number>.1 and
their pressed look .2, the captions YK2_blind_BY / RG (the two hue families of a set, as two
dots), and Rex watching the plate: tou.png, his nod kending_0016..0027 and his shake
fouding_0002..0015, all one size and drawn at one place so that they swap in place.
"""

import math
import sys
from dataclasses import replace

import dino
import palette
import shellart
import style
import yk2blind as yb
import yk2room as room
from canvas import Canvas, sy

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH
NAMES = {1: "BY", 2: "RG"}
WOOD, WOOD_SHADE = "#E3B98A", "#C99A6A"


def canvas(centre, size, *parts):
    return Canvas(*size, at=centre).design(*parts).svg()


# The room -------------------------------------------------------------------------------


def easel():
    """A wooden easel holding the plate, its little shelf under the caption (background)."""
    cx = yb.PLATE_CENTRE[0]
    parts = []
    for dx, lean in ((-96, -22), (96, 22)):
        top = room.X(cx + dx * 0.45), room.Y(590)
        foot = room.X(cx + dx + lean), room.Y(room.FLOOR_Y - 26)
        parts.append(f'<path d="M{top[0]:.1f},{top[1]:.1f} L{foot[0]:.1f},{foot[1]:.1f}" '
                     f'stroke="{room.soft(WOOD_SHADE, 0.2)}" stroke-width="20" stroke-linecap="round"/>')
    shelf_y = room.Y(yb.CAPTION_CENTRE[1] + yb.CAPTION_SIZE[1] / 2 + 6)
    parts.append(room.piece(style.rect(room.X(cx - 150), shelf_y - 4, 300, 22, 10), WOOD, 0.2))
    return "".join(parts)


def counter():
    """The low counter the answer cards lie on, right across the room's foot."""
    top = room.Y(yb.CARD_Y + yb.CARD_SIZE / 2 + 18)
    return (room.piece(style.rect(room.X(96), top, 560, room.H - top + 40, 26), "#FFF4DE", 0.25,
                       shade_depth=10)
            + f'<rect x="{room.X(96):.1f}" y="{top:.1f}" width="560" height="12" rx="6" '
              f'fill="#FFFFFF" opacity="0.6"/>')


def background():
    body = [room.walls(), room.lamp(620), room.window(-170, 560, 200, 170),
            room.poster(1165, 610), room.plant(1280, 0.9), room.plant(-120), easel(), counter()]
    return style.svg(room.W, room.H, "".join(body))


# Plates, cards and captions -------------------------------------------------------------


def plate(set_number, number):
    cx, cy = yb.PLATE_CENTRE
    x, y = cx, sy(cy)
    r = yb.PLATE_SIZE / 2 - OW
    parts = [style.shadow(x + 4, y + 8, r + 2, r + 2, 0.8),
             f'<circle cx="{x}" cy="{y}" r="{r:.1f}" fill="#FFFDF6"/>']
    for dx, dy, dr, colour in yb.dots(number, set_number, yb.plate_seed(set_number, number)):
        parts.append(f'<circle cx="{x + dx:.1f}" cy="{y - dy:.1f}" r="{dr:.2f}" fill="{colour}"/>')
    parts.append(f'<circle cx="{x}" cy="{y}" r="{r:.1f}" fill="none" {style.stroke_attrs()}/>')
    return canvas(yb.PLATE_CENTRE, (yb.PLATE_SIZE, yb.PLATE_SIZE), *parts)


def figure_path(number, x, y, height):
    d = []
    for stroke in yb.FIGURES[number]:
        d.append("M" + " L".join(f"{x + px * height:.1f},{y - py * height:.1f}" for px, py in stroke))
    return " ".join(d)


def card(set_number, number, pressed):
    s = yb.CARD_SIZE
    x, y = s / 2, s / 2
    figure, ground = yb.FAMILIES[set_number]
    face = style.mix(ground[0], "#FFFFFF", 0.55)
    sink = 5 if pressed else 0
    inner = s - OW
    x0, y0 = OW / 2, OW / 2 + sink
    parts = []
    if not pressed:
        parts.append(style.flat(style.rect(x0 + 2, y0 + 6, inner - 4, inner - 6, 24), "#000000", 0.15))
    body = inner - 6 - (0 if pressed else 0)
    parts.append(style.draw(style.rect(x0, y0, inner, body - sink, 24), "#FFFFFF",
                            shade_colour="#E6E0D8", shade_depth=0 if pressed else 7, hl_opacity=0.0))
    parts.append(style.flat(style.rect(x0 + 9, y0 + 9, inner - 18, body - sink - 18, 16),
                            style.shade_of(face, 0.08) if pressed else face))
    d = figure_path(number, x, y0 + (body - sink) / 2, 74)
    width = 74 * yb.FIGURE_STROKE
    parts.append(f'<path d="{d}" fill="none" {style.stroke_attrs(width + 2 * OW)}/>')
    parts.append(f'<path d="{d}" fill="none" {style.stroke_attrs(width, figure[0])}/>')
    return Canvas(s, s).add(*parts).svg()


def caption(set_number):
    w, h = yb.CAPTION_SIZE
    figure, ground = yb.FAMILIES[set_number]
    parts = [style.draw(style.rect(OW / 2, OW / 2, w - OW, h - OW, (h - OW) / 2), "#FFFFFF",
                        shade_colour="#E6E0D8", shade_depth=5, hl_opacity=0.0),
             shellart.place(shellart.icon_eye(sw=8), 38, h / 2, 44)]
    # A little row of dots, figure and ground by turns: the two colours this set hides.
    for k in range(5):
        colour = (figure, ground)[k % 2][k // 2]
        parts.append(f'<circle cx="{84 + k * 30}" cy="{h / 2}" r="11" fill="{colour}" '
                     f'{style.stroke_attrs(3)}/>')
    return Canvas(w, h).add(*parts).svg()


# Rex --------------------------------------------------------------------------------------

WATCHING = dino.Pose(mouth="smile", look=(-1.0, 0.25), tilt=-4, arms=("rest", "rest"))
NOD = (0.0, 0.5, 1.0, 1.0, 0.5, 0.0, 0.5, 1.0, 1.0, 0.5, 0.0, 0.0)
SHAKE = (0, -7, -12, -7, 0, 7, 12, 7, 0, -7, -12, -7, 0, 0)


def rex(pose, extras=None):
    gx, gy = yb.REX_GROUND
    return canvas(yb.HEAD_CENTRE, yb.HEAD_SIZE, dino.draw(pose, gx, sy(gy), yb.REX_SCALE, extras))


def nodding(k):
    """Frame k of the nod: the head dips twice, eyes smiling, arms up with joy at the end."""
    dip = NOD[k]
    pose = replace(WATCHING, hunch=dip, eyes="happy" if k > 0 else "open", mouth="grin" if k > 0 else "smile",
                   look=(0, 0), arms=("clasp", "clasp") if 1 <= k <= 10 else ("rest", "rest"))
    return rex(pose)


def shaking(k):
    """Frame k of the shake: the head turns from side to side, a little puzzled."""
    turn = SHAKE[k]
    side = 0 if turn == 0 else (1 if turn > 0 else -1)
    pose = replace(WATCHING, tilt=turn, look=(0.7 * side, 0), mouth="wobbly" if k > 0 else "smile",
                   worry=0.5 if k > 0 else 0.0)
    return rex(pose)


def main(outdir):
    style.write(outdir, "YK2_blind_bg", background())
    for set_number, name in NAMES.items():
        style.write(outdir, f"YK2_blind_{name}", caption(set_number))
        for number in yb.FIGURES:
            style.write(outdir, f"YK2_blind_Q{set_number}.{number}", plate(set_number, number))
            style.write(outdir, f"YK2_blind_A{set_number}.{number}.1", card(set_number, number, False))
            style.write(outdir, f"YK2_blind_A{set_number}.{number}.2", card(set_number, number, True))
    style.write(outdir, "tou", rex(WATCHING))
    for k in range(12):
        style.write(outdir, f"kending_{16 + k:04d}", nodding(k))
    for k in range(14):
        style.write(outdir, f"fouding_{2 + k:04d}", shaking(k))


if __name__ == "__main__":
    main(sys.argv[1])
