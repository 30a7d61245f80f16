"""Dentistry patient: a swollen cheek held in one hand; frames yake_01.svg .. yake_10.svg."""

import sys
from dataclasses import replace

import dino
import props

ANCHOR = (690, 198)
GROUND = 640 - 168  # feet just above the button tray
SCALE = 0.95


def frame(p, k):
    pose = replace(dino.wince(dino.Pose(swell="L"), p), tilt=-5 - 7 * p, hunch=0.6 * p)
    cx, cy = dino.point(pose, "cheek_L")
    pose = replace(pose, arms=((cx - 50, cy + 40), "rest"), tears=("R",) if p >= 0.9 else ())
    ow = dino.OW / SCALE
    front = props.throb(cx - 86, cy + 4, 190, 46, ow) if p >= 0.6 else ""
    shake = (3, -3, 2)[k % 3] if p >= 0.9 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "yake", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
