"""The cavity-filling game's pictures: the dinosaur's open mouth in close-up, its shut face and
teeth, the germs, the foam and the six instruments.

The game lays these pictures out at fixed screen points (design points, x right, y up, 1136 x
640) and tests hits at fixed points too, so every picture here is drawn in screen units on a
`canvas.Canvas`: a picture of a given size whose anchor sits on a given screen point. `p(X, Y)` turns
a screen point into the picture's SVG point, which keeps the art registered with the game:

- the open and the shut face are both 900 x 720 around (568, 287);
- the teeth carry the germ slots (452, 318) .. (640, 116) and the back teeth the cavity spots
  (420, 202), (449, 158), (694, 154), (722, 196); the tongue lies under the bite zone
  (573, 185, 93 x 40) and the water pool (488, 159, 160 x 82);
- each instrument puts its working tip where the game looks for it (see each function).
"""

import math

import bleed
import dino
import layout
import palette
import props
import rex
import shellart as a
from canvas import Canvas
from style import OUT, OW, capsule, f, oval, rotate, shaded, smooth, stroke, superellipse

# Fixed points of the game, screen coordinates (the game reads the same layout file).
_L = layout.load("YK_filing")
CENTRE_X = 568  # the face's x on every screen (visible origin + half the visible width)
FACE_Y = _L["faceY"]
POOL = (CENTRE_X - _L["poolHalfWidth"], _L["poolBottom"], 2 * _L["poolHalfWidth"],
        _L["poolHeight"])  # the pipe's tip must reach into this
POOL_CENTRE = (CENTRE_X, _L["poolY"])
OPEN_PUPILS = _L["openPupils"]
SHUT_PUPILS = _L["shutPupils"]
TEAR_AT = _L["tearAt"]
GERM_SLOTS = _L["germSlots"]
CAVITY_SPOTS = _L["cavitySpots"]

TEETH, TEETH_SHADE = palette.TEETH, palette.TEETH_SHADE
GUM, GUM_SHADE = palette.GUM, palette.GUM_SHADE
THROAT, THROAT_DEEP = palette.THROAT, palette.THROAT_DEEP
TONGUE, TONGUE_SHADE = palette.TONGUE, palette.TONGUE_SHADE
WATER, WATER_DEEP = palette.WATER, palette.WATER_DEEP
STEEL, STEEL_SHADE = palette.STEEL, palette.STEEL_SHADE
BODY = dino.VARIANTS[0]


# ------------------------------------------------------------------ the face


FACE_W, FACE_H = 900, 720
# Rex's head in close-up around the open mouth, in screen points: the head, the cream muzzle
# round the mouth, the mouth itself. The eyes sit where the game's pupils rest (their scale is
# the pupil sprite's), so crest, ears, cheeks and nostrils are drawn at one size of their own.
HEAD_C, HEAD_R = (568, 262), (340, 290)
MOUTH_C, MOUTH_R = (572, 235), (228, 172)
MUZZLE_C, MUZZLE_R = (572, 240), (276, 210)
CHEEKS = [(290, 318), (854, 318)]
NOSTRILS = [(545, 432), (599, 432)]
EYE_SCALE = 0.9  # Rex's eyes at this scale take the 32 x 38 pupil sprite
FEATURE_SCALE = 2.0


def face_pic():
    return Canvas(FACE_W, FACE_H, (CENTRE_X, FACE_Y))


def close_up(pic, pupils, muzzle_c=MUZZLE_C, muzzle_r=MUZZLE_R):
    """Rex's head on the face picture with its eyes where `pupils` rest."""
    e = EYE_SCALE
    eyes = [(x, y - dino.PUPIL_REST_DROP * e) for x, y in (pic.p(*q) for q in pupils)]
    return rex.CloseUp(pic.p(*HEAD_C), HEAD_R, eyes, e, FEATURE_SCALE,
                       muzzle=(*pic.p(*muzzle_c), *muzzle_r), cheeks=[pic.p(*q) for q in CHEEKS],
                       nostrils=[pic.p(*q) for q in NOSTRILS])


def _head(face):
    """Crest, ears, head, muzzle, cheeks and nostrils."""
    return face.back() + face.head() + face.muzzle() + face.cheeks() + face.nostrils()


def mouth_outline(pic):
    mx, my = pic.p(*MOUTH_C)
    return superellipse(mx, my, MOUTH_R[0], MOUTH_R[1], n=2.2, count=72)


def tooth_shape(cx, cy, w, h, ang):
    """A chunky cartoon tooth (SVG space) centred on (cx, cy), tip towards +y before the turn
    `ang` (degrees, clockwise); its root end hides under the gum."""
    hw, hh = w / 2, h / 2
    pts = [(-hw * 0.8, -hh), (hw * 0.8, -hh), (hw, -hh * 0.1), (hw * 0.92, hh * 0.6), (hw * 0.55, hh),
           (0, hh * 0.94), (-hw * 0.55, hh), (-hw * 0.92, hh * 0.6), (-hw, -hh * 0.1)]
    return [rotate((cx + x, cy + y), ang, (cx, cy)) for x, y in pts]


def molar_shape(cx, cy, w, h, ang):
    """A wide back tooth with two soft bumps on its chewing side (towards +y before the turn)."""
    hw, hh = w / 2, h / 2
    pts = [(-hw * 0.85, -hh), (hw * 0.85, -hh), (hw, -hh * 0.1), (hw * 0.9, hh * 0.8), (hw * 0.45, hh),
           (0, hh * 0.8), (-hw * 0.45, hh), (-hw * 0.9, hh * 0.8), (-hw, -hh * 0.1)]
    return [rotate((cx + x, cy + y), ang, (cx, cy)) for x, y in pts]


