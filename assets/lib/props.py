"""Props that every department draws: drops, germs, foam, stars and twinkles, hearts, plasters,
and the instruments (thermometer, syringe, stethoscope, cotton ball and swab, pill, ice cube).

One convention for all of them: the prop's centre (or the end named in its docstring) at (x, y)
in the caller's SVG units, its size in the same units, `angle` in degrees clockwise where it
turns, and `ow`, the outline width in those units (OW at 1 design point per unit; pass
OW / scale inside a scaled group). Each returns an SVG fragment.

    import props
    props.germ(60, 60, 24, palette.GERM_COLOURS[0])      # a cheeky germ of radius 24
    props.drop(x, y, 10)                                 # a water drop, round end on (x, y)
    props.syringe(400, 300, 180, angle=-30)              # 180 long, needle to the upper left
"""

import math

import palette
from style import (OUT, OW, circle, draw, f, group, line, rect, smooth, star as star_shape, stroke,
                   stroke_attrs, stroke_path, uid)

WATER, WATER_DEEP, TEAR = palette.WATER, palette.WATER_DEEP, palette.TEAR
STEEL, STEEL_SHADE = palette.STEEL, palette.STEEL_SHADE


# ---------------------------------------------------------------- twinkles, hearts, marks


def sparkle(x, y, r, ow=OW, colour="#FFF3A6"):
    """A four-point twinkle."""
    k = r * 0.28
    d = (f"M{f(x)},{f(y - r)}Q{f(x + k)},{f(y - k)} {f(x + r)},{f(y)}Q{f(x + k)},{f(y + k)} {f(x)},{f(y + r)}"
         f"Q{f(x - k)},{f(y + k)} {f(x - r)},{f(y)}Q{f(x - k)},{f(y - k)} {f(x)},{f(y - r)}Z")
    return f'<path d="{d}" fill="{colour}" stroke="{OUT}" stroke-width="{f(ow * 0.6)}" stroke-linejoin="round"/>'


def heart(x, y, size, ow=OW, colour="#FF6F91"):
    s = size / 2
    d = (f"M{f(x)},{f(y + s * 0.9)}C{f(x - s * 1.4)},{f(y - s * 0.1)} {f(x - s * 0.9)},{f(y - s * 1.2)} {f(x)},{f(y - s * 0.45)}"
         f"C{f(x + s * 0.9)},{f(y - s * 1.2)} {f(x + s * 1.4)},{f(y - s * 0.1)} {f(x)},{f(y + s * 0.9)}Z")
    return (f'<path d="{d}" fill="{colour}"/><ellipse cx="{f(x - s * 0.45)}" cy="{f(y - s * 0.4)}" rx="{f(s * 0.18)}" '
            f'ry="{f(s * 0.12)}" fill="#fff" opacity="0.7"/><path d="{d}" {stroke(ow)}/>')


def throb(x, y, angle, size, ow=OW, colour="#FF5A6E"):
    """Three short strokes fanning out from (x, y) towards `angle` (degrees): "it hurts here"."""
    o = []
    for da in (-32, 0, 32):
        a = math.radians(angle + da)
        r0, r1 = size * 0.35, size * (1.0 if da == 0 else 0.8)
        d = (f"M{f(x + math.cos(a) * r0)},{f(y + math.sin(a) * r0)}"
             f"L{f(x + math.cos(a) * r1)},{f(y + math.sin(a) * r1)}")
        o.append(f'<path d="{d}" {stroke(ow * 2.3)}/><path d="{d}" {stroke(ow * 1.0, colour)}/>')
    return "".join(o)


def tooth(x, y, size, ow=OW):
    """A shiny white molar standing on its two roots, centred on (x, y)."""
    s = size / 2
    d = smooth([(x - s * 0.95, y - s * 0.55), (x - s * 0.5, y - s * 0.95), (x, y - s * 0.75),
                (x + s * 0.5, y - s * 0.95), (x + s * 0.95, y - s * 0.55), (x + s * 0.8, y + s * 0.1),
                (x + s * 0.55, y + s * 0.9), (x + s * 0.25, y + s * 0.95), (x, y + s * 0.35),
                (x - s * 0.25, y + s * 0.95), (x - s * 0.55, y + s * 0.9), (x - s * 0.8, y + s * 0.1)])
    cid = uid("tooth")
    return (f'<clipPath id="{cid}"><path d="{d}"/></clipPath><path d="{d}" fill="#DDEBF5"/>'
            f'<g clip-path="url(#{cid})"><path d="{d}" fill="#fff" transform="translate({f(-s * 0.06)},{f(-s * 0.12)})"/></g>'
            f'<ellipse cx="{f(x - s * 0.42)}" cy="{f(y - s * 0.45)}" rx="{f(s * 0.14)}" ry="{f(s * 0.22)}" '
            f'fill="#CDE9FA"/><path d="{d}" {stroke(ow)}/>')


