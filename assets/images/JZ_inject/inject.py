"""The injection game's pictures: the blinking mark on Rex's tummy, and the syringe in three
parts the game moves together (the medicine, the plunger and the barrel), with its ghost where it
docks. Points come from assets/layout/JZ_inject.json.

The three parts are layered medicine, plunger, barrel (bottom to top): the barrel is clear glass
with its outline, ticks, needle and grips; the plunger's thick shaft is opaque, so pushing it in
covers the medicine from its stopper on and the syringe visibly empties. Each part is drawn where
it stands once the syringe is in place, on a canvas centred on its sprite's position."""

import sys

import layout
import palette
import props
import style as a
from canvas import Canvas

L = layout.load("JZ_inject")
OW = palette.OUTLINE_WIDTH
MEDICINE, MEDICINE_SHADE = "#8FD3F4", "#6CC2EA"
GLASS_HALF = 22  # half the glass tube's height, outline centred on it
SHAFT_HALF = 20  # the shaft fills the glass inside, its outline under the glass's
GRIP_HALF = 32
THUMB_HALF = 30
HEIGHT = 2 * GRIP_HALF + 2 * OW + 8  # every part's canvas: the grips and the thumb rest fit
MARK_SIZE = 96


def _part(at, left, right):
    """A canvas centred on the sprite's docked position holding x from `left` to `right`
    (offsets from it)."""
    half = max(-left, right) + OW + 4
    return Canvas(2 * round(half), HEIGHT, at=at)


def _barrel_x(c, dx):
    return c.p(L["dockedBarrelAt"][0] + dx, L["dockedBarrelAt"][1])


def barrel(needle_in):
    """The glass barrel with its grips and needle; once in, the needle's tip is in the skin."""
    tip = L["needleIn"] if needle_in else L["needleTip"]
    (g0, g1), (f0, f1) = L["glass"], L["flange"]
    c = _part(L["dockedBarrelAt"], L["needleTip"], f1)
    (x_tip, y), (x_hub, _) = _barrel_x(c, tip), _barrel_x(c, g0 - 12)
    x0, x1 = _barrel_x(c, g0)[0], _barrel_x(c, g1)[0]
    fx0, fx1 = _barrel_x(c, f0)[0], _barrel_x(c, f1)[0]
    needle = f"M{a.f(x_hub)},{a.f(y)} L{a.f(x_tip)},{a.f(y)}"
    o = [a.stroke_path(needle, OW * 1.6), a.stroke_path(needle, 2.6, palette.STEEL)]
    o.append(a.draw(a.rect(x_hub - 4, y - 9, x0 - x_hub + 8, 18, 6), "#DCE6EE", sw=OW * 0.8, highlight=False))
    glass = a.rect(x0, y - GLASS_HALF, x1 - x0, 2 * GLASS_HALF, 12)
    o.append(a.flat(glass, "#FFFFFF", 0.18))
    o.append(f'<rect x="{a.f(x0 + 8)}" y="{a.f(y - GLASS_HALF + 6)}" width="{a.f(x1 - x0 - 16)}" height="7" '
             f'rx="3.5" fill="#FFFFFF" opacity="0.75"/>')
    o += [a.line([(x0 + 24 + 22 * k, y + GLASS_HALF), (x0 + 24 + 22 * k, y + GLASS_HALF - (14 if k % 2 else 9))],
                 OW * 0.5) for k in range(6)]
    o.append(glass.tag(f'fill="none" {a.stroke_attrs(OW)}'))
    o.append(a.draw(a.rect(fx0, y - GRIP_HALF, fx1 - fx0, 2 * GRIP_HALF, 6), "#FFFFFF", sw=OW * 0.9,
                    shade_depth=3))
    return c.add(*o).svg()


def plunger():
    """The plunger pulled out: a rubber stopper, the thick white shaft and the pink thumb rest."""
    c = _part(L["dockedPlungerAt"], L["stopper"], L["thumbRest"][1])
    px, py = L["dockedPlungerAt"]
    x_stop, y = c.p(px + L["stopper"], py)
    t0, t1 = (c.p(px + t, py)[0] for t in L["thumbRest"])
    shaft = a.draw(a.rect(x_stop + 10, y - SHAFT_HALF, t0 - x_stop - 6, 2 * SHAFT_HALF, 6), "#F4F7FA",
                   sw=OW * 0.8, shade_colour="#DCE6EE", highlight=False)
    ribs = "".join(a.line([(x, y - SHAFT_HALF + 7), (x, y + SHAFT_HALF - 7)], 2.4, "#C9D6E0")
                   for x in range(round(x_stop) + 28, round(t0) - 6, 16))
    stopper = a.draw(a.rect(x_stop, y - SHAFT_HALF, 18, 2 * SHAFT_HALF, 7), "#7E6BB8", sw=OW * 0.8,
                     shade_depth=4)
    thumb = a.draw(a.rect(t0, y - THUMB_HALF, t1 - t0, 2 * THUMB_HALF, 8), "#FF8FB1", sw=OW, shade_depth=4)
    return c.add(shaft, ribs, stopper, thumb).svg()


