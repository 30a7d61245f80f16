"""The blood-pressure check-up's instruments: the mercury gauge TJ_blood_instrument.svg and its
column TJ_blood_Hg.svg, the reading mark TJ_blood_red.svg, the hoses TJ_blood_line.svg, the cuff
TJ_blood_bandage.svg and the bulb TJ_blood_gu.svg (squeezed: TJ_blood_bie.svg).

The gauge reads 1 point per mmHg with 0 at y 165: the game shows the column's bottom `height`
rows standing on (213, 165), so the column picture is exactly 415 rows tall (its rectangle
always ends at row 415) and 26 wide, the same red all the way up.
"""

import math
import sys

import shellart as sa
from canvas import Canvas
from tjart import OW

COLUMN_X, ZERO_Y = 213, 165
HG_SIZE = (26, 415)
TOP_READING = 240  # the glass reaches past the highest top the column can reach (221)
MERCURY = "#FF4D6D"
CASE = "#FFFFFF"
TRIM = "#F7A1C4"
CUFF = "#6FA8DC"
BULB = "#FF8A5B"
HOSE = "#8C9EB5"
GAUGE_CENTRE = (353, 304)
LINE_CENTRE = (667, 269)
CUFF_SIZE = (92, 66)
BULB_SIZE = (112, 140)
CONNECTOR = (312, 196)   # where the gauge's hose leaves its case
CUFF_AT = (492, 379)
BULB_VALVE = (805, 178)  # the top of the bulb's valve, where its hose goes in


def gauge():
    left, right, bottom, top = 168, 318, 112, ZERO_Y + TOP_READING + 30
    pic = Canvas.around(GAUGE_CENTRE, (left - 12, bottom - 14, right + 12, top + 12))
    p = pic.p
    x0, y0 = p(left, top)
    x1, y1 = p(right, bottom)
    parts = [sa.shadow((x0 + x1) / 2, y1 + 2, (x1 - x0) / 2 + 6, 8)]
    parts.append(sa.draw(sa.rect(x0, y0, x1 - x0, y1 - y0, 24), CASE, shade_colour="#EEE3EA",
                         shade_depth=7, hl_opacity=0.0))
    parts.append(sa.flat(sa.rect(x0 + 10, y0 + 10, 14, y1 - y0 - 20, 7), sa.light_of(TRIM, 0.4)))
    # The glass tube round the column, with the small reservoir under 0.
    gx0, gy0 = p(COLUMN_X - 17, ZERO_Y + TOP_READING)
    gx1, gy1 = p(COLUMN_X + 17, ZERO_Y - 14)
    parts.append(sa.draw(sa.rect(gx0, gy0, gx1 - gx0, gy1 - gy0, 17), "#EAF6FB", shade=False,
                         hl_opacity=0.0, sw=OW * 0.8))
    rx, ry = p(COLUMN_X, ZERO_Y - 24)
    parts.append(sa.draw(sa.circle(rx, ry, 19), MERCURY, sw=OW * 0.8, shade_depth=4, hl_opacity=0.5))
    # A tick every 10 mmHg, a long one every 50, with the figures beside them.
    for mm in range(0, TOP_READING + 1, 10):
        tx, ty = p(COLUMN_X + 22, ZERO_Y + mm)
        length = 16 if mm % 50 == 0 else 9
        parts.append(sa.line([(tx, ty), (tx + length, ty)], OW * (0.6 if mm % 50 == 0 else 0.4)))
        if mm % 50 == 0:
            parts.append(sa.text(tx + 44, ty + 6, str(mm), 17, sa.shade_of(TRIM, 0.25), sw=0))
    # A little heart on the case's foot: friendly, not clinical.
    hx, hy = p(292, 132)
    parts.append(sa.draw(sa.heart(hx, hy, 22), TRIM, sw=OW * 0.6))
    cx, cy = p(*CONNECTOR)
    parts.append(sa.draw(sa.rect(cx - 12, cy - 8, 20, 16, 6), "#C4D0DA", highlight=False, sw=OW * 0.8))
    return pic.add(*parts).svg()


def column():
    w, h = HG_SIZE
    gid = sa.uid("hg")
    shine = (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="0">'
             f'<stop offset="0" stop-color="{sa.shade_of(MERCURY, 0.1)}"/>'
             f'<stop offset="0.35" stop-color="{sa.light_of(MERCURY, 0.35)}"/>'
             f'<stop offset="0.6" stop-color="{MERCURY}"/>'
             f'<stop offset="1" stop-color="{sa.shade_of(MERCURY, 0.12)}"/></linearGradient></defs>')
    # Narrower than the picture, so the glass shows on either side; the same all the way up.
    return sa.svg(w, h, shine + f'<rect x="5" y="0" width="{w - 10}" height="{h}" fill="url(#{gid})"/>')


