"""The patient: one friendly dinosaur drawn from one shared set of parts.

Every picture of the dinosaur in the game comes from `draw`, so it is always the same character:
big head with a crest of three soft spikes, big eyes with white highlights, a cream muzzle and
belly, pink cheeks, short arms, stubby legs and a tail to the side.

    import dino
    p = dino.Pose(variant=0, mouth="wince", eyes="squeeze", arms=("cheek", "rest"), tilt=-6)
    svg = dino.document(400, 420, dino.draw(p, x=200, y=400, scale=0.95))

Local units. Parts are drawn in the dinosaur's own units: origin on the ground between the feet,
y pointing down (so the head is at negative y), about 400 units from the soles to the crest,
about 240 wide without the tail. `draw` places that origin at (x, y) and scales it; the outline
stays palette.OUTLINE_WIDTH points wide at any scale. "L" and "R" always mean the left and right
of the picture (the dinosaur's own right and left), before `Pose.flip` mirrors it.

API:
- `VARIANTS`: six colour variants; 0 is the green patient, 0..5 are the check-up dinosaurs 1..6.
- `Pose`: what the dinosaur does (a frozen dataclass, see its fields); dataclasses.replace
  makes the next frame of an animation.
- `draw(pose, x, y, scale=1, extras=None)` -> an SVG <g> string. `extras` maps a layer to SVG in
  local units: "back" (behind everything), "body" (over the body, under head and arms), "head"
  (in head units, so it tilts with the head; HEAD holds the head's feature points), "front"
  (over everything). Extras are lifted by `Pose.hop` and mirrored by `Pose.flip` with the rest.
- `point(pose, name)`: where a feature is in local units after tilt, hunch and arm reach (before
  hop and flip): "mouth", "nose", "head_top", "eye_L", "cheek_R", "ear_L", "hand_R",
  "elbow_L", "shoulder_R", "belly".
- `wince(pose, p)`: the pose with the face of pain p (0 = unwell but calm .. 1 = "ouch!").
- `cheering(variant, **changes)`: healed and happy;  `celebration(pose, extras, seed, skip)`:
  the 380 x 380 completion picture of a pose, with twinkles round it.
- Sprite frames: `WINCE` (pain of each frame of a department's animation), `screen_frame`
  (a frame centred on a screen point), `write_sheet` (all frames of one department).
- Props for extras (twinkles, hearts, plasters, thermometers, ...) are in `props`; close-ups of
  the head (an open mouth, pupils of their own) are in `rex`.
- `document` (an SVG document); `OUT` and `OW`, the outline colour and width; the SVG text
  helpers `f`, `stroke`, `smooth` and `ellipse_d` are `style`'s.
"""

import itertools
import math
import os
from dataclasses import dataclass, replace

import palette
import props
from canvas import Canvas
from props import heart, sparkle
from style import ellipse_d, f, rotate, smooth, stroke  # noqa: F401  (callers use dino.f, dino.stroke)

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH


@dataclass(frozen=True)
class Variant:
    body: str
    shade: str
    spikes: str
    spikes_shade: str
    belly: str = palette.DINO_BELLY
    belly_shade: str = "#F2D48C"
    cheek: str = palette.DINO_CHEEK


VARIANTS = [
    Variant(palette.DINO_BODY, palette.DINO_SHADE, "#FFC94D", "#E9A727"),  # the patient
    Variant("#6CC6F2", "#3E9FD6", "#FFD166", "#E9AE34"),  # sky blue
    Variant("#FF9FCB", "#E6749F", "#B78DF0", "#916AD6", cheek="#FF6F96"),  # bubblegum pink
    Variant("#B79CF2", "#9074D6", "#7EE0C3", "#4FC0A0"),  # lilac
    Variant("#FFB156", "#E88B2E", "#7ED957", "#5CB83A"),  # orange
    Variant("#FFD95C", "#E7B530", "#FF8FA3", "#E56A82"),  # sunny yellow
]

# Head feature points, in head units (the head's own frame before its tilt; same scale and
# origin as local units). The head turns about HEAD["pivot"].
HEAD = {
    "pivot": (0, -208),
    "centre": (0, -288),
    "eye_L": (-47, -300), "eye_R": (47, -300),
    "cheek_L": (-84, -246), "cheek_R": (84, -246),
    "ear_L": (-114, -294), "ear_R": (114, -294),
    "nose": (0, -262), "mouth": (0, -228),
    "head_top": (0, -376),
}
SHOULDER = {"L": (-60, -186), "R": (60, -186)}
ARM_UPPER, ARM_LOWER, ARM_WIDTH, HAND_R = 50, 48, 30, 19

