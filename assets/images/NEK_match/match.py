"""The gear match: NEK_match_bg.svg (the pediatrics playroom, Rex beside the toy machine whose
three gears are missing), the gears NEK_match_gear1..3.<variant>.svg in three colours each and
their outlines on the machine, NEK_match_gear1..3.0.svg.

Every gear and its outline are drawn from nekmatch's geometry, the same the shape file builds
the bodies from, on a square picture centred on the gear: the picture's box is the snap
tolerance, and the outline registers with its gear exactly. The room stays soft and
unoutlined; the machine, the gears and Rex carry the outline.
"""

import math
import sys

import bleed
import dino
import nekmatch as nm
import palette
import style as st
from style import f2

OUT, OW = palette.OUTLINE, palette.OUTLINE_WIDTH
ROOM = palette.ROOM_COLOURS["NEK"]
WALL_TOP, WALL_LOW = st.mix(ROOM, "#FFFFFF", 0.78), st.mix(ROOM, "#FFFFFF", 0.64)
FLOOR_TOP, FLOOR_LOW = st.mix(ROOM, "#F5E3C8", 0.7), st.mix(ROOM, "#E9CFA8", 0.75)
FLOOR_Y = 528  # design y (down) of the wall's foot

# The machine's panel, in layer points (y up): round the three outlines with room to spare.
PANEL = (188, 118, 712, 612)
PANEL_FILL, PANEL_SHADE = "#FFF4E2", "#F1DDBF"
SLOT_FILL = st.mix(PANEL_SHADE, "#C9A27A", 0.35)

# (fill, shade) of the colour variants 1..3: tomato red, sky blue, sunny yellow.
COLOURS = [("#FF7A6B", "#E0584F"), ("#6FB6EA", "#4F92C8"), ("#FFD166", "#E8AF3C")]


def canvas(x, y):
    """Layer point (y up, design area) -> point on the bleed canvas."""
    return x + bleed.OX, bleed.OY + 640 - y


def gear_d(k):
    pts = [nm.to_picture(k, p) for p in nm.outline(k)]
    return st.poly_round(pts, 4).element.split('d="')[1].rstrip('"')


def mark(k, c, r, fill, sw=OW * 0.6, outline=True):
    """Gear k's own sign, on its hub and on its outline: a star, a heart or a ball, so that a
    child can tell gears 2 and 3 apart by more than their size."""
    if k == 0:
        shape = st.star(c, c, r, r * 0.48, rounding=2)
    elif k == 1:
        shape = st.heart(c, c + r * 0.1, 2 * r)
    else:
        shape = st.circle(c, c, r * 0.8)
    if not outline:
        return st.flat(shape, fill)
    return st.draw(shape, fill, sw=sw, shade=False, highlight=False)


def gear(k, fill, shade):
    """Gear k, its teeth round a rim, a row of round holes and a hub with its sign on it."""
    size = nm.picture_size(k)
    c = size / 2
    d = gear_d(k)
    rim = nm.root_radius(k) - 16
    hub = rim * 0.42
    inside = st.flat(st.circle(c, c, rim), st.light_of(fill, 0.12))
    holes = ""
    n = 5 if k == 0 else 4
    for i in range(n):
        a = math.radians(90 + i * 360 / n)
        hx, hy = c + (hub + rim) / 2 * math.cos(a), c - (hub + rim) / 2 * math.sin(a)
        holes += st.draw(st.circle(hx, hy, (rim - hub) * 0.32), shade, sw=OW * 0.8, highlight=False,
                         shade_colour=st.shade_of(shade, 0.15), shade_depth=3)
    body = st.draw(st.path(d, (0, 0, size, size)), fill, shade_colour=shade, shade_depth=6, hl_opacity=0.35,
                   extra_inside=inside)
    body += f'<circle cx="{f2(c)}" cy="{f2(c)}" r="{f2(rim)}" fill="none" {st.stroke_attrs(OW * 0.7)}/>'
    body += holes
    body += st.draw(st.circle(c, c, hub), st.light_of(fill, 0.35), sw=OW * 0.9, shade_colour=fill,
                    shade_depth=4, hl_opacity=0.4)
    body += mark(k, c, hub * 0.6, "#FFFFFF")
    return st.svg(size, size, body)


