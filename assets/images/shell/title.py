"""Splash, title background, begin and parent buttons, and the game name in four languages."""

import math
import sys

import bleed
import dino
import layout
import palette
import shellart as a

SKY_TOP, SKY_BOTTOM = "#9EDCF5", "#DDF4FB"
GRASS, GRASS_FAR = "#9BDB7A", "#B9E79C"
RED = palette.ROOM_COLOURS["JZ"]


def cloud(cx, cy, s, fill="#FFFFFF", opacity=0.9):
    layers = [(0, 0, 38), (-40, 10, 28), (42, 8, 30), (-14, -18, 30), (20, -20, 26), (-70, 20, 18), (72, 20, 18)]
    body = "".join(a.flat(a.circle(cx + dx * s, cy + dy * s, r * s), fill) for dx, dy, r in layers)
    body += a.flat(a.rect(cx - 78 * s, cy + 8 * s, 156 * s, 30 * s, 15 * s), fill)
    return a.group(body, opacity=opacity)


def hills(x0, x1, bottom, top, colours):
    """Rolling hills from y = top down to `bottom`, across x0..x1, far ones lighter; the crests
    keep their places (every 200 points from x = 0) however wide the picture."""
    start = math.floor(x0 / 200) * 200
    body = ""
    for i, c in enumerate(colours):
        y0 = top + i * 40
        d = f"M{start},{y0} "
        for k in range(start, math.ceil(x1 / 200) * 200, 200):
            d += f"Q{k + 100},{y0 - 36 + (k // 200 % 2) * 20 + i * 8} {k + 200},{y0} "
        d += f"L{math.ceil(x1 / 200) * 200},{bottom} L{start},{bottom} Z"
        body += f'<path d="{d}" fill="{c}"/>'
    return body


def tree(x, y, s, outline=False, crown="#7CCB62"):
    body = a.shadow(x, y, 40 * s, 9 * s) if outline else ""
    body += a.draw(a.rect(x - 9 * s, y - 60 * s, 18 * s, 62 * s, 8 * s), "#B07A4F", outline=outline,
                   highlight=False)
    body += a.draw(a.circle(x, y - 92 * s, 48 * s), crown, outline=outline, shade_depth=12 * s)
    return body


def emblem(cx, cy, r, outline=True):
    """The clinic's badge: a white disc with a red heart carrying a white cross."""
    body = a.draw(a.circle(cx, cy, r), "#FFFFFF", outline=outline, shade_colour="#E8EEF2", shade_depth=r * 0.12)
    body += a.draw(a.heart(cx, cy + r * 0.05, r * 1.35), RED, outline=outline, sw=a.OW * (1 if outline else 0))
    body += a.draw(a.cross(cx, cy - r * 0.02, r * 0.62), "#FFFFFF", outline=outline, sw=a.OW * 0.8,
                   shade_colour="#F1E4E4", shade_depth=3, highlight=False)
    return body


def hospital(cx, base, s, outline=True, wall="#FFF8EC", roof="#FF8C8C"):
    """A small friendly hospital: two floors, round windows, a rounded door, a roof badge."""
    w, hgt = 420 * s, 230 * s
    x0, y0 = cx - w / 2, base - hgt
    body = a.shadow(cx, base + 4 * s, w * 0.62, 16 * s) if outline else ""
    for side in (-1, 1):  # two low wings
        wx = cx + side * (w / 2 + 55 * s) - 70 * s
        body += a.draw(a.rect(wx, base - 150 * s, 140 * s, 150 * s, 18 * s), wall, outline=outline)
        body += a.draw(a.rect(wx - 8 * s, base - 166 * s, 156 * s, 28 * s, 14 * s), roof, outline=outline)
        for k in range(2):
            body += a.draw(a.rect(wx + 24 * s + k * 52 * s, base - 112 * s, 40 * s, 44 * s, 14 * s),
                           "#A8E2F2", outline=outline, sw=a.OW * 0.8)
    body += a.draw(a.rect(x0, y0, w, hgt, 26 * s), wall, outline=outline)
    body += a.draw(a.rect(x0 - 14 * s, y0 - 26 * s, w + 28 * s, 44 * s, 22 * s), roof, outline=outline)
    for row in range(2):
        for col in range(4):
            if row == 1 and col in (1, 2):
                continue
            wx = x0 + 40 * s + col * 92 * s
            wy = y0 + 40 * s + row * 88 * s
            body += a.draw(a.rect(wx, wy, 62 * s, 58 * s, 20 * s), "#A8E2F2", outline=outline, sw=a.OW * 0.8)
            body += a.flat(a.rect(wx + 10 * s, wy + 8 * s, 12 * s, 26 * s, 6 * s), "#FFFFFF", 0.7)
    # door
    body += a.draw(a.path(f"M{cx - 48 * s},{base} L{cx - 48 * s},{base - 70 * s} "
                          f"Q{cx - 48 * s},{base - 112 * s} {cx},{base - 112 * s} "
                          f"Q{cx + 48 * s},{base - 112 * s} {cx + 48 * s},{base - 70 * s} L{cx + 48 * s},{base} Z",
                          (cx - 48 * s, base - 112 * s, 96 * s, 112 * s)), "#7FC8E8", outline=outline)
    body += a.stroke_path(f"M{cx},{base - 108 * s} L{cx},{base - 2 * s}", a.OW * 0.8) if outline else \
        f'<rect x="{cx - 2 * s}" y="{base - 108 * s}" width="{4 * s}" height="{108 * s}" fill="#6AB4D6"/>'
    body += emblem(cx, y0 - 50 * s, 56 * s, outline=outline)
    return body


