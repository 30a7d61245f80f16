"""The dentistry room, the patient's face in close-up (open and shut), its teeth, pupils and tear, the water pool,
the germs, the cavity, the foam and the filling of the cavity-filling game."""

import os
import sys

import palette
import ykart


def main(outdir):
    pictures = {
        "YK_bg": ykart.room(),
        "YK_fill_dinosaur": ykart.open_face(),
        "YK_bite_face": ykart.shut_face(),
        "YK_bite_topTooth": ykart.teeth_row(6, 300, 62, upper=True),
        "YK_bite_BottomTooth": ykart.teeth_row(6, 290, 54, upper=False),
        "YK_eye": ykart.pupil(),
        "YK_tear": ykart.tear(),
        "YK_fill_pipeWater": ykart.pool(),
        "YK_fill_hole1": ykart.cavity(drilled=False),
        "YK_fill_hole2": ykart.cavity(drilled=True),
        "YK_fill_bubbles": ykart.bubbles(),
        "YK_fill_cream1": ykart.filling(1),
        "YK_fill_cream4": ykart.filling(4),
        "YK_fill_cream5": ykart.filling(5),
    }
    for k in range(len(palette.GERM_COLOURS)):
        pictures[f"YK_fill_virus{k + 1}"] = ykart.germ(k)
    for name, svg in pictures.items():
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg)


if __name__ == "__main__":
    main(sys.argv[1])
