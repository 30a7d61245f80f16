"""Pediatrics patient: a sore ear, cupped in one hand; frames erke_01.svg .. erke_10.svg."""

import sys
from dataclasses import replace

import dino
import props

ANCHOR = (470, 183)
GROUND = 640 - 168
SCALE = 0.95


def frame(p, k):
    pose = replace(dino.wince(dino.Pose(sore_ear="R"), p), tilt=6 + 8 * p, hunch=0.5 * p,
                   look=(-0.3, 0))
    ex, ey = dino.point(pose, "ear_R")
    pose = replace(pose, arms=("rest", (ex + 8, ey + 38)), tears=("L",) if p >= 0.9 else ())
    ow = dino.OW / SCALE
    front = props.throb(ex + 30, ey - 20, -40, 50, ow) if p >= 0.3 else ""
    shake = (3, -3, 2)[k % 3] if p >= 0.9 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "erke", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
