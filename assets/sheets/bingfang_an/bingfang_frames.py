"""Ward patient: a fever, sitting up in a ward bed with a thermometer in its mouth and a cool cloth
on its head; frames bingfang_01.svg .. bingfang_10.svg."""

import sys
from dataclasses import replace

import dino
import props
from dino import OUT, f

ANCHOR = (345, 329)
X, GROUND = 345, 640 - 205  # the hidden feet, under the blanket
SCALE = 0.86
OW = dino.OW
BED, BED_SHADE = "#FFFFFF", "#E4DAF2"
WOOD, WOOD_SHADE = "#F6C98F", "#DDA566"
BLANKET, BLANKET_SHADE, DOTS = "#9AD7F5", "#6DBCE6", "#D9F1FF"


def rect(x, y, w, h, r, fill, shade, drop, sw=OW):
    """A rounded box with a shaded lower rim and the outline."""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{shade}"/>'
            f'<rect x="{f(x + 2)}" y="{f(y)}" width="{f(w - 4)}" height="{f(h - drop)}" rx="{f(r)}" fill="{fill}"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" {dino.stroke(sw)}/>')


def bed_back():
    """Headboard with its posts and the pillow, behind the patient (screen units)."""
    top = 640 - 440
    return "".join([
        rect(X - 164, top + 30, 328, 250, 60, BED, BED_SHADE, 14),
        f'<rect x="{f(X - 128)}" y="{f(top + 62)}" width="256" height="150" rx="44" fill="#EFE6FB"/>',
        props.heart(X, top + 110, 46, OW * 0.8, "#FFB3C7"),
        rect(X - 186, top + 14, 40, 300, 20, WOOD, WOOD_SHADE, 8),
        rect(X + 146, top + 14, 40, 300, 20, WOOD, WOOD_SHADE, 8),
        f'<circle cx="{f(X - 166)}" cy="{f(top + 14)}" r="24" fill="{WOOD}" {dino.stroke(OW)[12:]}/>',
        f'<circle cx="{f(X + 166)}" cy="{f(top + 14)}" r="24" fill="{WOOD}" {dino.stroke(OW)[12:]}/>',
        rect(X - 130, 640 - 370, 260, 92, 44, "#FFFFFF", "#E6E0F0", 14),
    ])


def bed_front():
    """Mattress edge, frame and feet, under the blanket (screen units)."""
    y = 640 - 215
    return (rect(X - 180, y + 44, 30, 66, 12, WOOD, WOOD_SHADE, 6) + rect(X + 150, y + 44, 30, 66, 12, WOOD, WOOD_SHADE, 6)
            + rect(X - 190, y - 2, 380, 62, 26, WOOD, WOOD_SHADE, 12))


def blanket(k):
    """The blanket over the patient's lap, in the dinosaur's local units (drawn over its body)."""
    ow = OW / SCALE
    top, bottom, left, right = -96, 22, -212, 212
    d = (f"M{left},{top + 18}Q{left},{top} {left + 24},{top}"
         + "".join(f"Q{f(left + 24 + 47 * i - 23)},{f(top - 10 + (i % 2) * 6)} {f(left + 24 + 47 * i)},{top}" for i in range(1, 9))
         + f"Q{right},{top} {right},{top + 18}L{right},{bottom - 20}Q{right},{bottom} {right - 24},{bottom}"
         f"L{left + 24},{bottom}Q{left},{bottom} {left},{bottom - 20}Z")
    dots = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="7" fill="{DOTS}"/>'
                   for j, y in enumerate((-50, 0)) for x in range(left + 40 + j * 30, right - 20, 60))
    fold = (f'<rect x="{left + 3}" y="{top + 19}" width="{right - left - 6}" height="22" fill="#FFFFFF"/>'
            f'<path d="M{left + 4},{top + 44}L{right - 4},{top + 44}" {dino.stroke(ow * 0.7, BLANKET_SHADE)}/>')
    return (f'<path d="{d}" fill="{BLANKET_SHADE}"/><path d="{d}" fill="{BLANKET}" transform="translate(0,-12)"/>'
            f'{dots}{fold}<path d="{d}" {dino.stroke(ow)}/>')


def head_things(p, k):
    """Thermometer in the mouth, a cool cloth on the forehead, heat rising (head units)."""
    ow = OW / SCALE
    mx, my = dino.HEAD["mouth"]
    angle = 18 + 10 * p * (1 if k % 2 else -0.5)
    therm = props.thermometer(mx + 4, my + 2, angle, 92, 0.95, ow)
    lips = (f'<path d="M{f(mx - 8)},{f(my - 6)}Q{f(mx + 4)},{f(my - 14)} {f(mx + 14)},{f(my - 4)}" {dino.stroke(ow)}/>'
            f'<path d="M{f(mx - 8)},{f(my + 10)}Q{f(mx + 4)},{f(my + 18)} {f(mx + 14)},{f(my + 10)}" {dino.stroke(ow)}/>')
    cx, cy = dino.HEAD["head_top"]
    cloth = (f'<g transform="rotate(-6,{cx},{cy + 26})">'
             + rect(cx - 66, cy + 10, 132, 34, 14, "#FFFFFF", "#CFE9F8", 8, ow)
             + f'<path d="M{cx - 50},{cy + 22}L{cx + 50},{cy + 22}" {dino.stroke(ow * 0.5, "#A8D6F0")}/></g>')
    rise = (k * 6) % 18
    heat = "".join(
        f'<path d="M{f(x)},{f(cy + 30 - rise)}q-8,-10 0,-20t0,-20" {dino.stroke(ow * 0.9, "#FF8F70")} opacity="0.85"/>'
        for x in (cx - 132, cx + 136))
    return therm + lips + cloth + heat


def frame(p, k):
    shiver = p >= 0.6
    pose = dino.wince(dino.Pose(legs="none", flush=1.0, tail=50, sweat=("R",),
                                arms=("chest", "chest") if shiver else ((-118, -112), (118, -112))), p)
    pose = replace(pose, mouth="small", tilt=(-4, 4)[k % 2] * (1 if shiver else 0.5) - 3, hunch=p * 0.5,
                   tears=("L",) if p >= 0.9 else ())
    shake = (2, -2)[k % 2] if shiver else 0
    dino_svg = dino.draw(pose, X + shake, GROUND, SCALE, {"body": blanket(k), "head": head_things(p, k)})
    return bed_back() + bed_front() + dino_svg


if __name__ == "__main__":
    dino.write_sheet(sys.argv[1], "bingfang", ANCHOR, (X - 210, 150, X + 210, 590), frame)
