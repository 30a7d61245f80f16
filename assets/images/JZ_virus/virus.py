"""The virus wipe: Rex holding out his arm, JZ_Thorn_body, and his open hand
JZ_Thorn_hand (full-screen overlays on the background's canvas drawn by jzart, the palm under the
virus homes), the five viruses JZ_Virus_virus1..5 and the wet patches JZ_Virus_water1..5.
"""

import sys

import jzart
import layout
import props
import style
from bleed import H, W
from canvas import Canvas

L = layout.load("JZ_virus")


def screen():
    """A full-screen picture, centred on the design area's middle."""
    return Canvas(W, H, at=(568, 320))


def hand():
    """Rex's open hand, wide enough for every virus home."""
    hx, hy = jzart.HAND_CENTRE
    for x, y in L["virusHomes"]:  # every virus sits on the palm, wriggle and all
        assert ((x - hx) / jzart.PALM[0]) ** 2 + ((y - hy + 10) / jzart.PALM[1]) ** 2 < 0.8, (x, y)
    return jzart.hand(screen()).svg()


def virus(kind):
    pic = Canvas(104, 104)
    return pic.add(props.germ_character(52, 52, 34, kind)).svg()


def water(n):
    """A soft wet patch, a little different for each virus so the hand does not look stamped."""
    pic = Canvas(130, 110)
    blobs = ((65, 58, 52, 40), (40 + 4 * n, 46, 24, 20), (92 - 3 * n, 70, 26, 20))
    for x, y, rx, ry in blobs:
        pic.add(style.flat(style.ellipse(x, y, rx, ry), "#9FDDF5", 0.75))
    pic.add(style.flat(style.ellipse(48, 44, 12, 7), "#FFFFFF", 0.7))
    return pic.svg()


def main(outdir):
    style.write(outdir, "JZ_Thorn_body", jzart.arm_and_body(screen()).svg())
    style.write(outdir, "JZ_Thorn_hand", hand())
    for n in range(1, 6):
        style.write(outdir, f"JZ_Virus_virus{n}", virus(n - 1))
        style.write(outdir, f"JZ_Virus_water{n}", water(n))


if __name__ == "__main__":
    main(sys.argv[1])
