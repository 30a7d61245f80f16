"""The head maze: NEK_maze_bg.svg (the pediatrics playroom with the patient's big head, the maze
inside it) and the three balls NEK_maze_ball1..3.svg.

The walls are stroked along the centre lines of nekmaze, the same lines the shape file builds
the physics walls from: the brown outline's outer edge is the wall's edge. The room stays soft
and unoutlined; the head, the walls and the balls carry the outline.
"""

import math
import sys

import bleed
import nekmaze as nm
import palette
import rex
import shellart as sa
from style import f2

W, H = nm.PICTURE_W, nm.PICTURE_H
OUT, OW = palette.OUTLINE, palette.OUTLINE_WIDTH
ROOM = palette.ROOM_COLOURS["NEK"]
WALL_TOP, WALL_LOW = sa.mix(ROOM, "#FFFFFF", 0.78), sa.mix(ROOM, "#FFFFFF", 0.66)
FLOOR_TOP, FLOOR_LOW = sa.mix(sa.mix(ROOM, "#F2DDBD", 0.6), "#FFFFFF", 0.4), sa.mix(
    sa.mix(ROOM, "#F2DDBD", 0.6), "#FFFFFF", 0.25)
FLOOR_LINE = 590  # picture y of the floor's far edge

SKIN, SKIN_SHADE = palette.DINO_BODY, palette.DINO_SHADE
MAZE_FLOOR = sa.mix(SKIN, "#FFFFFF", 0.12)
WALL_FILL, WALL_SHADE = palette.DINO_BELLY, "#F2D48C"
TUBE = sa.mix(palette.DINO_BELLY, "#FFFFFF", 0.35)

BALLS = [("#FF6B6B", "#E04F5A"), ("#6FA8DC", "#4F88C4"), ("#FFD166", "#EDB23F")]


def P(x, y):
    """Maze point -> picture point."""
    return nm.to_picture((x, y))


def line_d(points, closed=False):
    d = "M" + " L".join(f"{f2(x)},{f2(y)}" for x, y in (P(*p) for p in points))
    return d + (" Z" if closed else "")


def soft(colour, amount=0.3):
    return sa.soft(colour, WALL_TOP, amount)


# ---------------------------------------------------------------- the room


def room():
    """The playroom, out into the bleed (mx, my beyond the picture's sides) for every screen."""
    mx, my = bleed.margin(W, H)
    body = [bleed.vgradient(-mx, W + mx, -my, FLOOR_LINE, WALL_TOP, WALL_LOW, 0, FLOOR_LINE)]
    body.append(sa.glow(W / 2, 300, 560, "#FFFFFF", 0.4))
    # A quiet pattern of stars and dots on the wall.
    for row in range(-2, 10):
        for col in range(-3, 24):
            x = col * 64 + (32 if row % 2 else 0)
            y = 30 + row * 56
            if y > FLOOR_LINE - 150:
                continue
            if (row + col) % 3 == 0:
                body.append(sa.flat(sa.star(x, y, 9, 4, rounding=1.5), "#FFFFFF", 0.45))
            else:
                body.append(sa.flat(sa.circle(x, y, 3), "#FFFFFF", 0.45))
    # The dado and its rail.
    body.append(sa.flat(sa.rect(-mx, FLOOR_LINE - 130, W + 2 * mx, 130), sa.mix(ROOM, "#FFFFFF", 0.6)))
    body.append(sa.flat(sa.rect(-mx, FLOOR_LINE - 136, W + 2 * mx, 10, 5), "#FFFFFF", 0.75))
    body.append(bleed.vgradient(-mx, W + mx, FLOOR_LINE, H + my, FLOOR_TOP, FLOOR_LOW, FLOOR_LINE, H))
    body.append(sa.flat(sa.rect(-mx, FLOOR_LINE, W + 2 * mx, 8), sa.shade_of(FLOOR_TOP, 0.05)))
    run = (H + my - FLOOR_LINE - 8) / (H - FLOOR_LINE - 8)  # the boards run on to the bleed's edge
    for k in range(-7, 21):
        x_top = W / 2 + (k - 7) * 110
        x_bot = x_top + (k - 7) * 80 * run
        body.append(f'<path d="M{x_top:.0f},{FLOOR_LINE + 8} L{x_bot:.1f},{H + my}" stroke="#FFFFFF" '
                    f'stroke-opacity="0.35" stroke-width="3"/>')
    body.append(bunting())
    body.append(rainbow(1196, 236))
    body.append(window(92, 110, 218, 300))
    body.append(teddy_shelf(1130, 420))
    body.append(blocks(1124, FLOOR_LINE + 46))
    body.append(toy_ball(150, FLOOR_LINE + 58))
    return "".join(body)


