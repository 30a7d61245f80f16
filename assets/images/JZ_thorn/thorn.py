"""The thorn removal's own pictures: the thorn JZ_Thorn_thorn (drawn along x, its sharp tip at the
left, its round base at the right, cut tight round it so that its middle is the sprite's centre)
and the swollen bump of skin where it goes in, JZ_Thorn_meat (across the thorn). Rex's arm and
hand are jzart's, the numbers jzthorn's."""

import sys

import jzthorn
import palette
import style
from canvas import Canvas

WOOD = "#C98B55"
GRAIN = style.shade_of(WOOD, 0.2)
SORE = style.mix(palette.DINO_CHEEK, "#FF6B6B", 0.3)
OW = palette.OUTLINE_WIDTH


def thorn():
    w, h = jzthorn.LENGTH, jzthorn.BASE
    pic = Canvas(w, h)
    r = (h - OW) / 2  # the base's round end
    tip_x, mid = OW / 2 + 1, h / 2
    cx = w - OW / 2 - r
    top, bottom = mid - r, mid + r
    # A little curved, like a rose's: the upper side swells more than the lower.
    d = (f"M{tip_x:.2f},{mid:.2f} Q{cx * 0.45:.2f},{top + r * 0.25:.2f} {cx:.2f},{top:.2f} "
         f"A{r:.2f},{r:.2f} 0 0 1 {cx:.2f},{bottom:.2f} "
         f"Q{cx * 0.5:.2f},{bottom - r * 0.55:.2f} {tip_x:.2f},{mid:.2f} Z")
    shape = style.path(d, (tip_x, top, w - OW - tip_x, 2 * r))
    grain = "".join(style.stroke_path(f"M{x0:.1f},{y0:.1f} Q{(x0 + x1) / 2:.1f},{y0 - 2:.1f} {x1:.1f},{y1:.1f}",
                                      2.4, GRAIN, opacity=0.7)
                    for x0, y0, x1, y1 in ((cx - 26, mid - 4, cx - 2, mid - 7), (cx - 46, mid + 4, cx - 18, mid + 3)))
    return pic.add(style.draw(shape, WOOD, extra_inside=grain)).svg()


def meat():
    """A bulge of Rex's green skin, pink and sore in its middle, across the thorn."""
    rx, ry = jzthorn.BUMP
    pic = Canvas(2 * rx + OW, 2 * ry + OW)
    x, y = pic.w / 2, pic.h / 2
    pic.add(style.draw(style.ellipse(x, y, rx, ry), palette.DINO_BODY, hl_opacity=0.5),
            style.flat(style.ellipse(x, y, rx * 0.62, ry * 0.7), SORE, 0.9),
            style.flat(style.ellipse(x - rx * 0.12, y - ry * 0.2, rx * 0.22, ry * 0.18), "#FFFFFF", 0.6))
    return pic.svg()


def main(outdir):
    style.write(outdir, "JZ_Thorn_thorn", thorn())
    style.write(outdir, "JZ_Thorn_meat", meat())


if __name__ == "__main__":
    main(sys.argv[1])
