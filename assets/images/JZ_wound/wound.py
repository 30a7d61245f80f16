"""The wound cleaning game's pictures: Rex standing close up with the scrape on his tummy (the
body picture, also the injection game's), the scrape at its four stages of cleaning, the cream
tube (pressed and not) and the cream. Points come from assets/layout/JZ_clean.json."""

import math
import random
import sys

import dino
import layout
import palette
import props
import style as a
from bleed import D, H, W
from canvas import Canvas

L = layout.load("JZ_clean")
OW = palette.OUTLINE_WIDTH

# Rex stands on the room's floor line, big enough that both wound places lie on his tummy and
# small enough that his crest stays under the top of the screen.
REX_FEET, REX_SCALE = (568, 147), 1.16
WOUND_SIZE = (112, 66)
TUBE_SIZE = (210, 130)
CREAM_SIZE = (146, 104)
SCRAPE, SCRAPE_DEEP, SCRAPE_PINK = "#F0736E", "#D9484E", "#FFB3B0"
DIRT = ("#8A6A4A", "#6E5238", "#A3825F")


def body():
    """JZ_PP.png: Rex, worried, looking down at his tummy; on the bleed canvas, transparent round."""
    pose = dino.Pose(eyes="open", look=(0.0, 0.7), worry=0.6, mouth="wobbly", arms=("rest", "rest"))
    x, y = D(REX_FEET[0], 640 - REX_FEET[1])
    return a.svg(W, H, dino.draw(pose, x, y, REX_SCALE))


def _scrape_outline(cx, cy, w, h):
    """A ragged oval, the same for every stage so the pictures swap in place."""
    rng = random.Random(7)
    pts = []
    for k in range(18):
        t = 2 * math.pi * k / 18
        wob = 1 + rng.uniform(-0.1, 0.08)
        pts.append((cx + math.cos(t) * w / 2 * wob, cy + math.sin(t) * h / 2 * wob))
    return pts


def wound(stage):
    """Stage 1 dirty .. 4 clean: dirt specks and dark scratches go, a soft pink scrape stays."""
    w, h = WOUND_SIZE
    cx, cy = w / 2, h / 2
    pts = _scrape_outline(cx, cy, w - 10, h - 10)
    fill = a.mix(SCRAPE, SCRAPE_PINK, (stage - 1) / 3)
    body = a.shaded(pts, fill, a.shade_of(fill, 0.15), sw=OW * 0.6)
    scratches = 3 if stage < 4 else 0
    for k in range(scratches):
        y = cy - 12 + k * 12
        body += a.stroke_path(f"M{cx - 32 + k * 4},{y} Q{cx},{y - 6} {cx + 30 - k * 3},{y + 2}",
                              width=4, colour=a.mix(SCRAPE_DEEP, fill, (stage - 1) / 3))
    rng = random.Random(3)
    specks = [(rng.uniform(-0.4, 0.4) * w, rng.uniform(-0.32, 0.32) * h, rng.uniform(3, 6.5))
              for _ in range(18)]
    keep = {1: 18, 2: 10, 3: 4, 4: 0}[stage]
    for i, (dx, dy, r) in enumerate(specks[:keep]):
        body += a.flat(a.circle(cx + dx, cy + dy, r), DIRT[i % 3])
    if stage == 4:
        body += a.flat(a.ellipse(cx - 18, cy - 10, 16, 5), "#FFFFFF", 0.6)
    return a.svg(w, h, body)


def tube(pressed):
    """The cream tube, nozzle pointing down and left at its wound; pressed it is pinched in the
    middle and a dab of cream sits on the nozzle."""
    w, h = TUBE_SIZE
    (tx, ty), (wx, wy) = L["tubeAt"][0], L["woundAt"][0]
    angle = math.degrees(math.atan2(ty - wy, tx - wx))  # the tube lies along this line
    cx, cy = w / 2 + 8, h / 2
    pinch = 10 if pressed else 0
    length, width = 150, 58
    x0, x1 = cx - length / 2, cx + length / 2
    d = (f"M{x0 + 14},{cy - width / 2} Q{cx},{cy - width / 2 + pinch} {x1 - 4},{cy - width / 2 - 6} "
         f"L{x1 - 4},{cy + width / 2 + 6} Q{cx},{cy + width / 2 - pinch} {x0 + 14},{cy + width / 2} "
         f"Q{x0 + 2},{cy} {x0 + 14},{cy - width / 2} Z")
    part = a.draw(a.path(d, (x0, cy - width / 2 - 6, length, width + 12)), "#FFFFFF", shade_colour="#DCE6EE")
    part += a.draw(a.rect(x1 - 8, cy - width / 2 - 9, 14, width + 18, 5), "#6FA8DC", highlight=False)
    part += a.flat(a.cross(cx + 10, cy, 30), "#FF6B6B")
    part += a.draw(a.rect(x0 - 22, cy - 13, 30, 26, 7), "#6FA8DC", highlight=False)
    part += a.draw(a.rect(x0 - 36, cy - 7, 18, 14, 5), "#FFFFFF", sw=OW * 0.8, shade=False, highlight=False)
    if pressed:
        part += a.draw(a.ellipse(x0 - 44, cy, 12, 10), "#FFFDF7", sw=OW * 0.8, shade_colour="#F1E9DA")
    return a.svg(w, h, a.group(part, f"rotate({-angle:.2f} {w / 2} {h / 2})"))


def cream():
    """A thick white dab of cream with a swirl, big enough to hide the wound on either side."""
    w, h = CREAM_SIZE
    cx, cy = w / 2, h / 2
    rng = random.Random(5)
    pts = []
    for k in range(16):
        t = 2 * math.pi * k / 16
        wob = 1 + rng.uniform(-0.05, 0.06)
        pts.append((cx + math.cos(t) * (w / 2 - 6) * wob, cy + math.sin(t) * (h / 2 - 6) * wob))
    body = a.shaded(pts, "#FFFDF7", "#EFE6D6", sw=OW * 0.7)
    body += a.stroke_path(f"M{cx - 38},{cy + 6} Q{cx - 10},{cy - 22} {cx + 12},{cy - 2} Q{cx + 30},{cy + 14} "
                          f"{cx + 40},{cy - 8}", width=5, colour="#EADFCB")
    body += a.flat(a.ellipse(cx - 26, cy - 22, 18, 6), "#FFFFFF", 0.9)
    return a.svg(w, h, body)


def main(outdir):
    pictures = [("JZ_PP", body()), ("JZ_clean_tubular", tube(False)), ("JZ_clean_tubular1", tube(True)),
                ("JZ_clean_cream", cream())]
    pictures += [(f"JZ_clean_wound{n}", wound(n)) for n in (1, 2, 3, 4)]
    for name, svg in pictures:
        a.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
