"""The eye-drop game's pictures: Rex standing in the eye room with eyes of their own laid over
his face, the pupils the game moves, the closed eyes of a blink, the bottle (and squeezed) and
the drop.

The face sprite is 380 x 760 with its anchor (0.5, 0.05) at the screen point (568, -63), so a
face point f (from the sprite's bottom-left, y up) shows at (378 + f.x, -101 + f.y): the game
puts the eye pictures and the pupils at face points, and the drops fall at screen points
(510, 323) and (605, 320), which are on the pupils' eyes. Everything is drawn at face points on
`Canvas.local`, and the eyes come from the patient's own head (`rex.eye`), so they are Rex's.
"""

import dino
import props
import rex
import style as a
from canvas import Canvas
from style import OW, f

FACE_W, FACE_H = 380, 760
FACE_AT, FACE_ANCHOR = (568, -63), (0.5, 0.05)
HEAD_WIDTH = 266  # Rex's head across; his eyes are then as far apart as the drops fall
FACE_X = 178  # the head's middle, between the eyes, in face points
GROUND_Y = 98  # Rex's feet, in face points (just under the screen's bottom edge)
BODY = dino.Pose(eyes="none", mouth="small", tail=-40)

# Eye pictures (sprite centres, face points) and the eyes drawn in them. Before the first drop
# the eyes are sore and half as wide open, and look down; from the first tap they open wide.
EYES_AT = (164, 472)  # both eyes: the sore eyes before the first tap, and the closed eyes
RIGHT_EYE_AT, LEFT_EYE_AT = (81, 471), (245, 470)  # the dinosaur's right eye is on the left
SORE_EYES = {"L": (125, 431), "R": (221, 437)}
WIDE_EYE_WIDTH = HEAD_WIDTH * 1.12
EYE_PICTURE = 200
BOTH_EYES = (360, 200)
PUPIL_WIDTH = HEAD_WIDTH * 1.05  # the pupils are sized for a head this wide

BOTTLE = (100, 190)  # its nozzle tip at the top middle
DROP_R = 13


def _scale():
    return HEAD_WIDTH / rex.WIDTH


def _face_point(picture_at, size, point):
    """A face point in the SVG of a picture of `size` centred on the face point `picture_at`."""
    w, h = size
    return (point[0] - (picture_at[0] - w / 2), (picture_at[1] + h / 2) - point[1])


def wide_eye_centre(side):
    """Where an eye of the face sits (face points): where the head's own eye would be."""
    k = _scale()
    dx = (dino.HEAD[f"eye_{side}"][0] - rex.CENTRE[0]) * k
    dy = (rex.CENTRE[1] - dino.HEAD[f"eye_{side}"][1]) * k
    return FACE_X + dx, head_y() + dy


def head_y():
    return GROUND_Y + (-rex.CENTRE[1]) * _scale()


def _eye_at(x, y, width, side, pose):
    """Rex's eye `side` with its centre at the SVG point (x, y), for a head `width` across."""
    k = width / rex.WIDTH
    ex, ey = dino.HEAD[f"eye_{side}"]
    head_x = x - (ex - rex.CENTRE[0]) * k
    head_y_ = y - (ey - rex.CENTRE[1]) * k
    return rex.eye(head_x, head_y_, width, side, pose)


# ------------------------------------------------------------------ the face


def face():
    pic = Canvas(FACE_W, FACE_H, FACE_AT, FACE_ANCHOR)
    x, y = pic.local(FACE_X, GROUND_Y)
    return pic.add(dino.draw(BODY, x, y, _scale())).svg()


def sore_eyes():
    """Both eyes before the first drop: red and watery, a little worried, looking down."""
    pic = Canvas(*BOTH_EYES)
    for side, at in SORE_EYES.items():
        x, y = _face_point(EYES_AT, BOTH_EYES, at)
        pose = dino.Pose(sore_eye=side, worry=0.7, pupils=False)
        pic.add(_eye_at(x, y, HEAD_WIDTH, side, pose))
        # A tear from the outer corner, clear of the pupil that moves over the eye.
        sgn = -1 if side == "L" else 1
        pic.add(props.drop(x + sgn * 36, y + 44, 8, ow=OW * 0.8))
    return pic.svg()


