"""The heart-rate check-up's instruments: the beat monitor TJ_rate_screen.svg with its heart
TJ_rate_heart.svg and digits TJ_rate_0.svg .. TJ_rate_11.svg, the beat light on the chest
TJ_rate_beat1.svg / TJ_rate_beat2.svg, the stopwatch TJ_rate_watch1.svg with its hand
TJ_rate_watch3.svg and cap TJ_rate_watch2.svg, and the stethoscope TJ_rate_tool.svg.

The game swaps the digit pictures in place, so every digit is drawn in the same cell. A child
tapping all the time can count past 99 (at most 11 beats in 2 s, about 110 in the 20 s): the
tens digit then shows "10" or "11" squeezed into its cell, so the monitor reads 100..119.
"""

import math
import sys

import palette
import shellart as sa
from canvas import Canvas
from tjart import OW

MONITOR_CENTRE = (344, 153)
MONITOR_SIZE = (250, 300)          # the cart's legs reach the floor below the screen
SCREEN_BOX = (234, 76, 454, 234)   # left, bottom, right, top of the glass, screen points
DIGIT_SIZE = (72, 80)
DIGIT_INK = "#7CF2C9"
GLASS = "#234B5A"
WATCH_CENTRE = (344, 450)
FACE_CENTRE = (337, 455)  # the hand's pivot
FACE_R = 78
HAND_SIZE = (22, 100)     # pivot at (0.5, 0.3): 70 points of hand above it, a tail below
TOOL_SIZE = (190, 320)    # chest piece at (0.65, 0.9), the tube hanging down to the ear tips
BEAT_SIZE = (64, 60)


def monitor():
    pic = Canvas(*MONITOR_SIZE, at=MONITOR_CENTRE)
    l, b, r, t = SCREEN_BOX
    x0, y0 = pic.p(l - 16, t + 16)
    x1, y1 = pic.p(r + 16, b - 16)
    cx = (x0 + x1) / 2
    parts = [sa.shadow(cx, pic.p(0, 8)[1], 70, 8)]
    # The cart: a post and a foot with two wheels, under the screen.
    parts.append(sa.draw(sa.rect(cx - 9, y1 - 4, 18, pic.p(0, 22)[1] - y1 + 4, 6), "#DCE6EE",
                         highlight=False))
    parts.append(sa.draw(sa.rect(cx - 70, pic.p(0, 30)[1], 140, 14, 7), "#C9D6E0", highlight=False))
    for wx in (cx - 56, cx + 56):
        parts.append(sa.draw(sa.circle(wx, pic.p(0, 14)[1], 9), "#8A9BA8", highlight=False))
    parts.append(sa.draw(sa.rect(x0, y0, x1 - x0, y1 - y0, 26), "#FFFFFF", shade_colour="#E3E8F0",
                         shade_depth=8, hl_opacity=0.0))
    gx0, gy0 = pic.p(l, t)
    gx1, gy1 = pic.p(r, b)
    parts.append(sa.draw(sa.rect(gx0, gy0, gx1 - gx0, gy1 - gy0, 16), GLASS, shade=False,
                         hl_opacity=0.12, sw=OW * 0.8))
    # A faint trace across the glass's top right, behind the heart's row.
    trace = [(gx0 + 78, gy0 + 30), (gx0 + 110, gy0 + 30), (gx0 + 122, gy0 + 14), (gx0 + 136, gy0 + 48),
             (gx0 + 150, gy0 + 22), (gx0 + 160, gy0 + 30), (gx1 - 14, gy0 + 30)]
    parts.append(sa.line(trace, 3.2, sa.mix(DIGIT_INK, GLASS, 0.45)))
    parts.append(sa.flat(sa.circle(x1 - 18, y1 - 12, 5), "#FF6B6B"))
    return pic.add(*parts).svg()


def heart():
    w, h = 58, 52
    return sa.svg(w, h, sa.draw(sa.heart(w / 2, h / 2 + 1, 50), "#FF5A6E", sw=OW * 0.8, hl_opacity=0.5))


def digit(text):
    """A glowing figure on the monitor's glass; two figures (the tens past 9) share one cell."""
    w, h = DIGIT_SIZE
    size = 74
    squeeze = 0.52 if len(text) > 1 else 1.0
    gid = sa.uid("glow")
    glow = (f'<defs><filter id="{gid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur stdDeviation="3"/></filter></defs>')
    baseline = h / 2 + size * 0.36
    figure = sa.text(0, 0, text, size, DIGIT_INK, sw=0, extra='letter-spacing="-2"')
    place = f"translate({w / 2:.1f},{baseline:.1f}) scale({squeeze},1)"
    halo = sa.text(0, 0, text, size, DIGIT_INK, sw=0, extra=f'letter-spacing="-2" filter="url(#{gid})" opacity="0.7"')
    return sa.svg(w, h, glow + f'<g transform="{place}">{halo}{figure}</g>')


def beat_light(lit):
    w, h = BEAT_SIZE
    parts = []
    if lit:
        parts.append(sa.glow(w / 2, h / 2, 30, "#FFF3B0", 0.9))
        for a in range(0, 360, 45):
            r = math.radians(a)
            parts.append(sa.line([(w / 2 + math.cos(r) * 22, h / 2 + math.sin(r) * 22),
                                  (w / 2 + math.cos(r) * 29, h / 2 + math.sin(r) * 29)], 3.2, "#FFB3C1"))
    colour = "#FF4D6D" if lit else sa.mix("#FF4D6D", "#FFFFFF", 0.55)
    size = 36 if lit else 30
    parts.append(sa.draw(sa.heart(w / 2, h / 2 + 1, size), colour, sw=OW * 0.7, hl_opacity=0.6))
    return sa.svg(w, h, "".join(parts))