# Hand targets of the named arm poses for the L arm (the R arm mirrors them).
ARM_POSES = {
    "rest": (-92, -96),
    "up": (-150, -262),
    "wave": (-128, -292),
    "out": (-150, -170),
    "tummy": (-34, -124),
    "clasp": (-14, -136),
    "hip": (-104, -138),
    "chest": (-30, -176),
}
# Named targets on the head: the hand goes to that head point (after the tilt), nudged outward.
ARM_TO_HEAD = {"cheek": ("cheek", 10, 6), "ear": ("ear", 8, 10), "eye": ("eye", 14, 24),
               "mouth": ("mouth", 0, 18)}


@dataclass(frozen=True)
class Pose:
    """What the dinosaur does in one picture. Sides are "L" / "R" of the picture.

    variant      index into VARIANTS
    eyes         "open" | "happy" (^ ^) | "squeeze" (> <) | "closed" (u u) | "none" (left to eye
                 pictures of their own, laid over the face), or a pair (L, R)
    lid          0..1, upper lids drooping over open eyes
    look         pupil offset, (-1..1, -1..1)
    worry        0..1, worried brows (0: none)
    mouth        "smile" | "grin" (open cheer) | "wince" (clenched teeth) | "ouch" (open O) |
                 "wobbly" | "small" | "frown"
    arms         (L, R): a name from ARM_POSES, a head target "cheek" | "ear" | "eye" | "mouth",
                 or a hand point (x, y) in local units
    casts        sides whose forearm is in a white cast
    open_hands   sides showing an open palm (fingers spread) instead of a round fist
    tilt         head turn in degrees, clockwise
    hunch        0..1, the head sinks and the shoulders rise
    hop          lift off the ground, in local units (the shadow stays and shrinks)
    tail         tail swing in degrees
    swell        side of a swollen cheek, or None
    sore_eye     side of a red, puffy eye, or None
    sore_ear     side of a red ear, or None
    flush        0..1, fever blush
    tears, sweat sides with a tear / a sweat drop
    legs         "stand" | "none" (hidden, e.g. under a blanket)
    flip         mirror the finished picture
    pupils       False leaves the eyes white (the game moves pupils of its own over them)
    """

    variant: int = 0
    eyes: object = "open"
    lid: float = 0.0
    look: tuple = (0.0, 0.0)
    worry: float = 0.0
    mouth: str = "smile"
    arms: tuple = ("rest", "rest")
    casts: tuple = ()
    open_hands: tuple = ()
    tilt: float = 0.0
    hunch: float = 0.0
    hop: float = 0.0
    tail: float = 0.0
    swell: str = None
    sore_eye: str = None
    sore_ear: str = None
    flush: float = 0.0
    tears: tuple = ()
    sweat: tuple = ()
    legs: str = "stand"
    flip: bool = False
    pupils: bool = True


_ids = itertools.count(1)


class _Painter:
    """Draws the parts of one picture; owns the ids of its clip paths and gradients."""

    def __init__(self, ow):
        self.ow = ow
        self.uid = f"dn{next(_ids)}"
        self.n = 0
        self.defs = [
            f'<radialGradient id="{self.uid}hl"><stop offset="0" stop-color="#fff" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
            f'<radialGradient id="{self.uid}sh"><stop offset="0" stop-opacity="0.15"/>'
            f'<stop offset="0.6" stop-opacity="0.15"/><stop offset="1" stop-opacity="0"/></radialGradient>',
            f'<radialGradient id="{self.uid}sw"><stop offset="0" stop-color="#FF8592"/><stop offset="0.65" '
            f'stop-color="#FF8F9B" stop-opacity="0.9"/><stop offset="1" stop-color="#FF9AA2" stop-opacity="0"/></radialGradient>',
        ]

    def new_id(self):
        self.n += 1
        return f"{self.uid}c{self.n}"

    def shaded(self, d, fill, shade, drop, hl=None, outline=True, inner=""):
        """A filled shape: the lower rim in the shade tone (the fill moved up by `drop` and
        clipped to the shape), a soft highlight ellipse (cx, cy, rx, ry) and the outline."""
        cid = self.new_id()
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        parts = [f'<path d="{d}" fill="{shade}"/>', f'<g clip-path="url(#{cid})">',
                 f'<path d="{d}" fill="{fill}" transform="translate({f(-drop * 0.25)},{f(-drop)})"/>']
        if hl:
            parts.append(f'<ellipse cx="{f(hl[0])}" cy="{f(hl[1])}" rx="{f(hl[2])}" ry="{f(hl[3])}" '
                         f'fill="url(#{self.uid}hl)"/>')
        parts.append(inner)
        parts.append("</g>")
        if outline:
            parts.append(f'<path d="{d}" {stroke(self.ow)}/>')
        return "".join(parts)

    def limb(self, pts, width, fill, shade):
        """A rounded limb along the points: outline, shade, then the fill lifted up."""
        d = smooth(pts, closed=False) if len(pts) > 2 else f"M{f(pts[0][0])},{f(pts[0][1])}L{f(pts[1][0])},{f(pts[1][1])}"
        lift = width * 0.16
        return (f'<path d="{d}" {stroke(width + 2 * self.ow)}/>'
                f'<path d="{d}" {stroke(width, shade)}/>'
                f'<path d="{d}" {stroke(width * 0.66, fill)} transform="translate({f(-lift * 0.3)},{f(-lift)})"/>'
                f'<path d="{d}" {stroke(width * 0.22, "#fff")} stroke-opacity="0.22" '
                f'transform="translate({f(-lift * 0.6)},{f(-width * 0.3)})"/>')


