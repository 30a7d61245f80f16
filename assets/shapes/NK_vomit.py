"""outu2.plist and ball.plist: the vomiting game's wall (static body "outu", origin at the head
picture's centre) and the one circle every swallowed object rolls on, from the geometry the
pictures are drawn from (nkvomit)."""

import os
import sys

import nkvomit
from shapefile import ShapeFile

# The wall never sounds (static bodies post no contact), so its density stays 0. The objects
# need a density above 0: two of them knocking together play the contact sound. Round each a
# sensor of density 0 widens what a finger can take hold of; it weighs nothing and touches
# nothing.
WALL_FRICTION, WALL_BOUNCE = 0.5, 0.1
OBJECT_DENSITY, OBJECT_FRICTION, OBJECT_BOUNCE = 1.0, 0.4, 0.2


def main(out_dir):
    walls = ShapeFile(ptm_ratio=32)
    outu = walls.body("outu")
    for piece in nkvomit.wall_pieces():
        outu.polygon([nkvomit.to_body(p) for p in piece], density=0.0, friction=WALL_FRICTION,
                     restitution=WALL_BOUNCE)
    walls.write(os.path.join(out_dir, "outu2.plist"))

    objects = ShapeFile(ptm_ratio=32)
    ball = objects.body("ball")
    ball.circle(nkvomit.OBJECT_R, density=OBJECT_DENSITY, friction=OBJECT_FRICTION, restitution=OBJECT_BOUNCE)
    ball.circle(nkvomit.GRIP_R, density=0.0, sensor=True)
    objects.write(os.path.join(out_dir, "ball.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