def medicine():
    """The medicine filling the glass, from the needle's end to the plunger's grips."""
    c = _part(L["dockedDropsAt"], L["glass"][0] - (L["dockedDropsAt"][0] - L["dockedBarrelAt"][0]),
              L["glass"][1] - (L["dockedDropsAt"][0] - L["dockedBarrelAt"][0]))
    (x0, y), (x1, _) = _barrel_x(c, L["glass"][0]), _barrel_x(c, L["glass"][1])
    inside = GLASS_HALF - OW / 2
    body = a.flat(a.rect(x0, y - inside, x1 - x0, 2 * inside, 9), MEDICINE)
    body += a.flat(a.rect(x0, y + inside - 9, x1 - x0, 9, 4), MEDICINE_SHADE)
    for k, (dx, dy, r) in enumerate(((18, 4, 4), (46, -6, 3), (70, 6, 3.5), (104, -3, 2.5))):
        body += a.flat(a.circle(x0 + dx, y + dy, r), "#FFFFFF", 0.6)
    return c.add(body).svg()


def ghost():
    """Where the syringe goes: its whole shape, docked and pulled out, as a soft dashed ghost."""
    bx, by = L["dockedBarrelAt"]
    px = L["dockedPlungerAt"][0]
    left, right = bx + L["needleTip"], px + L["thumbRest"][1]
    c = Canvas.around(L["outlineAt"], (left - OW - 4, by - GRIP_HALF - OW - 4, right + OW + 4,
                                       by + GRIP_HALF + OW + 4))
    x = lambda X: c.p(X, by)[0]
    y = c.p(bx, by)[1]
    dash = ('fill="#FFFFFF" fill-opacity="0.45" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="14 10" '
            'stroke-linecap="round" stroke-linejoin="round"')
    parts = [a.rect(x(bx + L["glass"][0]), y - GLASS_HALF, x(bx + L["glass"][1]) - x(bx + L["glass"][0]),
                    2 * GLASS_HALF, 12),
             a.rect(x(bx + L["flange"][0]), y - GRIP_HALF, x(bx + L["flange"][1]) - x(bx + L["flange"][0]),
                    2 * GRIP_HALF, 6),
             a.rect(x(bx + L["flange"][1]) + 2, y - SHAFT_HALF + 4, x(px + L["thumbRest"][0]) - x(bx + L["flange"][1]) - 2,
                    2 * SHAFT_HALF - 8, 6),
             a.rect(x(px + L["thumbRest"][0]), y - THUMB_HALF, x(px + L["thumbRest"][1]) - x(px + L["thumbRest"][0]),
                    2 * THUMB_HALF, 8)]
    body = "".join(p.tag(dash) for p in parts)
    needle = f"M{a.f(x(bx + L['glass'][0]) - 2)},{a.f(y)} L{a.f(x(left))},{a.f(y)}"
    body += a.stroke_path(needle, 6, "#FFFFFF", opacity=0.8)
    return c.add(body).svg()


def mark():
    """Here it is treated: a soft pink dashed ring round a pink dot with a white cross."""
    c = Canvas(MARK_SIZE, MARK_SIZE)
    m = MARK_SIZE / 2
    return c.add(f'<circle cx="{m}" cy="{m}" r="{m - 8}" fill="#FFFFFF" fill-opacity="0.5" stroke="#FF6F91" '
                 f'stroke-width="{OW + 1}" stroke-dasharray="12 8" stroke-linecap="round"/>',
                 a.draw(a.circle(m, m, 17), "#FF8FB1", sw=OW * 0.8, shade_depth=3),
                 a.flat(a.cross(m, m, 18), "#FFFFFF"),
                 props.sparkle(m + 24, m - 24, 7)).svg()


def main(outdir):
    for name, svg in (("JZ_mark", mark()), ("JZ_drops", medicine()), ("JZ_inject_inject1", plunger()),
                      ("JZ_inject_inject2.1", barrel(False)), ("JZ_inject_inject2.2", barrel(True)),
                      ("JZ_inject_inject0", ghost())):
        a.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
