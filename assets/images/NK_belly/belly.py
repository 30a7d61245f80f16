"""Inside the patient's tummy: NK_gutGame_bg.svg, the background the stomach and the gut games
share. A warm, quiet lining in the internal medicine's yellow, the soft arches of the ribs along
the top, the round folds of the tummy wall down the sides and a scatter of little cells, all
carried out into the bleed. The organs the games lay over it carry the outlines and the colour;
this stays soft and unoutlined so they read against it.
"""

import random
import sys

import bleed
import palette
import style

ROOM = palette.ROOM_COLOURS["NK"]
LINING_TOP = style.mix(style.mix("#FFB8A8", ROOM, 0.35), "#FFFFFF", 0.55)
LINING_LOW = style.mix(style.mix("#F59A8E", ROOM, 0.3), "#FFFFFF", 0.45)
RIB = style.mix(palette.DINO_BELLY, "#FFFFFF", 0.35)
FOLD = style.mix(LINING_LOW, "#E88478", 0.35)
CELL = "#FFFFFF"


def lining():
    """The backdrop from edge to edge of the bleed, lighter in the middle where the organs lie."""
    body = [bleed.vgradient(0, bleed.W, 0, bleed.H, LINING_TOP, LINING_LOW, bleed.OY, bleed.OY + 640)]
    cx, cy = bleed.D(568, 330)
    body.append(style.glow(cx, cy, 620, "#FFFFFF", 0.45))
    return "".join(body)


def ribs():
    """Four soft arches per side across the top, as if seen from inside under the rib cage: each
    leaves the breastbone at the top centre and bows out and down."""
    parts = []
    for side in (-1, 1):
        for k in range(4):
            x0, y0 = bleed.W / 2 + side * 50, bleed.OY - 70 + k * 62
            reach = 330 + k * 70
            d = (f"M{style.f(x0)},{style.f(y0)} Q{style.f(x0 + side * reach)},{style.f(y0 - 30)} "
                 f"{style.f(x0 + side * (reach + 120))},{style.f(y0 + 190 + k * 20)}")
            parts.append(f'<path d="{d}" fill="none" stroke="{RIB}" stroke-opacity="0.5" '
                         f'stroke-width="30" stroke-linecap="round"/>')
    sx = bleed.W / 2
    parts.append(style.flat(style.rect(sx - 34, -20, 68, bleed.OY + 150, 34), RIB, 0.5))
    return "".join(parts)


def folds():
    """Rounded folds of the tummy wall down both sides, reaching well into the bleed."""
    parts = []
    for side in (0, bleed.W):
        for k in range(10):
            y = -40 + k * 100
            parts.append(style.flat(style.ellipse(side, y, 150, 78), FOLD, 0.3))
            parts.append(style.flat(style.ellipse(side + (40 if side == 0 else -40), y - 14, 70, 22),
                                    "#FFFFFF", 0.18))
    return "".join(parts)


def cells():
    """Little round cells scattered over the lining, sparser where the organs lie."""
    rnd = random.Random(7)
    parts = []
    cx, cy = bleed.D(568, 330)
    for _ in range(150):
        x, y = rnd.uniform(0, bleed.W), rnd.uniform(0, bleed.H)
        if ((x - cx) / 420) ** 2 + ((y - cy) / 300) ** 2 < 1 and rnd.random() < 0.7:
            continue
        r = rnd.uniform(6, 16)
        parts.append(style.flat(style.circle(x, y, r), CELL, 0.28))
        parts.append(style.flat(style.circle(x - r * 0.3, y - r * 0.3, r * 0.35), CELL, 0.35))
    return "".join(parts)


def background():
    return style.svg(bleed.W, bleed.H, lining() + folds() + ribs() + cells())


def main(outdir):
    style.write(outdir, "NK_gutGame_bg", background())


if __name__ == "__main__":
    main(sys.argv[1])