def _facing_centre(x, y):
    """The turn (SVG degrees) that points a tooth at (x, y) with its tip towards the middle of
    the mouth."""
    dx, dy = MOUTH_C[0] - x, y - MOUTH_C[1]  # to the middle, SVG y down
    return math.degrees(math.atan2(dy, dx)) - 90


# Teeth of the open mouth: screen centre (the germ slots and cavity spots sit on them), width,
# height; each points at the middle of the mouth, its root under the gum.
UPPER_TEETH = [((430, 262), 54, 72), (GERM_SLOTS[0], 66, 84), (GERM_SLOTS[1], 70, 88),
               (GERM_SLOTS[2], 70, 88), (GERM_SLOTS[3], 66, 84), ((716, 262), 54, 72)]
LOWER_TEETH = [((500, 126), 62, 78), ((570, 116), 64, 80), ((640, 122), 62, 78)]
MOLARS = [(CAVITY_SPOTS[0], 70, 66), (CAVITY_SPOTS[1], 66, 62), (CAVITY_SPOTS[2], 66, 62),
          (CAVITY_SPOTS[3], 70, 66)]


def open_mouth(pic):
    """The wide-open mouth: throat, uvula, tongue, teeth under the gums, clipped to the lips."""
    rim = mouth_outline(pic)
    rim_d = smooth(rim)
    cid = a.uid("mouth")
    pic.defs.append(f'<clipPath id="{cid}"><path d="{rim_d}"/></clipPath>')
    o = [f'<path d="{rim_d}" fill="{THROAT}"/>', f'<g clip-path="url(#{cid})">']
    tx, ty = pic.p(CENTRE_X + 4, 284)
    o.append(f'<ellipse cx="{f(tx)}" cy="{f(ty)}" rx="140" ry="62" fill="{THROAT_DEEP}"/>')
    ux, uy = pic.p(CENTRE_X + 2, 296)
    uvula = [(ux - 13, uy - 26), (ux + 13, uy - 26), (ux + 12, uy + 4), (ux, uy + 16), (ux - 12, uy + 4)]
    o.append(shaded(uvula, TONGUE, TONGUE_SHADE, 6, sw=OW * 0.8))
    # The tongue lies low in the middle, its tip behind the lower front teeth.
    kx, ky = pic.p(CENTRE_X + 10, 180)
    tongue = superellipse(kx, ky, 170, 84, n=2.3)
    groove = (f'<path d="M{f(kx)},{f(ky - 50)}Q{f(kx + 6)},{f(ky)} {f(kx)},{f(ky + 40)}" '
              f'{stroke(OW * 0.9, TONGUE_SHADE)}/>')
    o.append(shaded(tongue, TONGUE, TONGUE_SHADE, 16, inner=groove, hl=0.35))
    for (x, y), w, h in MOLARS:
        cx, cy = pic.p(x, y)
        o.append(shaded(molar_shape(cx, cy, w, h, _facing_centre(x, y)), TEETH, TEETH_SHADE, 8))
    for (x, y), w, h in UPPER_TEETH + LOWER_TEETH:
        cx, cy = pic.p(x, y)
        o.append(shaded(tooth_shape(cx, cy, w, h, _facing_centre(x, y)), TEETH, TEETH_SHADE, 9))
    # The gums lie over the roots: a band inside the lips with one soft edge line.
    gx, gy = pic.p(*MOUTH_C)
    gum_w = 26
    band = smooth(superellipse(gx, gy, MOUTH_R[0], MOUTH_R[1], n=2.2, count=72))
    o.append(f'<path d="{band}" fill="none" stroke="{GUM}" stroke-width="{gum_w * 2}"/>')
    inner_edge = smooth(superellipse(gx, gy, MOUTH_R[0] - gum_w, MOUTH_R[1] - gum_w, n=2.2, count=72))
    o.append(f'<path d="{inner_edge}" {stroke(OW * 0.9, GUM_SHADE)}/>')
    o.append("</g>")
    # Lips: a soft cream rim and the one outline.
    o.append(f'<path d="{rim_d}" fill="none" stroke="{BODY.belly_shade}" stroke-width="{f(OW * 2.4)}" '
             f'opacity="0.7"/>')
    o.append(f'<path d="{rim_d}" {stroke(OW * 1.2)}/>')
    return "".join(o)


def open_face():
    """YK_fill_dinosaur.png: the patient saying "aaah", eyes a little worried."""
    pic = face_pic()
    face = close_up(pic, OPEN_PUPILS)
    pic.add(_head(face), face.eye_whites(), face.brows(0.6), open_mouth(pic))
    pic.defs.append(face.defs())
    return pic.svg()


SHUT_LIPS = (410, 150, 322, 96)  # x, y, w, h of the lips around the clenched teeth


def shut_face():
    """YK_bite_face.png: mouth shut tight around its teeth (the teeth are sprites of their own),
    eyes wide, brows squeezed; registers with the open face."""
    pic = face_pic()
    face = close_up(pic, SHUT_PUPILS, (572, 262), (262, 178))  # the jaw is up: a shorter muzzle
    pic.add(_head(face), face.eye_whites(), face.brows(1.0, squeezed=True))
    pic.defs.append(face.defs())
    x, y, w, h = SHUT_LIPS
    x0, y0 = pic.p(x, y + h)
    lips = a.rect(x0, y0, w, h, h * 0.45)
    pic.add(a.draw(lips, THROAT, sw=OW * 1.2, shade=False, highlight=False))
    for sgn in (-1, 1):  # little creases at the corners of the squeezed mouth
        cx, cy = pic.p(CENTRE_X + sgn * (w / 2 + 10), y + h / 2)
        pic.add(f'<path d="M{f(cx)},{f(cy - 22)}Q{f(cx + sgn * 12)},{f(cy)} {f(cx)},{f(cy + 22)}" '
                f'{stroke(OW)}/>')
    return pic.svg()


