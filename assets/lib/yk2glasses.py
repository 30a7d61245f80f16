"""The glasses-fitting game's pictures: the optician's room, the desk, the two spectacle frames
(round and heart-shaped holes), the lenses (in the box and in the hand), the lens box and the
seven pictures seen through the frame, each at four sharpness levels.

The game puts these pictures at fixed screen points and docks a lens by fixed points, so every
picture is drawn on a `Pic` in screen units (x right, y up, the 1136 x 640 design area):

- the frame stands at (569, 369); its holes are round around (314, 411) / (820, 411), or hearts
  around (284, 406) / (851, 406), and a lens is placed on the hole point, so each lens picture is
  its hole's own shape, centred on the picture's centre;
- the views sit at (304, 430) / (816, 430) above everything, inside the holes of both frames;
- the box holds the lenses at x 377, 568 and 751 (y 113); a box lens is at most 182 wide so that
  a finger between two of them takes only one.
"""

import math

import palette
import props
import shellart
import style as a
from canvas import Canvas as Pic
from style import OUT, OW, f

FRAME_AT = (569, 369)
HOLES = {"circul": [(314, 411), (820, 411)], "heart": [(284, 406), (851, 406)]}
VIEWS = [(304, 430), (816, 430)]
VIEW_R = 100  # radius of the round picture seen through a hole
HOLE_R = 126  # round holes
HEART_W = 380  # heart holes: width (the height follows from the heart's shape)
RIM = 26  # frame rim thickness
FRAME_COLOURS = {"circul": ("#FF7F8E", "#E9566C"), "heart": ("#B98AF0", "#946AD8")}
BOX_AT = (568, 113)
BOX_LENSES = [(377, 113), (568, 113), (751, 113)]
# A lens in the box is this wide: small enough to leave a finger's gap to its neighbours.
BOX_LENS_WIDTH = {"circul": 150, "heart": 166}
DESK_AT = (568, 256)
DESK_EDGE = 238  # screen y of the desk's near edge; the frames stand behind it
LEG_FOOT = 62  # screen y where the desk's legs stand on the floor

# Each lens number has its own tint, so a child tells the three apart without reading.
LENS_TINTS = ["#7CCBFF", "#FF9CC0", "#FFD35C"]
# Blur of each sharpness level: 1 sharp, then 2, 4 and 3 (the start) ever more blurred.
BLUR = {1: 0.0, 2: 2.6, 4: 5.0, 3: 8.5}


def heart_shape(cx, cy, width):
    """A heart of that width (SVG space) whose middle point (cx, cy) is the hole's point."""
    return a.heart(cx, cy, width)


def rim(d, width, colour, shade):
    """A thick rounded frame rim along path d: the outline on both sides, a shade band and the
    colour lifted up, with a soft highlight streak."""
    lift = width * 0.16
    return (f'<path d="{d}" {a.stroke(width + 2 * OW)}/>'
            f'<path d="{d}" {a.stroke(width, shade)}/>'
            f'<path d="{d}" {a.stroke(width * 0.62, colour)} transform="translate(0,{f(-lift)})"/>'
            f'<path d="{d}" {a.stroke(width * 0.2, "#FFFFFF")} stroke-opacity="0.45" '
            f'transform="translate({f(-lift)},{f(-width * 0.3)})"/>')


def _shape_d(shape):
    return shape.element.split('d="', 1)[1].split('"', 1)[0] if "<path" in shape.element else None


def _circle_d(cx, cy, r):
    return a.ellipse_d(cx, cy, r, r)


def hole_d(shape, cx, cy):
    """The edge of a hole, which is the edge of the lens that fits it."""
    if shape == "circul":
        return _circle_d(cx, cy, HOLE_R)
    return _shape_d(heart_shape(cx, cy, HEART_W))


# ------------------------------------------------------------------ the frames


