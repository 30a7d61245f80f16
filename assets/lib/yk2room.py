"""The eye doctor's room, the backgrounds of the ophthalmology games: its wall, floor and
furniture, drawn on a 1540 x 860 picture centred on the visible area, so every screen shape
shows room and no edge (the 1136 x 640 design area sits in the middle). No outlines and soft
colours: what the child looks at and touches in front must stand out.

Positions are screen points of the design screen (x right, y up); X and Y turn them into points
of the picture.
"""

import palette
import shellart
import style as a

W, H = 1540, 860  # every shape from 4:3 to 21:9
OX, OY = (W - 1136) / 2, (H - 640) / 2
GREEN = palette.ROOM_COLOURS["YK2"]
WALL = a.mix(GREEN, "#FFFFFF", 0.76)
DADO = a.mix(GREEN, "#FFFFFF", 0.6)
FLOOR = a.mix(a.mix(GREEN, "#F2DDBD", 0.6), "#FFFFFF", 0.35)
FLOOR_Y = 190  # screen y of the wall's foot on the design screen


def X(x):
    return x + OX


def Y(y):
    """Screen y (design screen, y up) to picture y."""
    return H - (y + OY)


def soft(colour, amount=0.3):
    return a.soft(colour, WALL, amount)


def piece(shape, colour, amount=0.3, **kw):
    kw.setdefault("hl_opacity", 0.35)
    return a.draw(shape, soft(colour, amount), outline=False, **kw)


def walls():
    foot = Y(FLOOR_Y)
    body = f'<rect width="{W}" height="{H}" fill="{WALL}"/>'
    body += a.glow(W / 2, Y(420), 640, "#FFFFFF", 0.5)
    # A quiet pattern of little eyes-and-dots high on the wall.
    for row in range(5):
        for col in range(26):
            x = col * 62 + (31 if row % 2 else 0)
            y = 30 + row * 58
            body += a.flat(a.circle(x, y, 4), "#FFFFFF", 0.45)
    body += f'<rect x="0" y="{foot - 130}" width="{W}" height="130" fill="{DADO}"/>'
    body += f'<rect x="0" y="{foot - 136}" width="{W}" height="9" rx="4" fill="#FFFFFF" opacity="0.75"/>'
    body += f'<rect x="0" y="{foot}" width="{W}" height="{H - foot}" fill="{FLOOR}"/>'
    body += f'<rect x="0" y="{foot}" width="{W}" height="10" fill="{a.shade_of(FLOOR, 0.05)}"/>'
    for k in range(-4, 18):
        x_top = W / 2 + (k - 7) * 110
        x_bot = W / 2 + (k - 7) * 210
        body += (f'<path d="M{x_top:.0f},{foot + 10} L{x_bot:.0f},{H}" stroke="#FFFFFF" '
                 f'stroke-opacity="0.35" stroke-width="3"/>')
    for y in (foot + 70, foot + 170):
        body += f'<rect x="0" y="{y}" width="{W}" height="3" fill="#FFFFFF" opacity="0.3"/>'
    return body


def lamp(x):
    px = X(x)
    low = Y(600)
    body = a.glow(px, low + 40, 130, "#FFF6CF", 0.7)
    body += f'<rect x="{px - 2}" y="0" width="4" height="{low}" fill="{soft("#C9B79C")}"/>'
    body += piece(a.path(f"M{px - 44},{low + 46} Q{px},{low - 16} {px + 44},{low + 46} Z",
                         (px - 44, low - 16, 88, 62)), "#FFE29A", 0.2, highlight=False)
    return body


def window(x0, y_top, w, h):
    px, py = X(x0), Y(y_top)
    body = piece(a.rect(px - 12, py - 12, w + 24, h + 24, 28), "#FFFFFF", 0.15, shade=False,
                 highlight=False)
    body += f'<rect x="{px}" y="{py}" width="{w}" height="{h}" rx="20" fill="{a.mix("#BDE8F7", WALL, 0.25)}"/>'
    body += a.flat(a.ellipse(px + w * 0.35, py + h * 0.68, w * 0.22, h * 0.08), "#FFFFFF", 0.9)
    body += a.flat(a.ellipse(px + w * 0.55, py + h * 0.62, w * 0.16, h * 0.09), "#FFFFFF", 0.9)
    body += f'<rect x="{px + w / 2 - 3}" y="{py}" width="6" height="{h}" fill="#FFFFFF" opacity="0.85"/>'
    body += f'<rect x="{px}" y="{py + h / 2 - 3}" width="{w}" height="6" fill="#FFFFFF" opacity="0.85"/>'
    return body


def plant(x, s=1.0):
    px, py = X(x), Y(FLOOR_Y - 14)
    body = a.shadow(px, py, 44 * s, 9 * s, 0.6)
    for dx, dy, rx, ry in ((-28, -92, 24, 44), (28, -94, 24, 44), (0, -120, 26, 50)):
        body += piece(a.ellipse(px + dx * s, py + dy * s, rx * s, ry * s), "#7CC36A", 0.25)
    body += piece(a.path(f"M{px - 36 * s},{py - 60 * s} L{px + 36 * s},{py - 60 * s} "
                         f"L{px + 28 * s},{py} L{px - 28 * s},{py} Z",
                         (px - 36 * s, py - 60 * s, 72 * s, 60 * s)), "#F29E7D", 0.25)
    return body


def glasses(cx, cy, colour):
    body = ""
    for dx in (-22, 22):
        body += (f'<circle cx="{cx + dx}" cy="{cy}" r="17" fill="#FFFFFF" fill-opacity="0.6" '
                 f'stroke="{colour}" stroke-width="7"/>')
    body += (f'<path d="M{cx - 6},{cy - 2} Q{cx},{cy - 8} {cx + 6},{cy - 2}" fill="none" '
             f'stroke="{colour}" stroke-width="7" stroke-linecap="round"/>')
    return body


def shelf(x0, y_top):
    sx, sy = X(x0), Y(y_top)
    body = piece(a.rect(sx, sy, 250, 270, 22), "#E8C9A0", 0.3)
    colours = ("#FF8C8C", "#6FA8DC", "#FFD166", "#C3A6E0", "#4ECDC4", "#F7A1C4")
    for k in range(3):
        board = sy + 76 + k * 78
        body += f'<rect x="{sx + 8}" y="{board}" width="234" height="10" rx="5" fill="{soft("#D6B184")}"/>'
        for j in range(2):
            body += glasses(sx + 68 + j * 114, board - 22, soft(colours[k * 2 + j], 0.25))
    return body


def poster(x, y_top):
    px, py = X(x), Y(y_top)
    body = piece(a.rect(px, py, 150, 120, 18), "#FFFFFF", 0.2, shade_depth=6, highlight=False)
    body += piece(a.rect(px + 10, py + 10, 130, 100, 12), GREEN, 0.62, shade=False, highlight=False)
    icon = shellart.icon_eye(4).replace(a.OUT, a.shade_of(soft(GREEN, 0.5), 0.2))
    return body + a.group(shellart.place(icon, px + 75, py + 60, 96), opacity=0.85)