def teeth_row(count, w, h, upper):
    """YK_bite_topTooth / YK_bite_BottomTooth: a row of clenched teeth on a strip of gum. The
    upper row's tips point down, the lower row's up; rows meet where the two sprites overlap."""
    pic = Canvas(w, h)
    gum_h = 16
    gum_y = 2 if upper else h - gum_h - 2
    pic.add(a.draw(a.rect(6, gum_y, w - 12, gum_h, gum_h / 2), GUM, sw=OW * 0.8,
                   shade_colour=GUM_SHADE, shade_depth=4, hl_opacity=0.3))
    tw = (w - 20) / count
    for i in range(count):
        cx = 10 + tw * (i + 0.5)
        edge = abs(i - (count - 1) / 2) / ((count - 1) / 2)
        th = (h - gum_h - 6) * (1 - 0.18 * edge ** 2)
        cy = gum_y + gum_h - 2 + th / 2 if upper else gum_y + 2 - th / 2
        pic.add(shaded(tooth_shape(cx, cy, tw - 3, th, 0 if upper else 180), TEETH, TEETH_SHADE, 6,
                       sw=OW * 0.8))
    return pic.svg()


def pupil():
    """YK_eye.png: Rex's pupil (dark, two white twinkles) at the face's eye scale."""
    pic = Canvas(32, 38)
    pic.add(rex.lone_pupil(16, 19, EYE_SCALE))
    return pic.svg()


def tear():
    """YK_tear.png: a tear running from under each eye of the shut face."""
    pic = Canvas(240, 96, TEAR_AT)
    for (x, y), sgn in zip(SHUT_PUPILS, (-1, 1)):
        sx, sy = pic.p(x + sgn * 28, y - 34)
        stream = (f'<path d="M{f(sx)},{f(sy)}Q{f(sx + sgn * 6)},{f(sy + 18)} {f(sx + sgn * 4)},{f(sy + 34)}" '
                  f'fill="none" stroke="{WATER_DEEP}" stroke-width="9" stroke-linecap="round" opacity="0.8"/>')
        pic.add(stream, props.drop(sx + sgn * 4, sy + 54, 12, "#8FD8FF", OW * 0.8))
    return pic.svg()


def pool():
    """YK_fill_pipeWater.png: a puddle of water on the tongue, filling the pool rectangle."""
    x, y, w, h = POOL
    pic = Canvas(w + 24, h + 10, POOL_CENTRE)
    cx, cy = pic.p(*POOL_CENTRE)
    pic.add(f'<ellipse cx="{f(cx)}" cy="{f(cy + 4)}" rx="{f(w / 2 + 8)}" ry="{f(h / 2 - 6)}" fill="{WATER_DEEP}" '
            f'opacity="0.75"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w / 2 + 2)}" ry="{f(h / 2 - 12)}" fill="{WATER}" opacity="0.85"/>'
            f'<ellipse cx="{f(cx - 34)}" cy="{f(cy - 10)}" rx="30" ry="7" fill="#FFFFFF" opacity="0.75"/>'
            f'<ellipse cx="{f(cx + 40)}" cy="{f(cy + 8)}" rx="16" ry="4" fill="#FFFFFF" opacity="0.6"/>')
    for bx, by, r in ((-60, 10, 6), (52, -12, 5), (20, 14, 4), (-10, -16, 3.5)):
        pic.add(f'<circle cx="{f(cx + bx)}" cy="{f(cy + by)}" r="{r}" fill="#FFFFFF" fill-opacity="0.5" '
                f'stroke="#FFFFFF" stroke-width="1.5"/>')
    return pic.svg()


# ------------------------------------------------------------------ germs, cavity, foam, filling

GERM_SIZE = 66


def germ(kind):
    """YK_fill_virus1..5: a round, googly-eyed, cheeky germ; each kind wears its bumps and its
    grin a little differently."""
    pic = Canvas(GERM_SIZE, GERM_SIZE)
    c = GERM_SIZE / 2
    pic.add(props.germ_character(c, c + 1, 21, kind, ow=OW * 0.8))
    return pic.svg()


CAVITY_SIZE = (72, 62)  # the drill's target: bigger than the spot, so a small hand hits it


def cavity(drilled):
    """YK_fill_hole1 (a dark, sore spot on a back tooth) and YK_fill_hole2 (drilled clean)."""
    w, h = CAVITY_SIZE
    pic = Canvas(w, h)
    cx, cy = w / 2, h / 2
    spot = superellipse(cx, cy, 19, 15, n=2.2, count=24)
    if drilled:
        pic.add(shaded(spot, "#F3D9C4", "#D9B396", 5, sw=OW * 0.7),
                f'<ellipse cx="{f(cx + 2)}" cy="{f(cy + 3)}" rx="10" ry="7" fill="#E2BFA3"/>',
                props.sparkle(cx + 20, cy - 16, 7, OW * 0.6, "#FFFFFF"))
    else:
        wobble = [(x + 2 * math.sin(i * 1.7), y + 2 * math.cos(i * 2.3)) for i, (x, y) in enumerate(spot)]
        pic.add(shaded(wobble, "#7A4A2E", "#5C3420", 5, sw=OW * 0.7, hl=0.2),
                f'<ellipse cx="{f(cx - 5)}" cy="{f(cy - 4)}" rx="5" ry="3" fill="#A8714B"/>')
    return pic.svg()


