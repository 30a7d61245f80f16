"""The 24 game buttons of the department screens: 116 x 116 rounded cards, each with a picture of
its own treatment on the department's colour. They are drawn on a 150-unit card and shown
smaller, so that the row sits high enough on the tray to stay whole on wide screens."""

import math
import sys

import palette
import props
import shellart as a

SIZE = 150  # drawing units
OUT = 116  # pixels
PIC = 122  # the picture's 100-unit box is shown this big
SW = 5.4  # outline width in box units (about 5 px on screen)
SKIN = palette.DINO_BODY


def P(icon, cx, cy, size, rotate=0, **kw):
    """A sub-icon placed in the 100-unit box with the outline kept at the card's width."""
    return a.place(icon(sw=SW * 100.0 / size, **kw), cx, cy, size, rotate)


def skin_patch(cx, cy, rx, ry):
    return a.draw(a.ellipse(cx, cy, rx, ry), SKIN, sw=SW, shade_colour=palette.DINO_SHADE)


# ------------------------------------------------------------------ dentistry


def yk_filling():
    body = P(a.icon_tooth, 40, 56, 84)
    body += a.draw(a.ellipse(46, 34, 7, 5), "#A98467", sw=SW * 0.6, shade=False, highlight=False)
    body += P(a.icon_drill, 70, 30, 78)
    return body


def yk_braces():
    return P(a.icon_braces, 50, 54, 104)


# ------------------------------------------------------------------ pediatrics


def nek_gears():
    body = a.draw(a.gear(38, 60, 32, 24, 9, rot=8), "#FFB347", sw=SW)
    body += a.draw(a.circle(38, 60, 9), "#FFFFFF", sw=SW * 0.8, shade=False, highlight=False)
    body += a.draw(a.gear(73, 30, 22, 16, 7, rot=20), "#4ECDC4", sw=SW)
    body += a.draw(a.circle(73, 30, 6), "#FFFFFF", sw=SW * 0.8, shade=False, highlight=False)
    return body


def nek_maze():
    """The dinosaur's round head as a rolling-ball maze."""
    body = ""
    for k, x in enumerate((32, 50, 68)):
        body += a.draw(a.poly_round([(x - 8, 22), (x + 8, 22), (x, 6 + (k % 2) * 3)], 3), "#FFD166", sw=SW * 0.8,
                       highlight=False)
    body += a.draw(a.circle(50, 56, 38), SKIN, sw=SW, shade_colour=palette.DINO_SHADE, hl_opacity=0.3)
    walls = ("M50,26 A30,30 0 1 1 24,41", "M50,38 A18,18 0 1 0 68,56", "M50,50 L50,62")
    for d in walls:
        body += a.stroke_path(d, 7.5, "#FFF1C1")
    for d in walls:
        body += a.stroke_path(d, 2.2, palette.DINO_SHADE)
    body += a.draw(a.circle(30, 70, 6.5), "#FF6B6B", sw=SW * 0.7, highlight=False)
    body += a.draw(a.circle(66, 30, 6.5), "#6FA8DC", sw=SW * 0.7, highlight=False)
    body += a.draw(a.circle(50, 56, 5.5), "#FFD166", sw=SW * 0.7, highlight=False)
    return body


def nek_ear():
    ear = ("M30,40 Q30,14 54,14 Q78,14 78,40 Q78,56 66,64 Q58,70 58,80 Q58,92 46,92 Q32,92 30,78 "
           "Q28,66 30,40 Z")
    body = a.draw(a.path(ear, (28, 14, 50, 78)), SKIN, sw=SW, shade_colour=palette.DINO_SHADE)
    body += a.stroke_path("M42,44 Q42,28 54,28 Q66,28 66,40 Q66,50 56,54 Q50,58 50,66", SW * 0.9)
    body += a.draw(a.ellipse(48, 70, 5, 6), palette.DINO_SHADE, sw=SW * 0.7, shade=False, highlight=False)
    # dropper bottle with a drop falling into the ear
    body += a.group(a.draw(a.rect(70, 20, 20, 30, 7), "#FFB347", sw=SW) +
                    a.draw(a.rect(74, 8, 12, 14, 6), "#FFFFFF", sw=SW * 0.9, highlight=False) +
                    a.draw(a.rect(78, 50, 4, 10, 2), "#DCE6EE", sw=SW * 0.7, shade=False, highlight=False),
                    "rotate(-25 80 40)")
    body += props.drop(62, 60, 4.6, props.WATER_DEEP, SW * 0.8)
    return body


