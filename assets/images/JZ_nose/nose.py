"""The nosebleed: Rex's head close up (JZ_Nose_face, on the background's bleed canvas), the snout
over the plugged cotton balls (JZ_Nose_nose), the two pupils (JZ_eys1/2, name spelt so), the
blood under each nostril (JZ_Nose_blood1) and the running drop (JZ_Nose_blood2).

The head is the shared close-up (rex.CloseUp) laid out round the game's points from
assets/layout/JZ_nose.json: the eyes round the resting pupils, the big nostrils on the points a
ball must reach. The snout picture is the face itself, cut out above the nostrils' middle line
with the openings left free: over a plugged ball it hides the part pushed up the nostril, and
over an empty nostril it cannot be told from the face. Game points are design points, y up."""

import sys

import dino
import layout
import palette
import rex
import style as a
from bleed import D, H, W
from style import OUT, f

L = layout.load("JZ_nose")
NOSTRILS, PUPILS, NOSE = L["nostrils"], L["pupils"], L["noseAt"]

# Rex's eyes take the pupils' glances (10 points every way) with room to spare; his pupils a
# little small in them, as when he is startled.
EYE_SCALE, PUPIL_SCALE = 1.4, 1.1
FEATURE_SCALE = 1.7  # ears and cheeks
CREST_SCALE = 0.85  # the crest's tip stays under the top of the screen
HEAD_C, HEAD_R = (570, 308), (372, 290)  # design points; the top at 598, the jaw at 18
MUZZLE = (574, 178, 262, 160)  # centre and radii round both nostrils and the mouth
CHEEKS = [(290, 372), (850, 372)]
MOUTH, MOUTH_SCALE = (574, 108), 1.8  # narrow enough to stay between the two running drops
NOSTRIL_R = (42, 28)  # a plugged ball (82 x 73 at its scale of 0.8) fills the opening
OPENING_R = (40, 26)  # what the snout leaves free of each nostril: inside its rim
# The snout picture ends on the nostrils' middle line: a picture's edge that lies inside it would
# show as a faint seam wherever the screen scales it.
NOSE_SIZE = (300, 2 * (NOSE[1] - NOSTRILS[0][1]))
BLOOD = "#EE5A66"


def at(x, y):
    """Game point (y up) on the bleed canvas."""
    return D(x, 640 - y)


def _eye_y():
    """The eyes are level; each pupil rests at its own point a little up or down in its eye."""
    return sum(y for _, y in PUPILS) / len(PUPILS) + dino.PUPIL_REST_DROP * PUPIL_SCALE


def close_up():
    eyes = [at(x, _eye_y()) for x, _ in PUPILS]
    return rex.CloseUp(at(*HEAD_C), HEAD_R, eyes, EYE_SCALE, FEATURE_SCALE,
                       muzzle=(*at(*MUZZLE[:2]), *MUZZLE[2:]), cheeks=[at(*c) for c in CHEEKS],
                       crest_scale=CREST_SCALE)


def shoulders():
    """Neck and shoulders under the head, down into the bleed below the screen."""
    pts = [at(x, y) for x, y in ((380, 140), (760, 140), (800, 20), (1000, -40), (1060, -130),
                                  (80, -130), (140, -40), (340, 20))]
    body = a.draw(a.poly_round(pts, 60), palette.DINO_BODY, shade_colour=palette.DINO_SHADE, shade_depth=14)
    return body + a.draw(a.ellipse(*at(570, -80), 170, 90), palette.DINO_BELLY, shade_depth=8)


def nostrils():
    o = ""
    for x, y in NOSTRILS:
        cx, cy = at(x, y)
        o += (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{NOSTRIL_R[0]}" ry="{NOSTRIL_R[1]}" fill="{OUT}"/>'
              f'<ellipse cx="{f(cx + 6)}" cy="{f(cy - 10)}" rx="16" ry="5" fill="#FFFFFF" opacity="0.18"/>')
    return o


def face_body():
    """Everything JZ_Nose_face shows, on the bleed canvas (the snout picture cuts it out too)."""
    head = close_up()
    body = (shoulders() + head.back() + head.head() + head.muzzle() + head.cheeks() + nostrils()
            + head.mouth(*at(*MOUTH), "wobbly", MOUTH_SCALE) + head.eye_whites())
    return body, head.defs()


def face():
    body, defs = face_body()
    return a.svg(W, H, body, defs)


def nose():
    """The face above the nostrils' middle line, round both nostrils, less their openings."""
    w, h = NOSE_SIZE
    left, top = at(NOSE[0] - w / 2, NOSE[1] + h / 2)
    line = at(0, NOSTRILS[0][1])[1]
    d = f"M{f(left)},{f(top)}H{f(left + w)}V{f(line)}H{f(left)}Z"
    for x, y in NOSTRILS:  # the upper half of each opening, round the middle line
        cx, _ = at(x, y)
        rx, ry = OPENING_R
        d += f"M{f(cx - rx)},{f(line)}A{rx},{ry} 0 0 1 {f(cx + rx)},{f(line)}Z"
    body, defs = face_body()
    # A mask, not a clip path: the face is cut out as one picture, so no layer under its top one
    # shows at the cut.
    mask = a.uid("snout")
    defs += (f'<mask id="{mask}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
             f'<path d="{d}" fill="#FFFFFF" fill-rule="evenodd"/></mask>')
    return a.svg(w, h, f'<g transform="translate({f(-left)},{f(-top)})"><g mask="url(#{mask})">{body}</g></g>',
                 defs)


def pupil():
    w, h = 44, 52
    return a.svg(w, h, rex.lone_pupil(w / 2, h / 2, PUPIL_SCALE))


def blood():
    """A small smear from the bottom of the nostril's opening; the picture's centre is the
    nostril, and its upper half is empty (the snout covers it)."""
    w, h = 60, 120
    cx, cy = w / 2, h / 2
    d = (f"M{cx - 16},{cy + 16} C{cx - 12},{cy + 8} {cx + 12},{cy + 8} {cx + 16},{cy + 16} "
         f"C{cx + 16},{cy + 30} {cx + 9},{cy + 42} {cx},{cy + 50} C{cx - 9},{cy + 42} {cx - 16},{cy + 30} "
         f"{cx - 16},{cy + 16} Z")
    return a.svg(w, h, a.draw(a.path(d, (cx - 16, cy + 10, 32, 40)), BLOOD, sw=3, shade_depth=4))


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
