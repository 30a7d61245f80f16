"""TJ_height_bg.svg: the check-up room of the height game, calm and pink.

Drawn for 1280 x 720 around the design area and carried on into the bleed that wider and
taller screens show (more wall, garland and floor). Nothing in it has an outline: what the
child can touch must stand out.
"""

import math
import sys

import bleed
import shellart as sa
import tjart

W, H = 1280, 720
MX, MY = bleed.margin(W, H)
WALL_TOP, WALL_LOW = "#FCD7E7", "#F9C1D9"
PANEL = tjart.ROOM
FLOOR, FLOOR_FAR = "#F6DCCF", "#EFCDBE"
FLOOR_LINE = 250  # screen y of the floor's far edge on the design screen


def X(x):
    return x + (W - 1136) / 2


def Y(y):
    """Screen y (design screen) to picture y."""
    return H - (y + (H - 640) / 2)


def wall():
    parts = [bleed.vgradient(-MX, W + MX, -MY, Y(FLOOR_LINE), WALL_TOP, WALL_LOW, 0, Y(FLOOR_LINE))]
    # A quiet pattern of little crosses and dots.
    for row in range(-2, 9):
        for col in range(-3, 25):
            x = col * 64 + (32 if row % 2 else 0) - 10
            y = 26 + row * 52
            if y > Y(340) - 20:
                continue
            if (row + col) % 2:
                parts.append(sa.flat(sa.cross(x, y, 14), "#FFFFFF", 0.35))
            else:
                parts.append(sa.flat(sa.circle(x, y, 3.5), "#FFFFFF", 0.4))
    # The lower panel and its rail.
    parts.append(sa.flat(sa.rect(-MX, Y(336), W + 2 * MX, Y(FLOOR_LINE) - Y(336)), sa.soft(PANEL, WALL_LOW, 0.25)))
    for i in range(-160, W + MX, 80):
        parts.append(sa.flat(sa.rect(i + 14, Y(318), 52, Y(FLOOR_LINE + 16) - Y(318), 10),
                             sa.soft("#FFFFFF", PANEL, 0.72), 0.8))
    parts.append(sa.flat(sa.rect(-MX, Y(344), W + 2 * MX, 12, 6), "#FFF4F8"))
    parts.append(sa.flat(sa.rect(-MX, Y(FLOOR_LINE + 8), W + 2 * MX, 14, 4), "#FFF1F6"))
    return "".join(parts)


def floor():
    top = Y(FLOOR_LINE - 6)
    parts = [bleed.vgradient(-MX, W + MX, top, H + MY, FLOOR_FAR, FLOOR, top, H)]
    # Wide soft boards running towards us, on to the bleed's bottom edge.
    run = (H + MY - top) / (H - top)
    for i in range(-12, 28):
        x_far = i * 70
        x_near = 568 + 72 + (x_far - 640) * 1.9
        x_end = x_far + (x_near - x_far) * run
        parts.append(f'<path d="M{x_far:.1f},{top:.1f} L{x_end:.1f},{H + MY}" stroke="#E9C3B1" '
                     f'stroke-width="3" stroke-opacity="0.55"/>')
    return "".join(parts)


def window(x0, y0, x1, y1):
    """A window on a sunny sky, with curtains (picture coordinates)."""
    w, h = x1 - x0, y1 - y0
    parts = [sa.flat(sa.rect(x0 - 12, y0 - 12, w + 24, h + 24, 22), "#FFF7FA")]
    parts.append(sa.vgradient(x0, y0, w, h, "#BFE6FA", "#E4F5FD").replace(
        "<rect", f'<rect rx="14"', 1))
    parts.append(sa.glow(x1 - 48, y0 + 46, 46, "#FFF3B0", 0.9))
    parts.append(sa.flat(sa.circle(x1 - 48, y0 + 46, 20), "#FFE9A0"))
    for cx, cy, s in ((x0 + 60, y0 + 70, 1.0), (x0 + 150, y0 + 120, 0.75)):
        for dx, dy, r in ((-22, 4, 16), (0, -6, 22), (24, 4, 16)):
            parts.append(sa.flat(sa.circle(cx + dx * s, cy + dy * s, r * s), "#FFFFFF", 0.95))
    parts.append(sa.flat(sa.rect((x0 + x1) / 2 - 5, y0, 10, h), "#FFF7FA"))
    parts.append(sa.flat(sa.rect(x0, (y0 + y1) / 2 - 5, w, 10), "#FFF7FA"))
    for side in (-1, 1):
        cx = x0 - 10 if side < 0 else x1 + 10
        d = (f"M{cx - 34:.1f},{y0 - 26:.1f} L{cx + 34:.1f},{y0 - 26:.1f} "
             f"Q{cx + 10 * side:.1f},{(y0 + y1) / 2:.1f} {cx + 30:.1f},{y1 + 20:.1f} "
             f"L{cx - 30:.1f},{y1 + 20:.1f} Q{cx - 10 * side:.1f},{(y0 + y1) / 2:.1f} {cx - 34:.1f},{y0 - 26:.1f} Z")
        parts.append(f'<path d="{d}" fill="{sa.soft("#FF8FB8", WALL_TOP, 0.35)}"/>')
        parts.append(sa.flat(sa.rect(cx - 30, (y0 + y1) / 2 + 8, 60, 12, 6), sa.soft("#FFD166", WALL_TOP, 0.3)))
    parts.append(sa.flat(sa.rect(x0 - 46, y0 - 36, w + 92, 14, 7), sa.soft("#C98BA8", WALL_TOP, 0.4)))
    return "".join(parts)