# ------------------------------------------------------------------ orthopedics


def gk_xray():
    body = a.draw(a.rect(12, 14, 76, 76, 14), "#3E5C8A", sw=SW, shade=False, hl_opacity=0.0)
    body += a.flat(a.rect(20, 22, 60, 60, 9), "#5576A8")
    body += P(lambda sw: a.icon_bone(sw, fill="#FFFFFF", crack=True), 50, 52, 74)
    body += a.draw(a.rect(60, 62, 32, 32, 10), "#FFFFFF", sw=SW, shade_colour="#E3E8EE", shade_depth=4,
                   highlight=False)
    body += a.draw(a.cross(76, 78, 20), palette.ROOM_COLOURS["JZ"], sw=SW * 0.7, highlight=False)
    return body


# ------------------------------------------------------------------ ward


def bf_fever():
    body = P(a.icon_thermometer, 38, 50, 90, rotate=-20)
    body += a.place(props.ice_cube(50, 50, 50, ow=SW * 100 / 56), 72, 66, 56)
    body += a.place(props.ice_cube(50, 50, 50, ow=SW * 100 / 40), 80, 30, 40, rotate=15)
    return body


# ------------------------------------------------------------------ emergency


def jz_virus():
    body = a.place(props.germ(50, 50, 26, palette.GERM_COLOURS[0], ow=SW * 100 / 62, look=(1, 0)), 36, 38, 62)
    body += a.place(props.germ(50, 50, 26, palette.GERM_COLOURS[1], ow=SW * 100 / 48, look=(-1, 1)), 72, 30, 48)
    body += props.swab(56, 72, 84 * 0.86, -25, SW)
    return body


def jz_wound():
    body = skin_patch(50, 52, 40, 32)
    body += a.stroke_path("M30,50 L44,44 M34,60 L50,52 M46,62 L60,54", 5, "#FF8A8A")
    body += a.place(props.plaster(50, 50, -30, 80, SW * 100 / 86, width=30), 58, 50, 86)
    return body


def jz_nose():
    """The dinosaur's face with a cotton ball held to one nostril."""
    body = a.draw(a.circle(50, 50, 40), SKIN, sw=SW, shade_colour=palette.DINO_SHADE, hl_opacity=0.3)
    body += a.draw(a.ellipse(50, 64, 30, 20), palette.DINO_BELLY, sw=SW, shade_colour="#F2DFA3", shade_depth=4,
                   highlight=False)
    for x in (36, 64):
        body += a.draw(a.circle(x, 34, 9), "#FFFFFF", sw=SW * 0.8, shade=False, highlight=False)
        body += a.eye_dot(x + 1, 35, 5)
    body += a.draw(a.ellipse(42, 58, 4, 5), a.OUT, outline=False, shade=False, highlight=False)
    body += a.draw(a.ellipse(58, 58, 4, 5), a.OUT, outline=False, shade=False, highlight=False)
    body += a.stroke_path("M42,72 Q50,77 58,72", SW * 0.7)
    body += f'<circle cx="22" cy="52" r="5" fill="{palette.DINO_CHEEK}"/><circle cx="78" cy="52" r="5" fill="{palette.DINO_CHEEK}"/>'
    body += props.cotton(68, 62, 13, SW)
    return body


def jz_inject():
    return props.syringe(50, 50, 92 * 0.96, 90 + 40, SW)


def jz_thorn():
    body = skin_patch(46, 70, 36, 22)
    body += a.draw(a.poly_round([(40, 62), (52, 62), (46, 40)], 3), "#A0703F", sw=SW * 0.8, highlight=False)
    tw = (f"M58,10 L70,12 L52,56 Q50,60 47,57 Z", f"M70,12 L82,16 L56,58 Q53,61 51,57 Z")
    body += a.group(a.draw(a.path(tw[1], (51, 12, 31, 49)), "#C9D6E0", sw=SW * 0.9, highlight=False) +
                    a.draw(a.path(tw[0], (47, 10, 23, 50)), "#DCE6EE", sw=SW * 0.9, highlight=False) +
                    a.draw(a.circle(70, 16, 6), "#FFD166", sw=SW * 0.8, highlight=False),
                    "translate(4,-2)")
    return body


# ------------------------------------------------------------------ ophthalmology


