"""TJ_weight_bg.svg: the weighing corner of the check-up, calm and pink: a window on the left
above the dial scale, a shelf and a clock over where the dinosaur waits."""

import sys

import shellart as sa
import tjroom


def main(outdir):
    room = tjroom.Room(floor_line=250)
    sa.write(outdir, "TJ_weight_bg", room.picture(
        room.window(-120, 600, 140, 410),
        room.clock(560, 520),
        room.shelf(860, 460),
        room.plant(1120, 200),
    ))


if __name__ == "__main__":
    main(sys.argv[1])
