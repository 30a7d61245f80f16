"""The glasses-fitting game: the optician's room, the desk, the round and the heart frame, the
lens box with its three lenses in both shapes, and the seven pictures at four sharpness levels."""

import os
import sys

import yk2glasses as g

SHAPES = ["circul", "heart"]


def main(outdir):
    pictures = {
        "YK2_glasses_bg": g.room(),
        "Yk2_glasses_desk": g.desk(),
        "Yk2_glasses_box": g.box(),
    }
    for k, shape in enumerate(SHAPES, 1):
        pictures[f"YK2_glasses_frame{k}"] = g.frame(shape)
        for n in (1, 2, 3):
            pictures[f"YK2_glasses_{shape}{n}"] = g.lens(shape, n)
            pictures[f"YK2_glasses_L{shape}{n}"] = g.box_lens(shape, n)
    for n in range(1, len(g.VIEW_PICTURES) + 1):
        for sharpness in (1, 2, 3, 4):
            pictures[f"YK2_glasses_obj{n}.{sharpness}"] = g.view(n, sharpness)
    for name, svg in pictures.items():
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg)


if __name__ == "__main__":
    main(sys.argv[1])
