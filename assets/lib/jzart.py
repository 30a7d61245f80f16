"""The emergency department's shared pictures: the treatment room behind all five games, the
cotton ball (wipe, wound, nose, injection), the bandage with its outline (wound, injection) and
Rex's arm and open hand (the virus wipe's viruses sit on the palm, the thorns stick out of it).

The cotton ball and the bandage are physics bodies too: `cotton_circles()` and `bandage_box()`
are the geometry both the pictures and the shape file JZ_clean_shapes_hd.plist are made from,
in picture points relative to the sprite's centre (y down, as SVG has it). A sprite's bounding
box is what the games test (the cotton ball's box is its reach), so each picture is cut tight
round what it draws.
"""

import math
import re

import bleed
import dino
import layout
import palette
import props
import style as a
from bleed import D, H, W

OW = palette.OUTLINE_WIDTH
RED = palette.ROOM_COLOURS["JZ"]

# The cotton ball: four puffs of props.cotton; the outline reaches OW beyond each puff.
COTTON_R = 44
# The bandage: a plaster of this length and width (round ends), its outline OW / 2 outside.
BANDAGE_LENGTH, BANDAGE_WIDTH = 200, 78


def _drawn_puffs():
    """The puffs as props.cotton draws them round (0, 0), outline included: (x, y, r)."""
    found = re.findall(r'<circle cx="([-\d.]+)" cy="([-\d.]+)" r="([\d.]+)"', props.cotton(0, 0, COTTON_R))
    return [(float(x), float(y), float(r) + OW) for x, y, r in dict.fromkeys(found)]  # each is drawn twice


def _puff_box():
    puffs = _drawn_puffs()
    return (min(x - r for x, _, r in puffs), min(y - r for _, y, r in puffs),
            max(x + r for x, _, r in puffs), max(y + r for _, y, r in puffs))


def cotton_size():
    x0, y0, x1, y1 = _puff_box()
    return x1 - x0, y1 - y0


def cotton_circles():
    """The cotton ball's puffs round the sprite's centre (y down): the picture and the body."""
    x0, y0, x1, y1 = _puff_box()
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return [(x - cx, y - cy, r) for x, y, r in _drawn_puffs()]


def cotton_ball():
    x0, y0, x1, y1 = _puff_box()
    w, h = x1 - x0, y1 - y0
    return a.svg(round(w), round(h), props.cotton(-x0 + (round(w) - w) / 2, -y0 + (round(h) - h) / 2, COTTON_R))


def bandage_box():
    """The bandage's round-ended outline, outline included: (length, width) of the capsule."""
    return BANDAGE_LENGTH + OW, BANDAGE_WIDTH + OW


def _bandage_canvas(body):
    w, h = bandage_box()
    return a.svg(round(w), round(h), body)


def bandage(pattern):
    """Bandage 1 plain, bandage 2 with little hearts on its ends: one outline for both."""
    w, h = bandage_box()
    body = props.plaster(w / 2, h / 2, 0, BANDAGE_LENGTH, width=BANDAGE_WIDTH)
    if pattern:
        for dx in (-0.33, 0.33):
            body += a.flat(a.heart(w / 2 + dx * BANDAGE_LENGTH, h / 2, 22), "#FF8FA3")
    return _bandage_canvas(body)


def bandage_outline():
    """Where the bandage goes: its shape as a soft dashed ghost."""
    w, h = bandage_box()
    shape = a.rect(OW, OW, w - 2 * OW, h - 2 * OW, (h - 2 * OW) / 2)
    return _bandage_canvas(shape.tag('fill="#FFFFFF" fill-opacity="0.45" stroke="#FFFFFF" stroke-width="5" '
                                     'stroke-dasharray="16 11" stroke-linecap="round"'))


# ---------------------------------------------------------------- Rex's arm and open hand

SKIN, SKIN_SHADE, BELLY = palette.DINO_BODY, palette.DINO_SHADE, palette.DINO_BELLY
HAND_CENTRE = layout.load("JZ_virus")["handCentre"]  # design point, the middle of the palm
PALM = (215, 175)  # the palm's half width and height
# The hand's parts: (x, y) from HAND_CENTRE in design points (y up), half axes, and the turn in
# degrees clockwise. Drawn in this order: fingers, thumb, palm.
FINGERS = ((-150, 120, 38, 95, -40), (-60, 190, 40, 100, -12), (50, 195, 40, 100, 12),
           (140, 135, 36, 90, 38))