def yk2_sight():
    body = a.draw(a.rect(18, 8, 64, 86, 12), "#FFFFFF", sw=SW, shade_colour="#E3E8EE", shade_depth=5,
                  highlight=False)
    for n, s, y in ((1, 20, 24), (2, 13, 47), (3, 9, 66)):
        for k in range(n):
            ex = 50 + (k - (n - 1) / 2) * s * 1.6
            body += a.tumbling_e(ex, y, s, (0, 90, 180, 270)[(k + n) % 4])
    body += a.flat(a.rect(28, 80, 44, 5, 2.5), "#FF6B6B")
    return body


def yk2_glasses():
    body = ""
    for cx in (28, 72):
        body += a.draw(a.circle(cx, 54, 21), "#DFF4FB", sw=SW * 2.6, shade=False, highlight=False)
        body += f'<circle cx="{cx}" cy="54" r="21" fill="none" stroke="#FF6B6B" stroke-width="{SW * 1.1}"/>'
        body += f'<path d="M{cx - 10},{46} Q{cx - 6},{40} {cx},{40}" stroke="#FFFFFF" stroke-width="4" fill="none" stroke-linecap="round"/>'
    body += a.stroke_path("M45,50 Q50,44 55,50", SW * 2.4)
    body += a.stroke_path("M45,50 Q50,44 55,50", SW * 1.0, "#FF6B6B")
    for d in ("M8,48 L2,38", "M92,48 L98,38"):
        body += a.stroke_path(d, SW * 2.4) + a.stroke_path(d, SW * 1.0, "#FF6B6B")
    return body


def yk2_drops():
    body = P(a.icon_eye, 44, 64, 76)
    body += a.group(a.draw(a.rect(66, 18, 22, 34, 8), "#FFFFFF", sw=SW, shade_colour="#E3E8EE", shade_depth=4,
                           extra_inside='<rect x="66" y="30" width="22" height="12" fill="#8BD17C"/>') +
                    a.draw(a.poly_round([(71, 18), (83, 18), (77, 4)], 3), "#8BD17C", sw=SW * 0.9, highlight=False),
                    "rotate(-35 77 30)")
    body += props.drop(56, 36, 5.2, props.WATER_DEEP, SW * 0.8)
    return body


def yk2_colours():
    body = a.draw(a.circle(50, 50, 42), "#FFF6E8", sw=SW, shade=False, highlight=False)
    dots = []
    for ring in range(6):
        rr = ring * 7.5
        n = max(1, int(ring * 6.3))
        for k in range(n):
            ang = k * 2 * math.pi / n + ring * 0.5
            dots.append((50 + rr * math.cos(ang), 50 + rr * math.sin(ang)))
    for x, y in dots:
        in_shape = abs(x - 50) < 10 and 24 < y < 76 or (abs(y - 50) < 10 and 24 < x < 76)
        colour = "#FF9F1C" if in_shape else ("#8BD17C" if int(x + y) % 3 else "#B5E61D")
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.4" fill="{colour}"/>'
    return body


# ------------------------------------------------------------------ internal medicine


def nk_vomit():
    body = a.draw(a.path("M18,44 L82,44 L74,90 Q73,94 68,94 L32,94 Q27,94 26,90 Z", (18, 44, 64, 50)), "#6FA8DC", sw=SW)
    body += a.draw(a.rect(14, 38, 72, 12, 6), "#8FC0EA", sw=SW, highlight=False)
    body += a.stroke_path("M20,44 Q50,6 80,44", SW * 0.9)
    for cx, cy, r in ((38, 26, 9), (58, 16, 7), (66, 32, 6), (46, 8, 4.5)):
        body += a.draw(a.circle(cx, cy, r), "#DFF6FF", sw=SW * 0.7, shade=False, hl_opacity=0.8)
    return body


def nk_puzzle():
    body = a.draw(a.jigsaw(12, 30, 44), "#FFD166", sw=SW)
    body += a.group(a.draw(a.jigsaw(0, 0, 44), "#FF9AAE", sw=SW), "translate(88,92) rotate(180)")
    body += P(lambda sw: a.icon_stomach(sw, face=False), 34, 54, 40)
    body += a.place(a.icon_heart_pulse(SW * 100 / 34).replace("#FFFFFF", "#FF6B6B"), 66, 70, 34)
    return body


