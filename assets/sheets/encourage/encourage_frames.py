"""Completion overlay: the warm glow, the turning sun rays and the healed patient of departments
1-7 cheering with a sign of its cure (Encourage_*_hd.svg)."""

import math
import os
import sys
from dataclasses import replace

import dino
import props
from dino import OUT, f

OW = dino.OW / dino.CHEER_SCALE


def glow():
    """44 x 25: shown at scale 35 (1540 x 875, the widest and tallest screens included), a warm
    golden light over the whole screen. It carries the
    celebration on its own: nearly opaque in the middle, and even at the corners the game
    behind is only a soft hint."""
    return dino.document(44, 25, '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
                         '<stop offset="0" stop-color="#FFF8DC" stop-opacity="1"/>'
                         '<stop offset="0.5" stop-color="#FFF0B0" stop-opacity="0.97"/>'
                         '<stop offset="0.85" stop-color="#FFE38A" stop-opacity="0.9"/>'
                         '<stop offset="1" stop-color="#FFD86A" stop-opacity="0.86"/></radialGradient></defs>'
                         '<rect width="44" height="25" fill="url(#g)"/>')


def rays():
    """420 x 420: a bright starburst of 24 wedges, white and gold by turns, fading at the rim.
    Every other wedge is alike, so turning by any amount never shows a seam."""
    c, r, n = 210, 210, 24
    wedges = []
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        colour, opacity = ("#FFFFFF", 1.0) if i % 2 == 0 else ("#FFC21A", 0.9)
        wedges.append(f'<path d="M{c},{c}L{f(c + r * math.cos(a0))},{f(c + r * math.sin(a0))}'
                      f'A{r},{r} 0 0 1 {f(c + r * math.cos(a1))},{f(c + r * math.sin(a1))}Z" fill="{colour}" '
                      f'fill-opacity="{opacity}"/>')
    return dino.document(420, 420, '<defs><radialGradient id="fade" cx="0.5" cy="0.5" r="0.5">'
                         '<stop offset="0" stop-color="#fff"/><stop offset="0.55" stop-color="#fff" stop-opacity="0.85"/>'
                         '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
                         '<mask id="m"><rect width="420" height="420" fill="url(#fade)"/></mask></defs>'
                         f'<g mask="url(#m)">{"".join(wedges)}</g>')


def check_badge(x, y, r, ow):
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#7ED957" stroke="{OUT}" stroke-width="{f(ow)}"/>'
            f'<path d="M{f(x - r * 0.45)},{f(y)}L{f(x - r * 0.1)},{f(y + r * 0.38)}L{f(x + r * 0.5)},{f(y - r * 0.35)}" '
            f'{dino.stroke(ow * 1.2, "#FFFFFF")}/>')


def dentistry():
    pose = dino.cheering(open_hands=("R",))
    hx, hy = dino.point(pose, "hand_L")
    front = (props.tooth(hx - 4, hy - 44, 78, OW) + props.sparkle(hx - 50, hy - 80, 16, OW * 0.8)
             + props.sparkle(hx + 34, hy - 70, 11, OW * 0.8))
    return pose, {"front": front}


def pediatrics():
    pose = dino.cheering(open_hands=("L",))
    hx, hy = dino.point(pose, "hand_R")
    return pose, {"front": props.teddy(hx + 6, hy - 38, 92, OW)}


def orthopedics():
    pose = dino.cheering(casts=("L",))
    ex, ey = dino.point(pose, "elbow_L")
    hx, hy = dino.point(pose, "hand_L")
    mid = (ex + (hx - ex) * 0.36, ey + (hy - ey) * 0.36)
    return pose, {"front": props.heart(mid[0], mid[1] + 2, 26, OW * 0.6, "#FF6F91")}


def ward():
    pose = dino.cheering(open_hands=("L",))
    hx, hy = dino.point(pose, "hand_R")
    front = (props.thermometer(hx + 2, hy + 6, -76, 132, 0.3, OW, "#5BC8F5")
             + check_badge(hx + 52, hy - 104, 24, OW))
    return pose, {"front": front}


def emergency():
    pose = dino.cheering()
    hx, hy = dino.point(pose, "hand_R")
    ex, ey = dino.point(pose, "elbow_R")
    across = math.degrees(math.atan2(hy - ey, hx - ex)) + 90
    front = (props.plaster((ex + hx) / 2, (ey + hy) / 2, across, 56, OW * 0.8)
             + props.plaster(hx, hy, -40, 56, OW * 0.8))
    return pose, {"front": front}


def ophthalmology():
    pose = dino.cheering(eyes="open", look=(0, -0.3))
    head = "".join(props.sparkle(x, y, r, OW * 0.8) for x, y, r in ((-88, -340, 16), (88, -340, 16), (0, -352, 9)))
    return pose, {"head": head}


def internal_medicine():
    pose = dino.cheering()
    bx, by = dino.point(pose, "belly")
    body = (props.heart(bx, by + 6, 54, OW, "#FF8FB1")
            + props.sparkle(bx - 34, by - 30, 10, OW * 0.7) + props.sparkle(bx + 36, by + 30, 8, OW * 0.7))
    return pose, {"body": body}


DEPARTMENTS = [dentistry, pediatrics, orthopedics, ward, emergency, ophthalmology, internal_medicine]


def main(outdir):
    with open(os.path.join(outdir, "Encourage_bg2_hd.svg"), "w", encoding="utf-8") as out:
        out.write(glow())
    with open(os.path.join(outdir, "Encourage_bg_hd.svg"), "w", encoding="utf-8") as out:
        out.write(rays())
    for i, department in enumerate(DEPARTMENTS, 1):
        pose, extras = department()
        skip = {0} if department is dentistry else {1} if department in (pediatrics, ward) else set()
        with open(os.path.join(outdir, f"Encourage_dinosaur{i}_hd.svg"), "w", encoding="utf-8") as out:
            out.write(dino.celebration(pose, extras, i, skip))


if __name__ == "__main__":
    main(sys.argv[1])