FILLING_SIZE = (48, 40)


def filling(kind):
    """YK_fill_cream1 (paste just pressed in), cream4 (smoothed, still soft) and cream5 (cured:
    hard and shiny)."""
    w, h = FILLING_SIZE
    pic = Canvas(w, h)
    cx, cy = w / 2, h / 2
    if kind == 1:
        blob = [(cx - 18, cy + 6), (cx - 14, cy - 8), (cx - 4, cy - 14), (cx + 4, cy - 9), (cx + 12, cy - 14),
                (cx + 19, cy - 2), (cx + 16, cy + 10), (cx, cy + 14)]
        pic.add(shaded(blob, "#FFFDF6", "#E9E2D2", 5, sw=OW * 0.7))
    else:
        spot = superellipse(cx, cy, 19, 15, n=2.2, count=24)
        fill, shade = ("#FFFFFF", "#DCE9F2") if kind == 5 else ("#FFF6E0", "#EADDBA")
        pic.add(shaded(spot, fill, shade, 5, sw=OW * 0.7, hl=0.7 if kind == 5 else 0.4))
        if kind == 5:
            pic.add(props.sparkle(cx + 14, cy - 10, 8, OW * 0.6, "#FFFFFF"))
    return pic.svg()


def bubbles():
    """YK_fill_bubbles.png: a heap of toothpaste foam. Its whole box catches the water."""
    pic = Canvas(92, 76)
    pic.add(props.foam(46, 38))
    return pic.svg()


# ------------------------------------------------------------------ instruments
# Sizes and tips, in the game's content coordinates (from the bottom-left corner, y up):
BRUSH_SIZE = (280, 110)  # anchor centre; scrub point (0.17, 0.5) = the bristles
GUN_SIZE = (220, 160)  # anchor (0.6, 0.4); the water lands at (0.1 w - 87, 91 - 0.1 h)
JET_SIZE, JET_AT = (250, 220), (-48, 93)  # the jet is a child of the gun at JET_AT
PIPE_SIZE = (240, 320)  # anchor (0.5, 0.9); tip at (0.06, 0.96); tall, so its top shows
DRILL_SIZE = (250, 130)  # anchor (0.6, 0.5); bit tip = anchor - (160, 34)
DRILL_HEAD_SIZE, DRILL_HEAD_AT = (110, 60), (43, 42)  # child of the body
SPIN_SIZE, SPIN_AT = (70, 60), (23, 25)  # child of the head
TUBE_SIZE, PLUNGER_SIZE = (240, 80), (320, 80)  # same centre; nozzle tip (0.02, 0.5)
THUMB_REST = (236, 336)  # the plunger's grab spans these x from its left edge
LAMP_SIZE = (260, 120)  # anchor centre; beam point (0.09, 0.75)
LIGHT_SIZE, LIGHT_AT = (110, 190), (-4, 101)  # child of the lamp

ACCENTS = ["#4ECDC4", "#FF8FB1", "#FFC94D"]


def gun_nozzle():
    """Where the gun's water lands, in the gun's content coordinates."""
    w, h = GUN_SIZE
    return (0.1 * w - 87, 91 - 0.1 * h)


def drill_tip():
    w, h = DRILL_SIZE
    return (0.6 * w - 160, 0.5 * h - 34)


def brush(accent):
    """YK_fill_brush1..3: a toothbrush lying on its back, bristles up, a dab of paste on them."""
    w, h = BRUSH_SIZE
    pic = Canvas(w, h)
    hx, hy = pic.local(0.17 * w, 0.5 * h)  # the scrub point
    # The handle climbs to the right, so more of it shows where a wide screen crops the bottom.
    start, end = (hx + 50, hy + 10), (w - 16, hy - 34)
    handle = capsule(*start, *end, 15, accent)
    grip = "".join(f'<ellipse cx="{f(start[0] + (end[0] - start[0]) * t)}" '
                   f'cy="{f(start[1] + (end[1] - start[1]) * t)}" rx="5" ry="9" fill="#FFFFFF" opacity="0.75" '
                   f'transform="rotate(-14 {f(start[0] + (end[0] - start[0]) * t)} '
                   f'{f(start[1] + (end[1] - start[1]) * t)})"/>' for t in (0.55, 0.68, 0.81))
    neck = capsule(hx + 30, hy + 16, hx + 70, hy + 8, 9, accent)
    plate = a.draw(a.rect(hx - 42, hy + 2, 90, 22, 11), accent, sw=OW * 0.9, shade_depth=6)
    tufts = ""
    for k in range(6):
        x = hx - 34 + k * 14.4
        tufts += a.draw(a.rect(x - 5.5, hy - 30, 11, 34, 5.5), "#FFFFFF" if k % 2 else "#DFF4FB",
                        sw=OW * 0.6, shade_colour="#CFE3EC", shade_depth=3, highlight=False)
    paste = (shaded([(hx - 30, hy - 30), (hx - 18, hy - 44), (hx + 2, hy - 40), (hx + 16, hy - 50),
                     (hx + 34, hy - 38), (hx + 30, hy - 28)], "#FFFFFF", "#DCEFF6", 5, sw=OW * 0.7)
             + f'<path d="M{f(hx - 18)},{f(hy - 36)}Q{f(hx + 4)},{f(hy - 46)} {f(hx + 26)},{f(hy - 36)}" '
               f'{stroke(OW * 0.9, "#7FDCCF")}/>')
    pic.add(handle, grip, neck, tufts, plate, paste)
    return pic.svg()


