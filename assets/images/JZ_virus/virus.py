"""The virus wipe: Rex's body JZ_Thorn_body and his open hand
JZ_Thorn_hand (full-screen overlays on the background's canvas, the palm under the virus
homes), the five viruses JZ_Virus_virus1..5 and the wet patches JZ_Virus_water1..5.
"""

import sys

import layout
import palette
import props
import style
from bleed import H, W
from canvas import Canvas

L = layout.load("JZ_virus")
SKIN, SKIN_SHADE, BELLY = palette.DINO_BODY, palette.DINO_SHADE, "#FFF1C1"
PALM = (215, 175)  # the palm's half width and height


def screen():
    """A full-screen picture, centred on the design area's middle."""
    return Canvas(W, H, at=(568, 320))


def body():
    """Rex lying back at the lower right, his arm held out to the doctor up to the wrist."""
    pic = screen()
    bx, by = pic.p(1010, 20)
    wx, wy = pic.p(560, 170)  # the wrist, hidden under the palm
    pic.add(style.oval(bx, by, 300, 230, SKIN, SKIN_SHADE),
            style.oval(bx - 20, by + 10, 190, 150, BELLY),
            style.capsule(bx - 200, by - 40, wx, wy, 62, SKIN, SKIN_SHADE))
    return pic.svg()


def hand():
    """The open palm turned up, four fingers and a thumb, wide enough for every virus home."""
    pic = screen()
    hx, hy = L["handCentre"]
    for x, y in L["virusHomes"]:  # every virus sits on the palm, wriggle and all
        assert ((x - hx) / PALM[0]) ** 2 + ((y - hy + 10) / PALM[1]) ** 2 < 0.8, (x, y)
    cx, cy = pic.p(hx, hy)
    fingers = ((-150, -120, 38, 95, -40), (-60, -190, 40, 100, -12), (50, -195, 40, 100, 12),
               (140, -135, 36, 90, 38))
    for dx, dy, rx, ry, turn in fingers:
        pic.add(f'<g transform="rotate({turn} {style.f(cx + dx)} {style.f(cy + dy)})">',
                style.draw(style.ellipse(cx + dx, cy + dy, rx, ry), SKIN), "</g>")
    pic.add('<g transform="rotate(-50 {} {})">'.format(style.f(cx - 200), style.f(cy + 60)),
            style.draw(style.ellipse(cx - 200, cy + 60, 42, 90), SKIN), "</g>")
    pic.add(style.draw(style.ellipse(cx, cy + 10, *PALM), SKIN),
            style.flat(style.ellipse(cx, cy + 20, 160, 125), BELLY, 0.55))
    return pic.svg()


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
    style.write(outdir, "JZ_Thorn_body", body())
    style.write(outdir, "JZ_Thorn_hand", hand())
    for n in range(1, 6):
        style.write(outdir, f"JZ_Virus_virus{n}", virus(n - 1))
        style.write(outdir, f"JZ_Virus_water{n}", water(n))


if __name__ == "__main__":
    main(sys.argv[1])
