"""stomach.plist: the stomach's wall (static body "stomach", origin at the stomach pictures'
centre), the pill and the three food outlines, from the geometry the pictures are drawn from."""

import os
import sys

import nkstomach as ns
from shapefile import ShapeFile

# The wall never sounds (a static body posts no contact), so its density stays 0. The pill and
# the food weigh something; a little bounce and friction let them roll down to the outlet.
WALL_FRICTION, WALL_BOUNCE = 0.3, 0.1
DENSITY, FRICTION, BOUNCE = 1.0, 0.3, 0.2


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=32)
    wall = shapes.body("stomach")
    for piece in ns.wall_pieces():
        wall.polygon(piece, density=0.0, friction=WALL_FRICTION, restitution=WALL_BOUNCE)
    pill = shapes.body("pill")
    box, ends = ns.pill_parts()
    pill.polygon(box, density=DENSITY, friction=FRICTION, restitution=BOUNCE)
    for centre, radius in ends:
        pill.circle(radius, centre=centre, density=DENSITY, friction=FRICTION, restitution=BOUNCE)
    shapes.body("feeding_food1").circle(ns.FOOD_RADIUS, density=DENSITY, friction=FRICTION, restitution=BOUNCE)
    shapes.body("feeding_food5").polygon(ns.CARROT, density=DENSITY, friction=FRICTION, restitution=BOUNCE)
    shapes.body("feeding_food6").polygon(ns.CHEESE, density=DENSITY, friction=FRICTION, restitution=BOUNCE)
    shapes.write(os.path.join(out_dir, "stomach.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
