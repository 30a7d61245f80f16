"""The fracture game's shared layout: the standing dinosaur, its skeleton as the x-ray viewer
shows it, the five breakable bones and their pieces, all drawn in screen units.

Screen units are design points, x to the right, y up (1136 x 640). Every picture here is a
`Canvas` whose centre (or anchor) sits on the screen point where the game puts the sprite, so a
thing is drawn where it shows and the pictures register with each other and with the game's
fixed points (the fracture points, the piece positions, the pivots of the loose pieces).

The dinosaur picture is 768 points tall and centred at (568, 316); the skeleton pictures have
the same size and centre. The game cuts the viewer's window out of a skeleton picture at the
rows from 768 - Q.y - 110 to 768 - Q.y + 90 around the scan centre Q, so the window's middle
shows the skeleton 10 points above the point it covers: the skeleton is therefore drawn
SKELETON_RAISE points higher than the body it lies in, and through the viewer every bone shows
exactly over the dinosaur.
"""

import math
from dataclasses import dataclass

import dino
import layout
import palette
import rex
import style as a
from canvas import Canvas

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH
ROOM = palette.ROOM_COLOURS["GK"]
SKIN = dino.VARIANTS[0]

# Where the game puts things (screen points, y up).
DINO_AT = (568, layout.load("GK_fracture")["dinosaurY"])
DINO_SIZE = (640, 768)
SKELETON_RAISE = 10
WINDOW = (280, 200)  # the skeleton window the viewer shows, centred on its content centre
VIEWER_SIZE = (352, 268)
SIGN_SIZE = (84, 84)

# X-ray colours: a deep blue screen, the body a lighter haze, the bones glowing white.
XRAY_SCREEN, XRAY_BODY, XRAY_BODY_EDGE = "#12305C", "#2C5B93", "#4D82BE"
BONE, BONE_SHADE, BONE_GLOW = "#F4FBFF", "#B9D7F0", "#9FD4FF"
HURT = "#FF7A6B"

# The figure (screen points): body middle line, head, trunk, limbs.
CX = 578
HEAD_AT, HEAD_SCALE = (578, 506), 0.95
TRUNK_C, TRUNK_R = (578, 292), (92, 138)
ARMS = {"R": [(540, 386), (440, 370), (398, 392)], "L": [(616, 383), (724, 344), (768, 366)]}
ARM_WIDTH = 42
LEGS = {"R": [(512, 204), (520, 120), (530, 56)], "L": [(644, 204), (636, 120), (622, 56)]}
LEG_WIDTH = 56
FEET = {"R": (534, 38), "L": (618, 38)}
TAIL = [(626, 170), (700, 150), (776, 124), (846, 112), (878, 122)]


@dataclass(frozen=True)
class Bone:
    """One breakable bone, as it lies when whole: from its fixed end `root` through the fracture
    point to its loose end `tip`. The loose piece turns about `pivot` (on the loose part) and
    sets when turned to `angle` (degrees, clockwise); the table positions are the game's."""

    name: str
    root: tuple
    fracture: tuple
    pivot: tuple
    width: float
    angle: float
    loose_at: tuple
    loose_anchor: tuple
    fixed_at: tuple
    healed_at: tuple
    bandage_at: tuple

    @property
    def tip(self):
        (fx, fy), (px, py) = self.fracture, self.pivot
        return (fx + (px - fx) * 1.32, fy + (py - fy) * 1.32)


# By brokenIndex, from the layout file the game reads too. Names as the game's images have them.
_L = layout.load("GK_fracture")
_ROOTS = [(550, 385), (618, 382), (578, 202), (509, 184), (646, 184)]  # the fixed ends
_WIDTHS = [16, 16, 22, 20, 20]
_NAMES = ["rightArm", "leftArm", "pelvis", "rightLeg", "leftLeg"]
BONES = [Bone(_NAMES[i], _ROOTS[i], _L["fracturePoints"][i], _L["loosePositions"][i], _WIDTHS[i],
              _L["setAngles"][i], _L["loosePositions"][i], _L["looseAnchors"][i],
              _L["fixedPositions"][i], _L["healedPositions"][i], _L["bandagePositions"][i])
         for i in range(5)]
