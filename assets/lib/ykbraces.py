"""The braces game's pictures: Rex grinning wide with seven front teeth that stand crooked, the
two side teeth, the same grin when the teeth are straight, and the two braces.

Every picture is drawn on a `canvas.Canvas` at the screen points where the game shows it, from
the numbers of assets/layout/YK_correction.json, which also give YK_correctInfo.plist its
positions and angles: a tooth's picture is centred on the point it turns about.
"""

import math

import layout
import palette
import rex
import ykart
from canvas import Canvas
from style import OW, f, shade_of, shaded, smooth, stroke, superellipse

L = layout.load("YK_correction")
TEETH_AT, TEETH_SIZE, TEETH_ROTATION = L["teethAt"], L["teethSize"], L["teethRotation"]
UPPER = 4  # teeth 1..4 hang from the upper gum, 5..7 stand on the lower one
SIDE_AT, SIDE_SIZE = L["sideTeethAt"], L["sideToothSize"]
STRAIGHT_AT = L["straightTeethAt"]
UPPER_DOCK, LOWER_DOCK = L["upperDock"], L["lowerDock"]

TEETH, TEETH_SHADE = palette.TEETH, palette.TEETH_SHADE
GUM, GUM_SHADE = palette.GUM, palette.GUM_SHADE
THROAT, THROAT_DEEP = palette.THROAT, palette.THROAT_DEEP
TONGUE, TONGUE_SHADE = palette.TONGUE, palette.TONGUE_SHADE

# The wide grin the teeth stand in, screen points.
MOUTH_C, MOUTH_R = (568, 178), (168, 98)
GUM_BAND = 30
BRACKETS = ["#FF6F91", "#FFC145", "#4CC9F0", "#8BD17C"]  # a bright bracket on every tooth
WIRE, WIRE_SHADE = palette.STEEL, palette.STEEL_SHADE


def tooth_outline(cx, cy, w, h, upper, canine=False):
    """A front tooth (SVG space) centred on (cx, cy): flat root end under the gum, rounded
    biting edge towards the other jaw; a canine comes to a soft point."""
    hw, hh = w / 2, h / 2
    tip = 0.5 if canine else 0.94
    pts = [(-hw * 0.86, -hh), (hw * 0.86, -hh), (hw, -hh * 0.2), (hw * 0.9, hh * 0.62),
           (hw * 0.5, hh * 0.98), (0, hh * tip + hh * (0.06 if canine else 0)), (-hw * 0.5, hh * 0.98),
           (-hw * 0.9, hh * 0.62), (-hw, -hh * 0.2)]
    if canine:
        pts[5] = (0, hh * 1.04)
        pts[4], pts[6] = (hw * 0.45, hh * 0.7), (-hw * 0.45, hh * 0.7)
    sgn = 1 if upper else -1  # an upper tooth's edge points down the screen (SVG +y)
    return [(cx + x, cy + sgn * y) for x, y in pts]


def _tooth(cx, cy, w, h, upper, canine=False):
    return shaded(tooth_outline(cx, cy, w, h, upper, canine), TEETH, TEETH_SHADE, 8, sw=OW * 0.9)


def tooth(n):
    """YK_correct_tooth<n>.png, n = 1..7: one front tooth, the picture its own box (so the game's
    hit box is the tooth) with room for the outline."""
    w, h = TEETH_SIZE[n - 1]
    pic = Canvas(w + 8, h + 8)
    pic.add(_tooth(pic.w / 2, pic.h / 2, w, h, n <= UPPER))
    return pic.svg()


def side_tooth(k):
    """YK_correct_tooth8.png / tooth9.png: the pointed side teeth at the mouth's corners."""
    w, h = SIDE_SIZE
    pic = Canvas(w + 8, h + 8)
    pic.add(_tooth(pic.w / 2, pic.h / 2, w, h, upper=True, canine=True))
    return pic.svg()