def stopwatch():
    pic = Canvas(200, 230, at=WATCH_CENTRE)
    cx, cy = pic.p(*FACE_CENTRE)
    parts = [sa.draw(sa.rect(cx - 16, cy - FACE_R - 34, 32, 22, 8), "#FFB347", highlight=False)]
    parts.append(sa.draw(sa.rect(cx - 26, cy - FACE_R - 18, 52, 14, 6), "#FF9F1C", highlight=False))
    # The side button, a little off the top on the right.
    parts.append(sa.draw(sa.rect(cx + 52, cy - FACE_R + 2, 22, 16, 6), "#FF9F1C", highlight=False,
                         transform=f"rotate(40 {cx + 63:.1f} {cy - FACE_R + 10:.1f})"))
    parts.append(sa.draw(sa.circle(cx, cy, FACE_R + 10), "#FFB347", shade_depth=8, hl_opacity=0.35))
    parts.append(sa.draw(sa.circle(cx, cy, FACE_R), "#FFFFFF", shade_colour="#F1ECE4", shade_depth=6,
                         hl_opacity=0.0, sw=OW * 0.8))
    # Ten steps of 2 s round the face: a dot for each.
    for k in range(10):
        a = math.radians(k * 36)
        r = FACE_R - 14
        parts.append(sa.flat(sa.circle(cx + math.sin(a) * r, cy - math.cos(a) * r, 5 if k else 7),
                             "#FF9F1C" if k == 0 else sa.light_of(palette.OUTLINE, 0.35)))
    return pic.add(*parts).svg()


def watch_hand():
    w, h = HAND_SIZE
    px, py = w / 2, h * 0.7  # the pivot, 0.3 up from the bottom
    needle = sa.poly_round([(px, py - 62), (px + 5.5, py - 6), (px + 4, py + 24), (px - 4, py + 24),
                            (px - 5.5, py - 6)], 3)
    return sa.svg(w, h, sa.draw(needle, "#FF5A5A", shade_depth=3, sw=OW * 0.75, hl_opacity=0.35))


def watch_cap():
    return sa.svg(30, 30, sa.draw(sa.circle(15, 15, 9.5), "#FFD166", sw=OW * 0.8, hl_opacity=0.5))


def stethoscope():
    """Drawn hanging: the chest piece at the top right (the game's anchor), the tube falling in a
    loop to the Y of the steel ear tubes at the bottom left."""
    w, h = TOOL_SIZE
    cx, cy = w * 0.65, h * 0.1
    tube = "#6FA8DC"
    d = (f"M{cx:.1f},{cy + 28:.1f} C{cx + 10:.1f},{cy + 90:.1f} {cx + 40:.1f},{cy + 150:.1f} "
         f"{w * 0.55:.1f},{h * 0.7:.1f} S{w * 0.28:.1f},{h * 0.68:.1f} {w * 0.3:.1f},{h * 0.78:.1f}")
    parts = [f'<path d="{d}" fill="none" {sa.stroke_attrs(11 + 2 * OW)}/>',
             f'<path d="{d}" fill="none" {sa.stroke_attrs(11, tube)}/>']
    yx, yy = w * 0.3, h * 0.78
    for k in (-1, 1):
        arm = (f"M{yx:.1f},{yy:.1f} Q{yx + k * 34:.1f},{yy + 6:.1f} {yx + k * 26:.1f},{h - 16:.1f}")
        parts.append(f'<path d="{arm}" fill="none" {sa.stroke_attrs(7 + 2 * OW)}/>')
        parts.append(f'<path d="{arm}" fill="none" {sa.stroke_attrs(7, palette.STEEL)}/>')
    for k in (-1, 1):
        parts.append(sa.draw(sa.circle(yx + k * 26, h - 12, 7), "#FFFFFF", sw=OW * 0.8, highlight=False))
    parts.append(sa.draw(sa.circle(yx, yy, 8), tube, sw=OW * 0.8, highlight=False))
    # The chest piece: a steel bell with a soft rim, the part that goes on the dinosaur.
    parts.append(sa.draw(sa.rect(cx - 7, cy + 18, 14, 16, 5), palette.STEEL_SHADE, highlight=False))
    parts.append(sa.draw(sa.circle(cx, cy, 27), palette.STEEL, shade_colour=palette.STEEL_SHADE,
                         hl_opacity=0.6))
    parts.append(sa.draw(sa.circle(cx, cy, 16), "#FFFFFF", shade_colour="#DCE6EE", sw=OW * 0.7,
                         hl_opacity=0.0))
    return sa.svg(w, h, "".join(parts))


def main(outdir):
    sa.write(outdir, "TJ_rate_screen", monitor())
    sa.write(outdir, "TJ_rate_heart", heart())
    for n in range(12):
        sa.write(outdir, f"TJ_rate_{n}", digit(str(n)))
    sa.write(outdir, "TJ_rate_beat1", beat_light(False))
    sa.write(outdir, "TJ_rate_beat2", beat_light(True))
    sa.write(outdir, "TJ_rate_watch1", stopwatch())
    sa.write(outdir, "TJ_rate_watch3", watch_hand())
    sa.write(outdir, "TJ_rate_watch2", watch_cap())
    sa.write(outdir, "TJ_rate_tool", stethoscope())


if __name__ == "__main__":
    main(sys.argv[1])
