"""The eight department rooms (with bleed for every screen shape, the design area in the middle), the tray behind the
game buttons and the back buttons of the department screen and of the games.

Rooms are backgrounds: no outlines, colours pulled towards the wall. The dinosaur stands in
the middle of each room (its spot is kept calm) and the tray covers the bottom; furniture
stays at the sides.
"""

import math
import sys

import palette
import props
import shellart as a
from bleed import D, H, W
FLOOR = 440  # floor line, design points from the top


class Room:
    def __init__(self, code):
        self.c = palette.ROOM_COLOURS[code]
        self.wall = a.mix(self.c, "#FFFFFF", 0.74)
        self.dado = a.mix(self.c, "#FFFFFF", 0.58)
        self.floor = a.mix(a.mix(self.c, "#F2DDBD", 0.6), "#FFFFFF", 0.35)

    def s(self, colour, amount=0.3):
        """A furniture colour softened towards the wall."""
        return a.soft(colour, self.wall, amount)

    def piece(self, shape, colour, amount=0.3, **kw):
        kw.setdefault("hl_opacity", 0.35)
        return a.draw(shape, self.s(colour, amount), outline=False, **kw)

    def base(self):
        y0 = D(0, FLOOR)[1]
        body = f'<rect width="{W}" height="{H}" fill="{self.wall}"/>'
        body += a.glow(*D(568, 220), 520, "#FFFFFF", 0.45)
        body += f'<rect x="0" y="{y0 - 120}" width="{W}" height="120" fill="{self.dado}"/>'
        body += f'<rect x="0" y="{y0 - 126}" width="{W}" height="8" rx="4" fill="#FFFFFF" opacity="0.75"/>'
        body += f'<rect x="0" y="{y0}" width="{W}" height="{H - y0}" fill="{self.floor}"/>'
        body += f'<rect x="0" y="{y0}" width="{W}" height="10" fill="{a.shade_of(self.floor, 0.05)}"/>'
        for k in range(-4, 16):  # soft floor tiles in perspective, run on to the bottom edge
            x_top = D(568, 0)[0] + (k - 6) * 120
            x_bot = x_top + (k - 6) * 80 * (H - y0 - 10) / (D(0, 680)[1] - y0 - 10)
            body += (f'<path d="M{x_top:.0f},{y0 + 10} L{x_bot:.1f},{H}" stroke="#FFFFFF" stroke-opacity="0.35" '
                     f'stroke-width="3"/>')
        for y in (y0 + 60, y0 + 150):
            body += f'<rect x="0" y="{y}" width="{W}" height="3" fill="#FFFFFF" opacity="0.3"/>'
        return body


def poster(r, x, y, w, h, inner):
    px, py = D(x, y)
    body = r.piece(a.rect(px, py, w, h, 18), "#FFFFFF", 0.2, shade_depth=6, highlight=False)
    body += r.piece(a.rect(px + 10, py + 10, w - 20, h - 20, 12), r.c, 0.62, shade=False, highlight=False)
    return body + inner


def soft_icon(r, icon_svg, cx, cy, size, amount=0.25):
    """A picture from the icon set, outline removed and softened for the wall."""
    svg = icon_svg.replace(a.OUT, a.shade_of(r.s(r.c, 0.5), 0.2))
    return a.group(a.place(svg, cx, cy, size), opacity=0.85)


def window(r, x, y, w, h):
    px, py = D(x, y)
    body = r.piece(a.rect(px - 10, py - 10, w + 20, h + 20, 28), "#FFFFFF", 0.15, shade=False, highlight=False)
    body += f'<rect x="{px}" y="{py}" width="{w}" height="{h}" rx="20" fill="{a.mix("#BDE8F7", r.wall, 0.25)}"/>'
    body += a.flat(a.ellipse(px + w * 0.35, py + h * 0.7, w * 0.22, h * 0.08), "#FFFFFF", 0.9)
    body += a.flat(a.ellipse(px + w * 0.5, py + h * 0.65, w * 0.16, h * 0.09), "#FFFFFF", 0.9)
    body += f'<rect x="{px + w / 2 - 3}" y="{py}" width="6" height="{h}" fill="#FFFFFF" opacity="0.85"/>'
    body += f'<rect x="{px}" y="{py + h / 2 - 3}" width="{w}" height="6" fill="#FFFFFF" opacity="0.85"/>'
    return body