LOOSE_NAMES = ["GK_rightArm_1", "GK_leftArm_2", "GK_pelvis_1", "GK_rightLeg_2", "GK_leftLeg_2"]
FIXED_NAMES = ["GK_rightArm_2", "GK_leftArm_1", "GK_pelvis_2", "GK_rightLeg_1", "GK_leftLeg_1"]


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"


def turn(p, degrees, about):
    """p turned clockwise (the sprites' sense, y up) by `degrees` about `about`."""
    r = math.radians(degrees)
    dx, dy = p[0] - about[0], p[1] - about[1]
    return (about[0] + dx * math.cos(r) + dy * math.sin(r), about[1] - dx * math.sin(r) + dy * math.cos(r))


def dinosaur_canvas(raise_=0):
    """The dinosaur picture's canvas; with `raise_`, everything is drawn that much higher."""
    return Canvas(*DINO_SIZE, at=(DINO_AT[0], DINO_AT[1] - raise_))


def ps(c, points):
    return [c.p(*q) for q in points]


# ------------------------------------------------------------------ the dinosaur


def head(c, pose):
    """Rex's own head (the department screen's), drawn at HEAD_AT."""
    return rex.head(*c.p(*HEAD_AT), rex.WIDTH * HEAD_SCALE, pose)


def painted(pp, body):
    """A painter's drawing with the clip paths and gradients it made on the way."""
    return f'<defs>{"".join(pp.defs)}</defs>{body}'


def limb(c, points, width, fill, shade):
    pp = dino._Painter(OW)
    return painted(pp, pp.limb(ps(c, points), width, fill, shade))


def blob(c, centre, rx, ry, fill, shade, depth, n=2.2, outline=True):
    pp = dino._Painter(OW)
    x, y = c.p(*centre)
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        co, si = math.cos(t), math.sin(t)
        pts.append((x + rx * math.copysign(abs(co) ** (2 / n), co) * (1 + 0.07 * max(si, 0)),
                    y + ry * math.copysign(abs(si) ** (2 / n), si)))
    hl = (x - rx * 0.35, y - ry * 0.5, rx * 0.35, ry * 0.18)
    return painted(pp, pp.shaded(dino.smooth(pts), fill, shade, depth, hl, outline))


def tail_shape(c, width0=58, width1=14):
    """A tapering tail along TAIL, as a closed outline (screen points in, SVG out)."""
    return ps(c, a.taper(TAIL, width0, width1))


def standing_dinosaur(c, pose, with_head=True):
    """Rex standing tall with its arms held out for the x-ray, in the canvas."""
    o = [a.shadow(*c.p(CX, 30), 180, 18)]
    pp = dino._Painter(OW)
    o.append(painted(pp, pp.shaded(dino.smooth(tail_shape(c)), SKIN.body, SKIN.shade, 10)))
    for side in "RL":
        o.append(limb(c, LEGS[side], LEG_WIDTH, SKIN.body, SKIN.shade))
        fx, fy = FEET[side]
        o.append(blob(c, (fx, fy), 40, 19, SKIN.body, SKIN.shade, 6))
        for k in (-22, 0, 22):
            tx, ty = c.p(fx + k, fy - 9)
            o.append(f'<ellipse cx="{f(tx)}" cy="{f(ty)}" rx="8" ry="7" fill="{SKIN.belly}" '
                     f'stroke="{OUT}" stroke-width="{OW * 0.7}"/>')
    o.append(blob(c, TRUNK_C, *TRUNK_R, SKIN.body, SKIN.shade, 16))
    bx, by = c.p(CX, 270)
    stripes = "".join(f'<path d="M{f(bx - 52 + abs(k))},{f(by + k)}Q{f(bx)},{f(by + k + 12)} '
                      f'{f(bx + 52 - abs(k))},{f(by + k)}" {dino.stroke(OW * 0.6, SKIN.belly_shade)}/>'
                      for k in (-40, -4, 32))
    o.append(blob(c, (CX, 270), 66, 92, SKIN.belly, SKIN.belly_shade, 8) + stripes)
    for side in "RL":
        o.append(limb(c, ARMS[side], ARM_WIDTH, SKIN.body, SKIN.shade))
        hx, hy = ARMS[side][-1]
        o.append(blob(c, (hx, hy), 22, 22, SKIN.body, SKIN.shade, 5))
    if with_head:
        o.append(head(c, pose))
    return "".join(o)