def bunting():
    """A garland of little flags across the top of the wall, behind the head."""
    colours = ["#FF8C8C", "#FFD166", "#8CC9F0", "#9ADB8B", "#C3A6E0"]
    parts = ['<path d="M-170,60 Q-90,8 -10,30 Q320,78 640,52 Q960,26 1290,70 Q1370,92 1450,40" '
             'fill="none" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="4"/>']
    for i, (x, y) in enumerate(((-120, 36), (-64, 26), (1344, 80), (1400, 70))):  # in the bleed
        flag = sa.poly_round([(x - 17, y), (x + 17, y), (x, y + 34)], 5)
        parts.append(sa.flat(flag, soft(colours[(i + 2) % len(colours)], 0.35)))
    for i in range(24):
        t = i / 23
        x = -10 + t * 1300
        # The cord: two quadratic halves, sampled where the flag hangs.
        if x < 640:
            u = (x + 10) / 650
            y = (1 - u) ** 2 * 30 + 2 * (1 - u) * u * 78 + u * u * 52
        else:
            u = (x - 640) / 650
            y = (1 - u) ** 2 * 52 + 2 * (1 - u) * u * 26 + u * u * 70
        flag = sa.poly_round([(x - 17, y), (x + 17, y), (x, y + 34)], 5)
        parts.append(sa.flat(flag, soft(colours[i % len(colours)], 0.35)))
    return "".join(parts)


def rainbow(cx, cy):
    parts = []
    for k, col in enumerate(("#FF8C8C", "#FFC36B", "#FFE08A", "#9ADB8B", "#8CC9F0")):
        r = 120 - k * 19
        parts.append(f'<path d="M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy}" fill="none" '
                     f'stroke="{soft(col, 0.38)}" stroke-width="18" stroke-linecap="round"/>')
    for dx in (-118, 0):
        for ddx, ddy, r in ((-20, 4, 16), (0, -6, 21), (22, 4, 16)):
            parts.append(sa.flat(sa.circle(cx + dx + ddx, cy + ddy, r), "#FFFFFF", 0.9))
    return "".join(parts)


def window(x0, y0, x1, y1):
    w, h = x1 - x0, y1 - y0
    parts = [sa.flat(sa.rect(x0 - 12, y0 - 12, w + 24, h + 24, 22), "#FFF8EE")]
    parts.append(sa.vgradient(x0, y0, w, h, "#BFE6FA", "#E4F5FD").replace("<rect", '<rect rx="14"', 1))
    parts.append(sa.glow(x1 - 34, y0 + 40, 40, "#FFF3B0", 0.9))
    parts.append(sa.flat(sa.circle(x1 - 34, y0 + 40, 17), "#FFE9A0"))
    for dx, dy, r in ((-18, 4, 13), (0, -5, 18), (20, 4, 13)):
        parts.append(sa.flat(sa.circle(x0 + 48 + dx, y0 + 112 + dy, r), "#FFFFFF", 0.95))
    parts.append(sa.flat(sa.rect((x0 + x1) / 2 - 5, y0, 10, h), "#FFF8EE"))
    parts.append(sa.flat(sa.rect(x0, (y0 + y1) / 2 - 5, w, 10), "#FFF8EE"))
    parts.append(sa.flat(sa.rect(x0 - 22, y1 + 6, w + 44, 16, 8), "#FFF2E0"))
    return "".join(parts)


def teddy_shelf(cx, shelf_y):
    parts = [sa.flat(sa.rect(cx - 110, shelf_y, 220, 14, 7), soft("#D6B184", 0.25))]
    teddy = sa.icon_teddy(4).replace(OUT, sa.shade_of(soft(ROOM, 0.5), 0.2))
    parts.append(sa.group(sa.place(teddy, cx - 30, shelf_y - 52, 110), opacity=0.8))
    parts.append(sa.draw(sa.rect(cx + 38, shelf_y - 58, 56, 58, 12), soft("#6FA8DC", 0.35), outline=False,
                         hl_opacity=0.3))
    parts.append(sa.flat(sa.star(cx + 66, shelf_y - 29, 14, 7, rounding=2), "#FFFFFF", 0.7))
    return "".join(parts)


def blocks(x, base):
    parts = [sa.shadow(x + 20, base + 4, 110, 12, 0.6)]
    for dx, dy, col in ((-54, -66, "#FF8C8C"), (16, -66, "#6FA8DC"), (-20, -134, "#FFD166"),
                        (86, -66, "#9ADB8B")):
        parts.append(sa.draw(sa.rect(x + dx, base + dy, 64, 64, 14), soft(col, 0.3), outline=False,
                             hl_opacity=0.3))
        parts.append(sa.flat(sa.star(x + dx + 32, base + dy + 32, 15, 7, rounding=3), "#FFFFFF", 0.7))
    return "".join(parts)