def hole_rim(pic, d, colour, shade):
    """The rim round a hole, all of it outside the hole's edge d, so that a lens of the hole's
    own shape fills the hole exactly and its outline lies on the rim's inner edge."""
    cid = a.uid("rim")
    pic.defs.append(f'<clipPath id="{cid}"><path clip-rule="evenodd" d="M0,0H{pic.w}V{pic.h}H0Z{d}"/></clipPath>')
    return f'<g clip-path="url(#{cid})">{rim(d, 2 * RIM, colour, shade)}</g><path d="{d}" {a.stroke(OW)}/>'


def frame(shape):
    pic = Pic(1080, 460, FRAME_AT)
    colour, shade = FRAME_COLOURS[shape]
    (lx, ly), (rx, ry) = HOLES[shape]
    half = HOLE_R if shape == "circul" else HEART_W / 2
    # Temples folded back and down to the desk, behind the front.
    for x_end, sgn in ((lx - half - RIM * 0.6, -1), (rx + half + RIM * 0.6, 1)):
        top = pic.p(x_end, 430)
        foot = pic.p(x_end + sgn * 26, DESK_EDGE + 22)
        d = f"M{f(top[0])},{f(top[1])}Q{f(top[0] + sgn * 34)},{f((top[1] + foot[1]) / 2)} {f(foot[0])},{f(foot[1])}"
        pic.add(a.shadow(foot[0], foot[1] + 4, 26, 6))
        pic.add(rim(d, RIM * 0.55, a.mix(colour, "#FFFFFF", 0.1), shade))
    # The soft shadow of the frame on the desk.
    sx, sy = pic.p(FRAME_AT[0], DESK_EDGE + 16)
    pic.add(a.shadow(sx, sy, 400, 14))
    # The bridge over the nose, then the two rims, then the hinges.
    inner_l, inner_r = pic.p(lx + half + RIM * 0.3, 445), pic.p(rx - half - RIM * 0.3, 445)
    mid = pic.p(FRAME_AT[0], 485)
    bridge = f"M{f(inner_l[0])},{f(inner_l[1])}Q{f(mid[0])},{f(mid[1] - 30)} {f(inner_r[0])},{f(inner_r[1])}"
    pic.add(rim(bridge, RIM * 0.7, colour, shade))
    for hx, hy in HOLES[shape]:
        cx, cy = pic.p(hx, hy)
        pic.add(hole_rim(pic, hole_d(shape, cx, cy), colour, shade))
    for x_end in (lx - half - RIM * 0.5, rx + half + RIM * 0.5):
        hx, hy = pic.p(x_end, 440)
        pic.add(a.draw(a.rect(hx - 16, hy - 14, 32, 28, 10), a.mix(colour, "#FFFFFF", 0.35), sw=OW * 0.8))
    return pic.svg()


# ------------------------------------------------------------------ lenses


def _lens(shape, tint, scale):
    """A tinted glass lens of the hole's shape, centred in its picture, at that scale."""
    if shape == "circul":
        w = h = 2 * HOLE_R * scale + 2 * OW + 4
    else:
        w, h = HEART_W * scale + 2 * OW + 4, HEART_W * 0.88 * scale + 2 * OW + 4
    w, h = math.ceil(w), math.ceil(h)
    cx, cy = w / 2, h / 2
    if shape == "circul":
        glass = a.circle(cx, cy, HOLE_R * scale)
    else:
        glass = heart_shape(cx, cy, HEART_W * scale)
    shine = ""
    for dx, dy, rx, ry in ((-0.55, -0.42, 0.12, 0.05), (-0.3, -0.62, 0.07, 0.03)):
        x, y = cx + dx * HOLE_R * scale, cy + dy * HOLE_R * scale
        shine += (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx * 2 * HOLE_R * scale)}" '
                  f'ry="{f(ry * 2 * HOLE_R * scale)}" fill="#FFFFFF" opacity="0.8" '
                  f'transform="rotate(-38 {f(x)} {f(y)})"/>')
    rim_colour = a.shade_of(tint, 0.1)
    inner_rim = glass.tag(f'fill="none" stroke="{rim_colour}" stroke-width="{f(10 * scale + 4)}" stroke-opacity="0.8"')
    cid = a.uid("glass")
    clip = f'<clipPath id="{cid}">{glass.tag()}</clipPath>'
    inside = a.glow(cx + w * 0.12, cy + h * 0.15, w * 0.45, "#FFFFFF", 0.35) + inner_rim + shine
    body = (glass.tag(f'fill="{tint}" fill-opacity="0.5"') + f'<g clip-path="url(#{cid})">{inside}</g>'
            + glass.tag(f'fill="none" {a.stroke_attrs(OW)}'))
    return a.svg(w, h, body, clip)


