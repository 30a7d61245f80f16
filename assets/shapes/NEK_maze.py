"""NEK_mazeShapes2.plist: the head maze's walls (static body "head", origin at the maze
picture's centre) and its three balls, from the geometry the picture is drawn from."""

import os
import sys

import nekmaze
from shapefile import ShapeFile

# The walls never sound (static bodies post no contact), so their density stays 0. The balls
# need a density above 0: two balls meeting then play the contact sound. Round each ball a
# sensor of density 0 widens what a finger can take hold of; it weighs nothing, touches nothing
# and never sounds.
WALL_FRICTION, WALL_BOUNCE = 0.4, 0.2
BALL_DENSITY, BALL_FRICTION, BALL_BOUNCE = 1.0, 0.4, 0.35


def main(out_dir):
    shapes = ShapeFile(ptm_ratio=32)
    head = shapes.body("head")
    for line in nekmaze.walls():
        for piece in nekmaze.band_pieces(line):
            head.polygon(piece, density=0.0, friction=WALL_FRICTION, restitution=WALL_BOUNCE)
    for n in (1, 2, 3):
        ball = shapes.body(f"ball{n}")
        ball.circle(nekmaze.BALL_RADIUS, density=BALL_DENSITY, friction=BALL_FRICTION,
                    restitution=BALL_BOUNCE)
        ball.circle(nekmaze.GRAB_RADIUS, density=0.0, sensor=True)
    shapes.write(os.path.join(out_dir, "NEK_mazeShapes2.plist"))


if __name__ == "__main__":
    main(sys.argv[1])
