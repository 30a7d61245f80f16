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
    eye_svg = rex.eye(x, y, 600, "L", pose)              # one eye alone, to swap over the face

Sizes: `width` is the head's width in the caller's units, without the ears; `extent(width)` is
how far ears, crest and jowls reach from the centre, to size a sprite. The outline stays OW
caller units wide at any size.
"""

import math

import dino
from style import OUT, OW, f, rotate, smooth, stroke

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


def eye(x, y, width, side, pose=None):
    """One eye of the head drawn by head(x, y, width, pose) alone, where the head has it (sore,
    lids, brows and tears as the pose says): for games that swap eye pictures over a face whose
    own eyes are "none"."""
    pose = pose or dino.Pose()
    k = scale_of(width)
    painter = dino._Painter(OW / k)
    body = dino._eye(painter, pose, side, dino.VARIANTS[pose.variant])
    return (f'<g transform="translate({f(x)},{f(y)}) scale({k:.4g}) translate({-CENTRE[0]},{-CENTRE[1]})">'
            f'<defs>{"".join(painter.defs)}</defs>{body}</g>')


def pupil(x, y, width):
    """A pupil for a head `width` across, centred on (x, y)."""
    return dino.pupil(x, y, scale_of(width))


def extent(width):
    """(left, top, right, bottom) reach of a head `width` across from its centre, in caller units
    (SVG y down), outline included: size a sprite with it."""
    k = scale_of(width)
    pad = OW / 2
    return (-REACH["side"] * k - pad, -REACH["top"] * k - pad, REACH["side"] * k + pad, REACH["bottom"] * k + pad)


# ---------------------------------------------------------------- close-ups of any shape
# A game whose points fix where the eyes, the mouth or a maze must be (a wide-open mouth, a head
# holding a maze) lays the same parts out itself: crest, ears, head, muzzle, cheeks, nostrils,
# eyes and brows, each drawn the way the department screens draw them, at its own size.


class CloseUp:
    """Rex's head laid out at given points (caller SVG units, y down).

    centre, radii      the head's centre and half width / half height
    eyes               the two eye centres (left, right of the picture)
    eye_scale          caller units per head unit of the eyes, their brows and pupils
    feature_scale      the same for crest, ears, nostrils and cheeks
    muzzle             (x, y, rx, ry) of the cream muzzle, or None
    cheeks, nostrils   two points each, or None to leave them out
    ear_span           for a head of another outline: half the distance between the ears
    crest_scale        the crest's own scale, where the top of the screen leaves it less room
    """

    def __init__(self, centre, radii, eyes, eye_scale, feature_scale, muzzle=None, cheeks=None,
                 nostrils=None, variant=0, ear_span=None, crest_scale=None):
        self.centre, self.radii, self.eyes = centre, radii, eyes
        self.ear_span = ear_span  # half the distance between the ears; None: at the outline
        self.e, self.k = eye_scale, feature_scale
        self.crest_k = crest_scale or feature_scale
        self.muzzle_box, self.cheek_points, self.nostril_points = muzzle, cheeks, nostrils
        self.c = dino.VARIANTS[variant]
        self.pp = dino._Painter(OW)

    def defs(self):
        return "".join(self.pp.defs)

    def outline(self):
        """The head's outline points (a soft rounded box, a little wider at the jowls)."""
        (cx, cy), (rx, ry) = self.centre, self.radii
        pts = []
        for i in range(72):
            t = 2 * math.pi * i / 72
            c, s = math.cos(t), math.sin(t)
            pts.append((cx + rx * math.copysign(abs(c) ** 0.8, c) * (1 + 0.05 * max(s, 0)),
                        cy + ry * math.copysign(abs(s) ** 0.8, s)))
        return pts

    def edge_x(self, y):
        """Half the head's width at height y (its outline's x from the centre)."""
        (cx, cy), (rx, ry) = self.centre, self.radii
        s = min(1.0, abs(y - cy) / ry) ** 1.25  # the outline's sine at that height
        return rx * math.sqrt(max(0.0, 1 - s * s)) ** 0.8

    def back(self):
        """Crest and ears, behind the head."""
        (cx, cy), (rx, ry), c = self.centre, self.radii, self.c
        o = []
        top = cy - ry
        k = self.crest_k
        for dx, h, a in ((-36, 36, -26), (36, 36, 26), (0, 48, 0)):
            bx, by = cx + dx * k, top + (8 + abs(dx) * 0.2) * k
            pts = [rotate(p, a, (bx, by)) for p in
                   ((bx - 22 * k, by + 6 * k), (bx - 9 * k, by - h * 0.7 * k), (bx, by - h * k),
                    (bx + 9 * k, by - h * 0.7 * k), (bx + 22 * k, by + 6 * k))]
            o.append(self.pp.shaded(smooth(pts), c.spikes, c.spikes_shade, 5 * k,
                                    (bx - 4 * k, by - h * 0.6 * k, 7 * k, 10 * k)))
        # The ears stick out of the head's sides a little under the eyes, as on the standing Rex.
        k = self.k
        ey = sum(y for _, y in self.eyes) / 2 + 6 * self.e
        for sgn in (-1, 1):
            ex = cx + sgn * (self.ear_span or self.edge_x(ey) - 6 * k)
            ear = dino.ellipse_d(ex, ey, 22 * k, 25 * k)
            inner = f'<ellipse cx="{f(ex + sgn * 7 * k)}" cy="{f(ey + k)}" rx="{f(9 * k)}" ry="{f(14 * k)}" fill="{c.shade}"/>'
            o.append(f'<g transform="rotate({f(sgn * 18)},{f(ex)},{f(ey)})">'
                     + self.pp.shaded(ear, c.body, c.shade, 5 * k, inner=inner) + "</g>")
        return "".join(o)

    def head(self):
        (cx, cy), (rx, ry) = self.centre, self.radii
        d = smooth(self.outline())
        return self.pp.shaded(d, self.c.body, self.c.shade, 12 * self.k,
                              (cx - 0.35 * rx, cy - 0.58 * ry, 0.47 * rx, 0.33 * ry))

    def muzzle(self):
        if not self.muzzle_box:
            return ""
        x, y, rx, ry = self.muzzle_box
        k = self.k
        return self.pp.shaded(dino.ellipse_d(x, y, rx, ry), self.c.belly, self.c.belly_shade, 7 * k,
                              (x - 0.25 * rx, y - 0.66 * ry, 0.5 * rx, 0.28 * ry))

    def cheeks(self, flush=0.0):
        k = self.k
        colour = "#FF6F7F" if flush > 0.3 else self.c.cheek
        return "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f((19 + 8 * flush) * k)}" '
                       f'ry="{f((11 + 5 * flush) * k)}" fill="{colour}" opacity="0.85"/>'
                       for x, y in self.cheek_points or ())

    def nostrils(self):
        k = self.k
        return "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(4.5 * k)}" ry="{f(3.2 * k)}" fill="{OUT}"/>'
                       for x, y in self.nostril_points or ())

    def mouth(self, x, y, kind, scale):
        """Rex's mouth of that kind (as `dino.Pose` names it: "smile", "wobbly", "ouch", ...)
        centred on (x, y), `scale` caller units per head unit."""
        painter = dino._Painter(OW / scale)
        mx, my = dino.HEAD["mouth"]
        body = dino._mouth(painter, dino.Pose(mouth=kind))
        return (f'<g transform="translate({f(x)},{f(y)}) scale({scale:.4g}) translate({-mx},{-my})">'
                f'<defs>{"".join(painter.defs)}</defs>{body}</g>')

    def eyes_looking(self, look):
        """Both eyes with their pupils, looking (-1..1, -1..1) as the standing Rex looks."""
        e, o = self.e, []
        for x, y in self.eyes:
            d = dino.ellipse_d(x, y, 27 * e, 33 * e)
            cid = self.pp.new_id()
            self.pp.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
            px, py = x + look[0] * 8 * e, y + (dino.PUPIL_REST_DROP + look[1] * 8) * e
            o.append(f'<path d="{d}" fill="#FFFFFF"/><g clip-path="url(#{cid})">{dino.pupil(px, py, e)}</g>'
                     f'<path d="{d}" {stroke(OW)}/>')
        return "".join(o)

    def eye_whites(self, squash=1.0):
        """The two eyes without pupils (the game's pupils look about over them); squash < 1
        makes them a little rounder, as when the face is screwed up."""
        e, o = self.e, []
        for x, y in self.eyes:
            d = dino.ellipse_d(x, y, 27 * e, 33 * e * squash)
            o.append(f'<path d="{d}" fill="#FFFFFF"/><path d="{d}" {stroke(OW)}/>')
        return "".join(o)

    def brows(self, worry, squeezed=False):
        """Brows over the eyes; their inner ends rise with worry (0..1)."""
        e, o = self.e, []
        for (x, y), sgn in zip(self.eyes, (-1, 1)):
            bx, by = x - sgn * (2 if squeezed else 0) * e, y - (40 if squeezed else 50) * e
            a = worry * (14 if squeezed else 20) * sgn
            p1, p2 = rotate((bx - 15 * e, by), a, (bx, by)), rotate((bx + 15 * e, by), a, (bx, by))
            o.append(f'<path d="M{f(p1[0])},{f(p1[1])}Q{f(bx)},{f(by - 6 * e)} {f(p2[0])},{f(p2[1])}" '
                     f'{stroke(OW * 1.2)}/>')
        return "".join(o)

    def pupil_rest(self, side):
        """Where the pupil of that eye ("L" or "R") rests, caller units."""
        x, y = self.eyes[0 if side == "L" else 1]
        return (x, y + dino.PUPIL_REST_DROP * self.e)


def lone_pupil(x, y, eye_scale):
    """A pupil for eyes of this scale (CloseUp.eye_scale), centred on (x, y)."""
    return dino.pupil(x, y, eye_scale)