def lens(shape, number):
    """The lens in the hand and in the hole (full size)."""
    return _lens(shape, LENS_TINTS[number - 1], 1.0)


def box_lens(shape, number):
    full = 2 * HOLE_R if shape == "circul" else HEART_W
    return _lens(shape, LENS_TINTS[number - 1], BOX_LENS_WIDTH[shape] / full)


# ------------------------------------------------------------------ desk and box


def desk():
    pic = Pic(1120, 420, DESK_AT)
    wood, wood_shade, top = "#E7B98A", "#C9905E", "#F3D2A8"
    x0, x1 = 30, 1106
    # Legs, the front apron and the top, seen a little from above.
    for x in (x0 + 60, x1 - 60):
        lx, ly = pic.p(x, DESK_EDGE - 40)
        fx, fy = pic.p(x, LEG_FOOT)
        pic.add(a.shadow(fx, fy, 40, 8))
        pic.add(a.draw(a.rect(lx - 22, ly, 44, fy - ly, 12), wood_shade, sw=OW))
    ax, ay = pic.p(x0 + 10, DESK_EDGE)
    pic.add(a.draw(a.rect(ax, ay, x1 - x0 - 20, 44, 16), wood, shade_colour=wood_shade, sw=OW))
    far_l, far_r = pic.p(x0 + 40, 364), pic.p(x1 - 40, 364)
    near_l, near_r = pic.p(x0, DESK_EDGE), pic.p(x1, DESK_EDGE)
    surface = a.poly_round([far_l, far_r, near_r, near_l], 18)
    pic.add(a.draw(surface, top, shade_colour=a.shade_of(top, 0.06), shade_depth=8, hl_opacity=0.25))
    # Soft wood grain.
    for k, y in enumerate((300, 330, 270)):
        gl, gr = pic.p(x0 + 120 + 90 * k, y), pic.p(x1 - 200 + 60 * k, y)
        pic.add(a.stroke_path(f"M{f(gl[0])},{f(gl[1])}Q{f((gl[0] + gr[0]) / 2)},{f(gl[1] - 6)} {f(gr[0])},{f(gr[1])}",
                              3, wood, opacity=0.5))
    return pic.svg()


def box():
    pic = Pic(680, 200, BOX_AT)
    shell, shell_shade, velvet = "#4FC3B8", "#35A096", "#FFF6E6"
    bx, by = pic.p(BOX_AT[0] - 320, BOX_AT[1] + 90)
    pic.add(a.shadow(pic.w / 2, pic.h - 10, 320, 10))
    pic.add(a.draw(a.rect(bx, by, 640, 180, 48), shell, shade_colour=shell_shade, shade_depth=12))
    for x, y in BOX_LENSES:
        cx, cy = pic.p(x, y)
        pic.add(a.draw(a.ellipse(cx, cy, 90, 80), velvet, shade_colour=a.shade_of(velvet, 0.08), highlight=False,
                       sw=OW * 0.8))
        pic.add(a.flat(a.ellipse(cx, cy + 8, 80, 66), a.mix(velvet, "#FFFFFF", 0.12)))
    # A little hinge line along the back.
    hx, hy = pic.p(BOX_AT[0] - 260, BOX_AT[1] + 80)
    pic.add(a.flat(a.rect(hx, hy, 520, 6, 3), "#FFFFFF", 0.45))
    return pic.svg()