def teddy(x, y, size, ow=OW):
    """A little teddy bear sitting, centred on (x, y)."""
    s = size / 100
    brown, dark, light = "#E0A96D", "#C4854A", "#FBE3C0"

    def circ(cx, cy, r, fill):
        return f'<circle cx="{f(x + cx * s)}" cy="{f(y + cy * s)}" r="{f(r * s)}" fill="{fill}" stroke="{OUT}" stroke-width="{f(ow)}"/>'
    return "".join([
        circ(-24, -46, 13, brown), circ(24, -46, 13, brown),
        circ(-30, 34, 14, brown), circ(30, 34, 14, brown),
        circ(0, 18, 32, brown), circ(0, 22, 16, light),
        circ(-30, 6, 11, brown), circ(30, 6, 11, brown),
        circ(0, -26, 30, brown),
        f'<circle cx="{f(x - 24 * s)}" cy="{f(y - 46 * s)}" r="{f(6 * s)}" fill="{dark}"/>',
        f'<circle cx="{f(x + 24 * s)}" cy="{f(y - 46 * s)}" r="{f(6 * s)}" fill="{dark}"/>',
        f'<ellipse cx="{f(x)}" cy="{f(y - 16 * s)}" rx="{f(13 * s)}" ry="{f(10 * s)}" fill="{light}"/>',
        f'<ellipse cx="{f(x)}" cy="{f(y - 20 * s)}" rx="{f(5 * s)}" ry="{f(3.5 * s)}" fill="{OUT}"/>',
        f'<path d="M{f(x - 5 * s)},{f(y - 12 * s)}Q{f(x)},{f(y - 8 * s)} {f(x + 5 * s)},{f(y - 12 * s)}" {stroke(ow * 0.7)}/>',
        f'<circle cx="{f(x - 11 * s)}" cy="{f(y - 32 * s)}" r="{f(4 * s)}" fill="{OUT}"/>',
        f'<circle cx="{f(x + 11 * s)}" cy="{f(y - 32 * s)}" r="{f(4 * s)}" fill="{OUT}"/>',
        heart(x, y + 22 * s, 16 * s, ow * 0.6),
    ])


def thermometer(x, y, angle, length, level, ow=OW, colour="#FF5A5A"):
    """A glass thermometer from its bulb at (x, y) along `angle` (degrees, 0 = to the right);
    `level` 0..1 is how far the red column climbs; tick marks along the scale."""
    L, w = length, length * 0.16
    col = L * (0.2 + 0.75 * level)
    ticks = "".join(f'<path d="M{f(L * t)},{f(-w * 0.5)}l0,{f(w * 0.3)}" {stroke(ow * 0.45)}/>' for t in (0.45, 0.6, 0.75, 0.9))
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(angle)})">'
            f'<rect x="{f(-w * 0.2)}" y="{f(-w / 2)}" width="{f(L + w * 0.2)}" height="{f(w)}" rx="{f(w / 2)}" fill="#F4FAFF" '
            f'stroke="{OUT}" stroke-width="{f(ow)}"/>'
            f'<rect x="0" y="{f(-w * 0.14)}" width="{f(col)}" height="{f(w * 0.28)}" rx="{f(w * 0.14)}" fill="{colour}"/>'
            f'{ticks}<circle cx="0" cy="0" r="{f(w * 0.72)}" fill="{colour}" stroke="{OUT}" stroke-width="{f(ow)}"/>'
            f'<circle cx="{f(-w * 0.22)}" cy="{f(-w * 0.22)}" r="{f(w * 0.18)}" fill="#fff" opacity="0.7"/></g>')