def lamp(r, x):
    px, py = D(x, 0)
    body = a.glow(px, py + 70, 120, "#FFF6CF", 0.7)
    body += f'<rect x="{px - 2}" y="0" width="4" height="{py + 30}" fill="{r.s("#C9B79C")}"/>'
    body += r.piece(a.path(f"M{px - 40},{py + 70} Q{px},{py + 10} {px + 40},{py + 70} Z", (px - 40, py + 10, 80, 60)),
                   "#FFE29A", 0.2, highlight=False)
    return body


def plant(r, x, base, s=1.0):
    px, py = D(x, base)
    body = a.shadow(px, py, 40 * s, 8 * s, 0.6)
    for dx, dy, rx, ry in ((-26, -86, 22, 40), (26, -88, 22, 40), (0, -110, 24, 46)):
        body += r.piece(a.ellipse(px + dx * s, py + dy * s, rx * s, ry * s), "#7CC36A", 0.25)
    body += r.piece(a.path(f"M{px - 34 * s},{py - 56 * s} L{px + 34 * s},{py - 56 * s} L{px + 26 * s},{py} L{px - 26 * s},{py} Z",
                          (px - 34 * s, py - 56 * s, 68 * s, 56 * s)), "#F29E7D", 0.25)
    return body


# ------------------------------------------------------------------ the eight rooms


def dentistry(r):
    body = r.base() + lamp(r, 560) + window(r, 840, 70, 200, 150)
    # dentist chair on the left, its lamp arm from the wall
    x, y = D(230, FLOOR)
    body += a.shadow(x, y + 6, 150, 14, 0.7)
    body += r.piece(a.rect(x - 40, y - 70, 80, 70, 14), "#B8C7D4", 0.3)
    body += r.piece(a.rect(x - 120, y - 20, 240, 22, 11), "#B8C7D4", 0.3, highlight=False)
    body += r.piece(a.rect(x - 150, y - 130, 250, 64, 32), r.c, 0.25)
    body += r.piece(a.poly_round([(x + 60, y - 128), (x + 110, y - 128), (x + 200, y - 300), (x + 150, y - 316)], 28),
                   r.c, 0.25)
    body += r.piece(a.ellipse(x + 186, y - 330, 40, 24), r.c, 0.3)
    body += r.piece(a.rect(x - 190, y - 118, 70, 40, 20), r.c, 0.3)
    # the lamp hangs from the ceiling on a jointed arm over the chair
    ax, ay = D(330, 0)
    arm = r.s("#B8C7D4")
    # (the arm runs on up into the bleed, so on a tall screen it still hangs from the ceiling)
    body += (f'<path d="M{ax},{ay - 200} L{ax},{ay + 60} L{ax - 90},{ay + 110}" fill="none" stroke="{arm}" '
             f'stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>')
    body += r.piece(a.circle(ax, ay + 60, 14), "#B8C7D4", 0.3, highlight=False)
    body += r.piece(a.ellipse(ax - 110, ay + 124, 50, 30), "#FFFFFF", 0.15)
    body += a.flat(a.ellipse(ax - 110, ay + 138, 36, 12), "#FFF3B0")
    body += a.glow(ax - 110, ay + 150, 90, "#FFF6CF", 0.6)
    # tooth poster and a cup of toothbrushes on the right
    cx, cy = D(1010, FLOOR)
    body += r.piece(a.rect(cx - 130, cy - 110, 200, 110, 16), "#FFFFFF", 0.2)
    body += soft_icon(r, a.icon_tooth(4), cx - 30, cy - 52, 84)
    body += r.piece(a.rect(cx - 60, cy - 156, 44, 50, 12), "#FFB3C1", 0.25)
    for dx, col in ((-50, "#7FD6F5"), (-36, "#FFD166"), (-24, "#8BD17C")):
        body += f'<rect x="{cx + dx}" y="{cy - 206}" width="9" height="70" rx="4.5" fill="{r.s(col)}" transform="rotate({(dx + 36) / 2} {cx + dx} {cy - 140})"/>'
    return body


