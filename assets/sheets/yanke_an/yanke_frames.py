"""Ophthalmology patient: a red, watery eye rubbed with one hand; frames yanke_01.svg .. yanke_10.svg."""

import sys
from dataclasses import replace

import dino
import props

ANCHOR = (570, 233)
GROUND = 640 - 168
SCALE = 0.95


def frame(p, k):
    pose = dino.wince(dino.Pose(sore_eye="R", tears=("R",)), p)
    # The sore eye squints first; the good one stays open until the wince peaks.
    if p < 0.9:
        pose = replace(pose, eyes=("open", "squeeze" if p >= 0.25 else "open"), lid=max(pose.lid, 0.25))
    ex, ey = dino.point(pose, "eye_R")
    rub = (4, -4)[k % 2] if 0.25 <= p < 0.9 else 0
    pose = replace(pose, tilt=5 + 5 * p, hunch=0.4 * p, arms=("rest", (ex + 46 + rub, ey + 46)), look=(-0.4, 0.1))
    ow = dino.OW / SCALE
    front = props.throb(ex + 46, ey - 30, -45, 46, ow) if p >= 0.3 else ""
    shake = (3, -3, 2)[k % 3] if p >= 0.9 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "yanke", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
