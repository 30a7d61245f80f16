"""The fever ward's shared layout: Rex sitting up in a ward bed, assembled from the sprites the game
moves (tail, body, head, arm, eyes), and the instruments on the bedside tray, all drawn in screen
units on canvases placed where the game shows them.

The head is Rex's own (`rex.head`) at 1.4 times the department size, leaning back on the pillow
(turned TILT degrees): with the eyes' midpoint on EYES, its mouth then lies on MOUTH, where the
cup is offered. The eyes are a sprite of their own over the head; each expression frame is the
same head drawn with another face, cut to the eyes and brows, so every frame registers with the
head and with each other.
"""

import math

import dino
import layout
import palette
import rex
import style as s
from canvas import Canvas
from style import OUT, OW, f

ROOM = palette.ROOM_COLOURS["BF"]
SKIN = dino.VARIANTS[0]

# Where the game puts things (screen points, y up), shared with the game and its coach.
L = layout.load("BF_ward")
HEAD_AT = L["headAt"]
EYES = L["eyeAt"]  # the eye sprite's centre: midway between the eyes
MOUTH = L["mouth"]
BODY_AT = L["bodyAt"]
ARM_AT = L["armAt"]
TAIL_AT, TAIL_ANCHOR = L["tailAt"], L["tailAnchor"]
FACE_FEVER_AT, BODY_FEVER_AT = L["faceFeverAt"], L["bodyFeverAt"]
THERMOMETER_SIZE = L["readingSize"]  # each thermometer picture is one reading frame
DRIP_AT = L["dripAt"]

K = 1.4  # head size against the department screen's
HEAD_WIDTH = rex.WIDTH * K
TILT = -15.6  # degrees (SVG, clockwise): the head leans back to the left
EYE_GAP = 47 * K  # from the midpoint to each eye
CENTRE_BELOW_EYES = 12 * K  # the head's centre lies this far below the eyes' line

# The figure (screen points).
TRUNK_C, TRUNK_R = (455, 232), (126, 124)
BELLY_C, BELLY_R = (470, 205), (72, 82)
LEGS = [[(398, 150), (400, 74)], [(522, 150), (526, 74)]]
FEET = [(396, 56), (530, 56)]
LEG_WIDTH = 58
ARM_DOWN = [(366, 302), (374, 214), (452, 176)]  # shoulder, elbow, hand of the moved arm
ARM_REST = [(566, 298), (590, 214), (560, 160)]  # the other arm, part of the body picture
ARM_WIDTH = 46
TAIL = [(392, 150), (330, 138), (268, 116), (214, 94), (188, 98)]


def turned(x, y, about=EYES, degrees=TILT):
    """A screen point of the upright head turned with it (SVG clockwise = screen clockwise)."""
    r = math.radians(degrees)
    dx, dy = x - about[0], y - about[1]
    return (about[0] + dx * math.cos(r) + dy * math.sin(r), about[1] - dx * math.sin(r) + dy * math.cos(r))


def head_group(c, pose):
    """The head as it lies on canvas c: upright, centred under the eyes, then turned."""
    ex, ey = c.p(*EYES)
    body = rex.head(ex, ey + CENTRE_BELOW_EYES, HEAD_WIDTH, pose)
    return f'<g transform="rotate({f(TILT)} {f(ex)} {f(ey)})">{body}</g>'


def eyes_clip(c):
    """The eyes and brows, as a clip path in canvas c (turned with the head)."""
    ex, ey = c.p(*EYES)
    cid = s.uid("eyes")
    # A clip path holds shapes only (no groups): each oval carries the head's turn itself.
    # Each oval holds an eye, its brow and its tears, clear of the mouth (which the head changes).
    ovals = "".join(f'<ellipse cx="{f(ex + k * 58 * K)}" cy="{f(ey - 5 * K)}" rx="{f(50 * K)}" ry="{f(62 * K)}" '
                    f'transform="rotate({f(TILT)} {f(ex)} {f(ey)})"/>' for k in (-1, 1))
    return cid, f'<clipPath id="{cid}">{ovals}</clipPath>'



EYE_SIZE = (344, 256)


def eye_frame(pose, extra=None):
    """The eye sprite: the head with `pose`'s face, cut to the eyes; `extra(c)` adds drawing in
    the same cut (tears)."""
    c = Canvas(*EYE_SIZE, at=EYES)
    cid, clip = eyes_clip(c)
    c.defs.append(clip)
    inner = head_group(c, pose) + (extra(c) if extra else "")
    return c.add(f'<g clip-path="url(#{cid})">{inner}</g>').svg()


def fever_face(**changes):
    """Rex unwell with the fever: flushed, tired lids, worried brows."""
    pose = dino.Pose(eyes="open", lid=0.3, worry=0.5, look=(0.35, 0.1), mouth="small", flush=1.0)
    return dino.replace(pose, **changes)


def limb(c, points, width, fill=SKIN.body, shade=SKIN.shade):
    pp = dino._Painter(OW)
    body = pp.limb([c.p(*q) for q in points], width, fill, shade)
    return f'<defs>{"".join(pp.defs)}</defs>{body}'


def blob(c, centre, radii, fill, shade, depth, n=2.2):
    x, y = c.p(*centre)
    return s.shaded(s.superellipse(x, y, radii[0], radii[1], n=n), fill, shade, depth)


def hand(c, at):
    x, y = c.p(*at)
    return s.oval(x, y, 24, 24, SKIN.body, SKIN.shade, 5)