def gear_slot(k):
    """Where gear k belongs on the machine: its silhouette pressed into the panel, a dashed
    line round it and the axle waiting in the middle."""
    size = nm.picture_size(k)
    c = size / 2
    d = gear_d(k)
    body = f'<path d="{d}" fill="{SLOT_FILL}" opacity="0.75"/>'
    body += (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{f2(OW * 0.8)}" stroke-linejoin="round" '
             f'stroke-linecap="round" stroke-dasharray="9 8" opacity="0.55"/>')
    body += mark(k, c, nm.root_radius(k) * 0.42, "#FFFFFF", outline=False).replace("/>", ' opacity="0.8"/>')
    body += st.shadow(c + 2, c + 3, 13, 13, 1.2)
    body += st.draw(st.circle(c, c, 11), "#B8B8C8", sw=OW * 0.8, shade_colour="#9696A8", shade_depth=3,
                    highlight=False)
    return st.svg(size, size, body)


# ---------------------------------------------------------------- the room


def room():
    mx, my = bleed.OX, bleed.OY
    w, h = bleed.W, bleed.H
    body = [bleed.vgradient(0, w, 0, my + FLOOR_Y, WALL_TOP, WALL_LOW, my, my + FLOOR_Y)]
    body.append(st.glow(mx + 568, my + 240, 600, "#FFFFFF", 0.35))
    for row in range(-2, 12):
        for col in range(-4, 26):
            x = mx + col * 64 + (32 if row % 2 else 0)
            y = my + 24 + row * 56
            if y > my + FLOOR_Y - 120 or y < 0:
                continue
            shape = st.star(x, y, 9, 4, rounding=1.5) if (row + col) % 3 == 0 else st.circle(x, y, 3)
            body.append(st.flat(shape, "#FFFFFF", 0.45))
    body.append(st.flat(st.rect(0, my + FLOOR_Y - 110, w, 110), st.mix(ROOM, "#FFFFFF", 0.58)))
    body.append(st.flat(st.rect(0, my + FLOOR_Y - 116, w, 10, 5), "#FFFFFF", 0.75))
    body.append(bleed.vgradient(0, w, my + FLOOR_Y, h, FLOOR_TOP, FLOOR_LOW, my + FLOOR_Y, my + 640))
    body.append(st.flat(st.rect(0, my + FLOOR_Y, w, 8), st.shade_of(FLOOR_TOP, 0.06)))
    for k in range(-9, 22):
        x_top = mx + 568 + (k - 6) * 120
        body.append(f'<path d="M{x_top},{my + FLOOR_Y + 8} L{x_top + (k - 6) * 70},{h}" stroke="#FFFFFF" '
                    f'stroke-opacity="0.35" stroke-width="3"/>')
    body.append(bunting(mx, my))
    body.append(wall_clock(*canvas(1000, 520)))
    body.append(toy_shelf(*canvas(1250, 420)))
    body.append(toy_shelf(*canvas(-120, 420)))
    return "".join(body)


def bunting(mx, my):
    colours = ["#FF8C8C", "#FFD166", "#8CC9F0", "#9ADB8B", "#C3A6E0"]
    parts = []
    for i in range(30):
        x = i * 54 + 10
        y = my + 18 + 14 * math.sin(i * 0.9) * 0.3 + 10 * math.cos(i / 29 * 2 * math.pi * 2)
        flag = st.poly_round([(x - 17, y), (x + 17, y), (x, y + 34)], 5)
        parts.append(st.flat(flag, st.soft(colours[i % len(colours)], WALL_TOP, 0.35)))
    return "".join(parts)


def wall_clock(x, y):
    """A round toy clock on the wall, its rim a soft gear: what the machine will tick like."""
    rim = st.soft("#6FB6EA", WALL_TOP, 0.4)
    parts = [st.flat(st.circle(x, y, 62), rim), st.flat(st.circle(x, y, 50), "#FFFFFF", 0.9)]
    for i in range(12):
        a = math.radians(i * 30)
        parts.append(st.flat(st.circle(x + 40 * math.sin(a), y - 40 * math.cos(a), 3.5), rim))
    parts.append(f'<path d="M{x},{y} L{x},{y - 30} M{x},{y} L{x + 22},{y + 8}" stroke="{st.shade_of(rim, 0.2)}" '
                 f'stroke-width="6" stroke-linecap="round"/>')
    return "".join(parts)


