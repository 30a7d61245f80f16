"""The gut game: NK_gutGame_stomach.svg (Rex's tummy, his stomach and his face looking on),
NK_gutGame_gut.svg (the winding intestine) and the three foods NK_gutGame_berry, _nut and
_bean.

The intestine's walls are stroked along the centre lines of nkgut, the same lines the shape
file builds the physics walls from: the brown outline's outer edge is the wall's edge, and the
inside is one light colour the food moves over. The foods are drawn exactly as big as their
outlines.
"""

import math
import sys

import dino
import nkgut as g
import palette
import rex
import style as s

OUT, OW = palette.OUTLINE, palette.OUTLINE_WIDTH
INSIDE, FOLD = "#FFE3D8", "#FFD3C6"  # the inside of the intestine, and its soft folds
WALL, WALL_LIGHT = "#FF9EB0", "#FFC4CF"
SKIN, SKIN_SHADE, BELLY = palette.DINO_BODY, palette.DINO_SHADE, palette.DINO_BELLY
STOMACH, STOMACH_SHADE = "#FF8FA6", "#EE6F8C"


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


class Picture:
    """A picture of w x h centred on a layer point: layer points (y up) to picture pixels."""

    def __init__(self, w, h, centre):
        self.w, self.h, self.cx, self.cy = w, h, centre[0], centre[1]

    def p(self, x, y):
        return (x - self.cx + self.w / 2, self.cy + self.h / 2 - y)

    def d(self, points, closed=False):
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in (self.p(*q) for q in points))
        return d + (" Z" if closed else "")


# ---------------------------------------------------------------- the intestine


def intestine():
    pic = Picture(g.PICTURE_W, g.PICTURE_H, g.GUT_AT)
    body = [f'<path d="{pic.d(g.inside_outline(), closed=True)}" fill="{INSIDE}"/>']
    body.append(folds(pic))
    lines = [pic.d(line) for line in g.walls()]
    # The walls and the bends as one shape: all of it in the outline's colour, then all of it
    # OW smaller in the wall's, so the outline runs only round the whole.
    for width, colour, inset in ((g.WALL, OUT, 0), (g.WALL - 2 * OW, WALL, OW)):
        for d in lines:
            body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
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
    """Short soft creases across each loop and down the way out, in a colour close to the
    inside's, so the tube reads as soft and the food still shows clearly."""
    parts = []
    half = g.LUMEN / 2 - 14
    for k in range(g.LOOPS):
        y = g.loop_y(k)
        for i in range(9):
            x = g.LEFT + 40 + i * (g.RIGHT - g.LEFT - 80) / 8
            parts.append(f'<path d="{pic.d([(x - 8, y + half), (x + 6, y), (x - 8, y - half)])}" fill="none" '
                         f'stroke="{FOLD}" stroke-width="5" stroke-linecap="round"/>')
    x = g.LEFT + g.LUMEN / 2
    for y in range(int(g.loop_floor(g.LOOPS - 1)) - 30, -140, -45):
        parts.append(f'<path d="{pic.d([(x - half, y - 8), (x, y + 6), (x + half, y - 8)])}" fill="none" '
                     f'stroke="{FOLD}" stroke-width="5" stroke-linecap="round"/>')
    return "".join(parts)


# ---------------------------------------------------------------- Rex's tummy

TUMMY_W, TUMMY_H = 1136, 900
HEAD_AT, HEAD_W = (1026, 538), 176


def tummy():
    pic = Picture(TUMMY_W, TUMMY_H, g.STOMACH_AT)
    o = []
    # His arms, behind the body: short, resting at his sides.
    for (x0, y0), (x1, y1) in (((170, 330), (96, 222)), ((1000, 330), (1074, 222))):
        a, b = pic.p(x0, y0), pic.p(x1, y1)
        o.append(s.capsule(*a, *b, 30, SKIN, SKIN_SHADE))
        o.append(s.oval(*b, 30, 28, SKIN, SKIN_SHADE, depth=6))
    torso = s.superellipse(*pic.p(588, 236), 486, 540, n=2.3)
    o.append(s.shaded(torso, SKIN, SKIN_SHADE, depth=18, hl=0.25))
    belly = s.superellipse(*pic.p(622, 226), 356, 436, n=2.5)
    stripes = "".join(f'<path d="M{fmt(a)},{fmt(b)} Q{fmt(pic.p(622, 0)[0])},{fmt(b + 40)} {fmt(c)},{fmt(b)}" '
                      f'{s.stroke(OW * 0.6, "#F2D48C")}/>'
                      for a, c, b in ((300, 944, pic.p(0, 40)[1]), (330, 914, pic.p(0, -60)[1])))
    o.append(s.shaded(belly, BELLY, "#F2D48C", depth=14, hl=0.3, inner=stripes))
    o.append(stomach(pic))
    o.append(face(pic))
    return s.svg(pic.w, pic.h, "".join(o))


