"""Rex in close-up: the patient's head as the department screens draw it, at any size, for the
games that show the face (and its eyes, cheeks, ears or mouth) big.

It is the very head of `dino` (crest, ears, head, muzzle, cheeks, nostrils, eyes, mouth), so a
close-up is always the same character as the standing dinosaur: pass a `dino.Pose` for its face
(eyes, lid, look, worry, mouth, swell, sore_eye, sore_ear, flush, tears, sweat, tilt).

    import rex
    x, y = pic.p(568, 330)                               # the head's centre on a Canvas
    pic.add(rex.head(x, y, 600, dino.Pose(mouth="ouch", sore_eye="L"), pupils=False))
    px, py = rex.feature(x, y, 600, "eye_R")             # where that eye's pupil rests
    pupil_svg = rex.pupil(px, py, 600)                   # a pupil of its own, to move about

Sizes: `width` is the head's width in the caller's units, without the ears; `extent(width)` is
how far ears, crest and jowls reach from the centre, to size a sprite. The outline stays OW
caller units wide at any size.
"""

import dino
from style import OW, f

CENTRE = dino.HEAD["centre"]
WIDTH = 232  # head units across the head (its half-width is 116)
# Reach of the head's parts from its centre in head units: left/right with the ears (a swollen
# cheek: 156), up to the crest's tip, down to the jowls.
REACH = {"side": 136, "top": 128, "bottom": 96}


def scale_of(width):
    return width / WIDTH


def head(x, y, width, pose=None, pupils=True):
    """The head with its centre at (x, y), `width` caller units across; pupils=False leaves the
    eyes white for pupils of their own."""
    pose = pose or dino.Pose()
    if not pupils:
        pose = dino.replace(pose, pupils=False)
    k = scale_of(width)
    painter = dino._Painter(OW / k)
    _, tilt = dino._head_transform(pose)
    body = dino._head(painter, pose, dino.VARIANTS[pose.variant])
    return (f'<g transform="translate({f(x)},{f(y)}) scale({k:.4g}) translate({-CENTRE[0]},{-CENTRE[1]})">'
            f'<defs>{"".join(painter.defs)}</defs><g transform="{tilt}">{body}</g></g>')


def feature(x, y, width, name, pose=None):
    """Where a feature of the head drawn by head(x, y, width, pose) lies, in caller units:
    "eye_L", "eye_R" (where a pupil rests), "cheek_L", "ear_R", "nose", "mouth", "head_top", ...
    """
    pose = pose or dino.Pose()
    k = scale_of(width)
    px, py = dino.point(pose, name)
    if name.startswith("eye_"):
        py += dino.PUPIL_REST_DROP
    return (x + (px - CENTRE[0]) * k, y + (py - CENTRE[1]) * k)


def pupil(x, y, width):
    """A pupil for a head `width` across, centred on (x, y)."""
    return dino.pupil(x, y, scale_of(width))


def extent(width):
    """(left, top, right, bottom) reach of a head `width` across from its centre, in caller units
    (SVG y down), outline included: size a sprite with it."""
    k = scale_of(width)
    pad = OW / 2
    return (-REACH["side"] * k - pad, -REACH["top"] * k - pad, REACH["side"] * k + pad, REACH["bottom"] * k + pad)