def nk_pills():
    body = P(a.icon_stomach, 42, 56, 80)
    body += props.pill(76, 26, 34, 9, -35, "#FF6B6B", "#FFFFFF", SW)
    body += a.draw(a.circle(80, 60, 9), "#FFD166", sw=SW, highlight=False)
    body += a.stroke_path("M74,60 L86,60", SW * 0.6)
    return body


def nk_gut():
    body = a.draw(a.rect(10, 10, 80, 80, 18), "#FFF1C1", sw=SW, shade=False, highlight=False)
    tube = "M22,22 L78,22 L78,40 L22,40 L22,58 L78,58 L78,76 L40,76"
    body += a.stroke_path(tube, 14, a.OUT)
    body += a.stroke_path(tube, 14 - 2 * SW, "#FF9AAE")
    body += a.draw(a.circle(22, 22, 7), "#6FA8DC", sw=SW * 0.7, highlight=False)
    body += a.draw(a.star(40, 76, 8, 4, rounding=1.5), "#FFD166", sw=SW * 0.6, highlight=False)
    return body


# ------------------------------------------------------------------ check-up


def tj_height():
    body = a.draw(a.rect(20, 6, 30, 90, 9), "#FFD166", sw=SW, hl_opacity=0.3)
    for k in range(9):
        y = 16 + k * 9
        body += a.line([(20, y), (34 if k % 2 else 40, y)], SW * 0.6)
    body += a.draw(a.poly_round([(56, 34), (80, 22), (80, 46)], 4), "#FF6B6B", sw=SW, highlight=False)
    body += a.draw(a.circle(72, 76, 18), SKIN, sw=SW, shade_colour=palette.DINO_SHADE)
    body += a.eye_dot(66, 72, 3) + a.eye_dot(78, 72, 3)
    body += a.smile(72, 80, 10, SW * 0.6)
    return body


def tj_weight():
    return P(a.icon_scale, 50, 52, 100)


def tj_heart():
    return P(a.icon_heart_pulse, 50, 52, 100)


def tj_pressure():
    body = a.draw(a.rect(8, 54, 50, 30, 12), "#6FA8DC", sw=SW, hl_opacity=0.3)
    body += a.stroke_path("M50,70 Q66,92 78,72", SW * 1.8)
    body += a.stroke_path("M50,70 Q66,92 78,72", SW * 0.6, "#B8C7D4")
    body += a.draw(a.ellipse(82, 64, 12, 16), "#FF6B6B", sw=SW)
    body += a.draw(a.circle(40, 32, 26), "#FFFFFF", sw=SW, shade_colour="#E3E8EE", shade_depth=4, highlight=False)
    for i in range(7):
        ang = math.radians(200 + i * 140 / 6)
        body += a.line([(40 + 18 * math.cos(ang), 32 + 18 * math.sin(ang)),
                        (40 + 21 * math.cos(ang), 32 + 21 * math.sin(ang))], SW * 0.5)
    body += a.line([(40, 32), (52, 20)], SW * 0.8, "#FF6B6B")
    body += f'<circle cx="40" cy="32" r="3.5" fill="{a.OUT}"/>'
    return body


BUTTONS = {
    "YK": [yk_filling, yk_braces],
    "NEK": [nek_gears, nek_maze, nek_ear],
    "GK": [gk_xray],
    "BF": [bf_fever],
    "JZ": [jz_virus, jz_wound, jz_nose, jz_inject, jz_thorn],
    "YK2": [yk2_sight, yk2_glasses, yk2_drops, yk2_colours],
    "NK": [nk_vomit, nk_puzzle, nk_pills, nk_gut],
    "TJ": [tj_height, tj_weight, tj_heart, tj_pressure],
}


def button(code, picture):
    face = a.mix(palette.ROOM_COLOURS[code], "#FFFFFF", 0.55)
    body = a.card(3, 3, SIZE - 6, SIZE - 4, face, r=30)
    body += a.place(picture(), SIZE / 2, SIZE / 2 - 2, PIC)
    svg = a.svg(SIZE, SIZE, body)
    return svg.replace(f'width="{SIZE}" height="{SIZE}"', f'width="{OUT}" height="{OUT}"', 1)


def main(outdir):
    for code, pictures in BUTTONS.items():
        for i, picture in enumerate(pictures):
            a.write(outdir, f"Se_{code}_{chr(ord('A') + i)}2", button(code, picture))


if __name__ == "__main__":
    main(sys.argv[1])