def tail_outline(c, width0=62, width1=16):
    return [c.p(*q) for q in s.taper(TAIL, width0, width1)]


def tail(c):
    o = [s.shaded(tail_outline(c), SKIN.body, SKIN.shade, 10)]
    for i in (1, 2, 3):
        (x0, y0), (x1, y1) = TAIL[i - 1], TAIL[i]
        bx, by = c.p((x0 + x1) / 2, (y0 + y1) / 2 + 24 - 4 * i)
        h = 20 - 3 * i
        o.append(s.shaded([(bx - 12, by + 5), (bx, by - h), (bx + 12, by + 5)], SKIN.spikes, SKIN.spikes_shade, 3))
    return "".join(o)


def body(c):
    """Trunk, belly, both legs with their feet, and the arm that rests (not the moved one)."""
    o = []
    for leg in LEGS:
        o.append(limb(c, leg, LEG_WIDTH))
    for fx, fy in FEET:
        x, y = c.p(fx, fy)
        o.append(s.oval(x, y, 40, 20, SKIN.body, SKIN.shade, 6))
        o.extend(f'<ellipse cx="{f(x + k)}" cy="{f(y + 9)}" rx="8" ry="7" fill="{SKIN.belly}" stroke="{OUT}" '
                 f'stroke-width="{OW * 0.7}"/>' for k in (-22, 0, 22))
    o.append(blob(c, TRUNK_C, TRUNK_R, SKIN.body, SKIN.shade, 16))
    bx, by = c.p(*BELLY_C)
    stripes = "".join(f'<path d="M{f(bx - 56 + abs(k))},{f(by + k)}Q{f(bx)},{f(by + k + 12)} '
                      f'{f(bx + 56 - abs(k))},{f(by + k)}" {s.stroke(OW * 0.6, SKIN.belly_shade)}/>'
                      for k in (-40, -4, 32))
    o.append(blob(c, BELLY_C, BELLY_R, SKIN.belly, SKIN.belly_shade, 8) + stripes)
    o.append(limb(c, ARM_REST, ARM_WIDTH))
    o.append(hand(c, ARM_REST[-1]))
    return "".join(o)


def arm(c):
    return limb(c, ARM_DOWN, ARM_WIDTH) + hand(c, ARM_DOWN[-1])


def mark(size=84):
    """A blinking target: a soft ring with four little ticks, "put it here"."""
    c = Canvas(size, size)
    x = y = size / 2
    ring = (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * 0.36)}" fill="#FFFFFF" fill-opacity="0.35" '
            f'stroke="{OUT}" stroke-width="{f(OW * 1.8)}"/>'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * 0.36)}" fill="none" stroke="#FFD166" '
            f'stroke-width="{f(OW * 0.9)}" stroke-dasharray="9 7" stroke-linecap="round"/>')
    ticks = ""
    for k in range(4):
        r = math.radians(90 * k)
        p0 = (x + math.cos(r) * size * 0.12, y + math.sin(r) * size * 0.12)
        p1 = (x + math.cos(r) * size * 0.2, y + math.sin(r) * size * 0.2)
        ticks += f'<path d="M{f(p0[0])},{f(p0[1])} L{f(p1[0])},{f(p1[1])}" {s.stroke(OW * 0.9, "#FF8FB1")}/>'
    return c.add(ring, ticks).svg()


def thermometer(level, ghost=False):
    """A chunky toy thermometer filling its 224 x 44 picture: the bulb on the left (it goes under
    the arm), the scale to the right; `level` 0..1 how far the red column has climbed."""
    w, h = THERMOMETER_SIZE
    c = Canvas(w, h)
    r = h / 2 - OW / 2 - 1
    if ghost:
        d = (f'<rect x="{f(r * 1.2)}" y="{f(h / 2 - r * 0.55)}" width="{f(w - r * 1.2 - OW)}" height="{f(r * 1.1)}" '
             f'rx="{f(r * 0.55)}"/><circle cx="{f(r + OW / 2)}" cy="{f(h / 2)}" r="{f(r)}"/>')
        return c.add(f'<g fill="#FFFFFF" fill-opacity="0.55" stroke="#FFFFFF" stroke-width="3" '
                     f'stroke-dasharray="8 6">{d}</g>').svg()
    tube = s.draw(s.rect(r * 1.2, h / 2 - r * 0.55, w - r * 1.2 - OW, r * 1.1, r * 0.55), "#F4FAFF",
                  shade_colour="#D8E8F4", shade_depth=4, hl_opacity=0.6)
    reach = (w - r * 3) * (0.12 + 0.88 * level)
    hot = "#FF5A5A"
    column = (f'<rect x="{f(r * 1.4)}" y="{f(h / 2 - r * 0.2)}" width="{f(reach)}" height="{f(r * 0.4)}" '
              f'rx="{f(r * 0.2)}" fill="{hot}"/>')
    ticks = "".join(f'<path d="M{f(x)},{f(h / 2 - r * 0.5)} l0,{f(r * 0.22)}" {s.stroke(OW * 0.45)}/>'
                    for x in range(int(r * 3.2), int(w - r), 16))
    bulb = s.draw(s.circle(r + OW / 2, h / 2, r), hot, shade_depth=4)
    return c.add(tube, column, ticks, bulb).svg()


def ice_cube(size=84):
    c = Canvas(size, size)
    import props
    return c.add(props.ice_cube(size / 2, size / 2, size - 2 * OW - 6)).svg()