def closed_eyes():
    pic = Canvas(*BOTH_EYES)
    for side in "LR":
        x, y = _face_point(EYES_AT, BOTH_EYES, wide_eye_centre(side))
        pic.add(_eye_at(x, y, WIDE_EYE_WIDTH, side, dino.Pose(eyes="closed")))
    return pic.svg()


def eye(side, stage):
    """An eye opened wide at drop stage 1 (sore), 2 (better) or 3 (well and bright)."""
    at = RIGHT_EYE_AT if side == "L" else LEFT_EYE_AT
    pic = Canvas(EYE_PICTURE, EYE_PICTURE)
    x, y = _face_point(at, (EYE_PICTURE, EYE_PICTURE), wide_eye_centre(side))
    well = dino.Pose(pupils=False)
    if stage == 1:
        pic.add(_eye_at(x, y, WIDE_EYE_WIDTH, side, dino.Pose(sore_eye=side, worry=0.5, pupils=False)))
    elif stage == 2:
        # Half way: the well eye with the soreness fading over it.
        pic.add(_eye_at(x, y, WIDE_EYE_WIDTH, side, well))
        pic.add(a.group(_eye_at(x, y, WIDE_EYE_WIDTH, side, dino.Pose(sore_eye=side, pupils=False)),
                        opacity=0.45))
    else:
        pic.add(_eye_at(x, y, WIDE_EYE_WIDTH, side, well))
        sgn = -1 if side == "L" else 1
        pic.add(props.sparkle(x + sgn * 46, y - 40, 11, OW * 0.8))
    return pic.svg()


def pupil():
    k = PUPIL_WIDTH / rex.WIDTH
    w, h = round(2 * dino.PUPIL_RX * k + 4), round(2 * dino.PUPIL_RY * k + 4)
    return Canvas(w, h).add(rex.pupil(w / 2, h / 2, PUPIL_WIDTH)).svg()


# ------------------------------------------------------------------ bottle and drop


def bottle(squeezed=False):
    """A soft squeeze bottle of eye drops, its nozzle tip at the top middle of the picture; the
    squeezed one is pinched in the middle (the same size, swapped in place)."""
    w, h = BOTTLE
    pic = Canvas(w, h)
    pinch = 12 if squeezed else 0
    body_top, body_bottom, cx = 62, h - 6, w / 2
    body = a.poly_round([(cx - 40, body_top), (cx + 40, body_top), (cx + 42 - pinch, (body_top + body_bottom) / 2),
                         (cx + 40, body_bottom), (cx - 40, body_bottom), (cx - 42 + pinch, (body_top + body_bottom) / 2)], 18)
    label = a.draw(a.rect(cx - 28, body_top + 34, 56, 58, 12), "#FFFFFF", sw=OW * 0.6, shade=False)
    iris = (a.draw(a.ellipse(cx, body_top + 63, 20, 12), "#FFFFFF", sw=OW * 0.6, shade=False)
            + a.flat(a.circle(cx, body_top + 63, 8), "#4CC9F0") + a.flat(a.circle(cx, body_top + 63, 4), a.OUT)
            + a.flat(a.circle(cx + 2, body_top + 61, 1.6), "#FFFFFF"))
    cap = a.poly_round([(cx - 22, body_top + 4), (cx + 22, body_top + 4), (cx + 16, 34), (cx - 16, 34)], 6)
    nozzle = a.poly_round([(cx - 9, 36), (cx + 9, 36), (cx + 4, 4), (cx - 4, 4)], 4)
    pic.add(a.draw(nozzle, "#FFFFFF", sw=OW * 0.8), a.draw(cap, "#4ECDC4", sw=OW * 0.9),
            a.draw(body, "#E9F7FF", shade_colour="#C8E6F5"), label, iris)
    if squeezed:
        for sgn in (-1, 1):
            x = cx + sgn * 52
            pic.add(a.stroke_path(f"M{f(x)},{f(body_top + 50)} q{f(sgn * 6)},10 0,20", OW * 0.7))
    return pic.svg()


def drop():
    w, h = 2 * DROP_R + 8, round(3.4 * DROP_R) + 8
    return Canvas(w, h).add(props.drop(w / 2, h - DROP_R - 4, DROP_R)).svg()
