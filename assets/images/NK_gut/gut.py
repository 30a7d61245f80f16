"""The gut game, inside Rex's tummy: NK_gutGame_stomach.svg (his stomach, its food gone on into
the intestine), NK_gutGame_gut.svg (the winding intestine) and the three foods
NK_gutGame_berry, _nut and _bean, in the department's organ colours (nkart).

The intestine's walls are stroked along the centre lines of nkgut, the same lines the shape
file builds the physics walls from: the brown outline's outer edge is the wall's edge, and the
inside is one light colour the food moves over. The foods are drawn exactly as big as their
outlines.
"""

import math
import sys

import nkart as nk
import nkgut as g
import palette
import style as s
from canvas import Canvas
from style import f2

OUT, OW = palette.OUTLINE, palette.OUTLINE_WIDTH
# The inside of the intestine, the lining the food slides on, and its soft folds; the walls in
# the department's gut colour.
INSIDE = s.mix(nk.LINING, "#FFFFFF", 0.45)
FOLD = s.mix(nk.LINING, "#FFFFFF", 0.15)
WALL, WALL_LIGHT = nk.GUT, s.mix(nk.GUT, "#FFFFFF", 0.45)


# ---------------------------------------------------------------- the intestine


def intestine():
    pic = Canvas(g.PICTURE_W, g.PICTURE_H, at=g.GUT_AT)
    body = [f'<path d="{pic.d(g.inside_outline(), closed=True)}" fill="{INSIDE}"/>']
    body.append(folds(pic))
    lines = [pic.d(line) for line in g.walls()]
    # The walls and the bends as one shape: all of it in the outline's colour, then all of it
    # OW smaller in the wall's, so the outline runs only round the whole.
    for width, colour, inset in ((g.WALL, OUT, 0), (g.WALL - 2 * OW, WALL, OW)):
        for d in lines:
            body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f2(width)}" '
                        f'stroke-linecap="round" stroke-linejoin="miter" stroke-miterlimit="10"/>')
        body.append(bend_fills(pic, colour, inset))
    for d in lines:  # a soft sheen along every wall, as on a round tube
        body.append(f'<path d="{d}" fill="none" stroke="{WALL_LIGHT}" stroke-width="3" '
                    f'stroke-linecap="round" stroke-opacity="0.8"/>')
    return s.svg(pic.w, pic.h, "".join(body))


def bend_fills(pic, colour, inset):
    """The round fillings of the corners where a divider meets the outer wall, `inset` in from
    their quarter circle: the outline's colour at 0, the wall's at OW (that one reaches OW into
    the walls beside it, so their edge lines vanish under the bend)."""
    parts = []
    for (x, y), (dx, dy) in g.bends():
        corner = (x - dx * inset, y - dy * inset)
        outline = g.bend_outline(corner, (dx, dy), g.BEND + inset)
        parts.append(f'<path d="{pic.d(outline, closed=True)}" fill="{colour}"/>')
    return "".join(parts)


def folds(pic):
    """Soft creases across each loop and down the way out, in a colour close to the inside's, so
    the tube reads as soft: each a gentle chevron pointing the way the food goes on."""
    parts = []
    half = g.LUMEN / 2 - 14

    def crease(points):
        parts.append(f'<path d="{pic.d(points)}" fill="none" stroke="{FOLD}" stroke-width="5" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')

    for k in range(g.LOOPS):
        y, way = g.loop_y(k), 1 if g.turns_right(k) else -1
        for i in range(9):
            x = g.LEFT + 40 + i * (g.RIGHT - g.LEFT - 80) / 8
            crease([(x - 7 * way, y + half), (x + 7 * way, y), (x - 7 * way, y - half)])
    x = g.LEFT + g.LUMEN / 2
    for y in range(int(g.loop_floor(g.LOOPS - 1)) - 30, -140, -45):
        crease([(x - half, y + 7), (x, y - 7), (x + half, y + 7)])
    return "".join(parts)


# ---------------------------------------------------------------- the stomach

# The picture is centred on stomachAt like every sprite, so it reaches as far right of that
# point as the stomach lies left of it; what lies between is transparent.
STOMACH_W, STOMACH_H = 860, 940
# The stomach, up at the left of the top loop (layer points), clear of the back button.
STOMACH_OUTLINE = [(168, 600), (206, 634), (270, 630), (318, 598), (328, 540), (296, 486), (232, 466),
                   (180, 482), (196, 522), (170, 552)]