def water_gun():
    """YK_fill_gun.png: a chunky toy water gun aiming left, its tank showing the water."""
    w, h = GUN_SIZE
    pic = Canvas(w, h)
    body_c, accent = "#8FD3F4", "#FF9F1C"
    grip = shaded([(124, 82), (170, 80), (178, 150), (170, 156), (140, 156), (132, 148)], body_c,
                  a.shade_of(body_c), 10)
    guard = f'<path d="M96,88 Q92,126 124,128" {stroke(OW * 1.1)}/>'
    trigger = shaded([(104, 86), (118, 86), (116, 112), (106, 110)], accent, a.shade_of(accent), 4)
    barrel = a.draw(a.rect(38, 46, 170, 44, 22), body_c, shade_depth=10)
    tank = a.draw(a.rect(92, 14, 92, 42, 18), "#FFFFFF", shade_colour="#E3EEF4", shade_depth=6,
                  extra_inside='<rect x="92" y="34" width="92" height="24" fill="#BFEAFB"/>'
                               '<circle cx="112" cy="42" r="4" fill="#FFFFFF"/>'
                               '<circle cx="160" cy="46" r="3" fill="#FFFFFF"/>')
    nozzle = a.draw(a.rect(12, 56, 36, 24, 9), accent, sw=OW, shade_depth=5)
    stripe = '<rect x="170" y="54" width="10" height="30" rx="5" fill="#FFFFFF" opacity="0.7"/>'
    pic.add(grip, guard, trigger, barrel, stripe, tank, nozzle)
    return pic.svg()


def water_jet(frame):
    """YK_fill_water1..3: the gun's stream from its nozzle to where it lands, splashing there.
    Drawn in the gun's content coordinates (the jet is the gun's child)."""
    pic = Canvas(JET_SIZE[0], JET_SIZE[1], JET_AT)  # p() takes the gun's content coordinates
    mx, my = pic.p(14, 92)  # the nozzle's mouth
    lx, ly = pic.p(*gun_nozzle())  # where the water lands
    wob = (0, 4, -3)[frame]
    bend = ((mx + lx) / 2, (my + ly) / 2 - 10 + wob)
    stream = f"M{f(mx)},{f(my)}Q{f(bend[0])},{f(bend[1])} {f(lx + 4)},{f(ly - 2)}"
    pic.add(f'<path d="{stream}" {stroke(17, WATER_DEEP)}/>', f'<path d="{stream}" {stroke(12, WATER)}/>',
            f'<path d="{stream}" {stroke(4, "#FFFFFF")} transform="translate(0,-2)"/>')
    # The splash: a crown of water round the landing point and drops flying off it.
    for k in range(7):
        ang = math.radians(-160 + k * 50 + frame * 12)
        r0, r1 = 10, 24 + 4 * ((k + frame) % 3)
        x0, y0 = lx + r0 * math.cos(ang), ly + r0 * math.sin(ang) * 0.8
        x1, y1 = lx + r1 * math.cos(ang), ly + r1 * math.sin(ang) * 0.8
        seg = f"M{f(x0)},{f(y0)}L{f(x1)},{f(y1)}"
        pic.add(f'<path d="{seg}" {stroke(10, WATER_DEEP)}/>', f'<path d="{seg}" {stroke(6, WATER)}/>')
    pic.add(oval(lx, ly, 16, 12, WATER, WATER_DEEP, depth=4, sw=3, hl=0.9))
    spray = [(-40, -26, 6), (-48, 6, 5), (-22, -40, 4.5), (10, -36, 5), (34, -22, 4), (-30, 30, 5),
             (6, 30, 4), (38, 14, 4.5), (-58, -10, 3.5), (22, 40, 3.5)]
    for k, (dx, dy, r) in enumerate(spray):
        if (k + frame) % 3 == 0:
            continue
        grow = 1 + 0.25 * ((k + frame) % 3)
        pic.add(props.drop(lx + dx * grow, ly + dy * grow + r, r, WATER, 2.2))
    return pic.svg()


def pipe():
    """YK_fill_pipe.png: the suction tube, its white mouthpiece at the top left (the tip), the
    hose bending down at the right to the machine below the screen."""
    w, h = PIPE_SIZE
    pic = Canvas(w, h)
    tx, ty = pic.local(0.06 * w, 0.96 * h)
    hose = (f'M{f(tx + 40)},{f(ty + 14)}L{f(150)},{f(ty + 22)}Q{f(204)},{f(ty + 26)} {f(206)},{f(80)}'
            f'L{f(206)},{f(h + 20)}')
    pic.add(f'<path d="{hose}" {stroke(22 + 2 * OW)}/>',
            f'<path d="{hose}" {stroke(22, "#8FD3F4")}/>',
            f'<path d="{hose}" {stroke(6, "#FFFFFF")} opacity="0.5" transform="translate(-3,-4)"/>')
    for k in range(4):  # rings of the hose
        y = 100 + k * 26
        pic.add(f'<path d="M196,{y} L216,{y}" {stroke(2.5, "#5FB8E0")}/>')
    pic.add(capsule(tx + 2, ty + 2, tx + 52, ty + 14, 10, "#FFFFFF", "#DDE7EE"))
    pic.add(f'<circle cx="{f(tx + 2)}" cy="{f(ty + 2)}" r="4" fill="{THROAT}"/>')
    collar = a.draw(a.rect(96, ty + 6, 52, 32, 12), "#4ECDC4", shade_depth=6)
    pic.add(collar)
    return pic.svg()


