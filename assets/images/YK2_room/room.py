"""YK2_bg_hd.svg: the eye doctor's room behind the sight test and the eye drops. The middle of
the wall stays plain (the chart hangs right of the middle, the patient stands left of it);
furniture keeps to the sides and the margins."""

import sys

import style
import yk2room as room


def picture():
    body = [room.walls(), room.lamp(470)]
    body.append(room.window(-170, 560, 200, 170))
    body.append(room.poster(1165, 610))
    body.append(room.shelf(1010, 520))
    body.append(room.plant(40))
    body.append(room.plant(1310, 0.9))
    return style.svg(room.W, room.H, "".join(body))


def main(outdir):
    style.write(outdir, "YK2_bg_hd", picture())


if __name__ == "__main__":
    main(sys.argv[1])