THUMB = (-200, -60, 42, 90, -50)
PALM_PART = (0, -10, PALM[0], PALM[1], 0)
# Where the palm's paler middle is, and its half axes.
PALM_MIDDLE = (0, -20, 160, 125)


def hand_parts():
    """Every ellipse of the hand, in design points: (x, y, rx, ry, turn)."""
    hx, hy = HAND_CENTRE
    return [(hx + dx, hy + dy, rx, ry, turn) for dx, dy, rx, ry, turn in (*FINGERS, THUMB, PALM_PART)]


def on_hand(x, y, grow=0.0):
    """Whether the design point lies on the hand's skin (grow: points beyond the outlines' middle)."""
    for cx, cy, rx, ry, turn in hand_parts():
        t = math.radians(turn)
        dx, dy = x - cx, y - cy
        u = dx * math.cos(t) - dy * math.sin(t)  # along the part's own x, turned clockwise
        v = dx * math.sin(t) + dy * math.cos(t)
        if (u / (rx + grow)) ** 2 + (v / (ry + grow)) ** 2 <= 1:
            return True
    return False


def hand_edge(start, direction, grow=OW / 2):
    """Where a line from a design point on the hand, going `direction`, leaves the hand's outline."""
    dx, dy = direction
    n = math.hypot(dx, dy)
    x, y = start
    assert on_hand(x, y), start
    step = 0.05
    while on_hand(x, y, grow):
        x, y = x + dx / n * step, y + dy / n * step
    return x, y


# Rex stands at the right, his head clear of the hand; his near arm comes towards us from his
# shoulder, wider to the wrist, which the palm hides.
REX_GROUND, REX_SCALE = (905, -5), 1.35
WRIST, WRIST_RADIUS = (560, 170), 48
SHOULDER_RADIUS = 31  # a little wider than his own arm, which the near one hides


def arm_and_body(pic):
    """Rex standing at the lower right, worried, looking at the hand he holds out to the doctor."""
    gx, gy = pic.p(*REX_GROUND)
    wrist = pic.p(*WRIST)
    sx, sy = dino.SHOULDER["L"]
    shoulder = (gx + sx * REX_SCALE, gy + sy * REX_SCALE)
    # His own arm points the same way, all but straight, under the near one.
    way = math.atan2(wrist[1] - shoulder[1], wrist[0] - shoulder[0])
    reach = (sx + math.cos(way) * 96, sy + math.sin(way) * 96)
    pose = dino.Pose(look=(-0.9, 0.5), worry=0.6, mouth="wobbly", arms=(reach, "rest"))
    pic.add(dino.draw(pose, gx, gy, REX_SCALE), _near_arm(shoulder, wrist, SHOULDER_RADIUS, WRIST_RADIUS))
    return pic


def _near_arm(p, q, rp, rq):
    """A limb from p (radius rp) to q (radius rq), round at both ends."""
    way = math.atan2(q[1] - p[1], q[0] - p[0])
    nx, ny = -math.sin(way), math.cos(way)
    f = a.f
    d = (f"M{f(p[0] + nx * rp)},{f(p[1] + ny * rp)} L{f(q[0] + nx * rq)},{f(q[1] + ny * rq)} "
         f"A{f(rq)},{f(rq)} 0 0 0 {f(q[0] - nx * rq)},{f(q[1] - ny * rq)} "
         f"L{f(p[0] - nx * rp)},{f(p[1] - ny * rp)} A{f(rp)},{f(rp)} 0 0 0 {f(p[0] + nx * rp)},{f(p[1] + ny * rp)} Z")
    x0, y0 = min(p[0] - rp, q[0] - rq), min(p[1] - rp, q[1] - rq)
    box = (x0, y0, max(p[0] + rp, q[0] + rq) - x0, max(p[1] + rp, q[1] + rq) - y0)
    return a.draw(a.path(d, box), SKIN, shade_colour=SKIN_SHADE)


def hand(pic):
    """The open palm turned up, four fingers and a thumb."""
    for x, y, rx, ry, turn in hand_parts():
        cx, cy = pic.p(x, y)
        shape = a.draw(a.ellipse(cx, cy, rx, ry), SKIN)
        pic.add(f'<g transform="rotate({turn} {a.f(cx)} {a.f(cy)})">{shape}</g>' if turn else shape)
    mx, my = pic.p(HAND_CENTRE[0] + PALM_MIDDLE[0], HAND_CENTRE[1] + PALM_MIDDLE[1])
    pic.add(a.flat(a.ellipse(mx, my, *PALM_MIDDLE[2:]), BELLY, 0.55))
    return pic


