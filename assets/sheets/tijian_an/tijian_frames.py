"""Check-up patient: standing up straight for the check-up, a little nervous; frames tijian_01.svg ..
tijian_10.svg (the wince is a nervous shiver with eyes screwed shut)."""

import sys
from dataclasses import replace

import dino
from dino import f

ANCHOR = (588, 251)
GROUND = 640 - 168
SCALE = 0.95


def jitters(ow):
    """Little wobble marks at both sides: knees knocking."""
    d = "".join(f"M{f(s * 150)},{f(y)}q{f(s * 8)},-7 0,-14t0,-14" for s in (-1, 1) for y in (-214, -160))
    return f'<path d="{d}" {dino.stroke(ow * 2)}/><path d="{d}" {dino.stroke(ow * 0.8, "#FFFFFF")}/>'


def frame(p, k):
    pose = dino.wince(dino.Pose(arms=("clasp", "clasp"), sweat=("R",)), p)
    if p < 0.25:
        pose = replace(pose, mouth="wobbly", look=(0.7 - 1.4 * (k % 2) * p * 4, -0.2), lid=0.0, worry=0.4)
    # Nervous, not hurt: at the peak it braces with gritted teeth rather than crying out.
    pose = replace(pose, hunch=0.9 * p, tilt=(2, -2)[k % 2] * p, mouth="wince" if p >= 0.25 else pose.mouth)
    ow = dino.OW / SCALE
    front = jitters(ow) if p >= 0.3 else ""
    shake = (2, -2)[k % 2] if p >= 0.6 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "tijian", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
