"""The numbers of the height scale TJ_height_4.svg .. TJ_height_8.svg (the same pictures stand on
the ruler and on the answer cards), the gap on the ruler TJ_height_blank.svg and the answer card
TJ_blank.svg.

The ruler's marks lie 48 to 56 points apart, so a figure stays well under 48 points high; its sprite
is larger (the piece a small finger takes hold of).
"""

import sys

import shellart as sa
import tjart
from tjart import OUT, OW

FIGURE_SIZE = 48  # font size: figures about 35 points high, 43 with the outline (a clear gap)


def number(n):
    return tjart.figure(tjart.NUMBER_SIZE, n, FIGURE_SIZE)


def gap():
    """An empty socket on the ruler: a number is missing here."""
    w, h = tjart.GAP_SIZE
    return tjart.socket(tjart.GAP_SIZE, sa.rect(10, 5, w - 20, h - 10, 14), 11)


def card():
    """The answer card a number rests on: a white tile with a pink rim and a soft hollow."""
    w, h = tjart.CARD_SIZE
    body = (f'<rect x="6" y="9" width="{w - 12}" height="{h - 12}" rx="22" fill="#000" '
            f'fill-opacity="0.15"/>')
    body += sa.draw(sa.rect(4, 3, w - 8, h - 10, 22), "#FFFFFF", shade_colour="#F1E4EA",
                    shade_depth=6, hl_opacity=0.0)
    body += sa.flat(sa.rect(13, 12, w - 26, h - 28, 15), sa.light_of(tjart.ROOM, 0.72))
    body += sa.flat(sa.ellipse(w / 2, h / 2 - 3, 27, 23), sa.light_of(tjart.ROOM, 0.5), 0.8)
    return sa.svg(w, h, body)


def main(outdir):
    for n in tjart.NUMBER_COLOURS:
        sa.write(outdir, f"TJ_height_{n}", number(n))
    sa.write(outdir, "TJ_height_blank", gap())
    sa.write(outdir, "TJ_blank", card())


if __name__ == "__main__":
    main(sys.argv[1])