# ------------------------------------------------------------------ bones


def bone_d(p0, p1, width, c):
    """Path data of a cartoon bone between two screen points, with round knobs at both ends."""
    (x0, y0), (x1, y1) = c.p(*p0), c.p(*p1)
    ang = math.atan2(y1 - y0, x1 - x0)
    L = math.hypot(x1 - x0, y1 - y0)
    k = width
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = -uy, ux

    def q(s, t):
        return f"{f(x0 + ux * s + nx * t)},{f(y0 + uy * s + ny * t)}"
    r = k * 0.55
    return (f"M{q(k * 0.7, -k * 0.38)} L{q(L - k * 0.7, -k * 0.38)} "
            f"A{f(r)},{f(r)} 0 1 1 {q(L + k * 0.05, 0)} A{f(r)},{f(r)} 0 1 1 {q(L - k * 0.7, k * 0.38)} "
            f"L{q(k * 0.7, k * 0.38)} A{f(r)},{f(r)} 0 1 1 {q(-k * 0.05, 0)} A{f(r)},{f(r)} 0 1 1 {q(k * 0.7, -k * 0.38)} Z")


def bone(c, p0, p1, width, glow=True):
    """An x-ray bone: a soft glow, the bone in white with a blue shade line, no brown outline
    (the x-ray shows bones as light)."""
    d = bone_d(p0, p1, width, c)
    o = []
    if glow:
        o.append(f'<path d="{d}" fill="none" stroke="{BONE_GLOW}" stroke-width="{f(width * 0.7)}" '
                 f'stroke-opacity="0.35" stroke-linejoin="round"/>')
    o.append(f'<path d="{d}" fill="{BONE}" stroke="{BONE_SHADE}" stroke-width="2.5" stroke-linejoin="round"/>')
    return "".join(o)




def unit(p0, p1):
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = math.hypot(dx, dy)
    return (dx / n, dy / n)




def _cut(c, b, side):
    """A clip path: everything on one side (+1: the tip's, -1: the root's) of a jagged break
    across bone b at its fracture point, 1.5 points clear of the break line."""
    ux, uy = unit(b.root, b.tip)
    nx, ny = -uy, ux
    fx, fy = b.fracture
    reach = 400
    zig = [(s_ * b.width * 1.2, (3 if k % 2 else -3) + side * 1.5) for k, s_ in enumerate((-1, -0.5, 0, 0.5, 1))]
    line = [(fx + nx * t + ux * a_, fy + ny * t + uy * a_) for t, a_ in zig]
    far = [(x + ux * side * reach, y + uy * side * reach) for x, y in (line[-1], line[0])]
    pts = ps(c, line + far)
    cid = a.uid("cut")
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    return cid, f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'


def _part(c, b, side, extra=""):
    cid, clip = _cut(c, b, side)
    return f'<defs>{clip}</defs><g clip-path="url(#{cid})">{extra}{healed(c, b)}</g>'


def fixed_piece(c, b):
    """The part of bone b from its root to the break."""
    return _part(c, b, -1)


def loose_piece(c, b, angle, glow=False):
    """The loose part of bone b, turned from its set place by `angle` about the pivot (0: set);
    with `glow`, a warm halo says "push me"."""
    halo = ""
    if glow:
        halo = (f'<path d="{bone_d(b.root, b.tip, b.width, c)}" fill="none" stroke="#FFB347" '
                f'stroke-width="{f(b.width * 0.9)}" stroke-opacity="0.8" stroke-linejoin="round"/>')
    px, py = c.p(*b.pivot)
    return f'<g transform="rotate({f(-angle)} {f(px)} {f(py)})">{_part(c, b, 1, halo)}</g>'





def broken(c, b):
    """Bone b as the scan finds it: broken, the loose piece out of line."""
    return fixed_piece(c, b) + loose_piece(c, b, b.angle)


def healed(c, b):
    return bone(c, b.root, b.tip, b.width)