def rays(cx, cy, n, r, colour, opacity):
    body = ""
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians((i + 0.5) * 360 / n)
        body += (f'<path d="M{cx},{cy} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} '
                 f'L{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f} Z" fill="{colour}" opacity="{opacity}"/>')
    return body


def splash():
    """Drawn for 1280 x 720 around the design area, with sky, meadow and trees in the bleed."""
    w, h = 1280, 720
    mx, my = bleed.margin(w, h)
    body = bleed.vgradient(-mx, w + mx, -my, h + my, "#8FD8F2", "#E4F7FC", 0, h)
    body += rays(640, 330, 24, 900, "#FFFFFF", 0.22)
    body += a.glow(640, 300, 360, "#FFF6C9", 0.8)
    body += cloud(220, 170, 1.1) + cloud(1060, 140, 0.9) + cloud(930, 260, 0.6, opacity=0.7)
    body += cloud(-40, 250, 0.8, opacity=0.8) + cloud(1330, 300, 0.8, opacity=0.8)
    body += hills(-mx, w + mx, h + my, 560, [GRASS_FAR, GRASS])
    body += tree(205, 610, 1.0, outline=True) + tree(1085, 615, 0.9, outline=True, crown="#8ED36F")
    body += tree(-50, 640, 1.05, outline=True, crown="#8ED36F") + tree(1330, 645, 1.0, outline=True)
    body += hospital(640, 585, 1.05)
    for x, y, c in ((150, 640, "#FFD166"), (1130, 650, "#F7A1C4"), (420, 660, "#FF9AA2"), (860, 665, "#C3A6E0"),
                    (-80, 720, "#C3A6E0"), (1380, 730, "#FFD166"), (300, 750, "#F7A1C4"), (980, 760, "#FF9AA2")):
        body += flower(x, y, c)
    return bleed.around(w, h, body)


def flower(x, y, c):
    body = a.stroke_path(f"M{x},{y + 6} L{x},{y + 30}", 4, "#5CB83A")
    for i in range(5):
        ang = math.radians(i * 72 - 90)
        body += a.draw(a.circle(x + 11 * math.cos(ang), y + 11 * math.sin(ang), 9), c, sw=3, highlight=False)
    body += a.draw(a.circle(x, y, 7), "#FFF1C1", sw=3, highlight=False)
    return body


def title_bg():
    """Calm sky and meadow with the hospital low in the middle; the name sits in the sky. Drawn
    for 1280 x 720 around the design area, with more sky, meadow and trees in the bleed."""
    w, h = 1280, 720
    mx, my = bleed.margin(w, h)
    body = bleed.vgradient(-mx, w + mx, -my, h + my, SKY_TOP, SKY_BOTTOM, 0, h)
    body += a.glow(640, 250, 520, "#FFFFFF", 0.55)
    body += a.group(a.flat(a.circle(1120, 150, 56), "#FFE9A0") + a.glow(1120, 150, 130, "#FFF3C4", 0.6))
    body += cloud(150, 330, 1.0, opacity=0.8) + cloud(1150, 330, 0.9, opacity=0.8) + cloud(300, 110, 0.7, opacity=0.6)
    body += cloud(880, 95, 0.6, opacity=0.6)
    body += cloud(-50, 170, 0.8, opacity=0.7) + cloud(1340, 200, 0.75, opacity=0.7)
    body += hills(-mx, w + mx, h + my, 560, ["#C3EBAA", "#B0E395"])
    body += a.group(hospital(640, 640, 0.78, outline=False, wall="#FBF3E6", roof="#F7B0A8"))
    body += tree(250, 650, 0.95, crown="#98D67E") + tree(1030, 655, 0.85, crown="#A3DA88")
    body += tree(130, 690, 1.1, crown="#8ED174") + tree(1160, 690, 1.05, crown="#95D47A")
    body += tree(-40, 660, 1.0, crown="#A3DA88") + tree(1320, 665, 0.95, crown="#98D67E")
    # a soft path leading to the door, on into the bleed below
    body += ('<path d="M600,640 Q560,690 520,720 L480,790 L800,790 L760,720 Q720,690 680,640 Z" '
             'fill="#F2E3C6"/>')
    return bleed.around(w, h, body)


