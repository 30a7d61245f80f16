"""The check-up rooms behind the weight, heart-rate and blood-pressure games: a calm pink wall
with a panel and a rail, a warm floor, and furniture placed in screen points.

A room picture is W x H with the 1136 x 640 design screen in its middle, so it covers every
screen shape the game allows (the game centres it on the visible area). Nothing in it has an
outline and its colours lean towards the wall: what the child can touch must stand out.

    import tjroom
    r = tjroom.Room(floor_line=250)
    svg = r.picture(r.window(-60, 600, 200, 400), r.shelf(880, 470))
"""

import math

import shellart as sa

W, H = 1540, 860  # the bleed every full-screen picture needs (4:3 to 21:9)
DESIGN_W, DESIGN_H = 1136, 640
WALL_TOP, WALL_LOW = "#FCD7E7", "#F9C1D9"
PANEL = "#F7A1C4"  # the check-up's room colour
FLOOR, FLOOR_FAR = "#F6DCCF", "#EFCDBE"


def X(x):
    """Screen x (design screen) to picture x."""
    return x + (W - DESIGN_W) / 2


def Y(y):
    """Screen y (design screen, y up) to picture y."""
    return H - (y + (H - DESIGN_H) / 2)


def calm(colour, amount=0.35):
    return sa.soft(colour, WALL_TOP, amount)


def leaf(x, y, angle, length, width, colour):
    """A pointed leaf growing from (x, y) towards `angle` degrees from straight up."""
    r = math.radians(angle)
    tx, ty = x + math.sin(r) * length, y - math.cos(r) * length
    mx, my = (x + tx) / 2, (y + ty) / 2
    nx, ny = math.cos(r) * width, math.sin(r) * width
    return (f'<path d="M{x:.1f},{y:.1f} Q{mx - nx:.1f},{my - ny:.1f} {tx:.1f},{ty:.1f} '
            f'Q{mx + nx:.1f},{my + ny:.1f} {x:.1f},{y:.1f} Z" fill="{colour}"/>')


