"""NEK_gearShapes.plist: the three gears of the gear match, "gear1".."gear3", from the geometry
their pictures are drawn from: the root disc and one convex piece per tooth, at rotation 0,
relative to the gear's centre (the picture's centre).

Every fixture has a density above 0, so two gears knocking together play the contact sound; a
gear on a screen wall plays nothing (the walls are static)."""

import os
import sys

import nekmatch
from shapefile import ShapeFile

DENSITY, FRICTION, BOUNCE = 1.0, 0.5, 0.2


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=32)
    for k in range(3):
        gear = shapes.body(f"gear{k + 1}")
        gear.circle(nekmatch.root_radius(k), density=DENSITY, friction=FRICTION, restitution=BOUNCE)
        for i in range(nekmatch.TEETH[k]):
            gear.polygon(nekmatch.tooth(k, i), density=DENSITY, friction=FRICTION, restitution=BOUNCE)
    shapes.write(os.path.join(out_dir, "NEK_gearShapes.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