# Rex beside the hospital door, waving the children in (his tail away from the door): pictures
# of his own over the background, so that the title screen can breathe, blink and wave with him.
REX_POSE = dino.Pose(eyes="open", look=(0.35, -0.2), mouth="grin", arms=("wave", "rest"),
                     open_hands=("L",), tilt=-6, tail=10, flip=True)
L = layout.load("title_rex")  # shared with the title screen (points y up, from bottom-left)
REX_SCALE = 0.5
WAVING = "L"
REX_SIZE = L["rexSize"]
REX_FEET = (L["rexFeetInPicture"][0], REX_SIZE[1] - L["rexFeetInPicture"][1])  # y down
SHOULDER = (L["shoulder"][0], REX_SIZE[1] - L["shoulder"][1])
ARM_SIZE = (180, 180)  # the waving arm's picture, its shoulder in the middle


def rex_picture(body, size=REX_SIZE, centre=None):
    """`body`, drawn on Rex's picture, on a `size` picture centred on `centre` of his."""
    w, h = size
    cx, cy = centre or (REX_SIZE[0] / 2, REX_SIZE[1] / 2)
    return a.svg(w, h, a.group(body, f"translate({w / 2 - cx:.2f},{h / 2 - cy:.2f})"))


def rex_without_waving_arm(pose):
    return rex_picture(dino.draw(pose, *REX_FEET, REX_SCALE, arms="LR".replace(WAVING, "")))


def title_rex():
    """Rex without his waving arm, feet at REX_FEET."""
    return rex_without_waving_arm(REX_POSE)


def title_rex_arm():
    """The waving arm alone, its shoulder in the middle of the picture: it swings about it."""
    return rex_picture(dino.draw_arm(REX_POSE, WAVING, *REX_FEET, REX_SCALE), ARM_SIZE, SHOULDER)


def title_rex_blink():
    """Rex as title_rex shows him, his eyes closed: shown in his place for a blink (a whole
    picture, so that no edge of a patch can show on his face)."""
    return rex_without_waving_arm(dino.replace(REX_POSE, eyes="closed"))


def begin_button():
    """141 x 143: only (0, 0, 137, 139) is shown, so the right and bottom 4 px stay empty."""
    cx, cy, r = 68.5, 66, 60
    icon = a.draw(a.poly_round([(cx - 18, cy - 30), (cx + 32, cy), (cx - 18, cy + 30)], 9), "#FFFFFF",
                  sw=a.OW, shade_colour="#E4EEF0", shade_depth=5, hl_opacity=0.0)
    body = a.round_button(cx, cy, r, "#5CC860", icon, shadow_off=5)
    return a.svg(141, 143, body)


def parent_button():
    """132 x 146 rounded tag for the grown-ups' page, as big as ever but quiet: a muted slate
    card, a grown-up in soft tones and a small padlock badge, so the play button wins the eye."""
    w, h = 132, 146
    slate, ink = "#C9D3DC", "#7D8B97"  # muted, and a softer line than the children's brown
    body = f'<rect x="6" y="10" width="{w - 12}" height="{h - 14}" rx="30" fill="#000000" fill-opacity="0.08"/>'
    body += a.draw(a.rect(6, 5, w - 12, h - 14, 30), slate, sw=3.5, hl_opacity=0.2).replace(a.OUT, ink)
    grown_up = a.draw(a.path("M34,116 Q34,84 60,84 Q86,84 86,116 Z", (34, 84, 52, 32)), "#E9EEF2", sw=3.5)
    grown_up += a.draw(a.circle(60, 60, 20), "#F4F6F8", sw=3.5, highlight=False)
    grown_up += a.eye_dot(53, 61, 2.6) + a.eye_dot(67, 61, 2.6) + a.smile(60, 68, 10, 2.8)
    body += grown_up.replace(a.OUT, ink)
    # the padlock badge, small in the lower right corner
    lock = a.stroke_path("M92,104 L92,97 Q92,88 100,88 Q108,88 108,97 L108,104", 4, ink)
    lock += a.draw(a.rect(86, 101, 28, 22, 7), "#E4C46A", sw=3)
    lock += a.flat(a.circle(100, 110, 3), ink) + a.flat(a.rect(99, 111, 2.4, 6, 1.2), ink)
    body += lock.replace(a.OUT, ink)
    return a.svg(w, h, body)