def toy_ball(x, base):
    r = 40
    inside = (f'<path d="M{x - r},{base - r - 8} Q{x},{base - r + 18} {x + r},{base - r - 8}" '
              f'stroke="#FFFFFF" stroke-width="14" stroke-opacity="0.8" fill="none"/>')
    return (sa.shadow(x, base + 2, 50, 10, 0.6)
            + sa.draw(sa.circle(x, base - r, r), soft("#C3A6E0", 0.3), outline=False, hl_opacity=0.3,
                      extra_inside=inside))


# ---------------------------------------------------------------- the patient


def shaded(d, fill, shade, depth, hl=None):
    """A filled outlined shape with the shade tone on its lower rim and a soft highlight."""
    cid = sa.uid("c")
    parts = [f'<defs><clipPath id="{cid}"><path d="{d}"/></clipPath></defs>',
             f'<path d="{d}" fill="{shade}"/>', f'<g clip-path="url(#{cid})">',
             f'<path d="{d}" fill="{fill}" transform="translate({f2(-depth * 0.3)},{f2(-depth)})"/>']
    if hl:
        hx, hy, rx, ry = hl
        parts.append(f'<ellipse cx="{f2(hx)}" cy="{f2(hy)}" rx="{f2(rx)}" ry="{f2(ry)}" fill="#FFFFFF" '
                     f'opacity="0.3" transform="rotate(-14 {f2(hx)} {f2(hy)})"/>')
    parts.append("</g>")
    parts.append(f'<path d="{d}" fill="none" {sa.stroke_attrs(OW)}/>')
    return "".join(parts)


def shoulders():
    """Neck and shoulders under the head, on the floor of the picture."""
    pts = [(-170, -200), (170, -200), (190, -290), (300, -330), (330, -400), (-330, -400),
           (-300, -330), (-190, -290)]
    d = sa.poly_round([P(*p) for p in pts], 60).element.split('d="')[1].rstrip('"')
    body = shaded(d, SKIN, SKIN_SHADE, 10)
    bx, by = P(0, -330)
    body += sa.draw(sa.ellipse(bx, by + 40, 120, 70), palette.DINO_BELLY, shade_colour="#F2D48C",
                    shade_depth=8, hl_opacity=0.3)
    return body


def patient():
    """Rex's head round the maze: his crest over it, his ears at its sides, his eyes above the
    maze looking down into it, pink cheeks beside them and his nostrils between them."""
    k = nm.FEATURE_SCALE
    return rex.CloseUp(P(0, (nm.HEAD_TOP + nm.HEAD_BOTTOM) / 2), (nm.HEAD_HALF_W, (nm.HEAD_TOP - nm.HEAD_BOTTOM) / 2),
                       [P(*e) for e in nm.EYES], nm.EYE_SCALE, k,
                       cheeks=[P(sgn * 190, 190) for sgn in (-1, 1)],
                       nostrils=[P(sgn * 16 * k, 172) for sgn in (-1, 1)], ear_span=nm.HEAD_HALF_W - 30)


def head():
    pts = [P(*p) for p in nm.head_outline()]
    d = "M" + " L".join(f"{f2(x)},{f2(y)}" for x, y in pts) + " Z"
    return shaded(d, SKIN, SKIN_SHADE, 16, hl=(*P(-200, 240), 120, 34))


def face(rex_head):
    return rex_head.cheeks() + rex_head.eyes_looking((0.0, 0.6)) + rex_head.nostrils()


# ---------------------------------------------------------------- the maze


def maze_floor():
    """The floor the balls roll on: the tube's inside from the picture's edge into the head's
    cheek (over the head's outline, which the tube breaks through), then a lighter panel inside
    the head, bounded by the walls' centre lines."""
    c = nm.WALL / 2
    x0, y0 = P(nm.EXIT_END, nm.SHELF_Y)
    x1, y1 = P(-nm.HEAD_HALF_W + nm.HEAD_BOTTOM_CORNER, nm.BOTTOM - c)
    parts = [sa.flat(sa.rect(x0, y0, x1 - x0, y1 - y0), TUBE)]
    # Soft stripes inside the tube, so it reads as a tunnel the balls roll out through.
    # Counted back from the head, so they keep their places however far the tube runs.
    for x in range(int(P(-nm.HEAD_HALF_W, 0)[0]) - 46, int(x0) + 29, -46):
        parts.append(f'<path d="M{x},{f2(y0 + 14)} L{x - 16},{f2(y1 - 14)}" stroke="#FFFFFF" '
                     f'stroke-width="10" stroke-linecap="round" opacity="0.7"/>')
    panel = nm.frame_line() + [(nm.EXIT_END, nm.SHELF_Y)]
    clip = sa.uid("c")
    head_d = line_d(nm.head_outline(), True)
    parts.append(f'<defs><clipPath id="{clip}"><path d="{head_d}"/></clipPath></defs>')
    parts.append(f'<path d="{line_d(panel, True)}" fill="{MAZE_FLOOR}" clip-path="url(#{clip})"/>')
    return "".join(parts)


