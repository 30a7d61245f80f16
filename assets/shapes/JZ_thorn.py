"""JZ_thornShape_hd.plist: "thorn2", the body a finger takes a thorn by (the thorn's outline with
room for a small finger round its base), from jzthorn's numbers. Body points are relative to the
sprite's centre, the thorn's middle, y up. The five thorns never touch one another (one negative
group), so only the finger and the slot move them."""

import os
import sys

import jzthorn
from shapefile import ShapeFile


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=jzthorn.PTM)
    shapes.body("thorn2").polygon(jzthorn.BODY, density=jzthorn.density(), friction=0.5,
                                  restitution=0.0, group=-1)
    shapes.write(os.path.join(out_dir, "JZ_thornShape_hd.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