def medal(x, y, size, ow=OW):
    """A gold star medal on a ribbon, hanging from (x, y - size / 2)."""
    s = size / 2
    ribbon = (f'<path d="M{f(x - s * 0.5)},{f(y - s * 1.3)}L{f(x - s * 0.05)},{f(y - s * 0.2)}L{f(x + s * 0.05)},{f(y - s * 0.2)}'
              f'L{f(x + s * 0.5)},{f(y - s * 1.3)}L{f(x + s * 0.15)},{f(y - s * 1.3)}L{f(x)},{f(y - s * 0.8)}'
              f'L{f(x - s * 0.15)},{f(y - s * 1.3)}Z" fill="#4CC9F0" stroke="{OUT}" stroke-width="{f(ow)}" stroke-linejoin="round"/>')
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = s * (0.55 if i % 2 == 0 else 0.26)
        star.append((x + r * math.cos(a), y + s * 0.2 + r * math.sin(a)))
    star_d = "M" + "L".join(f"{f(px)},{f(py)}" for px, py in star) + "Z"
    return (ribbon + f'<circle cx="{f(x)}" cy="{f(y + s * 0.2)}" r="{f(s * 0.8)}" fill="#FFC93C" stroke="{OUT}" stroke-width="{f(ow)}"/>'
            f'<circle cx="{f(x)}" cy="{f(y + s * 0.2)}" r="{f(s * 0.62)}" fill="#FFE27A"/>'
            f'<path d="{star_d}" fill="#FFB020" stroke="#E08E00" stroke-width="{f(ow * 0.4)}" stroke-linejoin="round"/>')


def star(x, y, r, fill="#FFD166", ow=OW):
    """A plump five-point star of outer radius r, painted the house way (rewards, stickers)."""
    return draw(star_shape(x, y, r, r * 0.5, rounding=r * 0.16), fill, sw=ow)


# ---------------------------------------------------------------- water, foam, germs


def drop(x, y, r, colour=TEAR, ow=OW):
    """A water drop: round bottom of radius r centred on (x, y), pointed top (tears, sweat,
    spray)."""
    d = (f"M{f(x)},{f(y - 2.2 * r)}C{f(x + 0.4 * r)},{f(y - 1.4 * r)} {f(x + r)},{f(y - 0.7 * r)} "
         f"{f(x + r)},{f(y)}A{f(r)},{f(r)} 0 0 1 {f(x - r)},{f(y)}C{f(x - r)},{f(y - 0.7 * r)} "
         f"{f(x - 0.4 * r)},{f(y - 1.4 * r)} {f(x)},{f(y - 2.2 * r)}Z")
    return (f'<path d="{d}" fill="{colour}"/><ellipse cx="{f(x - 0.35 * r)}" cy="{f(y - 0.2 * r)}" '
            f'rx="{f(r * 0.22)}" ry="{f(r * 0.38)}" fill="#fff" opacity="0.8"/><path d="{d}" {stroke(ow)}/>')


# Foam bubbles, (x, y, r) from the heap's centre at size 1 (92 x 76 points).
FOAM = [(-16, 8, 18), (10, 6, 20), (-2, -12, 17), (24, -14, 13), (-28, -12, 11), (32, 14, 10),
        (-6, 22, 10), (14, 24, 9)]