def pediatrics(r):
    body = r.base() + lamp(r, 640) + window(r, 760, 60, 210, 150)
    # toy shelf on the left edge
    x, y = D(110, FLOOR)
    body += r.piece(a.rect(x - 130, y - 300, 230, 300, 18), "#E8C9A0", 0.3)
    for k, shelf_y in enumerate((y - 200, y - 100)):
        body += f'<rect x="{x - 124}" y="{shelf_y}" width="218" height="12" rx="6" fill="{r.s("#D6B184")}"/>'
    body += r.piece(a.circle(x - 60, y - 236, 30), "#FF6B6B", 0.3)
    body += r.piece(a.rect(x - 10, y - 262, 56, 56, 12), "#6FA8DC", 0.3)
    body += r.piece(a.rect(x - 90, y - 150, 60, 50, 12), "#FFD166", 0.3)
    body += r.piece(a.circle(x + 30, y - 128, 24), "#8BD17C", 0.3)
    body += r.piece(a.rect(x - 100, y - 56, 150, 44, 18), "#C3A6E0", 0.3)
    # rainbow on the wall, blocks, a ball and a teddy on the right
    rx, ry = D(950, 250)
    for k, col in enumerate(("#FF8C8C", "#FFC36B", "#FFE08A", "#9ADB8B", "#8CC9F0")):
        rad = 130 - k * 20
        body += (f'<path d="M{rx - rad},{ry} A{rad},{rad} 0 0 1 {rx + rad},{ry}" fill="none" '
                 f'stroke="{r.s(col, 0.35)}" stroke-width="20" stroke-linecap="round"/>')
    bx, by = D(740, FLOOR)
    body += a.shadow(bx + 80, by + 4, 140, 12, 0.6)
    for dx, dy, col in ((0, -70, "#FF8C8C"), (72, -70, "#6FA8DC"), (36, -140, "#FFD166")):
        body += r.piece(a.rect(bx + dx, by + dy, 68, 68, 14), col, 0.3)
        body += a.flat(a.star(bx + dx + 34, by + dy + 34, 16, 8, rounding=3), "#FFFFFF", 0.7)
    body += r.piece(a.circle(bx + 230, by - 44, 44), "#FF6B6B", 0.3,
                   extra_inside=f'<rect x="{bx + 186}" y="{by - 54}" width="88" height="18" fill="#FFFFFF" opacity="0.8"/>')
    body += soft_icon(r, a.icon_teddy(4), bx + 340, by - 66, 120)
    return body


def orthopedics(r):
    body = r.base() + lamp(r, 440)
    # x-ray light box on the left wall
    x, y = D(60, 90)
    body += r.piece(a.rect(x, y, 380, 240, 24), "#FFFFFF", 0.15, shade_depth=8, highlight=False)
    for k in range(2):
        fx = x + 22 + k * 178
        body += a.draw(a.rect(fx, y + 22, 158, 196, 14), a.mix("#3C5A8A", r.wall, 0.42), outline=False,
                       shade=False, highlight=False)
        bone = a.icon_bone(0.01, fill=a.mix("#FFFFFF", "#3C5A8A", 0.1), crack=(k == 1)).replace(a.OUT, "#3C5A8A")
        body += a.place(bone, fx + 79, y + 120, 150, rotate=30 if k else -10)
    body += f'<rect x="{x + 20}" y="{y + 250}" width="340" height="10" rx="5" fill="{r.s("#B8C7D4")}"/>'
    # a bench under it
    bx, by = D(120, FLOOR)
    body += a.shadow(bx + 120, by + 4, 150, 10, 0.6)
    body += r.piece(a.rect(bx, by - 80, 260, 34, 17), r.c, 0.3)
    for lx in (bx + 30, bx + 210):
        body += r.piece(a.rect(lx, by - 50, 20, 50, 8), "#B8C7D4", 0.3, highlight=False)
    # crutches and a skeleton poster on the right
    cx, cy = D(1040, FLOOR)
    for dx in (0, 40):
        body += f'<path d="M{cx + dx - 40},{cy - 300} L{cx + dx},{cy}" stroke="{r.s("#B8C7D4")}" stroke-width="14" stroke-linecap="round"/>'
        body += f'<rect x="{cx + dx - 70}" y="{cy - 320}" width="60" height="18" rx="9" fill="{r.s("#FFB347")}" transform="rotate(8 {cx + dx - 40} {cy - 311})"/>'
    body += poster(r, 860, 80, 140, 180, soft_icon(r, a.icon_bone(4), *D(930, 170), 120))
    return body