# ------------------------------------------------------------------ the room


ROOM_W, ROOM_H = 1540, 860


def room():
    """The optician's room, centred on the screen: calm green wall, an eye chart and a shelf of
    glasses at the sides, the floor under the desk. No outlines."""
    pic = Pic(ROOM_W, ROOM_H, (568, 320))
    green = palette.ROOM_COLOURS["YK2"]
    wall, dado = a.mix(green, "#FFFFFF", 0.76), a.mix(green, "#FFFFFF", 0.6)
    floor = a.mix(a.mix(green, "#F2DDBD", 0.6), "#FFFFFF", 0.35)
    floor_y = pic.p(0, 200)[1]
    pic.add(f'<rect width="{ROOM_W}" height="{ROOM_H}" fill="{wall}"/>')
    pic.add(a.glow(*pic.p(568, 470), 620, "#FFFFFF", 0.5))
    # Soft dots on the wall, a dado rail and the floor with its boards.
    for row in range(12):
        for col in range(26):
            x, y = col * 62 + (31 if row % 2 else 0), 30 + row * 50
            if y < floor_y - 150:
                pic.add(a.flat(a.circle(x, y, 4), "#FFFFFF", 0.45))
    pic.add(f'<rect x="0" y="{f(floor_y - 130)}" width="{ROOM_W}" height="130" fill="{dado}"/>')
    pic.add(f'<rect x="0" y="{f(floor_y - 136)}" width="{ROOM_W}" height="9" rx="4" fill="#FFFFFF" opacity="0.75"/>')
    pic.add(f'<rect x="0" y="{f(floor_y)}" width="{ROOM_W}" height="{f(ROOM_H - floor_y)}" fill="{floor}"/>')
    for k in range(-6, 20):
        xt, xb = ROOM_W / 2 + (k - 7) * 110, ROOM_W / 2 + (k - 7) * 190
        pic.add(f'<path d="M{f(xt)},{f(floor_y + 8)} L{f(xb)},{ROOM_H}" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"/>')
    soft = lambda c, t=0.35: a.soft(c, wall, t)  # noqa: E731
    # The eye chart on the right, the shelf of glasses on the left: both beside the frame.
    cx, cy = pic.p(1080, 600)
    pic.add(a.draw(a.rect(cx, cy, 200, 300, 22), soft("#FFFFFF", 0.1), outline=False, highlight=False))
    yy = cy + 40
    for n, s in ((1, 52), (2, 36), (3, 26), (4, 18), (5, 13)):
        for k in range(n):
            ex = cx + 100 + (k - (n - 1) / 2) * s * 1.5
            pic.add(shellart.tumbling_e(ex, yy + s / 2, s, (0, 90, 180, 270)[(k + n) % 4], soft(OUT, 0.45)))
        yy += s + 20
    sx, sy = pic.p(-150, 610)
    pic.add(a.draw(a.rect(sx, sy, 240, 300, 20), soft("#E8C9A0"), outline=False, hl_opacity=0.2))
    tints = ("#FF8C8C", "#6FA8DC", "#FFD166", "#C3A6E0", "#4ECDC4", "#F7A1C4")
    for k in range(3):
        shelf = sy + 86 + k * 90
        pic.add(f'<rect x="{f(sx + 8)}" y="{f(shelf)}" width="224" height="10" rx="5" fill="{soft("#D6B184")}"/>')
        for j in range(2):
            gx = sx + 64 + j * 112
            for dx in (-22, 22):
                pic.add(f'<circle cx="{f(gx + dx)}" cy="{f(shelf - 22)}" r="17" fill="#FFFFFF" fill-opacity="0.6" '
                        f'stroke="{soft(tints[k * 2 + j], 0.25)}" stroke-width="7"/>')
    # A plant on each side of the desk, a lamp above.
    for x in (-40, 1180):
        px, py = pic.p(x, 190)
        pic.add(a.shadow(px, py, 50, 10, 0.6))
        for dx, dy, rx, ry in ((-30, -100, 26, 48), (30, -104, 26, 48), (0, -130, 28, 54)):
            pic.add(a.draw(a.ellipse(px + dx, py + dy, rx, ry), soft("#7CC36A", 0.25), outline=False, hl_opacity=0.3))
        pic.add(a.draw(a.path(f"M{px - 40},{py - 66} L{px + 40},{py - 66} L{px + 30},{py} L{px - 30},{py} Z",
                              (px - 40, py - 66, 80, 66)), soft("#F29E7D", 0.25), outline=False, hl_opacity=0.3))
    lx, ly = pic.p(568, 700)
    pic.add(a.glow(lx, ly + 50, 130, "#FFF6CF", 0.7))
    pic.add(f'<rect x="{f(lx - 2)}" y="0" width="4" height="{f(ly + 10)}" fill="{soft("#C9B79C")}"/>')
    pic.add(a.draw(a.path(f"M{lx - 44},{ly + 50} Q{lx},{ly - 14} {lx + 44},{ly + 50} Z", (lx - 44, ly - 14, 88, 64)),
                   soft("#FFE29A", 0.2), outline=False, highlight=False))
    return pic.svg()