def foam(x, y, scale=1.0, ow=OW):
    """A heap of soap or toothpaste foam centred on (x, y), 92 x 76 at scale 1."""
    spots = [(x + dx * scale, y + dy * scale, r * scale) for dx, dy, r in FOAM]
    o = [f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{r + ow * 0.6:.1f}" fill="{OUT}"/>' for sx, sy, r in spots]
    o += [f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{r:.1f}" fill="#FFFFFF"/>' for sx, sy, r in spots]
    o += [f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{r * 0.72:.1f}" fill="#EAF7FD"/>'
          f'<circle cx="{sx - r * 0.35:.1f}" cy="{sy - r * 0.35:.1f}" r="{r * 0.28:.1f}" fill="#FFFFFF"/>'
          for sx, sy, r in spots]
    return "".join(o)


def germ(x, y, r, colour, ow=OW, look=(0.0, 0.0), spikes=8):
    """A round, googly-eyed, cheeky germ with soft bumps, body radius r; `look` turns its pupils
    (-1..1 each way)."""
    body = ""
    for i in range(spikes):
        ang = math.radians(i * 360.0 / spikes + 20)
        body += draw(circle(x + r * 1.02 * math.cos(ang), y + r * 1.02 * math.sin(ang), r * 0.24), colour,
                     sw=ow * 0.8, shade=False, highlight=False)
    body += draw(circle(x, y, r), colour, sw=ow)
    for ex in (-0.33, 0.33):
        body += draw(circle(x + ex * r, y - r * 0.15, r * 0.28), "#FFFFFF", sw=ow * 0.6, shade=False,
                     highlight=False)
        body += (f'<circle cx="{x + ex * r + look[0] * r * 0.1:.2f}" cy="{y - r * 0.12 + look[1] * r * 0.1:.2f}" '
                 f'r="{r * 0.13:.2f}" fill="{OUT}"/>')
    body += stroke_path(f"M{x - r * 0.3:.2f},{y + r * 0.3:.2f} Q{x:.2f},{y + r * 0.55:.2f} "
                        f"{x + r * 0.3:.2f},{y + r * 0.3:.2f}", ow * 0.6)
    return body


# Five germ characters: bumps, where they look, and whether they stick out a tongue.
GERM_KINDS = [(7, (0.6, 0.4), False), (8, (-0.6, 0.3), True), (9, (0.2, -0.5), False),
              (6, (0.7, 0.0), True), (10, (-0.3, 0.6), False)]


def germ_character(x, y, r, kind, ow=OW):
    """Germ number `kind` (0..4) of the five: its own colour (palette.GERM_COLOURS), bumps and
    grin, so the same germ looks the same in every game."""
    spikes, look, tongue = GERM_KINDS[kind]
    body = germ(x, y, r, palette.GERM_COLOURS[kind], ow=ow, look=look, spikes=spikes)
    if tongue:
        k = r / 21
        body += (f'<path d="M{f(x + 1 * k)},{f(y + 8 * k)}q{f(4 * k)},{f(8 * k)} {f(9 * k)},{f(1 * k)}" '
                 f'fill="{palette.TONGUE}" stroke="{OUT}" stroke-width="{f(2 * k)}"/>')
    return body


# ---------------------------------------------------------------- dressings


def plaster(x, y, angle, length, ow=OW, width=None):
    """A sticking plaster centred on (x, y) along `angle`: a soft pad between dotted ends."""
    w, h = length, width or length * 0.38
    body = draw(rect(x - w / 2, y - h / 2, w, h, h / 2), "#FFD9A8", sw=ow, shade_colour="#F2C48C",
                shade_depth=h * 0.15)
    body += draw(rect(x - w * 0.18, y - h / 2 + h * 0.16, w * 0.36, h * 0.68, h * 0.2), "#FFF3E3", sw=ow * 0.6,
                 shade=False, highlight=False)
    for dx in (-0.36, -0.28, 0.28, 0.36):
        for dy in (-0.15, 0.15):
            body += f'<circle cx="{x + dx * w:.2f}" cy="{y + dy * h:.2f}" r="{h * 0.05:.2f}" fill="#E6B27A"/>'
    return group(body, f"rotate({angle} {x} {y})") if angle else body


def cotton(x, y, r, ow=OW):
    """A cotton ball of radius about r."""
    puffs = ((-0.45, 0.15, 0.6), (0.45, 0.15, 0.6), (0, -0.25, 0.7), (0, 0.3, 0.6))
    body = ""
    for dx, dy, rr in puffs:
        body += circle(x + dx * r, y + dy * r, rr * r).tag(f'fill="none" {stroke_attrs(ow * 2)}')
    for dx, dy, rr in puffs:
        body += circle(x + dx * r, y + dy * r, rr * r).tag('fill="#FFFFFF"')
    body += (f'<ellipse cx="{x - r * 0.2:.2f}" cy="{y - r * 0.45:.2f}" rx="{r * 0.28:.2f}" ry="{r * 0.12:.2f}" '
             f'fill="#EEF3F7"/>')
    body += (f'<path d="M{x - r * 0.9:.2f},{y + r * 0.45:.2f} Q{x:.2f},{y + r * 0.95:.2f} {x + r * 0.9:.2f},'
             f'{y + r * 0.45:.2f}" fill="none" stroke="#E1E8EE" stroke-width="{r * 0.18:.2f}" stroke-linecap="round"/>')
    return body


def _icon(body, x, y, length, angle, span, natural):
    """A prop drawn in a 100 x 100 box around (50, 50), `span` box units long and lying towards
    `natural` degrees, scaled to `length`, turned towards `angle` and centred on (x, y)."""
    k = length / span
    return group(body, f"translate({f(x)},{f(y)}) rotate({f(angle - natural)}) scale({k:.4g}) translate(-50,-50)")


def swab(x, y, length, angle=0, ow=OW):
    """A cotton swab (a stick with a cotton bud at each end) centred on (x, y)."""
    sw = ow * 84 / length
    body = draw(rect(20, 47, 62, 7, 3.5), "#FFFFFF", sw=sw * 0.8, shade=False, highlight=False)
    body += cotton(20, 50, 11, sw * 0.8) + cotton(82, 50, 11, sw * 0.8)
    return _icon(body, x, y, length, angle, 84, 0)


def ice_cube(x, y, s, ow=OW):
    """An ice cube of side s centred on (x, y)."""
    body = draw(rect(x - s / 2, y - s / 2, s, s, s * 0.26), "#BFEAFB", sw=ow, shade_colour="#93D6F2",
                shade_depth=s * 0.16, hl_opacity=0.7)
    body += (f'<path d="M{x - s * 0.25:.2f},{y - s * 0.22:.2f} L{x + s * 0.1:.2f},{y - s * 0.22:.2f}" '
             f'stroke="#FFFFFF" stroke-width="{s * 0.09:.2f}" stroke-linecap="round"/>')
    return body


def pill(x, y, length, r, angle, c1, c2, ow=OW):
    """A two-colour capsule pill centred on (x, y), `length` long, radius r."""
    body = draw(rect(x - length / 2, y - r, length, 2 * r, r), c1, sw=ow, shade=False, hl_opacity=0.0,
                extra_inside=f'<rect x="{x:.2f}" y="{y - r:.2f}" width="{length / 2:.2f}" height="{2 * r:.2f}" fill="{c2}"/>'
                             f'<rect x="{x - length / 2 + r * 0.6:.2f}" y="{y - r * 0.55:.2f}" width="{length * 0.5:.2f}" '
                             f'height="{r * 0.4:.2f}" rx="{r * 0.2:.2f}" fill="#FFFFFF" opacity="0.6"/>')
    body += line([(x, y - r), (x, y + r)], ow * 0.7)
    return group(body, f"rotate({angle} {x} {y})")


# ---------------------------------------------------------------- instruments


def syringe(x, y, length, angle=90, ow=OW, liquid=WATER_DEEP):
    """A toy syringe centred on (x, y), `length` from the plunger's thumb rest to the needle's
    tip, the needle towards `angle` (90 = down)."""
    sw = ow * 92 / length
    body = draw(rect(44, 4, 12, 14, 4), "#DCE6EE", sw=sw, highlight=False)
    body += draw(rect(30, 12, 40, 8, 4), "#DCE6EE", sw=sw, highlight=False)
    body += draw(rect(47, 18, 6, 14, 3), "#C9D6E0", sw=sw * 0.8, highlight=False)
    body += draw(rect(34, 30, 32, 46, 10), "#FFFFFF", sw=sw, shade=False, hl_opacity=0.0,
                 extra_inside=f'<rect x="34" y="48" width="32" height="28" fill="{liquid}"/>'
                              f'<rect x="38" y="34" width="6" height="36" rx="3" fill="#FFFFFF" opacity="0.7"/>')
    for y0 in (40, 50, 60):
        body += line([(56, y0), (64, y0)], sw * 0.5)
    body += draw(rect(44, 76, 12, 6, 3), "#DCE6EE", sw=sw * 0.8, highlight=False)
    body += line([(50, 82), (50, 96)], sw * 0.8)
    return _icon(body, x, y, length, angle, 92, 90)


def stethoscope(x, y, size, ow=OW, tube="#6FA8DC"):
    """A stethoscope centred on (x, y), about `size` across: the steel ear tubes meeting in a Y at
    the top, the coloured tube curving down and round to the chest piece at the right."""
    s = size / 100
    pts = lambda *ps: [(x + px * s, y + py * s) for px, py in ps]
    arms = [smooth(pts((k * 24, -38), (k * 26, -16), (k * 12, 4), (0, 12)), closed=False) for k in (-1, 1)]
    lead = smooth(pts((0, 12), (2, 30), (16, 40), (30, 30), (31, 22)), closed=False)
    body = "".join(f'<path d="{d}" {stroke(6 * s + 2 * ow)}/><path d="{d}" {stroke(6 * s, STEEL)}/>' for d in arms)
    body += f'<path d="{lead}" {stroke(9 * s + 2 * ow)}/><path d="{lead}" {stroke(9 * s, tube)}/>'
    for ex in (-24, 24):  # the soft ear tips
        body += draw(circle(x + ex * s, y - 40 * s, 6 * s), "#FFFFFF", sw=ow * 0.8, highlight=False)
    cx, cy = x + 31 * s, y + 8 * s
    body += draw(circle(cx, cy, 14 * s), STEEL, sw=ow, shade_colour=STEEL_SHADE,
                 extra_inside=f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(8 * s)}" fill="{STEEL_SHADE}"/>')
    return body