def hurt_glow(c, b, r=46):
    x, y = c.p(*b.fracture)
    return a.glow(x, y, r, HURT, 0.55)




# ------------------------------------------------------------------ the skeleton


def skull(c):
    """A friendly cartoon skull inside Rex's head (the head's own proportions)."""
    s = HEAD_SCALE
    hx, hy = HEAD_AT

    def hp(u, v):  # head units (centre (0, -288), y down) to screen points
        return (hx + u * s, hy - (v + 288) * s)
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        co, si = math.cos(t), math.sin(t)
        pts.append(hp(98 * math.copysign(abs(co) ** 0.8, co), -298 + 72 * math.copysign(abs(si) ** 0.8, si)))
    o = [f'<path d="{dino.smooth(ps(c, pts))}" fill="{BONE}" stroke="{BONE_SHADE}" stroke-width="3" '
         f'opacity="0.92"/>']
    for u in (-47, 47):
        x, y = c.p(*hp(u, -300))
        o.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(30 * s)}" ry="{f(34 * s)}" fill="{XRAY_BODY}"/>')
    for u in (-12, 12):
        x, y = c.p(*hp(u, -258))
        o.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(6 * s)}" ry="{f(8 * s)}" fill="{XRAY_BODY}"/>')
    # The jaw line with a row of small rounded teeth.
    x0, y0 = c.p(*hp(-56, -226))
    x1, y1 = c.p(*hp(56, -226))
    o.append(f'<path d="M{f(x0)},{f(y0)} Q{f((x0 + x1) / 2)},{f(y0 + 22)} {f(x1)},{f(y1)}" fill="none" '
             f'stroke="{XRAY_BODY}" stroke-width="5" stroke-linecap="round"/>')
    return "".join(o)


def spine(c):
    o = []
    for y in range(438, 206, -22):
        x, yy = c.p(CX, y)
        o.append(f'<rect x="{f(x - 14)}" y="{f(yy - 8)}" width="28" height="16" rx="7" fill="{BONE}" '
                 f'stroke="{BONE_SHADE}" stroke-width="2"/>')
    for k, y in enumerate((392, 362, 332, 302)):
        reach = 60 - k * 4
        for sgn in (-1, 1):
            p0 = c.p(CX + sgn * 12, y)
            mid = c.p(CX + sgn * reach * 0.8, y + 10)
            p1 = c.p(CX + sgn * reach, y - 22)
            d = f"M{f(p0[0])},{f(p0[1])} Q{f(mid[0])},{f(mid[1])} {f(p1[0])},{f(p1[1])}"
            o.append(f'<path d="{d}" fill="none" stroke="{BONE_SHADE}" stroke-width="11" stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="{BONE}" stroke-width="7" stroke-linecap="round"/>')
    return "".join(o)


def tail_bones(c):
    o = []
    for i in range(len(TAIL) - 1):
        (x0, y0), (x1, y1) = TAIL[i], TAIL[i + 1]
        for t in (0.25, 0.75):
            x, y = c.p(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
            r = 11 - i * 2
            o.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{BONE}" stroke="{BONE_SHADE}" '
                     f'stroke-width="2"/>')
    return "".join(o)


def hand_bones(c, wrist, reach):
    """Three small finger bones fanning out from the wrist towards `reach` degrees."""
    o = []
    for da in (-38, 0, 38):
        r = math.radians(reach + da)
        end = (wrist[0] + math.cos(r) * 24, wrist[1] + math.sin(r) * 24)
        o.append(bone(c, wrist, end, 8, glow=False))
    return "".join(o)


def foot_bones(c, ankle, toes_x):
    o = []
    for k in (-20, 0, 20):
        o.append(bone(c, ankle, (toes_x + k, 30), 9, glow=False))
    return "".join(o)