# ---------------------------------------------------------------- the treatment room

FLOOR_Y = 150  # design y (up) where the wall meets the floor
WALL = a.mix(RED, "#FFFFFF", 0.8)
DADO = a.mix(RED, "#FFFFFF", 0.66)
FLOOR = a.mix(a.mix(RED, "#F2DDBD", 0.55), "#FFFFFF", 0.45)


def _soft(colour, amount=0.3):
    return a.soft(colour, WALL, amount)


def _furniture(shape, colour, amount=0.3, **kw):
    kw.setdefault("hl_opacity", 0.3)
    return a.draw(shape, _soft(colour, amount), outline=False, **kw)


def _at(x, y):
    """Design point (y up) on the bleed canvas."""
    return D(x, 640 - y)


def room():
    """JZ_bg.png: the emergency treatment room, real wall and floor out to every screen edge."""
    foot = _at(0, FLOOR_Y)[1]
    body = f'<rect width="{W}" height="{H}" fill="{WALL}"/>'
    body += a.glow(*_at(568, 360), 700, "#FFFFFF", 0.55)
    for row in range(6):  # small soft crosses high on the wall
        for col in range(17):
            x, y = col * 96 + (48 if row % 2 else 0), 40 + row * 74
            body += a.flat(a.cross(x, y, 16), "#FFFFFF", 0.5)
    body += f'<rect x="0" y="{foot - 110}" width="{W}" height="110" fill="{DADO}"/>'
    body += f'<rect x="0" y="{foot - 117}" width="{W}" height="9" rx="4" fill="#FFFFFF" opacity="0.8"/>'
    body += bleed.vgradient(0, W, foot, H, a.shade_of(FLOOR, 0.04), FLOOR)
    for k in range(-12, 13):  # floor boards in perspective
        x_top = W / 2 + k * 110
        x_bot = W / 2 + k * 230
        body += (f'<path d="M{x_top:.0f},{foot} L{x_bot:.0f},{H}" stroke="#FFFFFF" stroke-opacity="0.35" '
                 f'stroke-width="3"/>')
    return a.svg(W, H, body + _cabinet(-120, 420) + _monitor(940, 500) + _drip_stand(1235))


def _cabinet(x, y_top):
    """A first-aid cabinet with a red cross, on the wall to the left."""
    px, py = _at(x, y_top)
    body = _furniture(a.rect(px, py, 230, 250, 24), "#FFFFFF", 0.1, shade_depth=10)
    body += f'<rect x="{px + 113}" y="{py + 14}" width="4" height="222" fill="{_soft("#D7DDE2")}"/>'
    body += a.flat(a.cross(px + 115, py + 110, 100), _soft(RED, 0.15))
    return body


def _monitor(x, y_top):
    """A heart monitor on a wall arm, to the right."""
    px, py = _at(x, y_top)
    body = f'<rect x="{px + 80}" y="{py + 150}" width="14" height="80" fill="{_soft("#B8C7D4")}"/>'
    body += _furniture(a.rect(px, py, 180, 150, 22), "#8896A3", 0.3, shade_depth=8)
    body += a.flat(a.rect(px + 14, py + 14, 152, 110, 14), _soft("#2E4A5C", 0.35))
    line = f"M{px + 24},{py + 70} l30,0 l10,-26 l12,48 l10,-22 l30,0 l8,-14 l8,14 l30,0"
    body += f'<path d="{line}" fill="none" stroke="{_soft("#8BD17C", 0.15)}" stroke-width="5" stroke-linejoin="round"/>'
    return body


def _drip_stand(x):
    """A drip stand with its bag, standing on the floor at design x."""
    px, foot = _at(x, FLOOR_Y - 60)
    top = _at(x, 560)[1]
    pole = _soft("#B8C7D4")
    body = a.shadow(px, foot + 4, 70, 10, 0.5)
    body += f'<rect x="{px - 5}" y="{top}" width="10" height="{foot - top}" fill="{pole}"/>'
    body += f'<rect x="{px - 60}" y="{foot - 8}" width="120" height="12" rx="6" fill="{pole}"/>'
    body += f'<rect x="{px - 40}" y="{top}" width="80" height="8" rx="4" fill="{pole}"/>'
    body += _furniture(a.rect(px - 34, top + 14, 68, 96, 20), "#BDE8F7", 0.25)
    return body