def ward(r):
    body = r.base() + window(r, 830, 50, 220, 160) + lamp(r, 320)
    # curtain rail and a soft curtain on the right edge
    rx, ry = D(740, 20)
    body += f'<rect x="{rx}" y="{ry}" width="{W - rx}" height="10" rx="5" fill="{r.s("#B8C7D4")}"/>'
    cx = D(1090, 0)[0]
    lit = D(1208, 0)[0] - cx + 20  # its shading as on the design screen; it hangs on into the bleed
    body += r.piece(a.path(f"M{cx},{ry + 6} L{W},{ry + 6} L{W},{D(0, FLOOR)[1] - 20} Q{cx + 40},{D(0, FLOOR)[1] - 30} {cx - 20},{D(0, FLOOR)[1] - 20} "
                          f"Q{cx + 10},{ry + 200} {cx},{ry + 6} Z", (cx - 20, ry, lit, 420)), r.c, 0.35)
    # the bed
    bx, by = D(780, FLOOR)
    body += a.shadow(bx + 150, by + 6, 220, 14, 0.7)
    body += r.piece(a.rect(bx - 50, by - 230, 44, 230, 16), "#B8C7D4", 0.3)
    body += r.piece(a.rect(bx + 330, by - 150, 40, 150, 14), "#B8C7D4", 0.3)
    body += r.piece(a.rect(bx - 30, by - 120, 380, 60, 24), "#FFFFFF", 0.12)
    body += r.piece(a.ellipse(bx + 50, by - 140, 66, 28), "#FFFFFF", 0.1)
    body += r.piece(a.path(f"M{bx + 110},{by - 150} Q{bx + 240},{by - 170} {bx + 350},{by - 140} L{bx + 350},{by - 70} "
                          f"Q{bx + 230},{by - 60} {bx + 110},{by - 70} Z", (bx + 110, by - 170, 240, 110)), r.c, 0.2)
    for wx in (bx - 10, bx + 330):
        body += r.piece(a.circle(wx, by - 18, 18), "#8896A3", 0.3, highlight=False)
    # drip stand and a bedside table with flowers
    ix, iy = D(690, FLOOR)
    body += f'<rect x="{ix - 4}" y="{iy - 330}" width="8" height="320" fill="{r.s("#B8C7D4")}"/>'
    body += r.piece(a.rect(ix - 26, iy - 340, 52, 70, 16), "#DFF3FB", 0.2)
    body += f'<ellipse cx="{ix}" cy="{iy - 6}" rx="46" ry="10" fill="{r.s("#B8C7D4")}"/>'
    tx, ty = D(90, FLOOR)
    body += r.piece(a.rect(tx - 70, ty - 120, 140, 120, 16), "#E8C9A0", 0.3)
    body += r.piece(a.rect(tx - 24, ty - 170, 48, 54, 14), "#8FD3F4", 0.3)
    for dx, col in ((-22, "#FF9AA2"), (0, "#FFD166"), (22, "#F7A1C4")):
        body += a.flat(a.circle(tx + dx, ty - 196 + abs(dx) * 0.5, 15), r.s(col))
    # a clock high on the left wall
    kx, ky = D(120, 110)
    body += r.piece(a.circle(kx, ky, 52), "#FFFFFF", 0.15, highlight=False)
    body += f'<path d="M{kx},{ky} L{kx},{ky - 32} M{kx},{ky} L{kx + 24},{ky + 8}" stroke="{r.s(a.OUT, 0.6)}" stroke-width="7" stroke-linecap="round"/>'
    return body