def walls():
    lines = [line_d(line) for line in nm.walls()]
    brown = "".join(f'<path d="{d}" fill="none" {sa.stroke_attrs(nm.WALL)}/>' for d in lines)
    inside = nm.WALL - 2 * OW
    cream = "".join(f'<path d="{d}" fill="none" {sa.stroke_attrs(inside, WALL_FILL)}/>' for d in lines)
    # Shade on the lower side, a soft highlight on the upper (the fill is 14 points wide).
    shade = "".join(f'<path d="{d}" fill="none" {sa.stroke_attrs(4.5, WALL_SHADE)} '
                    f'transform="translate(0,3.8)"/>' for d in lines)
    light = "".join(f'<path d="{d}" fill="none" {sa.stroke_attrs(3.5, "#FFFFFF")} opacity="0.6" '
                    f'transform="translate(-0.6,-3.2)"/>' for d in lines)
    return brown + cream + shade + light


def route_dots():
    """A trail of soft dots along the way out, for the children who want a hint."""
    y_top = nm.SHELF_Y + nm.WALL / 2 + nm.BALL_RADIUS + 6
    y_low = (nm.SHELF_Y - nm.WALL / 2 + nm.BOTTOM) / 2
    x_turn = (nm.SHELF_END + nm.WALL / 2 + nm.RIGHT) / 2
    r = x_turn - nm.SHELF_END
    pts = [(-40, y_top), (nm.SHELF_END, y_top)]
    mid, half = (y_top + y_low) / 2, (y_top - y_low) / 2
    pts += [(nm.SHELF_END + r * math.sin(math.radians(a)), mid + half * math.cos(math.radians(a)))
            for a in range(10, 180, 10)]
    pts += [(nm.SHELF_END, y_low), (-nm.HEAD_HALF_W - 20, y_low)]
    dots, left = [], 0.0
    for a, b in zip(pts, pts[1:]):
        seg = math.dist(a, b)
        t = left
        while t < seg:
            x, y = a[0] + (b[0] - a[0]) * t / seg, a[1] + (b[1] - a[1]) * t / seg
            dots.append(sa.flat(sa.circle(*P(x, y), 5), "#FFFFFF", 0.55))
            t += 30
        left = t - seg
    return "".join(dots)


def exit_arrows():
    """Two soft chevrons at the tube's mouth, pointing out: the way the balls leave."""
    parts = []
    y = (nm.SHELF_Y - nm.WALL / 2 + nm.BOTTOM) / 2
    for x in (-470, -520):
        cx, cy = P(x, y)
        parts.append(sa.stroke_path(f"M{cx + 12},{cy - 22} L{cx - 12},{cy} L{cx + 12},{cy + 22}", 10,
                                    sa.mix(SKIN, "#FFFFFF", 0.1)))
    return sa.group("".join(parts), opacity=0.55)


def background():
    rex_head = patient()
    body = room() + shoulders() + rex_head.back() + head() + face(rex_head)
    body += maze_floor() + route_dots() + exit_arrows() + walls()
    return bleed.around(W, H, body, rex_head.defs())


# ---------------------------------------------------------------- the balls


def ball(fill, shade):
    """A round friend, BALL_RADIUS across to the outline's outer edge, with a face and a shine."""
    size = 2 * nm.BALL_RADIUS + 4
    c = size / 2
    ow = 4.0  # a little finer than the walls' outline: the ball is small
    r = nm.BALL_RADIUS - ow / 2
    body = sa.draw(sa.circle(c, c, r), fill, sw=ow, shade_colour=shade, shade_depth=6, hl_opacity=0.0)
    body += f'<ellipse cx="{f2(c - 7)}" cy="{f2(c - 9)}" rx="6" ry="4" fill="#FFFFFF" opacity="0.75" ' \
            f'transform="rotate(-30 {f2(c - 7)} {f2(c - 9)})"/>'
    body += sa.eye_dot(c - 6, c - 1, 3.2) + sa.eye_dot(c + 6, c - 1, 3.2)
    body += sa.smile(c, c + 5, 10, OW * 0.55)
    body += sa.flat(sa.ellipse(c - 11, c + 5, 3.5, 2.2), palette.DINO_CHEEK, 0.9)
    body += sa.flat(sa.ellipse(c + 11, c + 5, 3.5, 2.2), palette.DINO_CHEEK, 0.9)
    return sa.svg(size, size, body)


def main(outdir):
    sa.write(outdir, "NEK_maze_bg", background())
    for n, (fill, shade) in enumerate(BALLS, start=1):
        sa.write(outdir, f"NEK_maze_ball{n}", ball(fill, shade))


if __name__ == "__main__":
    main(sys.argv[1])