def reading_mark():
    w, h = 48, 20
    parts = [sa.line([(4, h / 2), (w - 14, h / 2)], 4.5, MERCURY)]
    parts.append(sa.draw(sa.poly_round([(w - 20, h / 2), (w - 3, 2), (w - 3, h - 2)], 2.5), "#FF2E55",
                         shade=False, highlight=False, sw=OW * 0.6))
    return sa.svg(w, h, "".join(parts))


def hoses():
    pic = Canvas(736, 320, at=LINE_CENTRE)
    p = pic.p

    def hose(points):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = [p(*q) for q in points]
        d = f"M{ax:.1f},{ay:.1f} C{bx:.1f},{by:.1f} {cx:.1f},{cy:.1f} {dx:.1f},{dy:.1f}"
        return (f'<path d="{d}" fill="none" {sa.stroke_attrs(10 + 2 * OW)}/>'
                f'<path d="{d}" fill="none" {sa.stroke_attrs(10, HOSE)}/>'
                f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="3" '
                f'stroke-linecap="round" transform="translate(-2,-2)"/>')

    parts = [hose([CONNECTOR, (380, 120), (470, 190), (486, 360)]),
             hose([(500, 352), (600, 250), (810, 330), BULB_VALVE])]
    return pic.add(*parts).svg()


def cuff():
    """A soft band wrapped round the upper arm (which runs across it): ribs go round the arm."""
    w, h = CUFF_SIZE
    parts = [sa.draw(sa.rect(4, 5, w - 8, h - 10, 18), CUFF, shade_depth=7, hl_opacity=0.35)]
    for x in (w * 0.22, w * 0.4, w * 0.78):
        parts.append(sa.line([(x, 14), (x, h - 14)], 2.5, sa.shade_of(CUFF, 0.1)))
    parts.append(sa.draw(sa.rect(w * 0.5, 9, w * 0.16, h - 18, 6), sa.light_of(CUFF, 0.45),
                         shade=False, hl_opacity=0.0, sw=OW * 0.6))
    return sa.svg(w, h, "".join(parts))


def bulb(squeezed):
    """The rubber bulb, an egg hanging from its valve; squeezed, a hand's pinch narrows its
    middle and two puffs of air come out."""
    w, h = BULB_SIZE
    cx, cy, ry = w / 2, h * 0.6, 46
    pinch = 0.24 if squeezed else 0.0
    outline = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        s, c = math.sin(t), math.cos(t)
        rx = 44 * (1.0 if s > 0 else 0.86) * (1 - pinch * math.exp(-(s * s) / 0.12))
        outline.append((cx + rx * c, cy + ry * s))
    shape = sa.path("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in outline) + " Z",
                    (cx - 44, cy - ry, 88, 2 * ry))
    parts = [sa.draw(sa.rect(cx - 9, 6, 18, 30, 6), "#C4D0DA", highlight=False, sw=OW * 0.8)]
    parts.append(sa.draw(shape, BULB if not squeezed else sa.shade_of(BULB, 0.06), shade_depth=10,
                         hl_opacity=0.4))
    parts.append(sa.draw(sa.rect(cx - 16, 28, 32, 14, 6), "#8A9BA8", highlight=False, sw=OW * 0.8))
    if squeezed:
        for dx in (-1, 1):
            parts.append(sa.flat(sa.circle(cx + dx * 48, cy - 4, 5), "#FFFFFF", 0.9))
            parts.append(sa.flat(sa.circle(cx + dx * 51, cy + 8, 3.5), "#FFFFFF", 0.8))
    return sa.svg(w, h, "".join(parts))


def main(outdir):
    sa.write(outdir, "TJ_blood_instrument", gauge())
    sa.write(outdir, "TJ_blood_Hg", column())
    sa.write(outdir, "TJ_blood_red", reading_mark())
    sa.write(outdir, "TJ_blood_line", hoses())
    sa.write(outdir, "TJ_blood_bandage", cuff())
    sa.write(outdir, "TJ_blood_gu", bulb(False))
    sa.write(outdir, "TJ_blood_bie", bulb(True))


if __name__ == "__main__":
    main(sys.argv[1])
