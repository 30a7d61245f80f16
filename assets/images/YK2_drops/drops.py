"""The eye-drop game: Rex with eyes of their own over his face (sore, better, well), the pupils,
the closed eyes of a blink, the bottle (and squeezed) and the drop."""

import sys

import style
import yk2drops as d


def main(outdir):
    pictures = {
        "YK2_drops_face": d.face(),
        "YK2_drops_eye": d.sore_eyes(),
        "YK2_drops_close": d.closed_eyes(),
        "YK2_drops_eyeBall": d.pupil(),
        "YK2_drops_bottle": d.bottle(),
        "YK2_drops_bottle2": d.bottle(squeezed=True),
        "YK2_drops_drop": d.drop(),
    }
    for stage in (1, 2, 3):
        pictures[f"YK2_drops_Reye{stage}"] = d.eye("L", stage)
        pictures[f"YK2_drops_Leye{stage}"] = d.eye("R", stage)
    for name, svg in pictures.items():
        style.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