def emergency(r):
    body = r.base() + lamp(r, 430) + lamp(r, 930)
    # first-aid cabinet on the left wall
    x, y = D(90, 90)
    body += r.piece(a.rect(x, y, 260, 230, 24), "#FFFFFF", 0.12, shade_depth=10)
    body += f'<rect x="{x + 128}" y="{y + 16}" width="4" height="200" fill="{r.s("#D7DDE2")}"/>'
    body += a.flat(a.cross(x + 130, y + 110, 110), r.s(r.c, 0.2))
    for hx in (x + 110, x + 146):
        body += f'<rect x="{hx - 4}" y="{y + 170}" width="8" height="30" rx="4" fill="{r.s("#B8C7D4")}"/>'
    # a trolley with supplies under it
    tx, ty = D(120, FLOOR)
    body += a.shadow(tx + 110, ty + 4, 140, 10, 0.6)
    body += r.piece(a.rect(tx, ty - 140, 220, 24, 12), "#B8C7D4", 0.3, highlight=False)
    body += r.piece(a.rect(tx, ty - 60, 220, 20, 10), "#B8C7D4", 0.3, highlight=False)
    for lx in (tx + 10, tx + 196):
        body += f'<rect x="{lx}" y="{ty - 140}" width="14" height="126" fill="{r.s("#B8C7D4")}"/>'
        body += r.piece(a.circle(lx + 7, ty - 10, 12), "#8896A3", 0.3, highlight=False)
    body += r.piece(a.rect(tx + 20, ty - 190, 70, 50, 12), "#8FD3F4", 0.3)
    body += r.piece(a.rect(tx + 110, ty - 180, 90, 40, 12), "#FFD166", 0.3)
    body += a.place(props.plaster(50, 50, -15, 80, 0.01, width=30).replace(a.OUT, r.s("#E6B27A")), tx + 110, ty - 86, 90)
    # an oxygen bottle and a stretcher edge on the right
    ox_, oy_ = D(1050, FLOOR)
    body += r.piece(a.rect(ox_ - 36, oy_ - 240, 72, 240, 34), "#8BD17C", 0.35)
    body += r.piece(a.rect(ox_ - 16, oy_ - 272, 32, 40, 10), "#B8C7D4", 0.3, highlight=False)
    body += poster(r, 840, 70, 150, 150, a.group(a.place(a.icon_heart_pulse(0.01).replace(a.OUT, r.s(r.c, 0.1)),
                                                          *D(915, 145), 110), opacity=0.8))
    return body


def ophthalmology(r):
    body = r.base() + lamp(r, 570)
    # eye chart on the left wall, clear of the back button in the corner
    x, y = D(150, 60)
    body += r.piece(a.rect(x, y, 200, 330, 22), "#FFFFFF", 0.1, shade_depth=8, highlight=False)
    rows = [(1, 60), (2, 38), (3, 27), (4, 19), (5, 13)]
    yy = y + 36
    for n, s in rows:
        for k in range(n):
            ex = x + 100 + (k - (n - 1) / 2) * s * 1.5
            body += a.tumbling_e(ex, yy + s / 2, s, (0, 90, 180, 270)[(k + n) % 4], r.s(a.OUT, 0.35))
        yy += s + 26
    body += f'<rect x="{x + 22}" y="{y + 282}" width="156" height="8" rx="4" fill="{r.s("#FF8C8C", 0.3)}"/>'
    body += plant(r, 400, FLOOR, 1.0)
    # a shelf of glasses and an eye poster on the right
    sx, sy = D(850, 130)
    body += r.piece(a.rect(sx, sy, 240, 250, 20), "#E8C9A0", 0.3)
    for k in range(3):
        shelf = sy + 70 + k * 74
        body += f'<rect x="{sx + 8}" y="{shelf}" width="224" height="10" rx="5" fill="{r.s("#D6B184")}"/>'
        for j in range(2):
            gx = sx + 64 + j * 112
            col = ("#FF8C8C", "#6FA8DC", "#FFD166", "#C3A6E0", "#4ECDC4", "#F7A1C4")[k * 2 + j]
            body += glasses(gx, shelf - 22, 0.9, r.s(col, 0.25))
    body += poster(r, 900, 0, 140, 110, soft_icon(r, a.icon_eye(4), *D(970, 55), 90))
    return body


def glasses(cx, cy, s, colour, width=7):
    body = ""
    for dx in (-22, 22):
        body += f'<circle cx="{cx + dx * s}" cy="{cy}" r="{17 * s}" fill="#FFFFFF" fill-opacity="0.6" stroke="{colour}" stroke-width="{width}"/>'
    body += f'<path d="M{cx - 6 * s},{cy - 2} Q{cx},{cy - 8} {cx + 6 * s},{cy - 2}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'
    return body