PUPIL_RX, PUPIL_RY = 17, 21  # in head units; the eye is 27 x 33
PUPIL_REST_DROP = 3  # a pupil looking straight ahead sits this far below the eye's centre


def pupil(x, y, k=1.0):
    """A pupil centred on (x, y), k caller units per head unit: dark, with two white twinkles."""
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(PUPIL_RX * k)}" ry="{f(PUPIL_RY * k)}" fill="{OUT}"/>'
            f'<circle cx="{f(x + 6 * k)}" cy="{f(y - 8 * k)}" r="{f(7 * k)}" fill="#fff"/>'
            f'<circle cx="{f(x - 6 * k)}" cy="{f(y + 8 * k)}" r="{f(3.3 * k)}" fill="#fff"/>')


def _head_shape():
    """Outline points of the head: a soft rounded box, a little wider at the jowls."""
    cx, cy = HEAD["centre"]
    rx, ry, n = 116, 86, 2.5
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        c, s = math.cos(t), math.sin(t)
        x = rx * math.copysign(abs(c) ** (2 / n), c) * (1 + 0.05 * max(s, 0))
        y = ry * math.copysign(abs(s) ** (2 / n), s)
        pts.append((cx + x, cy + y))
    return pts


def _puff(side):
    """Centre and radius of a swollen cheek's lump on that side."""
    kx, ky = HEAD[f"cheek_{side}"]
    return kx + (-1 if side == "L" else 1) * 30, ky + 8, 42


def _eye(pp, pose, side, c):
    ex, ey = HEAD[f"eye_{side}"]
    ow = pp.ow
    sgn = -1 if side == "L" else 1
    o = []
    kind = pose.eyes if isinstance(pose.eyes, str) else pose.eyes[0 if side == "L" else 1]
    if kind == "none":
        return ""
    if pose.sore_eye == side:
        o.append(f'<ellipse cx="{f(ex)}" cy="{f(ey + 2)}" rx="36" ry="41" fill="#FF8696" opacity="0.9"/>')
    if kind == "happy":
        o.append(f'<path d="M{f(ex - 20)},{f(ey + 8)}Q{f(ex)},{f(ey - 22)} {f(ex + 20)},{f(ey + 8)}" {stroke(ow * 1.4)}/>')
    elif kind == "closed":
        o.append(f'<path d="M{f(ex - 19)},{f(ey - 2)}Q{f(ex)},{f(ey + 16)} {f(ex + 19)},{f(ey - 2)}" {stroke(ow * 1.4)}/>')
    elif kind == "squeeze":
        # > < : the points aim at the nose.
        tip, back = ex - sgn * 14, ex + sgn * 16
        o.append(f'<path d="M{f(back)},{f(ey - 17)}L{f(tip)},{f(ey)}L{f(back)},{f(ey + 15)}" {stroke(ow * 1.4)}/>')
    else:
        rx, ry = 27, 33
        sore = pose.sore_eye == side
        white = "#FFD9DC" if sore else "#FFFFFF"
        d = ellipse_d(ex, ey, rx, ry)
        lx, ly = pose.look
        px, py = ex + lx * 8, ey + PUPIL_REST_DROP + ly * 8
        inner = [pupil(px, py)] if pose.pupils else []
        if sore:
            # Red and puffy: the pink rim drawn above, a rosy white and little veins at the sides.
            inner.insert(0, f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="{rx}" ry="{ry}" fill="none" '
                            f'stroke="#FF6F84" stroke-width="{f(ow * 1.8)}" opacity="0.75"/>')
            for s_ in (-1, 1):
                for k in (-1, 1):
                    vx = ex + s_ * 26
                    inner.insert(1, f'<path d="M{f(vx)},{f(ey + k * 8)}q{f(-s_ * 4)},{f(-k * 1)} {f(-s_ * 8)},{f(-k * 6)}" '
                                    f'{stroke(ow * 0.5, "#EE4A64")}/>')
        lid = pose.lid
        if lid > 0:
            # Upper lid in the body colour; its edge droops on the outer side when worried.
            top = ey - ry - 2
            edge = ey - ry + 2 * ry * lid
            inner_edge = edge - pose.worry * 8
            outer_edge = edge + pose.worry * 4
            x_in, x_out = ex - sgn * rx, ex + sgn * rx
            lid_d = (f"M{f(x_in - sgn * 4)},{f(top)}L{f(x_in - sgn * 4)},{f(inner_edge)}"
                     f"Q{f(ex)},{f((inner_edge + outer_edge) / 2 + 5)} {f(x_out + sgn * 4)},{f(outer_edge)}"
                     f"L{f(x_out + sgn * 4)},{f(top)}Z")
            inner.append(f'<path d="{lid_d}" fill="{c.body}"/>')
            inner.append(f'<path d="M{f(x_in)},{f(inner_edge)}Q{f(ex)},{f((inner_edge + outer_edge) / 2 + 5)} '
                         f'{f(x_out)},{f(outer_edge)}" {stroke(ow)}/>')
        cid = pp.new_id()
        pp.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        o.append(f'<path d="{d}" fill="{white}"/><g clip-path="url(#{cid})">{"".join(inner)}</g>'
                 f'<path d="{d}" {stroke(ow)}/>')
    if pose.worry > 0 and kind != "happy":
        # Brows: the inner end rises with worry.
        squeeze = kind == "squeeze"
        bx, by = ex - sgn * (2 if squeeze else 0), ey - (40 if squeeze else 50)
        a = pose.worry * (14 if squeeze else 20) * sgn
        p1 = rotate((bx - 15, by), a, (bx, by))
        p2 = rotate((bx + 15, by), a, (bx, by))
        o.append(f'<path d="M{f(p1[0])},{f(p1[1])}Q{f(bx)},{f(by - 6)} {f(p2[0])},{f(p2[1])}" {stroke(ow * 1.2)}/>')
    if side in pose.tears:
        # A sore eye waters from its inner corner, clear of the rubbing hand.
        tx, ty = (ex - sgn * 22, ey + 42) if pose.sore_eye == side else (ex + sgn * 30, ey + 38)
        o.append(props.drop(tx, ty, 11, "#8FD8FF", ow * 0.8))
    return "".join(o)


