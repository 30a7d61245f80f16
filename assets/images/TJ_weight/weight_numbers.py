"""The dial's numbers TJ_weight_0.svg .. TJ_weight_7.svg (the same pictures are the answer cards'
numbers) and the gap on the dial TJ_weight_blank.svg.

The numbers stand about 50 points apart round the dial, so a figure stays under 36 points high;
its picture is larger, the piece a small finger takes hold of on a card.
"""

import sys

import shellart as sa
import tjart

NUMBER_SIZE = (76, 76)
FIGURE_SIZE = 40  # font size: figures about 29 points high, 38 with the outline
GAP_SIZE = (58, 58)  # the card docks while the finger is inside it


def gap():
    """An empty round socket on the dial: a number is missing here."""
    w, h = GAP_SIZE
    return tjart.socket(GAP_SIZE, sa.circle(w / 2, h / 2, 21), 8)


def main(outdir):
    for n in range(8):
        sa.write(outdir, f"TJ_weight_{n}", tjart.figure(NUMBER_SIZE, n, FIGURE_SIZE))
    sa.write(outdir, "TJ_weight_blank", gap())


if __name__ == "__main__":
    main(sys.argv[1])
