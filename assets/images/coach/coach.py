"""The hint hand: a friendly gloved hand that shows a stuck child what to do, the ring it leaves
where it presses, and the tablet that leans to show a tilt.

The game places the hand by its fingertip: FINGERTIP (picture points, y down) is the point the
game's anchor names (Classes/coach/HintHand.cpp, kFingertip).
"""

import sys

import palette
import style

HAND_W, HAND_H = 130, 160
FINGERTIP = (40, 8)

GLOVE = "#FFFFFF"
CUFF = "#FFD166"  # the one accent colour
TABLET = "#6FA8DC"
SCREEN = "#E8F6FF"


def hand():
    r = 15
    parts = [
        style.draw(style.rect(36, 128, 70, 26, 11), CUFF),
        style.draw(style.rect(24, 62, 90, 74, 30), GLOVE),          # palm
        style.capsule(40, FINGERTIP[1] + r, 40, 84, r, GLOVE),     # the pointing finger
        style.capsule(56, 76, 100, 76, 11, GLOVE),                  # three fingers curled in
        style.capsule(56, 96, 104, 96, 11, GLOVE),
        style.capsule(56, 115, 100, 115, 10, GLOVE),
        style.capsule(20, 86, 46, 120, 12, GLOVE),                  # the thumb, across
    ]
    return style.svg(HAND_W, HAND_H, "".join(parts))


def ring():
    size = 110
    c = size / 2
    parts = [
        f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="#FFFFFF" fill-opacity="0.35"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="none" stroke="#FFFFFF" stroke-width="9"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="none" stroke="{CUFF}" stroke-width="4"/>',
    ]
    return style.svg(size, size, "".join(parts))


def tablet():
    w, h = 230, 160
    parts = [
        style.draw(style.rect(6, 6, w - 12, h - 12, 26), TABLET),
        style.draw(style.rect(28, 24, w - 56, h - 48, 12), SCREEN, shade=False),
        style.oval(w / 2 + 30, h - 52, 17, 17, palette.ROOM_COLOURS.get("NEK", "#FFB347")),
        style.flat(style.circle(16 + 2, h / 2, 5), style.shade_of(TABLET)),  # its button
    ]
    return style.svg(w, h, "".join(parts))


def arrow():
    """A curved arrow, turning clockwise: the tablet leans this way (mirrored for the other)."""
    w, h = 150, 80
    d = "M16,62 Q75,-4 126,46"
    head = "M104,46 L132,54 L128,24"
    parts = [
        style.stroke_path(d, width=22, colour=palette.OUTLINE),
        style.stroke_path(head, width=22, colour=palette.OUTLINE),
        style.stroke_path(d, width=12, colour=CUFF),
        style.stroke_path(head, width=12, colour=CUFF),
    ]
    return style.svg(w, h, "".join(parts))


def roll_arrow():
    """A straight arrow pointing right: the way things roll when the tablet tips forward or back
    (the game turns it)."""
    w, h = 120, 70
    shaft = "M14,35 L88,35"
    head = "M74,14 L104,35 L74,56"
    parts = [
        style.stroke_path(shaft, width=22, colour=palette.OUTLINE),
        style.stroke_path(head, width=22, colour=palette.OUTLINE),
        style.stroke_path(shaft, width=12, colour=CUFF),
        style.stroke_path(head, width=12, colour=CUFF),
    ]
    return style.svg(w, h, "".join(parts))


def main(outdir):
    for name, svg in (("Coach_hand", hand()), ("Coach_ring", ring()), ("Coach_tablet", tablet()),
                      ("Coach_tiltArrow", arrow()), ("Coach_rollArrow", roll_arrow())):
        style.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