def _mouth(pp, pose):
    mx, my = HEAD["mouth"]
    ow = pp.ow
    m = pose.mouth
    inside, tongue = "#8A3B3B", "#FF8C94"
    if m == "smile":
        return (f'<path d="M{f(mx - 28)},{f(my - 6)}Q{f(mx)},{f(my + 20)} {f(mx + 28)},{f(my - 6)}" {stroke(ow)}/>'
                f'<path d="M{f(mx - 33)},{f(my - 11)}l{f(8)},{f(4)}M{f(mx + 33)},{f(my - 11)}l{f(-8)},{f(4)}" {stroke(ow * 0.8)}/>')
    if m == "frown":
        return f'<path d="M{f(mx - 22)},{f(my + 8)}Q{f(mx)},{f(my - 8)} {f(mx + 22)},{f(my + 8)}" {stroke(ow)}/>'
    if m == "wobbly":
        return (f'<path d="M{f(mx - 26)},{f(my + 2)}q{f(6.5)},{f(-7)} {f(13)},0t{f(13)},0t{f(13)},0t{f(13)},0" {stroke(ow)}/>')
    if m == "small":
        return (f'<ellipse cx="{f(mx)}" cy="{f(my + 2)}" rx="9" ry="11" fill="{inside}"/>'
                f'<ellipse cx="{f(mx)}" cy="{f(my + 2)}" rx="9" ry="11" {stroke(ow)}/>')
    if m == "ouch":
        d = ellipse_d(mx, my + 4, 19, 22)
        inner = f'<ellipse cx="{f(mx)}" cy="{f(my + 24)}" rx="15" ry="11" fill="{tongue}"/>'
        return _filled_mouth(pp, d, inside, inner)
    if m == "grin":
        d = (f"M{f(mx - 40)},{f(my - 12)}Q{f(mx)},{f(my - 4)} {f(mx + 40)},{f(my - 12)}"
             f"Q{f(mx + 34)},{f(my + 34)} {f(mx)},{f(my + 34)}Q{f(mx - 34)},{f(my + 34)} {f(mx - 40)},{f(my - 12)}Z")
        inner = (f'<ellipse cx="{f(mx)}" cy="{f(my + 34)}" rx="24" ry="16" fill="{tongue}"/>'
                 f'<path d="M{f(mx - 30)},{f(my - 12)}l7,12l7,-12ZM{f(mx + 30)},{f(my - 12)}l-7,12l-7,-12Z" fill="#fff" '
                 f'stroke="{OUT}" stroke-width="{f(ow * 0.5)}" stroke-linejoin="round"/>')
        return _filled_mouth(pp, d, inside, inner)
    if m == "wince":
        # Clenched teeth, corners pulled down.
        x0, x1, y0, y1 = mx - 30, mx + 30, my - 10, my + 12
        d = (f"M{f(x0)},{f(y0 + 4)}Q{f(mx)},{f(y0 - 4)} {f(x1)},{f(y0 + 4)}"
             f"Q{f(x1 + 5)},{f(y1 + 6)} {f(x1 - 4)},{f(y1 + 4)}Q{f(mx)},{f(y1 - 2)} {f(x0 + 4)},{f(y1 + 4)}"
             f"Q{f(x0 - 5)},{f(y1 + 6)} {f(x0)},{f(y0 + 4)}Z")
        teeth = (f'<path d="M{f(x0)},{f(my + 2)}Q{f(mx)},{f(my - 1)} {f(x1)},{f(my + 2)}" {stroke(ow * 0.6)}/>'
                 + "".join(f'<path d="M{f(mx + k)},{f(y0)}L{f(mx + k)},{f(y1 + 4)}" {stroke(ow * 0.6)}/>'
                           for k in (-15, 0, 15)))
        return _filled_mouth(pp, d, "#FFFFFF", teeth)
    raise ValueError(f"unknown mouth {m!r}")