class Room:
    def __init__(self, floor_line=250, panel_top=340):
        self.floor_line = floor_line  # screen y of the floor's far edge
        self.panel_top = panel_top

    def wall(self):
        parts = [sa.vgradient(0, 0, W, Y(self.floor_line), WALL_TOP, WALL_LOW)]
        # Soft polka dots and little hearts, sparse enough to stay quiet.
        for row in range(12):
            for col in range(26):
                x = col * 62 + (31 if row % 2 else 0) - 8
                y = 22 + row * 50
                if y > Y(self.panel_top) - 24:
                    continue
                if (row * 3 + col) % 4 == 0:
                    parts.append(sa.flat(sa.heart(x, y, 15), "#FFFFFF", 0.35))
                else:
                    parts.append(sa.flat(sa.circle(x, y, 3.2), "#FFFFFF", 0.38))
        top, low = Y(self.panel_top), Y(self.floor_line)
        parts.append(sa.flat(sa.rect(0, top, W, low - top), sa.soft(PANEL, WALL_LOW, 0.3)))
        for i in range(0, W, 90):
            parts.append(sa.flat(sa.rect(i + 16, top + 22, 58, low - top - 40, 12),
                                 sa.soft("#FFFFFF", PANEL, 0.7), 0.8))
        parts.append(sa.flat(sa.rect(0, top - 8, W, 13, 6), "#FFF4F8"))
        parts.append(sa.flat(sa.rect(0, low - 12, W, 14, 4), "#FFF1F6"))
        return "".join(parts)

    def floor(self):
        top = Y(self.floor_line) - 2
        parts = [sa.vgradient(0, top, W, H - top, FLOOR_FAR, FLOOR)]
        # Big soft tiles in perspective.
        vanish_x, depth = W / 2, H - top
        for i in range(-12, 13):
            x_far = vanish_x + i * 78
            x_near = vanish_x + i * 78 * 2.6
            parts.append(f'<path d="M{x_far:.1f},{top:.1f} L{x_near:.1f},{H}" stroke="#E9C3B1" '
                         f'stroke-width="3" stroke-opacity="0.5"/>')
        for k in range(1, 6):
            y = top + depth * (k / 6) ** 1.6
            parts.append(f'<path d="M0,{y:.1f} L{W},{y:.1f}" stroke="#E9C3B1" stroke-width="2.5" '
                         f'stroke-opacity="0.45"/>')
        return "".join(parts)

    def picture(self, *furniture):
        return sa.svg(W, H, self.wall() + self.floor() + "".join(furniture))

    # Furniture, placed by screen points (left, top, right, bottom or a centre).

    def window(self, left, top, right, bottom):
        x0, y0, x1, y1 = X(left), Y(top), X(right), Y(bottom)
        w, h = x1 - x0, y1 - y0
        parts = [sa.flat(sa.rect(x0 - 12, y0 - 12, w + 24, h + 24, 22), "#FFF7FA")]
        parts.append(sa.vgradient(x0, y0, w, h, "#BFE6FA", "#E4F5FD").replace("<rect", '<rect rx="14"', 1))
        parts.append(sa.glow(x0 + 56, y0 + 52, 48, "#FFF3B0", 0.9))
        parts.append(sa.flat(sa.circle(x0 + 56, y0 + 52, 21), "#FFE9A0"))
        for cx, cy, s in ((x1 - 70, y0 + 70, 1.0), (x0 + w * 0.45, y0 + h * 0.62, 0.7)):
            for dx, dy, r in ((-22, 4, 16), (0, -6, 22), (24, 4, 16)):
                parts.append(sa.flat(sa.circle(cx + dx * s, cy + dy * s, r * s), "#FFFFFF", 0.95))
        parts.append(sa.flat(sa.rect((x0 + x1) / 2 - 5, y0, 10, h), "#FFF7FA"))
        parts.append(sa.flat(sa.rect(x0, (y0 + y1) / 2 - 5, w, 10), "#FFF7FA"))
        for cx in (x0 - 8, x1 + 8):
            parts.append(sa.flat(sa.rect(cx - 30, y0 - 24, 60, h + 44, 26), calm("#FF8FB8")))
            parts.append(sa.flat(sa.rect(cx - 32, (y0 + y1) / 2 + 6, 64, 12, 6), calm("#FFD166")))
        parts.append(sa.flat(sa.rect(x0 - 60, y0 - 36, w + 120, 14, 7), calm("#C98BA8", 0.4)))
        return "".join(parts)

    def shelf(self, cx, top):
        """A wall shelf with a teddy, jars of cotton and a little plant."""
        x, y = X(cx), Y(top)
        parts = [sa.flat(sa.rect(x - 120, y + 80, 240, 14, 7), calm("#C98BA8", 0.4))]
        for dx in (-80, 80):
            parts.append(sa.flat(sa.rect(x + dx - 6, y + 92, 12, 26, 5), calm("#C98BA8", 0.5)))
        for dx, h, lid in ((-90, 56, "#4CC9F0"), (-46, 70, "#7ED957")):
            parts.append(sa.flat(sa.rect(x + dx - 18, y + 80 - h, 36, h, 10), "#FFFFFF", 0.75))
            parts.append(sa.flat(sa.rect(x + dx - 20, y + 74 - h, 40, 12, 5), calm(lid)))
            for k in range(3):
                parts.append(sa.flat(sa.circle(x + dx - 8 + k * 8, y + 66 - k * 9, 7), "#FFFFFF"))
        bear = calm("#D9A066", 0.35)
        for dx, dy, r in ((-20, 14, 12), (20, 14, 12), (0, 40, 30), (0, 74, 26)):
            parts.append(sa.flat(sa.circle(x + 22 + dx, y + dy, r), bear))
        parts.append(sa.flat(sa.ellipse(x + 22, y + 48, 11, 8), calm("#F6DDBC", 0.3)))
        parts.append(sa.flat(sa.rect(x + 70, y + 46, 40, 34, 9), calm("#FFB347")))
        for a in (-35, 0, 35):
            parts.append(leaf(x + 90, y + 48, a, 40, 12, calm("#7ED957")))
        return "".join(parts)

    def poster(self, cx, cy):
        """A framed heart with a little plus on the wall: the check-up's sign."""
        x, y = X(cx), Y(cy)
        parts = [sa.flat(sa.rect(x - 66, y - 60, 132, 120, 18), "#FFF7FA")]
        parts.append(sa.flat(sa.rect(x - 54, y - 48, 108, 96, 12), calm("#BFE6FA", 0.2)))
        parts.append(sa.flat(sa.heart(x, y + 2, 70), calm("#FF6F91", 0.3)))
        parts.append(sa.flat(sa.cross(x, y - 2, 24), "#FFFFFF", 0.9))
        return "".join(parts)

    def clock(self, cx, cy, r=46):
        x, y = X(cx), Y(cy)
        parts = [sa.flat(sa.circle(x, y, r + 8), calm("#FF8FB8", 0.3))]
        parts.append(sa.flat(sa.circle(x, y, r), "#FFF9FC"))
        for k in range(12):
            a = math.radians(k * 30)
            parts.append(sa.flat(sa.circle(x + math.sin(a) * r * 0.78, y - math.cos(a) * r * 0.78,
                                           3.2 if k % 3 else 4.6), calm("#C98BA8", 0.3)))
        parts.append(f'<path d="M{x:.1f},{y:.1f} L{x + r * 0.45:.1f},{y - r * 0.2:.1f} M{x:.1f},{y:.1f} '
                     f'L{x - r * 0.1:.1f},{y - r * 0.62:.1f}" stroke="{calm("#8A5A70", 0.3)}" '
                     f'stroke-width="6" stroke-linecap="round"/>')
        return "".join(parts)

    def plant(self, cx, base):
        x, b = X(cx), Y(base)
        parts = [sa.flat(sa.ellipse(x, b + 4, 64, 11), "#000000", 0.08)]
        for a, length, col in ((-60, 120, "#5CB83A"), (-30, 150, "#7ED957"), (0, 165, "#5CB83A"),
                               (28, 148, "#7ED957"), (58, 118, "#5CB83A")):
            parts.append(leaf(x, b - 75, a, length, 26, calm(col, 0.3)))
        parts.append(sa.flat(sa.rect(x - 48, b - 92, 96, 92, 16), calm("#FFB347", 0.3)))
        parts.append(sa.flat(sa.rect(x - 54, b - 100, 108, 22, 10), calm("#FF9F1C", 0.3)))
        return "".join(parts)

    def screen(self, left, top, right, bottom):
        """A folding privacy screen of soft curtains in a frame."""
        x0, y0, x1, y1 = X(left), Y(top), X(right), Y(bottom)
        n = 3
        step = (x1 - x0) / n
        parts = []
        for i in range(n):
            a = x0 + i * step
            parts.append(sa.flat(sa.rect(a + 6, y0 + 10, step - 12, y1 - y0 - 30, 14), calm("#BFE6FA", 0.3)))
            for k in range(1, 4):
                fx = a + 6 + (step - 12) * k / 4
                parts.append(f'<path d="M{fx:.1f},{y0 + 16:.1f} L{fx:.1f},{y1 - 26:.1f}" '
                             f'stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.5"/>')
            parts.append(sa.flat(sa.rect(a, y0, 12, y1 - y0, 6), calm("#C98BA8", 0.4)))
        parts.append(sa.flat(sa.rect(x1 - 12, y0, 12, y1 - y0, 6), calm("#C98BA8", 0.4)))
        return "".join(parts)

    def rug(self, cx, cy, rx, ry):
        x, y = X(cx), Y(cy)
        return (sa.flat(sa.ellipse(x, y, rx, ry), calm("#FFD166", 0.4), 0.8) +
                sa.flat(sa.ellipse(x, y, rx - 16, ry - 8), calm("#FFF1C1", 0.3), 0.8))