def toy_shelf(x, y):
    wood = st.soft("#D6B184", WALL_TOP, 0.25)
    parts = [st.flat(st.rect(x - 120, y, 240, 14, 7), wood)]
    for dx, col, r in ((-70, "#FF8C8C", 26), (0, "#9ADB8B", 32), (72, "#C3A6E0", 24)):
        parts.append(st.draw(st.rect(x + dx - r, y - 2 * r, 2 * r, 2 * r, 10), st.soft(col, WALL_TOP, 0.3),
                             outline=False, hl_opacity=0.3))
        parts.append(st.flat(st.star(x + dx, y - r, r * 0.45, r * 0.22, rounding=2), "#FFFFFF", 0.7))
    return "".join(parts)


# ---------------------------------------------------------------- the machine


def machine():
    """The toy machine's panel on four short legs: a soft cream board with screws at its
    corners, a lamp on top that the gears will light, and a crank at its side."""
    x0, y0, x1, y1 = PANEL
    (cx0, cy0), (cx1, cy1) = canvas(x0, y1), canvas(x1, y0)
    parts = [st.shadow((cx0 + cx1) / 2, canvas(0, 4)[1], (cx1 - cx0) / 2 + 20, 16)]
    for lx in (cx0 + 60, cx1 - 60):
        parts.append(st.draw(st.rect(lx - 16, cy1 - 10, 32, canvas(0, 6)[1] - cy1 + 10, 10), "#C98F5E",
                             shade_colour="#A8703F", shade_depth=5))
    # The lamp and the crank, behind the board's edge.
    lx, ly = (cx0 + cx1) / 2, cy0
    parts.append(st.draw(st.rect(lx - 14, ly - 34, 28, 40, 6), "#B8B8C8", shade_colour="#9696A8", shade_depth=4))
    parts.append(st.draw(st.circle(lx, ly - 50, 24), "#FFF3A6", shade_colour="#F2D56B", shade_depth=5))
    parts.append(st.draw(st.rect(cx1 - 8, cy0 + 170, 58, 20, 10), "#B8B8C8", shade_colour="#9696A8", shade_depth=4))
    parts.append(st.draw(st.rect(cx1 + 34, cy0 + 110, 20, 80, 10), "#B8B8C8", shade_colour="#9696A8", shade_depth=4))
    parts.append(st.draw(st.circle(cx1 + 44, cy0 + 104, 17), "#FF7A6B", shade_colour="#E0584F", shade_depth=4))
    parts.append(st.draw(st.rect(cx0, cy0, cx1 - cx0, cy1 - cy0, 40), PANEL_FILL, shade_colour=PANEL_SHADE,
                         shade_depth=10, hl_opacity=0.3))
    parts.append(st.flat(st.rect(cx0 + 18, cy0 + 18, cx1 - cx0 - 36, cy1 - cy0 - 36, 28), "#FFFFFF", 0.35))
    for sx, sy in ((cx0 + 30, cy0 + 30), (cx1 - 30, cy0 + 30), (cx0 + 30, cy1 - 30), (cx1 - 30, cy1 - 30)):
        parts.append(st.draw(st.circle(sx, sy, 10), "#C8C8D6", sw=OW * 0.8, shade_colour="#A4A4B6",
                             shade_depth=3, highlight=False))
        parts.append(f'<path d="M{sx - 5},{sy - 5} L{sx + 5},{sy + 5}" {st.stroke_attrs(2.5)}/>')
    return "".join(parts)


def patient():
    """Rex beside the machine, looking up at it, one hand up: his toy is waiting for its gears."""
    pose = dino.Pose(eyes="open", look=(0.7, -0.6), mouth="smile", arms=("rest", "up"), open_hands=("R",),
                     tail=6)
    x, y = canvas(92, 22)
    return dino.draw(pose, x, y, 0.58)


def background():
    return st.svg(bleed.W, bleed.H, room() + machine() + patient())


def main(outdir):
    st.write(outdir, "NEK_match_bg", background())
    for k in range(3):
        st.write(outdir, f"NEK_match_gear{k + 1}.0", gear_slot(k))
        for v, (fill, shade) in enumerate(COLOURS, start=1):
            st.write(outdir, f"NEK_match_gear{k + 1}.{v}", gear(k, fill, shade))


if __name__ == "__main__":
    main(sys.argv[1])
