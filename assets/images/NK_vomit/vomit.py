"""The vomiting game: Rex leaning over with a cut-away from his mouth down to his tummy,
NK_Vomit_close.png (mouth shut, feeling queasy) and NK_Vomit_open.png (the same picture with
the mouth open wide), and the three things he has swallowed, NK_Vomit_Foreign1..3.png (a coin,
a button, a marble).

The hollow, its wall and the cut-away's edge come from nkvomit, the geometry the wall body of
outu2.plist is built from: the lining is what the objects roll on, the pink band with its brown
edges is what they hit. Each object is drawn exactly as wide as its circle in ball.plist.
"""

import math
import sys

import dino
import nkart
import nkvomit as g
import palette
import rex
import style as a
from canvas import Canvas

W, H = 1200, 860  # centred on the head's point; reaches past the 4:3 screen's top and bottom
OBJECT_SIZE = 2 * int(g.OBJECT_R) + 4
OPEN_MOUTH_SCALE, CLOSED_MOUTH_SCALE = 1.8, 1.3  # picture points per head unit


def _d(pic, loop):
    return "M" + " L".join(f"{a.f(x)},{a.f(y)}" for x, y in (pic.p(*p) for p in loop)) + " Z"


def _body(pic):
    """Rex's green body, neck and arms behind the cut-away; his belly under it."""
    body_c = dino.VARIANTS[0]
    x, y = pic.p(640, 110)
    o = a.oval(x, y, 330, 330, body_c.body, body_c.shade, 24)
    for side, (ax, ay), ang in ((-1, (318, 250), 30), (1, (958, 190), -30)):
        px, py = pic.p(ax, ay)
        o += a.group(a.oval(px, py, 40, 64, body_c.body, body_c.shade, 10), f"rotate({ang} {a.f(px)} {a.f(py)})")
    bx, by = pic.p(650, 110)
    o += a.oval(bx, by, 250, 260, body_c.belly, body_c.belly_shade, 12)
    nx0, ny0 = pic.p(560, 300)
    nx1, ny1 = pic.p(420, 470)
    o += a.capsule(nx0, ny0, nx1, ny1, 110, body_c.body, body_c.shade, hl=0.0)
    return o


def _face(pic):
    return rex.CloseUp(pic.p(*g.HEAD_CENTRE), g.HEAD_RADII, [pic.p(*e) for e in g.EYES], g.EYE_SCALE,
                       g.FEATURE_SCALE, muzzle=(*pic.p(*g.MUZZLE[:2]), g.MUZZLE[2], g.MUZZLE[3]),
                       cheeks=[pic.p(*c) for c in g.CHEEKS], nostrils=[pic.p(*n) for n in g.NOSTRILS])


def _head(pic, head, face):
    """Rex's head round his mouth, which sits on top of the gullet."""
    parts = head.back() + head.head() + head.muzzle() + head.cheeks(0.2) + head.nostrils()
    if face == "open":
        parts += head.eyes_looking((0, -0.6)) + head.brows(0.4)
    else:
        parts += head.eyes_looking((0.2, 0.5)) + head.brows(0.9)
    pic.defs.append(head.defs())
    return parts


def _cutaway(pic):
    """The flesh round the wall, the lining, and the wall with its two brown edges."""
    o = a.draw(a.path(_d(pic, g.flesh()), (0, 0, W, H)), nkart.FLESH, shade=False, highlight=False)
    o += f'<path d="{_d(pic, g.hollow())}" fill="{nkart.LINING}"/>'
    for cx, cy, rx, ry in ((640, 150, 120, 70), (440, 360, 22, 60)):  # soft light on the lining
        x, y = pic.p(cx, cy)
        o += a.glow(x, y, max(rx, ry), "#FFFFFF", 0.35)
    centre = _d(pic, g.wall_centre())
    o += (f'<path d="{centre}" fill="none" stroke="{palette.OUTLINE}" stroke-width="{a.f(g.WALL)}" '
          f'stroke-linejoin="miter" stroke-miterlimit="10"/>')
    o += (f'<path d="{centre}" fill="none" stroke="{nkart.GULLET}" stroke-width="{a.f(g.WALL - 2 * a.OW)}" '
          f'stroke-linejoin="miter" stroke-miterlimit="10"/>')
    return o


def _mouth(pic, head, face):
    """Rex's own mouths: a queasy wobble on his muzzle, just above the throat's wall; open wide
    ("ouch"), over the top of his throat."""
    if face == "open":
        return head.mouth(*pic.p(g.MOUTH_CENTRE[0], g.MOUTH_LINE_Y), "ouch", OPEN_MOUTH_SCALE)
    return head.mouth(*pic.p(g.MOUTH_CENTRE[0], g.MOUTH_LINE_Y + 16), "wobbly", CLOSED_MOUTH_SCALE)


def head_picture(face):
    pic = Canvas(W, H, at=g.HEAD_AT)
    head = _face(pic)
    pic.add(_body(pic), _head(pic, head, face), _cutaway(pic), _mouth(pic, head, face))
    return pic.svg()


# ---------------------------------------------------------------- the swallowed things


def _disc(fill, shade, inner=""):
    c = OBJECT_SIZE / 2
    r = g.OBJECT_R - a.OW / 2  # the outline's outer edge on the circle
    return a.oval(c, c, r, r, fill, shade, 8, inner=inner)


def coin():
    c = OBJECT_SIZE / 2
    star = a.draw(a.star(c, c + 1, 13, 6, rounding=2), "#FFE27A", sw=a.OW * 0.6, shade=False, highlight=False)
    rim = f'<circle cx="{c}" cy="{c}" r="{g.OBJECT_R - 9}" fill="none" stroke="#E0A526" stroke-width="3"/>'
    return a.svg(OBJECT_SIZE, OBJECT_SIZE, _disc("#FFC93C", "#E9A727", rim) + star)


def button():
    c = OBJECT_SIZE / 2
    rim = f'<circle cx="{c}" cy="{c}" r="{g.OBJECT_R - 9}" fill="none" stroke="#3E8ED0" stroke-width="3"/>'
    holes = "".join(a.flat(a.circle(c + dx, c + dy, 4), palette.OUTLINE) for dx in (-6, 6) for dy in (-6, 6))
    return a.svg(OBJECT_SIZE, OBJECT_SIZE, _disc("#6FB8F0", "#4A9BDA", rim) + holes)


def marble():
    c = OBJECT_SIZE / 2
    swirl = (f'<path d="M{c - 24},{c + 5} C{c - 11},{c - 13} {c + 8},{c + 18} {c + 24},{c - 3}" fill="none" '
             f'stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.9"/>')
    return a.svg(OBJECT_SIZE, OBJECT_SIZE, _disc("#FF6B81", "#E24A66", swirl))


def main(outdir):
    for name, svg in (("NK_Vomit_close", head_picture("close")), ("NK_Vomit_open", head_picture("open")),
                      ("NK_Vomit_Foreign1", coin()), ("NK_Vomit_Foreign2", button()),
                      ("NK_Vomit_Foreign3", marble())):
        a.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