def _grin(pic, smile):
    """The open grin: throat, tongue, and the gums the teeth sprites stand on."""
    mx, my = pic.p(*MOUTH_C)
    rx, ry = MOUTH_R
    jowl = 0.18 if smile else 0.08
    rim = superellipse(mx, my, rx, ry, n=2.3, count=72, jowl=jowl)
    rim_d = smooth(rim)
    cid = f"grin{int(smile)}"
    pic.defs.append(f'<clipPath id="{cid}"><path d="{rim_d}"/></clipPath>')
    o = [f'<path d="{rim_d}" fill="{THROAT}"/>', f'<g clip-path="url(#{cid})">',
         f'<ellipse cx="{f(mx)}" cy="{f(my)}" rx="{f(rx * 0.7)}" ry="{f(ry * 0.45)}" fill="{THROAT_DEEP}"/>']
    tx, ty = pic.p(MOUTH_C[0] + 6, MOUTH_C[1] - 62)
    o.append(shaded(superellipse(tx, ty, rx * 0.62, 40, n=2.3), TONGUE, TONGUE_SHADE, 10, hl=0.3))
    for sgn in (-1, 1):  # the upper and the lower gum
        gy = my + sgn * (ry - GUM_BAND * 0.5)
        band = superellipse(mx, gy + sgn * GUM_BAND * 0.3, rx * 1.05, GUM_BAND, n=3.0, count=48)
        o.append(shaded(band, GUM, GUM_SHADE, 6, sw=OW * 0.8, hl=0.25))
    o.append("</g>")
    o.append(f'<path d="{rim_d}" fill="none" stroke="{ykart.BODY.belly_shade}" stroke-width="{f(OW * 2.4)}" '
             f'opacity="0.7"/><path d="{rim_d}" {stroke(OW * 1.2)}/>')
    return "".join(o)


def face(smile):
    """YK_correct_face.png (worried, the front teeth are sprites) and YK_completedFace.png (a
    happy grin, with the straight teeth as their own sprite over it)."""
    pic = Canvas(ykart.FACE_W, ykart.FACE_H, (ykart.CENTRE_X, L["faceY"]))
    pupils = L["smilePupils"] if smile else L["pupils"]
    head = ykart.close_up(pic, pupils, muzzle_c=(572, 214), muzzle_r=(262, 196))
    pic.add(ykart._head(head), head.eye_whites(), head.brows(0.0 if smile else 0.55), _grin(pic, smile))
    if smile:
        for sgn in (-1, 1):  # smile creases at the corners of the mouth
            cx, cy = pic.p(MOUTH_C[0] + sgn * (MOUTH_R[0] + 14), MOUTH_C[1] + 26)
            pic.add(f'<path d="M{f(cx - sgn * 4)},{f(cy - 18)}Q{f(cx + sgn * 10)},{f(cy)} '
                    f'{f(cx - sgn * 4)},{f(cy + 18)}" {stroke(OW)}/>')
    pic.defs.append(head.defs())
    return pic.svg()


def straight_teeth():
    """YK_completedTooth.png: all nine teeth upright, where the crooked ones and the side teeth
    stood, on one picture centred on (566, 174)."""
    pic = Canvas(340, 190, STRAIGHT_AT)
    for (x, y), k in zip(SIDE_AT, (0, 1)):
        pic.add(_tooth(*pic.p(x, y), *SIDE_SIZE, upper=True, canine=True))
    for n in range(1, 8):
        (x, y), (w, h) = TEETH_AT[n - 1], TEETH_SIZE[n - 1]
        pic.add(_tooth(*pic.p(x, y), w, h, n <= UPPER))
    return pic.svg()


def brace(upper):
    """YK_correct_ braces1.png / braces2.png: a shiny wire with a bright bracket for every tooth
    of its row, drawn where it docks so its brackets land on the teeth."""
    dock = UPPER_DOCK if upper else LOWER_DOCK
    teeth = [TEETH_AT[i] for i in (range(0, UPPER) if upper else range(UPPER, 7))]
    left, right = teeth[0][0] - 44, teeth[-1][0] + 44
    pic = Canvas(2 * math.ceil(max(dock[0] - left, right - dock[0])), 60, dock)
    x0, y = pic.p(left, dock[1])
    x1, _ = pic.p(right, dock[1])
    wire = [(x0, y + 2), (x0 + 30, y - 3), ((x0 + x1) / 2, y - 5), (x1 - 30, y - 3), (x1, y + 2)]
    line = " ".join(f"{f(px)},{f(py)}" for px, py in wire)
    pic.add(f'<polyline points="{line}" fill="none" stroke="#4A2C1D" stroke-width="{f(9 + OW)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>',
            f'<polyline points="{line}" fill="none" stroke="{WIRE_SHADE}" stroke-width="9" '
            f'stroke-linecap="round" stroke-linejoin="round"/>',
            f'<polyline points="{line}" fill="none" stroke="{WIRE}" stroke-width="4" '
            f'stroke-linecap="round" stroke-linejoin="round" transform="translate(0,-1.5)"/>')
    for i, (tx, _) in enumerate(teeth):
        bx, by = pic.p(tx, dock[1])
        colour = BRACKETS[i % len(BRACKETS)]
        square = [(bx - 13, by - 14), (bx + 13, by - 14), (bx + 13, by + 12), (bx - 13, by + 12)]
        pic.add(shaded(square, colour, shade_of(colour, 0.18), 4, sw=OW * 0.8, hl=0.6),
                f'<circle cx="{f(bx - 5)}" cy="{f(by - 6)}" r="3" fill="#FFFFFF" opacity="0.8"/>')
    return pic.svg()
