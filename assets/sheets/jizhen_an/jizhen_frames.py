"""Emergency patient: a scraped palm held up to look at; frames jizhen_01.svg .. jizhen_10.svg."""

import sys
from dataclasses import replace

import dino
import props
from dino import f

ANCHOR = (678, 313)
GROUND = 640 - 168
SCALE = 0.95


def scrape(x, y, ow):
    """A soft red graze on the palm: a pink patch with three little scratches."""
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="13" ry="10" fill="#FF8A8A" opacity="0.9"/>'
            + "".join(f'<path d="M{f(x - 9 + d)},{f(y - 6 + d * 0.3)}l9,7" {dino.stroke(ow * 0.5, "#E4475C")}/>'
                      for d in (0, 6, 12)))


def frame(p, k):
    pose = replace(dino.wince(dino.Pose(arms=("rest", (146, -236)), open_hands=("R",)), p),
                   tilt=8 + 4 * p, look=(0.8, -0.4), hunch=0.4 * p)
    pose = replace(pose, mouth="small" if p < 0.25 else pose.mouth, tears=("L",) if p >= 0.9 else ())
    ow = dino.OW / SCALE
    hx, hy = dino.point(pose, "hand_R")
    front = scrape(hx - 1, hy + 2, ow)
    if p >= 0.25:
        front += props.throb(hx + 24, hy - 24, -45, 50, ow)
    shake = (3, -3, 2)[k % 3] if p >= 0.9 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "jizhen", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
