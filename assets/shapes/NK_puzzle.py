"""puzzle.plist: the five organ pieces of the organ puzzle, "match_Llung", "match_Rlung",
"match_heart", "match_stomach" and "match_liver", each cut from the outline its picture fills
(nkpuzzle), upright and relative to the piece's centre (the picture's centre).

Every fixture has a density above 0, so two organs knocking together play the contact sound; an
organ on a screen wall plays nothing (the walls are static)."""

import os
import sys

import nkpuzzle
from shapefile import ShapeFile

DENSITY, FRICTION, BOUNCE = 1.0, 0.6, 0.1


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=32)
    for k, name in enumerate(nkpuzzle.NAMES):
        shapes.body(f"match_{name}").polygon(nkpuzzle.coarse(k), density=DENSITY, friction=FRICTION,
                                             restitution=BOUNCE)
    shapes.write(os.path.join(out_dir, "puzzle.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