def skeleton(c, broken_index, confirmed):
    """The whole x-ray: the dark screen, the body as a haze, every bone; the broken bone shown
    broken (or, once confirmed, left to the pieces the game lays over it, with a warm glow)."""
    o = [f'<rect x="0" y="0" width="{c.w}" height="{c.h}" fill="{XRAY_SCREEN}"/>']
    haze = standing_dinosaur(c, dino.Pose())
    # The body's silhouette as a haze: the same drawing, every colour turned to x-ray blue.
    o.append(a.group(_as_haze(haze), opacity=0.9))
    o.append(skull(c))
    o.append(spine(c))
    o.append(tail_bones(c))
    # The pelvis's other half and the limbs' outer bones never break.
    o.append(bone(c, (578, 202), (667, 189), 22))
    for side, (wrist, reach) in {"R": ((402, 388), 160), "L": ((762, 364), 20)}.items():
        elbow = BONES[0].tip if side == "R" else BONES[1].tip
        o.append(bone(c, elbow, wrist, 13))
        o.append(hand_bones(c, wrist, reach))
    o.append(foot_bones(c, (BONES[3].tip[0], 50), 540))
    o.append(foot_bones(c, (BONES[4].tip[0], 50), 614))
    for i, b in enumerate(BONES):
        if i != broken_index:
            o.append(healed(c, b))
        elif confirmed:
            o.append(hurt_glow(c, b, 58))
        else:
            o.append(hurt_glow(c, b, 34) + broken(c, b))
    return "".join(o)


def _as_haze(svg):
    """Recolours a drawing for the x-ray: fills to the body haze, outlines to its edge."""
    import re
    svg = re.sub(r'fill="#[0-9A-Fa-f]{6}"', f'fill="{XRAY_BODY}"', svg)
    svg = re.sub(r'stroke="#[0-9A-Fa-f]{6}"', f'stroke="{XRAY_BODY_EDGE}"', svg)
    svg = svg.replace('stop-color="#fff"', f'stop-color="{XRAY_BODY_EDGE}"')
    return svg.replace('fill="#fff"', f'fill="{XRAY_BODY}"').replace('stroke="#fff"', f'stroke="{XRAY_BODY}"')


def piece_canvas(b, at, anchor, points, margin, minimum=96):
    """A canvas anchored at `at` big enough to hold `points` with `margin` round them, at least
    `minimum` points a side (a piece is something a child takes hold of)."""
    ax, ay = anchor
    left = max(at[0] - x for x, _ in points) + margin
    right = max(x - at[0] for x, _ in points) + margin
    below = max(at[1] - y for _, y in points) + margin
    above = max(y - at[1] for _, y in points) + margin
    w = max(minimum, left / ax if ax else 0, right / (1 - ax) if ax < 1 else 0)
    h = max(minimum, below / ay if ay else 0, above / (1 - ay) if ay < 1 else 0)
    return Canvas(math.ceil(w), math.ceil(h), at, anchor)


# ------------------------------------------------------------------ bandages


def bandage(c, b):
    """A white gauze wrap round the limb at the fracture, with a little pink heart on it."""
    o = []
    along = unit(b.root, b.tip)
    ang = math.degrees(math.atan2(-along[1], along[0]))  # SVG angle of the bone
    x, y = c.p(*b.fracture)
    wide = 64 if b.name != "pelvis" else 96
    thick = (ARM_WIDTH if "Arm" in b.name else LEG_WIDTH) + 14
    if b.name == "pelvis":
        thick = 40
    body = a.draw(a.rect(-wide / 2, -thick / 2, wide, thick, thick * 0.3), "#FFFFFF",
                  shade_colour="#DDE6EE", shade_depth=6, hl_opacity=0.5)
    for k in (-0.28, 0.0, 0.28):
        body += (f'<path d="M{f(k * wide - 6)},{f(-thick / 2 + 3)} Q{f(k * wide + 4)},0 {f(k * wide - 6)},'
                 f'{f(thick / 2 - 3)}" fill="none" stroke="#C8D6E3" stroke-width="3" stroke-linecap="round"/>')
    body += a.draw(a.heart(0, 0, 22), "#FF8FB1", sw=OW * 0.6, shade_depth=3)
    o.append(a.group(body, f"translate({f(x)},{f(y)}) rotate({f(ang)})"))
    return "".join(o)


def bandage_canvas(b):
    fx, fy = b.fracture
    bx, by = b.bandage_at
    half = 76 if b.name != "pelvis" else 84
    w = 2 * math.ceil(abs(fx - bx) + half)
    h = 2 * math.ceil(abs(fy - by) + half)
    return Canvas(w, h, b.bandage_at)
