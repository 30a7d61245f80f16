"""JZ_clean_shapes_hd.plist: the emergency games' cotton ball ("JZ_cottonBall", its four puffs)
and bandage ("JZ_bound", a bar with two round ends), from the geometry jzart draws them with.
Body points are relative to the sprite's centre, y up."""

import os
import sys

import jzart
from shapefile import ShapeFile

# Cotton is soft: it hardly bounces and grips what it lies on; a bandage slides a little more.
COTTON = dict(density=1.0, friction=0.7, restitution=0.1)
BANDAGE = dict(density=1.0, friction=0.5, restitution=0.1)


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=32)
    cotton = shapes.body("JZ_cottonBall")
    for x, y, r in jzart.cotton_circles():
        cotton.circle(r, centre=(x, -y), **COTTON)
    length, width = jzart.bandage_box()
    bar = (length - width) / 2
    bandage = shapes.body("JZ_bound")
    bandage.polygon([(-bar, -width / 2), (bar, -width / 2), (bar, width / 2), (-bar, width / 2)], **BANDAGE)
    for end in (-bar, bar):
        bandage.circle(width / 2, centre=(end, 0), **BANDAGE)
    shapes.write(os.path.join(out_dir, "JZ_clean_shapes_hd.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