def _filled_mouth(pp, d, colour, inner):
    cid = pp.new_id()
    pp.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    return f'<path d="{d}" fill="{colour}"/><g clip-path="url(#{cid})">{inner}</g><path d="{d}" {stroke(pp.ow)}/>'


def _head(pp, pose, c):
    ow = pp.ow
    cx, cy = HEAD["centre"]
    o = []
    # Crest: three soft spikes behind the top of the head.
    for dx, h, a in ((-36, 36, -26), (36, 36, 26), (0, 48, 0)):
        bx, by = cx + dx, cy - 80 + abs(dx) * 0.2
        pts = [rotate(p, a, (bx, by)) for p in
               ((bx - 22, by + 6), (bx - 9, by - h * 0.7), (bx, by - h), (bx + 9, by - h * 0.7), (bx + 22, by + 6))]
        o.append(pp.shaded(smooth(pts), c.spikes, c.spikes_shade, 5, (bx - 4, by - h * 0.6, 7, 10)))
    # Ears: small round nubs peeking out behind the sides of the head.
    for side in "LR":
        ex, ey = HEAD[f"ear_{side}"]
        sgn = -1 if side == "L" else 1
        sore = pose.sore_ear == side
        ear_d = ellipse_d(ex, ey, 22, 25)
        inner = (f'<ellipse cx="{f(ex + sgn * 7)}" cy="{f(ey + 1)}" rx="9" ry="14" '
                 f'fill="{"#FF5C70" if sore else c.shade}"/>')
        o.append(f'<g transform="rotate({f(sgn * 18)},{f(ex)},{f(ey)})">'
                 + pp.shaded(ear_d, "#FF9AA6" if sore else c.body, "#F77889" if sore else c.shade, 5,
                             inner=inner) + "</g>")
    head_d = smooth(_head_shape())
    if pose.swell:
        # The lump joins the head: both outlines first, then both fills over their inner halves.
        px, py, pr = _puff(pose.swell)
        puff_d = ellipse_d(px, py, pr, pr * 0.92)
        o.append(f'<path d="{head_d}" {stroke(ow)}/><path d="{puff_d}" {stroke(ow)}/>')
        o.append(pp.shaded(head_d, c.body, c.shade, 12, (cx - 40, cy - 50, 55, 28), outline=False))
        o.append(pp.shaded(puff_d, c.body, c.shade, 9, (px, py - 20, 18, 10), outline=False))
    else:
        o.append(pp.shaded(head_d, c.body, c.shade, 12, (cx - 40, cy - 50, 55, 28)))
    # Muzzle and cheeks.
    mx, my = HEAD["mouth"]
    muzzle = ellipse_d(mx, my - 6, 80, 42)
    o.append(pp.shaded(muzzle, c.belly, c.belly_shade, 7, (mx - 20, my - 34, 40, 12)))
    nx, ny = HEAD["nose"]
    o.append(f'<ellipse cx="{f(nx - 16)}" cy="{f(ny)}" rx="4.5" ry="3.2" fill="{OUT}"/>'
             f'<ellipse cx="{f(nx + 16)}" cy="{f(ny)}" rx="4.5" ry="3.2" fill="{OUT}"/>')
    blush = pose.flush
    for side in "LR":
        kx, ky = HEAD[f"cheek_{side}"]
        sgn = -1 if side == "L" else 1
        if pose.swell == side:
            px, py, pr = _puff(side)
            o.append(f'<ellipse cx="{f(px)}" cy="{f(py + 2)}" rx="{f(pr * 0.78)}" ry="{f(pr * 0.68)}" fill="url(#{pp.uid}sw)"/>'
                     f'<ellipse cx="{f(px - sgn * 4)}" cy="{f(py - pr * 0.35)}" rx="12" ry="7" fill="#fff" opacity="0.6"/>')
        else:
            rx, ry = 19 + 8 * blush, 11 + 5 * blush
            col = "#FF6F7F" if blush > 0.3 else c.cheek
            o.append(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="{f(rx)}" ry="{f(ry)}" fill="{col}" opacity="0.85"/>')
    if blush > 0:
        o.append(f'<ellipse cx="{f(nx)}" cy="{f(ny + 2)}" rx="58" ry="10" fill="#FF6F7F" opacity="{f(0.35 * blush)}"/>')
    o.append(_mouth(pp, pose))
    o.append(_eye(pp, pose, "L", c))
    o.append(_eye(pp, pose, "R", c))
    if pose.sweat:
        for side in pose.sweat:
            sgn = -1 if side == "L" else 1
            o.append(props.drop(cx + sgn * 112, cy - 58, 12, "#8FD8FF", ow * 0.8))
    return "".join(o)


def _head_transform(pose):
    px, py = HEAD["pivot"]
    dy = pose.hunch * 10
    return dy, f"translate(0,{f(dy)}) rotate({f(pose.tilt)},{px},{py})"


def point(pose, name):
    """A feature point (see the module docstring) in local units after the pose."""
    if name[:-2] in ("hand", "elbow", "shoulder") and name[-1] in "LR":
        joints = _arm_joints(pose, name[-1])
        return joints[("shoulder", "elbow", "hand").index(name[:-2])]
    if name == "belly":
        return (0, -118)
    key = name
    if key in HEAD:
        dy, _ = _head_transform(pose)
        p = rotate(HEAD[key], pose.tilt, HEAD["pivot"])
        return (p[0], p[1] + dy)
    raise KeyError(name)


def _hand_target(pose, side):
    arm = pose.arms[0 if side == "L" else 1]
    sgn = -1 if side == "L" else 1
    if isinstance(arm, tuple):
        return arm
    if arm in ARM_TO_HEAD:
        feature, out, down = ARM_TO_HEAD[arm]
        x, y = point(pose, f"{feature}_{side}" if feature != "mouth" else "mouth")
        return (x + sgn * out, y + down)
    hx, hy = ARM_POSES[arm]
    return (-hx if side == "R" else hx, hy)


def _arm_joints(pose, side):
    """Shoulder, elbow and hand of one arm: two bones reaching for the hand target."""
    sgn = -1 if side == "L" else 1
    sx, sy = SHOULDER[side]
    sy -= pose.hunch * 6
    tx, ty = _hand_target(pose, side)
    dx, dy = tx - sx, ty - sy
    d = max(12.0, min(math.hypot(dx, dy), ARM_UPPER + ARM_LOWER - 1))
    base = math.atan2(dy, dx)
    bend = math.acos(max(-1, min(1, (ARM_UPPER ** 2 + d ** 2 - ARM_LOWER ** 2) / (2 * ARM_UPPER * d))))
    # Of the two elbows, take the one further out (and lower): arms bend away from the body.
    cands = [(sx + ARM_UPPER * math.cos(base + s * bend), sy + ARM_UPPER * math.sin(base + s * bend)) for s in (1, -1)]
    elbow = max(cands, key=lambda e: sgn * e[0] + 0.3 * e[1])
    return (sx, sy), elbow, (sx + d * math.cos(base), sy + d * math.sin(base))


def _arm(pp, pose, side, c):
    sgn = -1 if side == "L" else 1
    shoulder, (ex, ey), (hx, hy) = _arm_joints(pose, side)
    fill, shade = c.body, c.shade
    o = [pp.limb([shoulder, (ex, ey), (hx, hy)], ARM_WIDTH, fill, shade)]
    if side in pose.casts:
        # A white cast from above the elbow to the wrist, with bandage wraps across it.
        sx, sy = shoulder
        a = (ex + (sx - ex) * 0.3, ey + (sy - ey) * 0.3)
        b = (ex + (hx - ex) * 0.78, ey + (hy - ey) * 0.78)
        o.append(pp.limb([a, (ex, ey), b], ARM_WIDTH + 12, "#FFFFFF", "#DCE5EE"))
        ang = math.atan2(hy - ey, hx - ex)
        ux, uy = -math.sin(ang) * 19, math.cos(ang) * 19
        for t in (0.22, 0.44, 0.66):
            px, py = ex + (hx - ex) * t, ey + (hy - ey) * t
            o.append(f'<path d="M{f(px - ux)},{f(py - uy)}Q{f(px + (hx - ex) * 0.08)},{f(py + (hy - ey) * 0.08)} '
                     f'{f(px + ux)},{f(py + uy)}" {stroke(pp.ow * 0.5, "#B4C4D4")}/>')
    hand = ellipse_d(hx, hy, HAND_R, HAND_R)
    reach = math.atan2(hy - ey, hx - ex)
    if side in pose.open_hands:
        # An open palm facing us: three fingers on along the forearm, the thumb on the inner side.
        for da in (-0.6, 0, 0.6):
            fx, fy = hx + math.cos(reach + da) * 24, hy + math.sin(reach + da) * 24
            o.append(pp.shaded(ellipse_d(fx, fy, 9, 9), fill, shade, 3))
        thumb_a = reach - sgn * 1.6
        o.append(pp.shaded(ellipse_d(hx + math.cos(thumb_a) * 18, hy + math.sin(thumb_a) * 18, 8.5, 8.5), fill, shade, 3))
        o.append(pp.shaded(ellipse_d(hx, hy, HAND_R + 2, HAND_R + 2), fill, shade, 5, (hx - 5, hy - 8, 9, 6)))
        return "".join(o)
    thumb_a = reach - sgn * 1.3
    tx2, ty2 = hx + math.cos(thumb_a) * 15, hy + math.sin(thumb_a) * 15
    o.append(pp.shaded(ellipse_d(tx2, ty2, 8.5, 8.5), fill, shade, 3))
    o.append(pp.shaded(hand, fill, shade, 5, (hx - 5, hy - 8, 8, 6)))
    return "".join(o)


def _tail(pp, pose, c):
    pts = [(40, -62), (92, -66), (140, -84), (172, -118), (180, -140), (166, -132),
           (140, -118), (100, -110), (56, -118)]
    spikes = []
    for bx, by, a, h in ((86, -104, -15, 20), (122, -112, -32, 17), (150, -128, -52, 14)):
        sp = [rotate(p, a, (bx, by)) for p in ((bx - 13, by + 6), (bx, by - h), (bx + 13, by + 6))]
        spikes.append(pp.shaded(smooth(sp), c.spikes, c.spikes_shade, 3))
    body = pp.shaded(smooth(pts), c.body, c.shade, 8, (110, -106, 40, 8))
    return f'<g transform="rotate({f(pose.tail)},46,-90)">{"".join(spikes)}{body}</g>'


def _body(pp, pose, c):
    top, bottom = -226 - pose.hunch * 4, -42
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        s, co = math.sin(t), math.cos(t)
        y = (top + bottom) / 2 + (bottom - top) / 2 * s
        k = (s + 1) / 2  # 0 at the top, 1 at the bottom
        rx = 60 + 26 * math.sin(min(k * 1.25, 1.0) * math.pi / 2) - 4 * max(0, k - 0.85) * 6
        pts.append((rx * co, y))
    o = [pp.shaded(smooth(pts), c.body, c.shade, 14, (-34, -196, 30, 22))]
    belly = ellipse_d(0, -118, 54, 66)
    stripes = "".join(f'<path d="M{f(-40 + abs(k) * 2)},{f(-118 + k)}Q0,{f(-108 + k)} {f(40 - abs(k) * 2)},{f(-118 + k)}" '
                      f'{stroke(pp.ow * 0.6, c.belly_shade)}/>' for k in (-24, 4, 32))
    o.append(pp.shaded(belly, c.belly, c.belly_shade, 8, (-18, -160, 20, 14), inner=stripes))
    return "".join(o)


def _legs(pp, pose, c):
    o = []
    for sgn in (-1, 1):
        x = sgn * 42
        leg = smooth([(x - 28, -96), (x + 26, -96), (x + 29, -40), (x + 24, -20), (x - 24, -20), (x - 29, -40)])
        o.append(pp.shaded(leg, c.body, c.shade, 10))
        foot = ellipse_d(x + sgn * 4, -16, 38, 18)
        toes = "".join(f'<ellipse cx="{f(x + sgn * 4 + k)}" cy="-5" rx="8" ry="7" fill="{c.belly}" stroke="{OUT}" '
                       f'stroke-width="{f(pp.ow * 0.7)}"/>' for k in (-20, 0, 20))
        o.append(pp.shaded(foot, c.body, c.shade, 6, (x - 8, -26, 14, 6)) + toes)
    return "".join(o)


def _placed(pose, x, y, scale, pp, body):
    """`body` (local units) with the ground point at (x, y), scaled and mirrored as `pose` asks."""
    mirror = " scale(-1,1)" if pose.flip else ""
    return (f'<g transform="translate({f(x)},{f(y)}) scale({scale:.4g}){mirror}">'
            f'<defs>{"".join(pp.defs)}</defs>{body}</g>')


def to_caller(pose, local, x, y, scale=1.0):
    """A local point of a dinosaur drawn by draw(pose, x, y, scale), in the caller's units."""
    lx, ly = local
    return x + (-lx if pose.flip else lx) * scale, y + (ly - pose.hop) * scale


def draw_arm(pose, side, x, y, scale=1.0):
    """One arm alone, placed as draw() places it: for a picture of its own that the game moves
    (draw the rest with arms= the other side)."""
    c = VARIANTS[pose.variant]
    pp = _Painter(OW / scale)
    arm = _arm(pp, pose, side, c)
    return _placed(pose, x, y, scale, pp, f'<g transform="translate(0,{f(-pose.hop)})">{arm}</g>')


def draw(pose, x, y, scale=1.0, extras=None, arms="LR"):
    """The dinosaur in `pose` with its ground point at (x, y), `scale` caller units per local
    unit; `extras` maps "back", "body", "head", "front" to SVG drawn in local units; only the
    arms on the sides in `arms` are drawn."""
    extras = extras or {}
    c = VARIANTS[pose.variant]
    pp = _Painter(OW / scale)
    hop = pose.hop
    shadow_rx = 118 * (1 - min(hop, 80) / 200)
    parts = [f'<ellipse cx="0" cy="0" rx="{f(shadow_rx)}" ry="{f(shadow_rx * 0.14)}" fill="url(#{pp.uid}sh)"/>']
    lifted = [extras.get("back", ""), _tail(pp, pose, c)]
    if pose.legs == "stand":
        lifted.append(_legs(pp, pose, c))
    lifted.append(_body(pp, pose, c))
    lifted.append(extras.get("body", ""))
    _, head_tf = _head_transform(pose)
    lifted.append(f'<g transform="{head_tf}">{_head(pp, pose, c)}{extras.get("head", "")}</g>')
    for side in arms:
        lifted.append(_arm(pp, pose, side, c))
    lifted.append(extras.get("front", ""))
    parts.append(f'<g transform="translate(0,{f(-hop)})">{"".join(lifted)}</g>')
    return _placed(pose, x, y, scale, pp, "".join(parts))


def document(width, height, *parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{"".join(parts)}</svg>\n')


def wince(pose, p):
    """The pose with the face of pain `p` (0 = unwell but calm .. 1 = "ouch!")."""
    if p >= 0.9:
        face = dict(eyes="squeeze", lid=0.0, worry=1.0, mouth="ouch")
    elif p >= 0.6:
        face = dict(eyes="squeeze", lid=0.0, worry=1.0, mouth="wince")
    elif p >= 0.25:
        face = dict(eyes="open", lid=0.2 + 0.3 * p, worry=0.7 + 0.3 * p, mouth="wince")
    else:
        face = dict(eyes="open", lid=0.15 + p, worry=0.5, mouth="frown")
    return replace(pose, **face)


def cheering(variant=0, **changes):
    """Healed and happy: arms up with open hands, a big open smile, a little hop."""
    pose = Pose(variant=variant, eyes="happy", mouth="grin", arms=("up", "up"), open_hands=("L", "R"),
                hop=16, tail=-8)
    return replace(pose, **changes)


CHEER_SIZE, CHEER_SCALE = 380, 0.8


def celebration(pose, extras=None, seed=0, skip=()):
    """A CHEER_SIZE square picture of the dinosaur at CHEER_SCALE with twinkles and hearts round
    it (edge spots 0..5 from the top left; `skip` leaves some out to make room for props)."""
    spots = [(40, 70, 16), (338, 64, 14), (26, 226, 11), (352, 210, 12), (70, 318, 9), (318, 318, 10)]
    deco = []
    for i, (x, y, r) in enumerate(spots):
        if i in skip:
            continue
        if (i + seed) % 3 == 2:
            deco.append(heart(x, y, r * 1.8, OW * 0.7, "#FF8FB1"))
        else:
            deco.append(sparkle(x, y, r, OW * 0.8))
    ground = CHEER_SIZE - 24  # the hop lifts the feet a little above this
    return document(CHEER_SIZE, CHEER_SIZE, *deco, draw(pose, CHEER_SIZE / 2, ground, CHEER_SCALE, extras))


# Pain of each frame of a department's wince: frame 01 rests, the wince builds and eases back.
WINCE = (0.0, 0.3, 0.6, 0.9, 1.0, 1.0, 0.8, 0.55, 0.3, 0.1)


def screen_frame(anchor, bounds, *parts):
    """A sprite frame whose centre sits on the screen point `anchor` (design points, y up) and
    which holds `bounds` = (left, bottom, right, top) in screen points. The parts are drawn in
    screen units: x to the right, SVG y = 640 - screen y."""
    return Canvas.around(anchor, bounds).design(*parts).svg()


def write_sheet(outdir, anim, anchor, bounds, frame):
    """Writes <anim>_01.svg .. one frame per WINCE step; frame(p, k) draws frame k (1-based,
    pain p) in screen units."""
    for k, p in enumerate(WINCE, 1):
        with open(os.path.join(outdir, f"{anim}_{k:02d}.svg"), "w", encoding="utf-8") as out:
            out.write(screen_frame(anchor, bounds, frame(p, k)))
