"""The nosebleed: Rex's face close up (JZ_Nose_face, on the background's bleed canvas), the top
of the snout drawn over the plugged cotton balls (JZ_Nose_nose), the two pupils (JZ_eys1/2,
name spelt so), the blood under each nostril (JZ_Nose_blood1) and the running drop
(JZ_Nose_blood2). Game points are design points, y up from the bottom."""

import sys

import palette
import style as a
from bleed import D, H, W

SKIN, SKIN_SHADE = palette.DINO_BODY, palette.DINO_SHADE
BLOOD = "#E5484D"
NOSTRILS = [(507, 235), (642, 235)]
PUPILS = [(479, 529), (660, 540)]
NOSE = (559, 264)
NOSE_W, NOSE_H = 330, 100


def at(x, y):
    """Game point (y up) on the bleed canvas."""
    return D(x, 640 - y)


def face():
    cx, cy = at(568, 330)
    body = a.draw(a.ellipse(cx, cy + 40, 560, 420), SKIN, shade_colour=SKIN_SHADE, shade_depth=30)
    body += a.draw(a.ellipse(*at(568, 210), 250, 150), palette.DINO_BELLY, shade_depth=14)
    for x, y in PUPILS:
        body += a.draw(a.ellipse(*at(x, y), 84, 92), "#FFFFFF", shade_depth=8)
    for side in (-1, 1):
        body += a.flat(a.ellipse(*at(568 + side * 330, 330), 60, 34), palette.DINO_CHEEK, 0.8)
    for x, y in NOSTRILS:
        body += a.draw(a.ellipse(*at(x, y), 34, 24), "#4A2C1D", shade=False, highlight=False)
    body += a.smile(*at(568, 120), 120)
    return a.svg(W, H, body)


def _ellipse_d(cx, cy, rx, ry):
    return (f"M{cx - rx:.2f},{cy:.2f} a{rx:.2f},{ry:.2f} 0 1 0 {2 * rx:.2f},0 "
            f"a{rx:.2f},{ry:.2f} 0 1 0 {-2 * rx:.2f},0 Z")


def nose():
    """The tip of the snout, centred on NOSE, with the two nostrils cut through it: a plugged
    cotton ball (under it) shows in its nostril, its upper part tucked under the snout."""
    w, h = NOSE_W + 10, NOSE_H + 10
    cx, cy = w / 2, h / 2
    holes = ""
    for x, y in NOSTRILS:
        hx, hy = cx + x - NOSE[0], cy - (y - NOSE[1])
        holes += _ellipse_d(hx, hy, 30, 13)
    d = _ellipse_d(cx, cy, NOSE_W / 2, NOSE_H / 2) + holes
    shape = a.path(d, (5, 5, NOSE_W, NOSE_H))
    return a.svg(w, h, a.draw(shape, SKIN, shade_colour=SKIN_SHADE).replace("<path ", '<path fill-rule="evenodd" clip-rule="evenodd" '))


def pupil():
    return a.svg(60, 60, a.eye_dot(30, 30, 24))


def blood():
    """A smear running down from the nostril; the picture's centre is the nostril."""
    d = "M14,40 C14,30 46,30 46,40 C46,54 40,70 30,78 C20,70 14,54 14,40 Z"
    return a.svg(60, 80, a.draw(a.path(d, (14, 30, 32, 48)), BLOOD, sw=3, shade_depth=4))


def drop():
    d = "M20,2 C28,16 36,26 36,36 A16,16 0 0 1 4,36 C4,26 12,16 20,2 Z"
    return a.svg(40, 56, a.draw(a.path(d, (4, 2, 32, 50)), BLOOD, sw=3, shade_depth=4))


def main(outdir):
    for name, svg in (("JZ_Nose_face", face()), ("JZ_Nose_nose", nose()), ("JZ_eys1", pupil()),
                      ("JZ_eys2", pupil()), ("JZ_Nose_blood1", blood()),
                      ("JZ_Nose_blood2", drop())):
        a.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
