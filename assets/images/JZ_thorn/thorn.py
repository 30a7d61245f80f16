"""The thorn removal's own pictures: the thorn JZ_Thorn_thorn (drawn along x, its inner tip at the
left, the point that sticks out of the hand at the right, cut tight round it so that its middle is
the sprite's centre) and the sore, swollen skin where it goes in, JZ_Thorn_meat. Rex's arm and
hand are jzart's, the numbers jzthorn's."""

import sys

import jzthorn
import palette
import style
from canvas import Canvas

THORN = "#A8703F"
SORE = "#FF5A6E"
OW = palette.OUTLINE_WIDTH


def thorn():
    """A long brown spike, thickest just outside the skin, a rounded point at each end."""
    w, h = jzthorn.LENGTH, jzthorn.BASE
    pic = Canvas(w, h)
    r = (h - OW) / 2  # half its thickness
    mid = h / 2
    inner, outer = OW / 2 + 1, w - OW / 2 - 1
    thick = jzthorn.DEPTH + jzthorn.BUMP[0]  # from the inner tip: where it leaves the bump
    taper = thick + (outer - thick) * 0.5
    points = [(inner, mid), (thick, mid - r), (taper, mid - r * 0.62), (outer, mid),
              (taper, mid + r * 0.62), (thick, mid + r)]
    shape = style.poly_round(points, 7)
    shine = style.stroke_path(f"M{thick - 14:.1f},{mid - r * 0.45:.1f} L{taper + 8:.1f},{mid - r * 0.3:.1f}",
                              3.2, "#FFFFFF", opacity=0.45)
    return pic.add(style.draw(shape, THORN, highlight=False, extra_inside=shine)).svg()


def meat():
    """The sore, swollen skin round the thorn: a soft red glow, strongest where it goes in."""
    rx, ry = jzthorn.BUMP
    pic = Canvas(2 * rx, 2 * ry)
    gid = style.uid("sore")
    pic.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="{SORE}" stop-opacity="0.95"/>'
                    f'<stop offset="0.55" stop-color="{SORE}" stop-opacity="0.6"/>'
                    f'<stop offset="1" stop-color="{SORE}" stop-opacity="0"/></radialGradient>')
    pic.add(style.ellipse(rx, ry, rx, ry).tag(f'fill="url(#{gid})"'))
    return pic.svg()


def main(outdir):
    style.write(outdir, "JZ_Thorn_thorn", thorn())
    style.write(outdir, "JZ_Thorn_meat", meat())


if __name__ == "__main__":
    main(sys.argv[1])