def drill_body():
    """YK_fill_drill1.png: the drill's handpiece; its head (with the bit) is a child sprite."""
    w, h = DRILL_SIZE
    pic = Canvas(w, h)
    hx, hy = pic.local(*DRILL_HEAD_AT)
    end = (w - 14, hy - 42)
    neck = capsule(hx + 2, hy, hx + 50, hy - 10, 16, STEEL, STEEL_SHADE)
    body = capsule(hx + 36, hy - 7, end[0], end[1], 26, "#FFFFFF", "#DCE6EE")
    ax, ay = pic.local(0.6 * w, 0.5 * h)
    bands = "".join(f'<ellipse cx="{f(ax + dx)}" cy="{f(ay + dx * -0.213)}" rx="5" ry="25" fill="#4ECDC4" '
                    f'transform="rotate(-12 {f(ax + dx)} {f(ay + dx * -0.213)})"/>' for dx in (-26, -12, 2))
    cap = capsule(end[0] - 22, end[1] + 5, end[0], end[1], 20, "#4ECDC4")
    pic.add(neck, body, bands, cap)
    return pic.svg()


def drill_head():
    """YK_fill_drill2.png: the drill's head and its bit, the bit's point at the drilling tip."""
    pic = Canvas(DRILL_HEAD_SIZE[0], DRILL_HEAD_SIZE[1], DRILL_HEAD_AT)
    tip = pic.p(*drill_tip())
    kx, ky = pic.p(DRILL_HEAD_AT[0] + 4, DRILL_HEAD_AT[1] + 1)
    pic.add(_bit(tip, (kx - 18, ky + 4), 0))
    pic.add(a.group(a.draw(a.rect(kx - 22, ky - 21, 44, 42, 16), STEEL, shade_colour=STEEL_SHADE,
                           shade_depth=7), f"rotate(-12 {f(kx)} {f(ky)})"))
    pic.add(f'<circle cx="{f(kx + 2)}" cy="{f(ky - 1)}" r="8" fill="#4ECDC4" stroke="{OUT}" stroke-width="3"/>')
    return pic.svg()


def _bit(tip, root, phase):
    """The bit from its root at the head to its point: a steel shank and a golden burr whose
    stripes move with `phase` (0..2) as it turns."""
    (tx, ty), (rx, ry) = tip, root
    ang = math.degrees(math.atan2(ty - ry, tx - rx))
    length = math.hypot(tx - rx, ty - ry)
    burr = length * 0.42
    stripes = "".join(f'<path d="M{f(length - burr + 3 + k * 5 + phase * 1.7)},-5 l-3,10" '
                      f'stroke="#C98A12" stroke-width="1.8" stroke-linecap="round"/>' for k in range(3))
    body = (f'<path d="M0,0 L{f(length - burr)},0" {stroke(6 + 2 * 2.5)}/>'
            f'<path d="M0,0 L{f(length - burr)},0" {stroke(6, "#D5DEE6")}/>'
            f'<path d="M{f(length - burr)},0 L{f(length - 4)},0" {stroke(10 + 2 * 2.5)}/>'
            f'<path d="M{f(length - burr)},0 L{f(length - 4)},0" {stroke(10, "#FFD166")}/>' + stripes)
    return a.group(body, f"translate({f(rx)},{f(ry)}) rotate({f(ang)})")


