"""gut.plist: the intestine's walls (static body "gut", origin at the intestine picture's
centre) and the three foods, from the geometry the pictures are drawn from."""

import os
import sys

import nkgut
from shapefile import ShapeFile

# The walls never sound (static bodies post no contact), so their density stays 0. The foods
# need a density above 0: two of them knocking together play the contact sound. Round each food
# a sensor of density 0 widens what a finger can take hold of; it weighs nothing, touches
# nothing and never sounds.
WALL_FRICTION, WALL_BOUNCE = 0.3, 0.15
FOOD_DENSITY, FOOD_FRICTION, FOOD_BOUNCE = 1.0, 0.3, 0.3


def food(shapes, name, solid):
    body = shapes.body(name)
    solid(body)
    body.circle(nkgut.GRAB_R, density=0.0, sensor=True)


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=32)
    gut = shapes.body("gut")
    for line in nkgut.walls():
        for piece in nkgut.band_pieces([nkgut.to_body(p) for p in line]):
            gut.polygon(piece, density=0.0, friction=WALL_FRICTION, restitution=WALL_BOUNCE)
    for corner, d in nkgut.bends():
        gut.polygon([nkgut.to_body(p) for p in nkgut.bend_outline(corner, d)], density=0.0,
                    friction=WALL_FRICTION, restitution=WALL_BOUNCE)
    material = dict(density=FOOD_DENSITY, friction=FOOD_FRICTION, restitution=FOOD_BOUNCE)
    food(shapes, "berry", lambda b: b.circle(nkgut.BERRY_R, **material))
    food(shapes, "nut", lambda b: b.polygon(nkgut.ellipse_points(*nkgut.NUT_R), **material))
    food(shapes, "bean", lambda b: b.polygon(nkgut.ellipse_points(*nkgut.BEAN_R), **material))
    shapes.write(os.path.join(out_dir, "gut.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