NAMES = {
    "en": ("Rex Clinic", "Rex"),
    "fr": ("Clinique Rex", "Rex"),
    "de": ("Rex-Klinik", "Rex"),
    "es": ("Clínica Rex", "Rex"),
}
LETTER_COLOURS = ["#FF6B6B", "#FFB347", "#FFD166", "#4ECDC4", "#6FA8DC", "#C3A6E0", "#F7A1C4", "#FF9F1C"]


def game_name(lang):
    """About 800 x 220: bouncy letters, the dinosaur's name in its own green, the rest in the room colours."""
    w, h = 800, 220
    name, rex = NAMES[lang]
    font = a.font()
    boost = [1.12 if ch.isupper() else 1.0 for ch in name]  # capitals a little bigger, playful
    unit = sum(font.advance(ch, b) for ch, b in zip(name, boost))
    # 600 wide and low in the picture: on 4:3 screens the parent button sits just above its left end
    size = min(120.0, 600.0 / unit)
    x = (w - unit * size) / 2
    base = 186.0
    rex_at = name.index(rex)
    body = ""
    colour_i = 0
    for i, ch in enumerate(name):
        ls = size * boost[i]
        adv = font.advance(ch, ls)
        if ch in " -":
            if ch == "-":
                body += letter(x + adv / 2, base, ch, ls, "#FFFFFF", 0, i)
            x += adv
            continue
        if rex_at <= i < rex_at + len(rex):
            fill = palette.DINO_BODY
        else:
            fill = LETTER_COLOURS[colour_i % len(LETTER_COLOURS)]
            colour_i += 1
        bounce = -8 if i % 2 else 4
        rot = (-5, 4, -3, 5)[i % 4]
        body += letter(x + adv / 2, base + bounce, ch, ls, fill, rot, i)
        x += adv
    # little sparkles in the corners of the name
    body += a.draw(a.star(88, 200, 17, 8, rounding=3), "#FFE066", sw=4, highlight=False)
    body += a.draw(a.star(722, 58, 21, 9, rounding=3), "#FFE066", sw=4, highlight=False)
    body += a.draw(a.star(758, 98, 12, 5.5, rounding=2), "#FFE066", sw=3.5, highlight=False)
    return a.svg(w, h, body)


def letter(cx, base, ch, size, fill, rot, i):
    sh = a.shade_of(fill, 0.12)
    cid, hid = a.uid("lc"), a.uid("lh")
    t = lambda f, extra="": (f'<text x="{cx:.2f}" y="{base:.2f}" font-family="{palette.FONT_FAMILY}" '
                             f'font-weight="bold" font-size="{size:.2f}" text-anchor="middle" {extra} fill="{f}">'
                             f'{ch}</text>')
    sw = a.OW * 2.4
    stroke = f'stroke="{a.OUT}" stroke-width="{sw * 2}" stroke-linejoin="round"'
    body = f'<defs><clipPath id="{cid}"><rect x="{cx - size}" y="{base - size * 0.26:.2f}" width="{2 * size}" height="{size}"/></clipPath>'
    body += f'<clipPath id="{hid}">{t("#000")}</clipPath></defs>'
    body += t(a.OUT, stroke + ' transform="translate(0,7)"')  # a soft 3D foot
    body += t(a.OUT, stroke)
    body += t(fill)
    body += f'<g clip-path="url(#{cid})">{t(sh)}</g>'
    body += (f'<g clip-path="url(#{hid})"><ellipse cx="{cx - size * 0.12:.2f}" cy="{base - size * 0.62:.2f}" '
             f'rx="{size * 0.3:.2f}" ry="{size * 0.1:.2f}" fill="#FFFFFF" opacity="0.45"/></g>')
    return a.group(body, f"rotate({rot} {cx:.2f} {base - size * 0.35:.2f})")


def main(outdir):
    a.write(outdir, "Default-Landscape", splash())
    a.write(outdir, "game_bg", title_bg())
    a.write(outdir, "title_rex", title_rex())
    a.write(outdir, "title_rex_arm", title_rex_arm())
    a.write(outdir, "title_rex_blink", title_rex_blink())
    a.write(outdir, "beginButton", begin_button())
    a.write(outdir, "parentButton", parent_button())
    for lang in NAMES:
        a.write(outdir, f"gameName_{lang}", game_name(lang))


if __name__ == "__main__":
    main(sys.argv[1])
