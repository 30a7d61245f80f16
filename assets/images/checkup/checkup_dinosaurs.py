"""The six check-up dinosaurs, healthy and cheering with a gold star medal, each in its own colour
(the same variants as the check-up games' dinosaurs): Encourage_dinosaur1_hd.svg .. 6."""

import os
import sys

import dino
import props

OW = dino.OW / dino.CHEER_SCALE
# (arms, mirrored) of dinosaurs 1..6, so the six friends are not all alike.
POSES = [(("up", "up"), False), (("wave", "up"), True), (("up", "up"), False),
         (("up", "wave"), False), (("up", "up"), True), (("wave", "up"), False)]


def main(outdir):
    for i, (arms, flip) in enumerate(POSES):
        pose = dino.cheering(i, arms=arms, flip=flip)
        extras = {"body": props.medal(0, -166, 58, OW)}
        with open(os.path.join(outdir, f"Encourage_dinosaur{i + 1}_hd.svg"), "w", encoding="utf-8") as out:
            out.write(dino.celebration(pose, extras, i))


if __name__ == "__main__":
    main(sys.argv[1])
