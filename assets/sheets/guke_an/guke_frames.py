"""Orthopedics patient: an arm in a white cast, carried in a sling; frames guke_01.svg .. guke_10.svg."""

import sys
from dataclasses import replace

import dino
import props

ANCHOR = (705, 236)
GROUND = 640 - 168
SCALE = 0.95
SLING, SLING_SHADE = "#8FD3F4", "#5FB5E0"


def sling(pose, ow):
    """The cloth under the forearm (front) and its strap round the neck (body)."""
    ex, ey = dino.point(pose, "elbow_L")
    hx, hy = dino.point(pose, "hand_L")
    pouch = (f'<path d="M{dino.f(ex - 22)},{dino.f(ey - 10)}Q{dino.f(ex - 16)},{dino.f(ey + 46)} {dino.f(ex + 30)},{dino.f(ey + 40)}'
             f'Q{dino.f(hx)},{dino.f(hy + 34)} {dino.f(hx + 16)},{dino.f(hy + 6)}L{dino.f(hx - 4)},{dino.f(hy + 10)}'
             f'Q{dino.f(ex + 10)},{dino.f(ey + 16)} {dino.f(ex - 4)},{dino.f(ey - 12)}Z" '
             f'fill="{SLING}" stroke="{dino.OUT}" stroke-width="{dino.f(ow)}" stroke-linejoin="round"/>'
             f'<path d="M{dino.f(ex - 8)},{dino.f(ey + 24)}Q{dino.f(ex + 20)},{dino.f(ey + 36)} {dino.f(hx + 2)},{dino.f(hy + 22)}" '
             f'fill="none" stroke="{SLING_SHADE}" stroke-width="{dino.f(ow * 0.8)}" stroke-linecap="round"/>'
             + "".join(props.heart(ex + dx, ey + dy, 9, ow * 0.4, "#FFFFFF") for dx, dy in ((2, 26), (26, 26))))
    strap = (f'<path d="M{dino.f(hx + 6)},{dino.f(hy + 8)}L44,-206" fill="none" stroke="{dino.OUT}" '
             f'stroke-width="{dino.f(16 + 2 * ow)}" stroke-linecap="round"/>'
             f'<path d="M{dino.f(hx + 6)},{dino.f(hy + 8)}L44,-206" fill="none" stroke="{SLING}" stroke-width="16" '
             f'stroke-linecap="round"/>')
    return pouch, strap


def frame(p, k):
    pose = replace(dino.wince(dino.Pose(casts=("L",), arms=((-10, -136), "rest")), p),
                   tilt=-4 - 6 * p, hunch=0.8 * p, look=(-0.4, 0.3))
    pose = replace(pose, tears=("R",) if p >= 0.9 else ())
    ow = dino.OW / SCALE
    pouch, strap = sling(pose, ow)
    ex, ey = dino.point(pose, "elbow_L")
    front = pouch + (props.throb(ex - 26, ey - 4, 200, 48, ow) if p >= 0.3 else "")
    shake = (3, -3, 2)[k % 3] if p >= 0.9 else 0
    return dino.draw(pose, ANCHOR[0] + shake, GROUND, SCALE, {"body": strap, "front": front})


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "guke", ANCHOR, (ANCHOR[0] - 230, 150, ANCHOR[0] + 230, 572), frame)