def picture(cx, cy):
    """A framed heart with a little plus: the check-up's sign."""
    parts = [sa.flat(sa.rect(cx - 62, cy - 56, 124, 112, 18), "#FFF7FA")]
    parts.append(sa.flat(sa.rect(cx - 50, cy - 44, 100, 88, 12), sa.soft("#BFE6FA", WALL_TOP, 0.2)))
    parts.append(sa.flat(sa.heart(cx, cy + 2, 66), sa.soft("#FF6F91", WALL_TOP, 0.3)))
    parts.append(sa.flat(sa.cross(cx, cy - 2, 22), "#FFFFFF", 0.9))
    return "".join(parts)


def plant(cx, base):
    leaf = sa.soft("#7ED957", WALL_LOW, 0.3)
    dark = sa.soft("#5CB83A", WALL_LOW, 0.3)
    parts = [sa.flat(sa.ellipse(cx, base + 4, 64, 11), "#000000", 0.08)]
    for a, length, col in ((-60, 120, dark), (-30, 150, leaf), (0, 165, dark), (28, 148, leaf), (58, 118, dark)):
        r = math.radians(a)
        tx, ty = cx + math.sin(r) * length, base - 80 - math.cos(r) * length
        mx, my = cx + math.sin(r) * length * 0.5, base - 80 - math.cos(r) * length * 0.5
        nx, ny = math.cos(r) * 26, math.sin(r) * 26
        parts.append(f'<path d="M{cx:.1f},{base - 70:.1f} Q{mx - nx:.1f},{my - ny:.1f} {tx:.1f},{ty:.1f} '
                     f'Q{mx + nx:.1f},{my + ny:.1f} {cx:.1f},{base - 70:.1f} Z" fill="{col}"/>')
    parts.append(sa.flat(sa.rect(cx - 48, base - 92, 96, 92, 16), sa.soft("#FFB347", WALL_LOW, 0.3)))
    parts.append(sa.flat(sa.rect(cx - 54, base - 100, 108, 22, 10), sa.soft("#FF9F1C", WALL_LOW, 0.3)))
    return "".join(parts)


def garland():
    colours = ["#4CC9F0", "#FFD166", "#7ED957", "#B79CF2", "#FF8FB8"]
    top = Y(632)  # the top 40 points never show
    sag = 30

    def string_y(t):
        return top + sag * math.sin(math.pi * ((2 * t) % 1.0))

    # Across the picture and on into the bleed at both sides.
    d = "M" + " L".join(f"{t * W:.1f},{string_y(t):.1f}" for t in [k / 64 for k in range(-8, 73)])
    parts = [f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.8"/>']
    for i in range(-2, 20):
        t = (i + 0.5) / 18
        x, y = t * W, string_y(t)
        c = sa.soft(colours[i % len(colours)], WALL_TOP, 0.35)
        parts.append(f'<path d="M{x - 16:.1f},{y - 2:.1f} L{x + 16:.1f},{y - 2:.1f} L{x:.1f},{y + 28:.1f} Z" '
                     f'fill="{c}" stroke="{c}" stroke-width="6" stroke-linejoin="round"/>')
    return "".join(parts)


def room():
    # The window hangs low enough for its curtain rod to stay under the garland, and right of
    # the back button in the corner; the garland is strung in front of everything on the wall.
    body = [wall(), floor()]
    body.append(window(X(160), Y(530), X(400), Y(360)))
    body.append(picture(X(975), Y(470)))
    body.append(plant(X(1030), Y(175)))
    body.append(garland())
    return bleed.around(W, H, "".join(body))


def main(outdir):
    sa.write(outdir, "TJ_height_bg", room())


if __name__ == "__main__":
    main(sys.argv[1])
