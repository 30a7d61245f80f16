"""The braces game: Rex's grin, its seven front teeth and two side teeth, the straight teeth and
the two braces (the room and the pupils are the cavity game's)."""

import sys

import style
import ykbraces


def main(outdir):
    pictures = {
        "YK_correct_face": ykbraces.face(smile=False),
        "YK_completedFace": ykbraces.face(smile=True),
        "YK_completedTooth": ykbraces.straight_teeth(),
        "YK_correct_tooth8": ykbraces.side_tooth(0),
        "YK_correct_tooth9": ykbraces.side_tooth(1),
        "YK_correct_ braces1": ykbraces.brace(upper=True),
        "YK_correct_ braces2": ykbraces.brace(upper=False),
    }
    for n in range(1, 8):
        pictures[f"YK_correct_tooth{n}"] = ykbraces.tooth(n)
    for name, svg in pictures.items():
        style.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
