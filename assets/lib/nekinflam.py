"""The ear inflammation game's pictures: the pediatrics treatment room, Rex's ear in close-up with
its ear canal (sore, and clear again), the swellings, the five viruses, the suction straw and the
ear-drop bottle (each also squeezed) and a drop.

Everything is drawn at the screen points the game uses, from assets/layout/NEK_inflam.json: the
canal under the viruses' homes and the swellings, the straw so that its tip reaches the point the
viruses are sucked to once it has tilted, the bottle's nozzle over the point a drop grows from.
"""

import math

import bleed
import dino
import layout
import palette
import props
import rex
import style
from canvas import Canvas
from style import OUT, OW, draw, f, flat, shaded, smooth, stroke, superellipse

L = layout.load("NEK_inflam")
ROOM = palette.ROOM_COLOURS["NEK"]
SKIN, SKIN_SHADE = palette.DINO_BODY, palette.DINO_SHADE
BODY = dino.VARIANTS[0]
SORE, SORE_SHADE = "#FF8A8A", "#E86A6F"
CLEAR, CLEAR_SHADE = "#FFC9C4", "#F2A9A6"
SWELL, SWELL_SHADE = "#FF5E6C", "#E0404F"
GLASS, RUBBER, RUBBER_SHADE = "#E6F6FF", "#FF8C42", "#E0702A"
MEDICINE = "#8FD3FF"

# The ear canal, screen points: a soft tunnel from deep in the ear (left) to its mouth (right).
CANAL_LEFT, CANAL_RIGHT = 286, 700
CANAL_Y, CANAL_HALF = 282, 62


def room():
    """NEK_inflam_bg.png: the pediatrics treatment room, carried on into the bleed."""
    w, h = 1136, 640
    mx, my = bleed.margin(w, h)
    wall_top, wall_low = style.mix(ROOM, "#FFFFFF", 0.8), style.mix(ROOM, "#FFFFFF", 0.66)
    floor_y = 540
    body = [bleed.vgradient(-mx, w + mx, -my, floor_y, wall_top, wall_low, 0, floor_y)]
    for row in range(-2, 9):  # soft balloons and dots on the wall
        for col in range(-3, 22):
            x, y = col * 70 + (35 if row % 2 else 0), 40 + row * 62
            if y > floor_y - 60:
                continue
            if (row * 3 + col) % 5 == 0:
                body.append(flat(style.ellipse(x, y, 9, 11), "#FFFFFF", 0.5))
            else:
                body.append(flat(style.circle(x, y, 3), "#FFFFFF", 0.45))
    floor_top, floor_low = style.mix(ROOM, "#F4E2C8", 0.7), style.mix(ROOM, "#E9CFA8", 0.6)
    body.append(bleed.vgradient(-mx, w + mx, floor_y, h + my, floor_top, floor_low, floor_y, h))
    body.append(flat(style.rect(-mx, floor_y - 6, w + 2 * mx, 10), style.mix(ROOM, "#FFFFFF", 0.45)))
    # A round window with clouds on the left, a shelf with a teddy on the right (both in the
    # margin on wide screens too).
    body.append(flat(style.circle(-70, 170, 110), "#FFFFFF", 0.9))
    body.append(flat(style.circle(-70, 170, 96), "#CDEBFF"))
    for cx, cy, r in ((-100, 180, 26), (-70, 170, 32), (-40, 184, 22)):
        body.append(flat(style.circle(cx, cy, r), "#FFFFFF"))
    body.append(flat(style.rect(1060, 150, 220, 14, 7), style.mix(ROOM, "#8A5A3C", 0.5)))
    body.append(props.teddy(1170, 110, 70, ow=OW * 0.6))
    body.append(style.shadow(568, floor_y + 40, 420, 30, 0.10))
    return bleed.around(w, h, "".join(body))