def drill_spin(frame):
    """YK_fill_drillAction1..3: the bit turning fast, with whirl marks and tooth dust."""
    head = Canvas(DRILL_HEAD_SIZE[0], DRILL_HEAD_SIZE[1], DRILL_HEAD_AT)
    pic = Canvas(SPIN_SIZE[0], SPIN_SIZE[1], (SPIN_AT[0] + head.x0, SPIN_AT[1] + head.y1 - head.h))
    tip = pic.p(*drill_tip())
    kx, ky = pic.p(DRILL_HEAD_AT[0] + 4, DRILL_HEAD_AT[1] + 1)
    pic.add(_bit(tip, (kx - 18, ky + 4), frame))
    tx, ty = tip
    for k in range(3):
        a0 = math.radians(60 + 120 * k + 40 * frame)
        r = 11
        x0, y0 = tx + 8 + r * math.cos(a0), ty + r * math.sin(a0)
        x1, y1 = tx + 8 + r * math.cos(a0 + 1.1), ty + r * math.sin(a0 + 1.1)
        pic.add(f'<path d="M{f(x0)},{f(y0)}A{r},{r} 0 0 1 {f(x1)},{f(y1)}" fill="none" stroke="#FFFFFF" '
                f'stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
    for k, (dx, dy) in enumerate(((-2, -12), (4, 12), (-6, 6), (10, -16), (-4, 16))):
        if (k + frame) % 2:
            pic.add(f'<circle cx="{f(tx + dx)}" cy="{f(ty + dy)}" r="2.6" fill="#FFFFFF" stroke="#C4D0DA" '
                    f'stroke-width="1"/>')
    return pic.svg()


def filler_tube(attached):
    """YK_fill_filler1 / 1.1: the filler's barrel and nozzle (tip at the left middle); attached,
    a dab of filling shows at the nozzle."""
    w, h = TUBE_SIZE
    pic = Canvas(w, h)
    tx, ty = pic.local(0.02 * w, 0.5 * h)
    nozzle = shaded([(tx - 1, ty - 3), (tx + 56, ty - 9), (tx + 56, ty + 9), (tx - 1, ty + 3)], STEEL,
                    STEEL_SHADE, 3, sw=OW * 0.8)
    barrel = a.draw(a.rect(58, 15, 152, 50, 16), "#FFFFFF", shade_colour="#E3ECF2", shade_depth=8,
                    extra_inside='<rect x="66" y="25" width="100" height="30" rx="12" fill="#FFF1C9"/>'
                                 '<rect x="72" y="29" width="64" height="7" rx="3.5" fill="#FFFFFF" opacity="0.8"/>')
    marks = "".join(f'<path d="M{x},17 L{x},28" {stroke(2.5, "#B8C7D4")}/>' for x in (100, 124, 148, 172))
    flange = a.draw(a.rect(204, 6, 14, 68, 7), "#FF8FB1", shade_depth=4)
    collar = a.draw(a.rect(52, 26, 14, 28, 6), "#FF8FB1", shade_depth=4, highlight=False)
    pic.add(nozzle, barrel, marks, collar, flange)
    if attached:
        pic.add(shaded([(tx - 3, ty - 8), (tx + 6, ty - 10), (tx + 10, ty), (tx + 5, ty + 9), (tx - 3, ty + 7)],
                       "#FFFDF6", "#E9E2D2", 3, sw=OW * 0.6))
    return pic.svg()


def filler_plunger():
    """YK_fill_filler2.png: the plunger's rod and thumb rest, drawn where they stand out of the
    barrel; the tube is laid over it, centred on the same point."""
    w, h = PLUNGER_SIZE
    pic = Canvas(w, h)
    rod = a.draw(a.rect(196, 33, 98, 14, 7), "#FFFFFF", shade_colour="#DDE7EE", shade_depth=4, highlight=False)
    rest = a.draw(a.rect(284, 8, 18, 64, 9), "#FF8FB1", shade_depth=6)
    pad = '<rect x="289" y="16" width="5" height="34" rx="2.5" fill="#FFFFFF" opacity="0.6"/>'
    pic.add(rod, rest, pad)
    return pic.svg()


def lamp():
    """YK_fill_laser.png: the curing lamp, a pen with a bent light guide whose blue end shines up
    (the beam point is at the end of the guide)."""
    w, h = LAMP_SIZE
    pic = Canvas(w, h)
    lx, ly = pic.local(0.09 * w, 0.75 * h)
    # The pen lies high in the picture, so it still shows where a wide screen crops the bottom.
    body = capsule(64, 48, w - 10, 40, 22, "#FFFFFF", "#DCE6EE")
    band = a.draw(a.rect(150, 22, 16, 44, 8), "#6FA8DC", shade_depth=5, highlight=False)
    button = a.draw(a.rect(186, 12, 34, 16, 8), "#6FA8DC", shade_depth=4)
    guide = f'M70,48 Q{f(lx + 2)},{f(50)} {f(lx)},{f(ly + 8)}'
    shield = a.draw(a.ellipse(56, 44, 10, 22), "#FFB347", shade_depth=4)
    pic.add(f'<path d="{guide}" {stroke(16 + 2 * OW)}/>',
            f'<path d="{guide}" {stroke(16, "#E8EEF3")}/>', body, band, button, shield,
            oval(lx, ly + 2, 11, 8, "#8FD3F4", "#5FB8E0", depth=3, sw=OW * 0.8, hl=0.8))
    return pic.svg()


def lamp_light():
    """YK_fill_laserLight.png: the lamp's blue light, from the end of the guide up over the beam
    rectangle (60 x 100 above and left of the beam point)."""
    lw, lh = LAMP_SIZE
    pic = Canvas(LIGHT_SIZE[0], LIGHT_SIZE[1], LIGHT_AT)
    tx, ty = pic.p(0.09 * lw, 0.75 * lh)
    rx0, ry1 = pic.p(0.09 * lw - 60, 0.75 * lh + 100)  # top-left of the beam rectangle
    gid, mid = a.uid("beam"), a.uid("fade")
    pic.defs.append(f'<radialGradient id="{gid}" cx="0.5" cy="0.55" r="0.5">'
                    f'<stop offset="0" stop-color="#F2FBFF" stop-opacity="0.95"/>'
                    f'<stop offset="0.6" stop-color="#7CC8F2" stop-opacity="0.7"/>'
                    f'<stop offset="1" stop-color="#8FD3F4" stop-opacity="0"/></radialGradient>'
                    f'<linearGradient id="{mid}g" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="#fff" stop-opacity="0"/>'
                    f'<stop offset="0.2" stop-color="#fff" stop-opacity="1"/></linearGradient>'
                    f'<mask id="{mid}"><rect width="{LIGHT_SIZE[0]}" height="{LIGHT_SIZE[1]}" '
                    f'fill="url(#{mid}g)"/></mask>')
    mx, my = (rx0 + tx) / 2, (ry1 + ty) / 2
    light = [f'<ellipse cx="{f(mx)}" cy="{f(my)}" rx="{f(LIGHT_SIZE[0] / 2 - 1)}" '
             f'ry="{f((ty - ry1) / 2 + 12)}" fill="url(#{gid})"/>']
    cone = f'M{f(tx - 6)},{f(ty)} L{f(rx0 - 14)},{f(ry1 - 4)} L{f(tx + 14)},{f(ry1 - 4)} L{f(tx + 6)},{f(ty)}Z'
    light.append(f'<path d="{cone}" fill="#BDE9FF" opacity="0.8"/>')
    for k in range(3):
        x = tx - 14 - k * 16
        light.append(f'<path d="M{f(tx - 2)},{f(ty - 8)} L{f(x)},{f(ry1 + 14)}" stroke="#FFFFFF" stroke-width="3" '
                     f'stroke-linecap="round" opacity="0.55"/>')
    pic.add(f'<g mask="url(#{mid})">{"".join(light)}</g>')
    return pic.svg()


# ------------------------------------------------------------------ the room

ROOM_W, ROOM_H = 1280, 720  # the design area sits in the middle (origin at (72, 40))
ROOM_MX, ROOM_MY = bleed.margin(ROOM_W, ROOM_H)  # the room runs on this far into the bleed


def room():
    """YK_bg.png: the dentistry room behind the close-up, calm teal, no outlines. The patient's
    face covers the middle, so the things to look at stand at the sides and in the corners."""
    teal = palette.ROOM_COLOURS["YK"]
    wall = a.mix(teal, "#FFFFFF", 0.72)
    tile = a.mix(teal, "#FFFFFF", 0.62)
    pic = Canvas(ROOM_W, ROOM_H)
    ox, oy = (ROOM_W - 1136) / 2, (ROOM_H - 640) / 2

    def s(c, amount=0.35):
        return a.soft(c, wall, amount)

    def piece(shape, colour, amount=0.35, **kw):
        kw.setdefault("hl_opacity", 0.3)
        return a.draw(shape, s(colour, amount), outline=False, **kw)

    mx, my = ROOM_MX, ROOM_MY
    pic.add(f'<rect x="{-mx}" y="{-my}" width="{ROOM_W + 2 * mx}" height="{ROOM_H + 2 * my}" fill="{wall}"/>')
    for row in range(-80, ROOM_H + my, 80):  # soft square tiles
        for col in range(-160, ROOM_W + mx, 80):
            if (row // 80 + col // 80) % 2 == 0:
                pic.add(f'<rect x="{col + 4}" y="{row + 4}" width="72" height="72" rx="14" fill="{tile}" '
                        f'opacity="0.45"/>')
    floor_y = oy + 560
    pic.add(f'<rect x="{-mx}" y="{floor_y}" width="{ROOM_W + 2 * mx}" height="{ROOM_H + my - floor_y}" '
            f'fill="{a.mix(teal, "#F2DDBD", 0.55)}" opacity="0.7"/>',
            f'<rect x="{-mx}" y="{floor_y - 6}" width="{ROOM_W + 2 * mx}" height="8" rx="4" fill="#FFFFFF" '
            f'opacity="0.7"/>')
    # The big lamp over the chair lights the patient from above.
    pic.add(a.glow(ROOM_W / 2, oy + 250, 560, "#FFFFFF", 0.55))
    lx = ox + 205  # right of the back button in the corner
    pic.add(piece(a.ellipse(lx, oy + 60, 92, 54), "#B8C7D4", 0.3),
            piece(a.ellipse(lx, oy + 72, 70, 38), "#FFF3B0", 0.15, shade=False),
            a.glow(lx, oy + 110, 130, "#FFF6CF", 0.6),
            f'<rect x="{lx - 8}" y="{-my}" width="16" height="{oy + my + 16}" rx="8" fill="{s("#B8C7D4")}"/>')
    # A poster of a happy tooth on the left wall, a shelf with a cup of toothbrushes on the right.
    px, py = ox + 18, oy + 250
    pic.add(piece(a.rect(px - 60, py, 150, 180, 20), "#FFFFFF", 0.2, shade_depth=6, highlight=False),
            piece(a.rect(px - 50, py + 10, 130, 160, 14), teal, 0.55, shade=False, highlight=False),
            a.group(a.place(a.icon_tooth(4).replace(OUT, a.shade_of(s(teal, 0.5), 0.2)), px + 15, py + 88, 110),
                    opacity=0.9))
    sx, sy = ox + 1136 - 40, oy + 330
    pic.add(piece(a.rect(sx - 90, sy, 210, 18, 9), "#E8C9A0", 0.35, highlight=False))
    pic.add(piece(a.rect(sx - 40, sy - 62, 56, 62, 14), "#FFB3C1", 0.3))
    for dx, col in ((-30, "#7FD6F5"), (-14, "#FFD166"), (2, "#8BD17C")):
        pic.add(f'<rect x="{sx + dx}" y="{sy - 120}" width="10" height="74" rx="5" fill="{s(col)}" '
                f'transform="rotate({(dx + 14) / 2} {sx + dx} {sy - 40})"/>')
    pic.add(piece(a.circle(sx + 70, sy - 40, 34), "#CDEFFF", 0.25),
            piece(a.rect(sx + 66, sy - 8, 8, 8, 3), "#B8C7D4", 0.3, shade=False, highlight=False))
    # Bubbles drift up the wall behind the patient's head.
    for bx, by, r in ((ox + 120, oy + 520, 16), (ox + 150, oy + 470, 10), (ox + 1010, oy + 500, 14),
                      (ox + 1050, oy + 450, 9), (ox + 990, oy + 180, 12), (ox + 160, oy + 160, 11)):
        pic.add(f'<circle cx="{bx}" cy="{by}" r="{r}" fill="#FFFFFF" opacity="0.55"/>'
                f'<circle cx="{bx - r * 0.35:.1f}" cy="{by - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#FFFFFF"/>')
    return bleed.around(ROOM_W, ROOM_H, "".join(pic.parts), "".join(pic.defs))