# ------------------------------------------------------------------ the views


VIEW_SIZE = 2 * VIEW_R + 8


def _apple(c):
    return (a.draw(a.circle(c - 26, c + 10, 52), "#FF6B6B") + a.draw(a.circle(c + 26, c + 10, 52), "#FF6B6B")
            + a.draw(a.rect(c - 5, c - 70, 10, 34, 5), "#9C6B3E", sw=OW * 0.8)
            + a.draw(a.path(f"M{c + 4},{c - 52} q30,-34 52,-16 q-18,30 -52,16Z", (c, c - 70, 56, 30)), "#7ED957", sw=OW * 0.8)
            + a.eye_dot(c - 20, c + 4, 7) + a.eye_dot(c + 20, c + 4, 7) + a.smile(c, c + 24, 26))


def _star(c):
    return (a.draw(a.star(c, c + 6, 80, 38, rounding=10), "#FFD166")
            + a.eye_dot(c - 18, c + 2, 7) + a.eye_dot(c + 18, c + 2, 7) + a.smile(c, c + 22, 22))


def _duck(c):
    waves = "".join(a.stroke_path(f"M{c - 90 + 30 * k},{c + 66} q15,-10 30,0", 5, "#FFFFFF") for k in range(6))
    return (a.flat(a.rect(c - 104, c + 56, 208, 60), "#5BC0EB") + waves
            + a.draw(a.ellipse(c + 6, c + 34, 62, 36), "#FFD84D")
            + a.draw(a.circle(c - 30, c - 20, 34), "#FFD84D")
            + a.draw(a.path(f"M{c - 62},{c - 22} q-26,2 -30,12 q14,10 32,2Z", (c - 92, c - 22, 32, 14)), "#FF9F1C", sw=OW * 0.8)
            + a.eye_dot(c - 36, c - 28, 7) + a.flat(a.ellipse(c - 14, c - 8, 9, 6), "#FF9AA2", 0.8))


def _flower(c):
    petals = "".join(a.draw(a.circle(c + 46 * math.cos(t), c - 10 + 46 * math.sin(t), 30), "#FF8FB1", sw=OW * 0.9)
                     for t in (2 * math.pi * k / 6 for k in range(6)))
    return (a.draw(a.rect(c - 6, c + 20, 12, 90, 6), "#5CB83A", sw=OW * 0.8) + petals
            + a.draw(a.circle(c, c - 10, 30), "#FFD166") + a.eye_dot(c - 10, c - 14, 5) + a.eye_dot(c + 10, c - 14, 5)
            + a.smile(c, c - 2, 14, OW * 0.6))