def ear():
    """NEK_inflam_ear.png: the side of Rex's head and his big ear in close-up, the canal's
    opening at its middle (the canal itself is its own picture on top)."""
    pic = Canvas(900, 600, tuple(L["ear"]))
    hx, hy = pic.p(517, 300)
    head = superellipse(hx, hy, 430, 290, n=2.4, count=72)
    pic.add(shaded(head, SKIN, SKIN_SHADE, 22, hl=0.4))
    for i, (dx, dy, r) in enumerate(((-300, -150, 30), (-250, 170, 22), (300, -170, 26), (320, 150, 20))):
        pic.add(flat(style.circle(hx + dx, hy + dy, r), SKIN_SHADE, 0.5))  # Rex's spots
    # Rex looks on from the front of his head (the left): crest, eye, brow, a worried smile.
    for k, (sx, sy) in enumerate(((175, 556), (255, 576), (345, 585))):
        px, py = pic.p(sx, sy)
        spike = [(px - 30, py + 26), (px, py - 34), (px + 30, py + 26)]
        pic.add(shaded(spike, BODY.spikes, BODY.spikes_shade, 6, sw=OW * 0.9))
    pic.add(shaded(head, SKIN, SKIN_SHADE, 22, hl=0.4))  # again over the crest's roots
    eye_x, eye_y = pic.p(190, 452)
    pic.add(f'<ellipse cx="{f(eye_x)}" cy="{f(eye_y)}" rx="30" ry="37" fill="#FFFFFF" stroke="{OUT}" stroke-width="{f(OW)}"/>',
            rex.lone_pupil(eye_x - 6, eye_y + 6, 1.1),
            f'<path d="M{f(eye_x - 28)},{f(eye_y - 52)}Q{f(eye_x)},{f(eye_y - 66)} {f(eye_x + 26)},{f(eye_y - 48)}" '
            f'{stroke(OW * 1.2)}/>',
            f'<ellipse cx="{f(eye_x + 10)}" cy="{f(eye_y + 70)}" rx="30" ry="16" fill="{BODY.cheek}" opacity="0.85"/>')
    ex, ey = pic.p(500, 290)
    rim = superellipse(ex, ey, 290, 190, n=2.2, count=72)
    pic.add(shaded(rim, style.mix(SKIN, "#FFFFFF", 0.15), SKIN_SHADE, 16, hl=0.35))
    inner = superellipse(ex + 6, ey + 4, 250, 152, n=2.2, count=72)
    pic.add(shaded(inner, BODY.belly, BODY.belly_shade, 12, hl=0.3))
    return pic.svg()


def _canal_outline(pic):
    pts = []
    for i in range(48):
        t = i / 47
        x = CANAL_LEFT + (CANAL_RIGHT - CANAL_LEFT) * t
        half = CANAL_HALF * (0.78 + 0.34 * t) * (1 + 0.06 * math.sin(t * 9))
        pts.append(pic.p(x, CANAL_Y + half))
    for i in range(48):
        t = 1 - i / 47
        x = CANAL_LEFT + (CANAL_RIGHT - CANAL_LEFT) * t
        half = CANAL_HALF * (0.78 + 0.34 * t) * (1 - 0.05 * math.sin(t * 7))
        pts.append(pic.p(x, CANAL_Y - half))
    return pts


def canal(sore):
    """NEK_inflam_earcanal1.png (red and sore) and earcanal3.png (pink and calm): the same
    tunnel, so the clear one fades in exactly over the sore one."""
    pic = Canvas(480, 200, tuple(L["earCanal"]))
    fill, shade = (SORE, SORE_SHADE) if sore else (CLEAR, CLEAR_SHADE)
    outline = _canal_outline(pic)
    deep_x, deep_y = pic.p(CANAL_LEFT + 40, CANAL_Y)
    pic.add(shaded(outline, fill, shade, 14, hl=0.3),
            f'<ellipse cx="{f(deep_x)}" cy="{f(deep_y)}" rx="34" ry="40" fill="{style.shade_of(shade, 0.25)}" '
            f'opacity="0.6"/>')
    for k in range(4):  # soft rings down the tunnel
        x, y = pic.p(CANAL_LEFT + 110 + k * 95, CANAL_Y)
        half = CANAL_HALF * (0.8 + 0.09 * k)
        pic.add(f'<path d="M{f(x)},{f(y - half)}Q{f(x + 16)},{f(y)} {f(x)},{f(y + half)}" '
                f'{stroke(OW * 0.6, shade)} opacity="0.7"/>')
    if sore:
        for k in range(9):  # angry little veins
            x, y = pic.p(CANAL_LEFT + 60 + k * 44, CANAL_Y + (22 if k % 2 else -26))
            pic.add(f'<path d="M{f(x)},{f(y)}q10,-8 20,0" {stroke(2.5, SWELL_SHADE)} opacity="0.6"/>')
    return pic.svg()


