"""Internal medicine patient: a tummy ache, both hands on the tummy; frames neike_01.svg .. neike_10.svg."""

import sys
from dataclasses import replace

import dino
import props
from dino import f

ANCHOR = (500, 202)
GROUND = 640 - 168
SCALE = 0.95


def rumble(k, ow):
    """A soft swirl on the tummy: it is grumbling inside."""
    turn = 30 * k
    return (f'<g transform="rotate({turn},0,-84)" opacity="0.85">'
            f'<path d="M0,-84m-5,0a5,5 0 1 1 10,0a11,11 0 1 1 -22,0a17,17 0 1 1 34,0" {dino.stroke(ow * 0.9, "#B98BE0")}/></g>')


def frame(p, k):
    pose = replace(dino.wince(dino.Pose(arms=((-38, -136), (32, -112))), p),
                   hunch=0.4 + 0.6 * p, tilt=-3 * p, look=(0, 0.6))
    pose = replace(pose, tears=("R",) if p >= 0.9 else ())
    ow = dino.OW / SCALE
    body = rumble(k, ow)
    front = ""
    if p >= 0.3:
        front = props.throb(-100, -140, 195, 44, ow) + props.throb(100, -162, -25, 44, ow)
    shake = (3, -3, 2)[k % 3] if p >= 0.9 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"body": body, "front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "neike", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
