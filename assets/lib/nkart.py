"""The internal medicine department's shared pictures: its colours, the way an organ is painted
and the room behind its games (NK_match_bg.png, behind the vomiting game and the organ puzzle).

Organs are things a child moves or looks into: painted the house way (`style.shaded`, brown
outline, a shade band below and a soft highlight above) in the colours below, so the swallowed
objects, the puzzle's pieces, the stomach and the gut look like one body in every game. The room
is a background: no outlines, colours pulled towards the yellow wall, its furniture at the edges
and in the bleed so that the middle, where the games draw Rex, stays calm.
"""

import math

import bleed
import palette
import style as a
from bleed import D, H, W

YELLOW = palette.ROOM_COLOURS["NK"]
WALL = a.mix(YELLOW, "#FFFFFF", 0.72)
DADO = a.mix(YELLOW, "#FFFFFF", 0.55)
FLOOR = a.mix(a.mix(YELLOW, "#F2DDBD", 0.55), "#FFFFFF", 0.3)
FLOOR_Y = 470  # design points from the top: where the wall meets the floor

# The organs, each a fill and its shade (shade_of would grey the pinks).
STOMACH, STOMACH_SHADE = "#FFA3B5", "#F07C95"
GULLET, GULLET_SHADE = "#FF8FA3", "#E86A84"
GUT, GUT_SHADE = "#FFB98A", "#F09A63"
LUNG, LUNG_SHADE = "#FFB3C6", "#F28DA8"
HEART, HEART_SHADE = "#FF5A6E", "#E03C55"
LIVER, LIVER_SHADE = "#C7605F", "#A54446"
# Inside the body: the cut-away's flesh, and the lining where food and objects slide.
FLESH, FLESH_SHADE = "#FFD7CF", "#F5B9AE"
LINING = "#FFC2CC"
ORGANS = {"stomach": (STOMACH, STOMACH_SHADE), "gullet": (GULLET, GULLET_SHADE), "gut": (GUT, GUT_SHADE),
          "lung": (LUNG, LUNG_SHADE), "heart": (HEART, HEART_SHADE), "liver": (LIVER, LIVER_SHADE)}


def organ(points, kind, depth=None, sw=a.OW, inner=""):
    """An organ of the given kind (a key of ORGANS) through the points (smoothed, closed)."""
    fill, shade = ORGANS[kind]
    return a.shaded(points, fill, shade, depth=depth, sw=sw, inner=inner)


def blob(cx, cy, rx, ry, wobble=0.08, lobes=5, phase=0.0, count=40):
    """The points of a soft, slightly lumpy oval: the outline of an organ or a swallowed thing."""
    pts = []
    for k in range(count):
        t = 2 * math.pi * k / count
        r = 1 + wobble * math.sin(lobes * t + phase)
        pts.append((cx + rx * r * math.cos(t), cy + ry * r * math.sin(t)))
    return pts


def _soft(colour, amount=0.35):
    return a.soft(colour, WALL, amount)


def _piece(shape, colour, amount=0.35, **kw):
    kw.setdefault("hl_opacity", 0.3)
    return a.draw(shape, _soft(colour, amount), outline=False, **kw)


def _wallpaper():
    """Small soft hearts and dots on the wall, out to every edge."""
    body = ""
    for row in range(8):
        for col in range(18):
            x, y = col * 92 + (46 if row % 2 else 0), 36 + row * 70
            if row % 2:
                body += a.flat(a.circle(x, y, 6), "#FFFFFF", 0.55)
            else:
                body += a.flat(a.heart(x, y, 22), "#FFFFFF", 0.45)
    return body


def _shelf(x, y_top):
    """A medicine shelf with bottles, its left edge at design x."""
    px, py = D(x, y_top)
    body = _piece(a.rect(px, py, 220, 300, 22), "#E8C9A0", 0.3)
    bottles = ("#FF8C8C", "#8FD3F4", "#8BD17C", "#C3A6E0", "#FFB347", "#4ECDC4")
    for k in range(3):
        shelf = py + 94 + k * 96
        body += f'<rect x="{px + 10}" y="{shelf}" width="200" height="12" rx="6" fill="{_soft("#D6B184")}"/>'
        for j in range(3):
            bx, hgt = px + 46 + j * 64, (60, 48, 68)[(j + k) % 3]
            body += _piece(a.rect(bx - 18, shelf - hgt, 36, hgt, 11), bottles[(k * 2 + j) % 6], 0.3)
            body += _piece(a.rect(bx - 11, shelf - hgt - 12, 22, 16, 5), "#FFFFFF", 0.2, highlight=False)
    return body


def _plant(x):
    px, py = D(x, FLOOR_Y + 16)
    body = a.shadow(px, py, 46, 9, 0.6)
    for dx, dy, rx, ry in ((-28, -92, 24, 44), (28, -94, 24, 44), (0, -118, 26, 50)):
        body += _piece(a.ellipse(px + dx, py + dy, rx, ry), "#7CC36A", 0.3)
    body += _piece(a.path(f"M{px - 36},{py - 60} L{px + 36},{py - 60} L{px + 28},{py} L{px - 28},{py} Z",
                          (px - 36, py - 60, 72, 60)), "#F29E7D", 0.3)
    return body


def _poster(x, y, kind):
    """A framed heart on the wall, in an organ's colour."""
    px, py = D(x, y)
    body = _piece(a.rect(px, py, 130, 150, 18), "#FFFFFF", 0.2, shade_depth=6, highlight=False)
    body += _piece(a.rect(px + 10, py + 10, 110, 130, 12), YELLOW, 0.6, shade=False, highlight=False)
    body += _piece(a.heart(px + 65, py + 78, 84), ORGANS[kind][0], 0.35)
    return body


def room():
    """NK_match_bg.png: the internal medicine room, wall and floor out to every screen edge."""
    foot = D(0, FLOOR_Y)[1]
    body = f'<rect width="{W}" height="{H}" fill="{WALL}"/>' + _wallpaper()
    body += a.glow(*D(568, 300), 640, "#FFFFFF", 0.5)
    body += f'<rect x="0" y="{foot - 100}" width="{W}" height="100" fill="{DADO}"/>'
    body += f'<rect x="0" y="{foot - 107}" width="{W}" height="8" rx="4" fill="#FFFFFF" opacity="0.8"/>'
    body += bleed.vgradient(0, W, foot, H, a.shade_of(FLOOR, 0.04), FLOOR)
    for k in range(-12, 13):  # floor tiles in perspective, run on to the bottom edge
        x_top, x_bot = W / 2 + k * 110, W / 2 + k * 230
        body += (f'<path d="M{x_top:.0f},{foot} L{x_bot:.0f},{H}" stroke="#FFFFFF" stroke-opacity="0.35" '
                 f'stroke-width="3"/>')
    body += _shelf(-230, 120) + _poster(1030, 60, "heart") + _plant(1240) + _plant(40)
    return a.svg(W, H, body)