def swelling():
    """NEK_inflam_swell.png: a red, puffy, hot bump."""
    pic = Canvas(86, 66)
    bump = superellipse(43, 35, 36, 25, n=2.2)
    pic.add(shaded(bump, SWELL, SWELL_SHADE, 8, hl=0.5),
            f'<path d="M26,30q6,-7 12,0" {stroke(2.6, "#FFFFFF")} opacity="0.7"/>')
    return pic.svg()


def virus(kind):
    """NEK_inflam_virus1..5.png: the five germ characters, small enough for the canal."""
    pic = Canvas(64, 64)
    pic.add(props.germ_character(32, 32, 20, kind, ow=OW * 0.8))
    return pic.svg()


def straw(squeezed):
    """NEK_inflam_straw1.png / straw2.png: a suction straw, a glass tube pointing left with a
    rubber bulb on its right end (squeezed flat in straw2). Its tip lies where the viruses are
    sucked to once the straw has tilted by strawTilt about its middle."""
    (cx, cy), (tx, ty), tilt = L["straw"], L["strawTip"], L["strawTilt"]
    # The tip before the tilt: turn the tilted tip back about the straw's middle.
    a = math.radians(-tilt)  # engine rotation is clockwise; undo it counter-clockwise... in y-up
    dx, dy = tx - cx, ty - cy
    ux = dx * math.cos(a) + dy * math.sin(a)
    uy = -dx * math.sin(a) + dy * math.cos(a)
    length = 2 * math.hypot(ux, uy)
    pic = Canvas(math.ceil(length) + 24, 96)
    mid_x, mid_y = pic.w / 2, pic.h / 2
    ang = math.degrees(math.atan2(-uy, ux))  # SVG angle of the tip, y down
    def at(s, side=0.0):  # a point s along the straw from its middle towards the tip
        r = math.radians(ang)
        return (mid_x + s * math.cos(r) - side * math.sin(r), mid_y + s * math.sin(r) + side * math.cos(r))
    half = length / 2
    tube = [at(half, -7), at(half, 7), at(-half * 0.25, 11), at(-half * 0.25, -11)]
    pic.add(shaded(tube, GLASS, "#BFE3F5", 5, sw=OW * 0.8, hl=0.7))
    bulb_r = (16, 28) if squeezed else (34, 30)
    bx, by = at(-half * 0.25 - bulb_r[0] + 4)
    pic.add(f'<g transform="rotate({f(ang)},{f(bx)},{f(by)})">'
            + shaded(superellipse(bx, by, bulb_r[0], bulb_r[1], n=2.2), RUBBER, RUBBER_SHADE, 8, hl=0.5)
            + "</g>")
    return pic.svg()


def bottle(pressed):
    """NEK_inflam_drug1.png / drug2.png: the ear-drop bottle leaning over the ear, its nozzle
    over the point a drop grows from (the bottle's middle is where the game puts it); pressed,
    its soft body is squeezed in."""
    (bx, by), (nx, ny) = L["bottle"], L["dropFrom"]
    pic = Canvas(300, 240, (bx, by))
    cx, cy = pic.p(bx + 20, by + 10)
    tip_x, tip_y = pic.p(nx, ny + 10)
    ang = math.degrees(math.atan2(tip_y - cy, tip_x - cx))
    squeeze = 0.8 if pressed else 1.0
    body = style.rect(cx - 60, cy - 40 * squeeze, 120, 80 * squeeze, 30 * squeeze)
    nozzle = [(cx + 58, cy - 16), (cx + 58, cy + 16), (cx + math.hypot(tip_x - cx, tip_y - cy), cy + 4),
              (cx + math.hypot(tip_x - cx, tip_y - cy), cy - 4)]
    parts = [shaded(nozzle, "#FFFFFF", "#DDE6EE", 4, sw=OW * 0.8),
             draw(body, MEDICINE, sw=OW),
             draw(style.rect(cx - 30, cy - 20 * squeeze, 60, 40 * squeeze, 10), "#FFFFFF", sw=OW * 0.7,
                  shade=False),
             style.flat(style.cross(cx, cy, 14), "#FF6B6B")]
    pic.add(f'<g transform="rotate({f(ang)},{f(cx)},{f(cy)})">' + "".join(parts) + "</g>")
    return pic.svg()


def water():
    """NEK_inflam_water.png: one drop of ear medicine."""
    pic = Canvas(40, 52)
    pic.add(props.drop(20, 32, 13, MEDICINE, OW * 0.8))
    return pic.svg()