def stomach_picture():
    pic = Canvas(STOMACH_W, STOMACH_H, at=g.STOMACH_AT)
    y_out = g.loop_y(0) - 6
    # The gullet up past the top of every screen, and the outlet running on under the intestine's wall.
    o = [s.capsule(*pic.p(196, 626), *pic.p(176, 820), 18, nk.GULLET, nk.GULLET_SHADE)]
    o.append(s.capsule(*pic.p(270, y_out), *pic.p(g.LEFT - g.WALL + 14, y_out), 26, nk.GUT, nk.GUT_SHADE))
    o.append(nk.organ([pic.p(*q) for q in STOMACH_OUTLINE], "stomach", depth=12))
    # A little face: the stomach is a character too, a little uneasy with its food.
    ex, ey = pic.p(242, 552)
    o.append(s.eye_dot(ex - 17, ey, 5.5) + s.eye_dot(ex + 17, ey, 5.5))
    o.append(f'<path d="M{f2(ex - 10)},{f2(ey + 20)} Q{f2(ex - 5)},{f2(ey + 15)} {f2(ex)},{f2(ey + 20)} '
             f'Q{f2(ex + 5)},{f2(ey + 25)} {f2(ex + 10)},{f2(ey + 20)}" {s.stroke(OW * 0.6)}/>')
    o.append(s.flat(s.ellipse(ex - 30, ey + 12, 9, 5), palette.DINO_CHEEK, 0.8))
    o.append(s.flat(s.ellipse(ex + 30, ey + 12, 9, 5), palette.DINO_CHEEK, 0.8))
    return s.svg(pic.w, pic.h, "".join(o))


# ---------------------------------------------------------------- the foods


def food(rx, ry, fill, shade, inside):
    """A food drawn as big as its outline: the brown line's outer edge on the ellipse."""
    w, h = math.ceil(2 * rx) + 4, math.ceil(2 * ry) + 4
    cx, cy = w / 2, h / 2
    body = s.oval(cx, cy, rx - OW / 2, ry - OW / 2, fill, shade, depth=max(3, ry * 0.3),
                  inner=inside(cx, cy))
    return s.svg(w, h, body)


def berry_seeds(cx, cy):
    dots = [(-9, -6), (4, -10), (11, 2), (-3, 4), (-12, 8), (6, 12)]
    return "".join(f'<ellipse cx="{f2(cx + dx)}" cy="{f2(cy + dy)}" rx="2" ry="3" fill="#FFE08A"/>'
                   for dx, dy in dots) + f'<path d="M{f2(cx - 6)},{f2(cy - 19)} Q{f2(cx)},{f2(cy - 13)} {f2(cx + 7)},{f2(cy - 19)}" fill="none" stroke="#5CB83A" stroke-width="5" stroke-linecap="round"/>'


def nut_lines(cx, cy):
    cap = f'<path d="M{f2(cx - 30)},{f2(cy - 4)} Q{f2(cx)},{f2(cy - 12)} {f2(cx + 30)},{f2(cy - 4)} L{f2(cx + 30)},{f2(cy - 30)} L{f2(cx - 30)},{f2(cy - 30)} Z" fill="#9C6B3F"/>'
    rim = f'<path d="M{f2(cx - 26)},{f2(cy - 4)} Q{f2(cx)},{f2(cy - 12)} {f2(cx + 26)},{f2(cy - 4)}" {s.stroke(OW * 0.6)}/>'
    return cap + rim


def bean_mark(cx, cy):
    return (f'<path d="M{f2(cx - 12)},{f2(cy + 3)} Q{f2(cx)},{f2(cy - 5)} {f2(cx + 12)},{f2(cy + 3)}" '
            f'{s.stroke(OW * 0.5, "#3E8E2A")}/>')


def main(outdir):
    s.write(outdir, "NK_gutGame_gut", intestine())
    s.write(outdir, "NK_gutGame_stomach", stomach_picture())
    s.write(outdir, "NK_gutGame_berry", food(g.BERRY_R, g.BERRY_R, "#E8455D", "#C7304A", berry_seeds))
    s.write(outdir, "NK_gutGame_nut", food(*g.NUT_R, "#D9A066", "#B98049", nut_lines))
    s.write(outdir, "NK_gutGame_bean", food(*g.BEAN_R, "#8BD86A", "#62B845", bean_mark))


if __name__ == "__main__":
    main(sys.argv[1])