def _fish(c):
    tail = a.path(f"M{c + 44},{c} l44,-34 q-8,34 0,68Z", (c + 44, c - 34, 44, 68))
    bubbles = "".join(a.draw(a.circle(c - 60 + 14 * k, c - 60 - 16 * k, 8 + 2 * k), "#DFF6FF", sw=OW * 0.6)
                      for k in range(3))
    return (a.draw(tail, "#FF9F1C") + a.draw(a.ellipse(c - 6, c, 62, 44), "#FFB347")
            + a.stroke_path(f"M{c + 10},{c - 34} q-14,34 0,68", 4, "#E88B2E")
            + a.eye_dot(c - 36, c - 8, 8) + a.smile(c - 44, c + 14, 14, OW * 0.6) + bubbles)


def _ball(c):
    colours = ("#FF6B6B", "#FFD166", "#4CC9F0", "#7ED957")
    cid = a.uid("bc")
    slices = "".join(
        f'<path d="M{c},{c} L{f(c + 120 * math.cos(t))},{f(c + 120 * math.sin(t))} '
        f'A120,120 0 0 1 {f(c + 120 * math.cos(t + math.pi / 2))},{f(c + 120 * math.sin(t + math.pi / 2))}Z" '
        f'fill="{colours[k]}" clip-path="url(#{cid})"/>'
        for k, t in enumerate(math.pi / 2 * k - math.pi / 4 for k in range(4)))
    return (f'<clipPath id="{cid}"><circle cx="{c}" cy="{c}" r="70"/></clipPath>' + slices
            + a.draw(a.circle(c, c, 70), "#FFFFFF", shade=False, extra_inside="").replace('fill="#FFFFFF"', 'fill="none"', 1)
            + a.flat(a.circle(c - 24, c - 28, 14), "#FFFFFF", 0.7) + a.draw(a.circle(c, c, 12), "#FFFFFF", sw=OW * 0.7))


VIEW_PICTURES = [
    ("#CDEBFF", lambda c: props.teddy(c, c + 6, 170)),
    ("#E4F7D2", _apple),
    ("#D9D3FF", _star),
    ("#CDEBFF", _duck),
    ("#FFF1C8", _flower),
    ("#BFEAFB", _fish),
    ("#FFE3EE", _ball),
]


def view(number, sharpness):
    """Picture `number` (1..7) as seen with sharpness 1 (sharp), 2, 4 or 3 (most blurred): one
    drawing, blurred inside the round window, the window's edge the same at every level."""
    backdrop, draw_object = VIEW_PICTURES[number - 1]
    c = VIEW_SIZE / 2
    cid, fid = a.uid("vc"), a.uid("vf")
    blur = BLUR[sharpness]
    defs = f'<clipPath id="{cid}"><circle cx="{f(c)}" cy="{f(c)}" r="{VIEW_R}"/></clipPath>'
    if blur:
        defs += (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="140%">'
                 f'<feGaussianBlur stdDeviation="{blur}"/></filter>')
    scene = (f'<rect x="0" y="0" width="{VIEW_SIZE}" height="{VIEW_SIZE}" fill="{backdrop}"/>'
             + a.glow(c - 30, c - 40, 90, "#FFFFFF", 0.6) + draw_object(c))
    blurred = f'<g filter="url(#{fid})">{scene}</g>' if blur else scene
    edge = (f'<circle cx="{f(c)}" cy="{f(c)}" r="{VIEW_R - 3}" fill="none" stroke="#FFFFFF" stroke-width="6" '
            f'stroke-opacity="0.55"/>')
    return a.svg(VIEW_SIZE, VIEW_SIZE, f'<g clip-path="url(#{cid})">{blurred}</g>{edge}', defs)
