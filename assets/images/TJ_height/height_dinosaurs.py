"""The six check-up dinosaurs TJ_dinasour1.svg .. TJ_dinasour6.svg, standing straight to be
measured, each in its own colour variant and of its own height.

The game stands a dinosaur on the stand by putting the sprite's centre on DINO_ON_STAND, and the
head-piece stops at HEAD_TOP of its id: so each dinosaur is scaled until the tip of its crest (the
outline included) reaches that height with its feet on the step, and its sprite is cut around the
centre point so that both hold. They stand a little right of that centre (tjart.DINO_SHIFT).
"""

import os
import sys

import dino
import tjart

# Local units from the soles to the tip of the crest (see dino.HEAD: crest 48 above y -368).
CREST_TIP = 416
# Local units the tail (right) and the ear (left) reach out to the side.
TAIL_REACH = 184
EAR_REACH = 142
# Local units below the ground line the shadow reaches.
SHADOW_DEPTH = 118 * 0.14


def dinosaur(dino_id):
    cx, cy = tjart.DINO_ON_STAND
    ground = tjart.STEP_TOP
    top = tjart.HEAD_TOP[dino_id]
    # The outline's outer half lies above the crest tip.
    scale = (top - dino.OW / 2 - ground) / CREST_TIP
    pose = dino.Pose(variant=dino_id - 1, look=(0.45, -0.5), mouth="smile")
    x = cx + tjart.DINO_SHIFT
    half_w = tjart.half_extent(cx, x - EAR_REACH * scale - dino.OW, x + TAIL_REACH * scale + dino.OW)
    half_h = tjart.half_extent(cy, ground - SHADOW_DEPTH * scale - dino.OW, top)
    body = dino.draw(pose, x, tjart.sy(ground), scale)
    return tjart.sprite((cx, cy), (2 * half_w, 2 * half_h), body)


def main(outdir):
    for dino_id in sorted(tjart.HEAD_TOP):
        with open(os.path.join(outdir, f"TJ_dinasour{dino_id}.svg"), "w", encoding="utf-8") as out:
            out.write(dinosaur(dino_id))


if __name__ == "__main__":
    main(sys.argv[1])