def internal(r):
    body = r.base() + lamp(r, 500) + window(r, 80, 70, 190, 150)
    # medicine shelf on the right
    x, y = D(790, 70)
    body += r.piece(a.rect(x, y, 300, 350, 22), "#E8C9A0", 0.3)
    bottles = ("#FF8C8C", "#8FD3F4", "#FFD166", "#8BD17C", "#C3A6E0", "#F7A1C4", "#FFB347", "#4ECDC4")
    for k in range(3):
        shelf = y + 110 + k * 100
        body += f'<rect x="{x + 10}" y="{shelf}" width="280" height="12" rx="6" fill="{r.s("#D6B184")}"/>'
        for j in range(4):
            bx = x + 42 + j * 72
            col = bottles[(k * 3 + j) % len(bottles)]
            hgt = (64, 50, 72, 56)[(j + k) % 4]
            body += r.piece(a.rect(bx - 20, shelf - hgt, 40, hgt, 12), col, 0.3)
            body += r.piece(a.rect(bx - 12, shelf - hgt - 14, 24, 18, 6), "#FFFFFF", 0.2, highlight=False)
    # stomach poster and a cushioned bench on the left
    body += poster(r, 120, 230, 150, 150, soft_icon(r, a.icon_stomach(4), *D(195, 305), 110))
    bx, by = D(60, FLOOR)
    body += r.piece(a.rect(bx, by - 70, 90, 70, 16), r.c, 0.35)
    return body


def checkup(r):
    body = r.base() + lamp(r, 700)
    # a tall height chart on the left wall, low enough for its star to show whole
    x, y = D(210, 62)
    h = FLOOR - 62
    bands = ("#FF8C8C", "#FFB347", "#FFD166", "#8BD17C", "#4ECDC4", "#6FA8DC", "#C3A6E0")
    body += r.piece(a.rect(x, y, 110, h, 24), "#FFFFFF", 0.1, highlight=False)
    for k, col in enumerate(bands):
        by = y + 16 + k * (h - 32) / len(bands)
        body += f'<rect x="{x + 14}" y="{by:.1f}" width="52" height="{(h - 32) / len(bands) - 4:.1f}" rx="10" fill="{r.s(col, 0.3)}"/>'
    for k in range(21):
        ty = y + 20 + k * (h - 40) / 20
        wdt = 22 if k % 5 == 0 else 12
        body += f'<rect x="{x + 96 - wdt}" y="{ty:.1f}" width="{wdt}" height="4" rx="2" fill="{r.s(a.OUT, 0.45)}"/>'
    body += r.piece(a.star(x + 55, y - 4, 30, 14, rounding=4), "#FFD166", 0.2, highlight=False)
    body += plant(r, 90, FLOOR, 1.1)
    # the weighing scale on the floor at the right and a heart poster
    sx, sy = D(960, FLOOR + 20)
    body += a.shadow(sx, sy + 4, 110, 12, 0.6)
    body += a.group(a.place(a.icon_scale(0.01).replace(a.OUT, r.s(r.c, 0.2)), sx, sy - 100, 220), opacity=0.85)
    body += poster(r, 880, 60, 150, 150, a.group(a.place(a.icon_heart_pulse(0.01).replace(a.OUT, r.s(r.c, 0.1)),
                                                          *D(955, 135), 110), opacity=0.8))
    return body


ROOMS = {"YK": dentistry, "NEK": pediatrics, "GK": orthopedics, "BF": ward, "JZ": emergency,
         "YK2": ophthalmology, "NK": internal, "TJ": checkup}


def tray():
    """1000 x 180 shelf behind the game buttons. The shelf fills only the upper 118 rows: resting
    at y 77 it spans 49..163 on screen, above the 58 points that a 19.5:9 screen cuts off."""
    w, h, shelf = 1000, 180, 112
    body = f'<rect x="8" y="12" width="{w - 16}" height="{shelf}" rx="40" fill="#000000" fill-opacity="0.15"/>'
    body += a.draw(a.rect(6, 4, w - 12, shelf, 40), "#FFF8EC", shade_colour="#F1E2C8", shade_depth=12,
                   hl_opacity=0.0)
    body += a.flat(a.rect(28, 20, w - 56, shelf - 32, 28), "#FFEFD6")
    for x in range(60, w - 40, 60):
        body += f'<circle cx="{x}" cy="18" r="4" fill="#F3DDBB"/>'
    return a.svg(w, h, body)


def main(outdir):
    for code, draw_room in ROOMS.items():
        a.write(outdir, f"Se_{code}_bg", a.svg(W, H, draw_room(Room(code))))
    a.write(outdir, "Se_frame", tray())
    a.write(outdir, "Se_back", a.back_button())
    a.write(outdir, "Th_back", a.back_button())


if __name__ == "__main__":
    main(sys.argv[1])
