"""TJ_universal_bg.svg: the examination corner of the check-up, where the heart is listened to
and the blood pressure taken: a quiet pink wall with a window, the check-up's heart sign and a
folding screen, a warm floor."""

import sys

import shellart as sa
import tjroom


def main(outdir):
    room = tjroom.Room(floor_line=230, panel_top=320)
    sa.write(outdir, "TJ_universal_bg", room.picture(
        room.window(-150, 610, 90, 420),
        room.poster(560, 560),
        room.screen(900, 560, 1200, 200),
        room.clock(1290, 520),
        room.plant(-40, 170),
    ))


if __name__ == "__main__":
    main(sys.argv[1])