def stomach(pic):
    """His stomach, up at the left, its outlet joining the top loop of the intestine."""
    x0, y_out = g.LEFT - g.WALL, g.loop_y(0)
    o = [s.capsule(*pic.p(240, y_out - 8), *pic.p(x0 + 14, y_out - 8), 26, STOMACH, STOMACH_SHADE)]
    bean = [(156, 590), (196, 626), (262, 622), (312, 590), (320, 532), (286, 482), (222, 466),
            (172, 484), (188, 524), (164, 552)]
    o.append(s.shaded([pic.p(*q) for q in bean], STOMACH, STOMACH_SHADE, depth=12, hl=0.4))
    # A gullet up into his chest, and a little face: the stomach is a character too.
    o.append(s.capsule(*pic.p(184, 620), *pic.p(172, 676), 18, STOMACH, STOMACH_SHADE))
    ex, ey = pic.p(238, 548)
    o.append(s.eye_dot(ex - 16, ey, 5) + s.eye_dot(ex + 16, ey, 5) + s.smile(ex, ey + 16, 18, OW * 0.6))
    return "".join(o)


def face(pic):
    """Rex's own head, at his shoulder, looking down at his tummy a little worried."""
    pose = dino.Pose(worry=0.45, mouth="wobbly", look=(-0.7, 0.5), tilt=-12)
    x, y = pic.p(*HEAD_AT)
    return rex.head(x, y, HEAD_W, pose)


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
    return "".join(f'<ellipse cx="{fmt(cx + dx)}" cy="{fmt(cy + dy)}" rx="2" ry="3" fill="#FFE08A"/>'
                   for dx, dy in dots) + f'<path d="M{fmt(cx - 6)},{fmt(cy - 19)} Q{fmt(cx)},{fmt(cy - 13)} {fmt(cx + 7)},{fmt(cy - 19)}" fill="none" stroke="#5CB83A" stroke-width="5" stroke-linecap="round"/>'


def nut_lines(cx, cy):
    cap = f'<path d="M{fmt(cx - 30)},{fmt(cy - 4)} Q{fmt(cx)},{fmt(cy - 12)} {fmt(cx + 30)},{fmt(cy - 4)} L{fmt(cx + 30)},{fmt(cy - 30)} L{fmt(cx - 30)},{fmt(cy - 30)} Z" fill="#9C6B3F"/>'
    rim = f'<path d="M{fmt(cx - 26)},{fmt(cy - 4)} Q{fmt(cx)},{fmt(cy - 12)} {fmt(cx + 26)},{fmt(cy - 4)}" {s.stroke(OW * 0.6)}/>'
    return cap + rim


def bean_mark(cx, cy):
    return (f'<path d="M{fmt(cx - 12)},{fmt(cy + 3)} Q{fmt(cx)},{fmt(cy - 5)} {fmt(cx + 12)},{fmt(cy + 3)}" '
            f'{s.stroke(OW * 0.5, "#3E8E2A")}/>')


def main(outdir):
    s.write(outdir, "NK_gutGame_gut", intestine())
    s.write(outdir, "NK_gutGame_stomach", tummy())
    s.write(outdir, "NK_gutGame_berry", food(g.BERRY_R, g.BERRY_R, "#E8455D", "#C7304A", berry_seeds))
    s.write(outdir, "NK_gutGame_nut", food(*g.NUT_R, "#D9A066", "#B98049", nut_lines))
    s.write(outdir, "NK_gutGame_bean", food(*g.BEAN_R, "#8BD86A", "#62B845", bean_mark))


if __name__ == "__main__":
    main(sys.argv[1])
