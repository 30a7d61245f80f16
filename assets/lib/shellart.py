"""The shell's own pictures: buttons, picture cards, the outlined title letters and the 100 x 100
icons of the doors and department screens (tooth, bone, bed, eye, ...).

The house style (colours, shapes, the painter) is in `style`, and this module passes its names
on, so `shellart.draw` is `style.draw`; the props every department draws are in `props`.
"""

import struct

import palette

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH
WHITE = "#FFFFFF"
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

from style import (  # noqa: F401  (the shell pictures call these through this module)
    uid, mix, shade_of, light_of, soft, svg, write, group, stroke_attrs, Shape, rect, circle,
    ellipse, path, poly_round, heart, cross, star, draw, flat, line, stroke_path, shadow, glow,
    vgradient, eye_dot, smile)


# ---------------------------------------------------------------- buttons


def round_button(cx, cy, r, fill, icon="", ring=True, shadow_off=5):
    """A big round push button: shadow, coloured disc with a white rim, icon on top."""
    body = (f'<circle cx="{cx:.2f}" cy="{cy + shadow_off:.2f}" r="{r:.2f}" fill="#000000" fill-opacity="0.15"/>')
    body += draw(circle(cx, cy, r), fill, hl_opacity=0.5)
    if ring:
        body += (f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r - OW * 2.2:.2f}" fill="none" stroke="#FFFFFF" '
                 f'stroke-opacity="0.55" stroke-width="{OW * 0.9:.2f}"/>')
    return body + icon


def arrow_left(cx, cy, size, fill=WHITE):
    """A chunky rounded arrow pointing left."""
    s = size / 100.0
    pts = [(-48, 0), (-4, -40), (-4, -18), (44, -18), (44, 18), (-4, 18), (-4, 40)]
    return draw(poly_round([(cx + px * s, cy + py * s) for px, py in pts], 7 * s), fill,
                sw=OW * 0.9, shade_colour="#E3E8F0", shade_depth=5 * s, hl_opacity=0.0)


def card(x, y, w, h, fill, r=26):
    """A rounded picture card (game buttons, promotional tiles): shadow, white rim, coloured face."""
    body = draw(rect(x + 1, y + 5, w - 2, h - 4, r), "#000000", outline=False, shade=False,
                highlight=False).replace('fill="#000000"', 'fill="#000000" fill-opacity="0.15"')
    body += draw(rect(x, y, w, h - 4, r), WHITE, shade_colour="#E6E0D8", shade_depth=7, hl_opacity=0.0)
    inset = 9
    body += draw(rect(x + inset, y + inset, w - 2 * inset, h - 4 - 2 * inset, r - inset * 0.6), fill,
                 outline=False, shade=False, highlight=False)
    return body


# ---------------------------------------------------------------- text


class _Font:
    """Advance widths of DejaVu Sans Bold read from the font file, for laying out letters."""

    def __init__(self, file_name):
        with open(file_name, "rb") as f:
            data = f.read()
        num = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = (off, length)
        self.units = struct.unpack(">H", data[tables["head"][0] + 18:tables["head"][0] + 20])[0]
        hhea = tables["hhea"][0]
        n_metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(n_metrics)]
        self.cmap = self._cmap(data, tables["cmap"][0])

    @staticmethod
    def _cmap(data, base):
        count = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(count):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if struct.unpack(">H", data[sub:sub + 2])[0] == 4 and pid in (0, 3):
                seg2 = struct.unpack(">H", data[sub + 6:sub + 8])[0]
                seg = seg2 // 2
                ends = struct.unpack(f">{seg}H", data[sub + 14:sub + 14 + seg2])
                starts = struct.unpack(f">{seg}H", data[sub + 16 + seg2:sub + 16 + 2 * seg2])
                deltas = struct.unpack(f">{seg}h", data[sub + 16 + 2 * seg2:sub + 16 + 3 * seg2])
                ro_pos = sub + 16 + 3 * seg2
                ranges = struct.unpack(f">{seg}H", data[ro_pos:ro_pos + seg2])
                table = {}
                for k in range(seg):
                    for c in range(starts[k], ends[k] + 1):
                        if c == 0xFFFF:
                            continue
                        if ranges[k] == 0:
                            g = (c + deltas[k]) & 0xFFFF
                        else:
                            p = ro_pos + 2 * k + ranges[k] + 2 * (c - starts[k])
                            g = struct.unpack(">H", data[p:p + 2])[0]
                            g = (g + deltas[k]) & 0xFFFF if g else 0
                        table[c] = g
                return table
        raise ValueError("no unicode cmap")

    def advance(self, ch, size):
        g = self.cmap.get(ord(ch), 0)
        a = self.advances[min(g, len(self.advances) - 1)]
        return a * size / self.units

    def width(self, text, size):
        return sum(self.advance(c, size) for c in text)


_font = None


def font():
    global _font
    if _font is None:
        _font = _Font(FONT_FILE)
    return _font


def text(x, y, s, size, fill, sw=OW, anchor="middle", stroke=OUT, extra=""):
    """Bold rounded text with the outline colour as a stroke painted behind the fill."""
    st = (f'stroke="{stroke}" stroke-width="{sw * 2:.2f}" stroke-linejoin="round" paint-order="stroke" '
          if sw else "")
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="{palette.FONT_FAMILY}" font-weight="bold" '
            f'font-size="{size:.2f}" text-anchor="{anchor}" fill="{fill}" {st}{extra}>{s}</text>')


# ---------------------------------------------------------------- icons
# Each icon is drawn in a 100 x 100 box; place() scales it. sw is the outline width in box
# units, so a caller that shows the icon at scale k passes sw = wanted width / k.

import math as _m


def place(icon, cx, cy, size, rotate=0):
    k = size / 100.0
    rot = f" rotate({rotate} 50 50)" if rotate else ""
    return group(icon, f"translate({cx - size / 2:.2f},{cy - size / 2:.2f}) scale({k:.4f}){rot}")


def gear(cx, cy, r_out, r_in, n, rot=0):
    pts = []
    for i in range(n):
        base = _m.radians(rot + i * 360.0 / n)
        step = _m.radians(360.0 / n)
        for f, r in ((0.0, r_in), (0.15, r_out), (0.45, r_out), (0.6, r_in)):
            ang = base + f * step
            pts.append((cx + r * _m.cos(ang), cy + r * _m.sin(ang)))
    return poly_round(pts, (r_out - r_in) * 0.3)


TOOTH_D = ("M22,32 Q22,12 38,12 Q45,12 50,17 Q55,12 62,12 Q78,12 78,32 Q78,50 71,62 Q67,90 59,90 "
           "Q53,90 52,74 Q50,66 48,74 Q47,90 41,90 Q33,90 29,62 Q22,50 22,32 Z")


def icon_tooth(sw=5, face=True):
    body = draw(path(TOOTH_D, (22, 12, 56, 78)), "#FFFFFF", sw=sw, shade_colour="#DDE7EE", shade_depth=8)
    if face:
        body += eye_dot(40, 40, 4.2) + eye_dot(60, 40, 4.2)
        body += f'<circle cx="33" cy="50" r="4.5" fill="{palette.DINO_CHEEK}" opacity="0.8"/>'
        body += f'<circle cx="67" cy="50" r="4.5" fill="{palette.DINO_CHEEK}" opacity="0.8"/>'
        body += smile(50, 50, 13, sw * 0.7)
    return body


def icon_drill(sw=5):
    body = group(draw(rect(30, 42, 62, 22, 11), "#DCE6EE", sw=sw) +
                 draw(rect(18, 46, 20, 14, 6), "#8FD3F4", sw=sw) +
                 draw(rect(60, 41, 10, 24, 4), "#4ECDC4", sw=sw * 0.8, highlight=False) +
                 line([(18, 53), (5, 53)], sw * 1.6) + line([(18, 53), (6, 53)], sw * 0.5, "#E8EEF3"),
                 "rotate(-30 50 50)")
    return body


def icon_braces(sw=5):
    body = ""
    for dx in (-22, 22):
        body += place(icon_tooth(sw / 0.62, face=False), 50 + dx, 52, 62)
    body += stroke_path("M12,46 Q50,54 88,46", sw * 1.4, OUT)
    body += stroke_path("M12,46 Q50,54 88,46", sw * 0.55, "#C9D6E0")
    for dx in (-22, 22):
        body += draw(rect(50 + dx - 8, 41, 16, 14, 4), "#B8C7D4", sw=sw * 0.8, highlight=False)
        body += f'<circle cx="{50 + dx}" cy="48" r="2.5" fill="#FF9AA2"/>'
    return body


def icon_teddy(sw=5, fill="#D9A066"):
    body = draw(circle(24, 26, 13), fill, sw=sw, highlight=False)
    body += draw(circle(76, 26, 13), fill, sw=sw, highlight=False)
    body += f'<circle cx="24" cy="26" r="6" fill="#F2C9A0"/><circle cx="76" cy="26" r="6" fill="#F2C9A0"/>'
    body += draw(circle(50, 54, 36), fill, sw=sw)
    body += draw(ellipse(50, 66, 16, 12), "#F6DDBC", sw=sw * 0.7, shade=False, highlight=False)
    body += f'<ellipse cx="50" cy="60" rx="6" ry="4.5" fill="{OUT}"/>'
    body += stroke_path("M50,63 L50,69 M44,71 Q50,75 56,71", sw * 0.6)
    body += eye_dot(37, 45, 4.5) + eye_dot(63, 45, 4.5)
    return body


BONE_D = ("M24,40 Q14,40 14,30 Q14,20 24,20 Q30,20 32,26 Q36,18 44,22 Q48,28 42,34 L66,60 Q72,54 78,58 "
          "Q82,66 74,70 Q80,72 80,80 Q80,90 70,90 Q60,90 60,80 Q60,76 62,74 Q54,78 52,72 Q50,68 56,64 "
          "L34,42 Q30,46 24,40 Z")


def bone_path(x0, y0, x1, y1, knob):
    """A cartoon bone between two points with round knobs at each end."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    ang = _m.degrees(_m.atan2(dy, dx))
    L, k = length, knob
    d = (f"M{k * 0.9},{-k * 0.42} L{L - k * 0.9},{-k * 0.42} "
         f"A{k * 0.55},{k * 0.55} 0 1 1 {L - k * 0.2},{0} A{k * 0.55},{k * 0.55} 0 1 1 {L - k * 0.9},{k * 0.42} "
         f"L{k * 0.9},{k * 0.42} A{k * 0.55},{k * 0.55} 0 1 1 {k * 0.2},{0} A{k * 0.55},{k * 0.55} 0 1 1 {k * 0.9},{-k * 0.42} Z")
    return d, f"translate({x0:.2f},{y0:.2f}) rotate({ang:.2f})", (0, -k, L, 2 * k)


def icon_bone(sw=5, fill="#FFF8EA", crack=False):
    d, tr, box = bone_path(20, 78, 80, 22, 26)
    inner = draw(path(d, box), fill, sw=sw, shade_colour="#EADFC8", shade_depth=7)
    if crack:
        L = box[2]
        inner += stroke_path(f"M{L / 2 - 4},{-11} L{L / 2 + 3},{-3} L{L / 2 - 3},{3} L{L / 2 + 4},{11}", sw * 0.7)
    return group(inner, tr)


def icon_bed(sw=5, blanket="#C3A6E0"):
    body = draw(rect(10, 26, 14, 60, 6), "#B8C7D4", sw=sw, highlight=False)
    body += draw(rect(78, 42, 12, 44, 6), "#B8C7D4", sw=sw, highlight=False)
    body += draw(rect(14, 54, 74, 16, 7), "#FFFFFF", sw=sw, shade_colour="#E3E8EE", shade_depth=4, highlight=False)
    body += draw(ellipse(32, 48, 13, 8), "#FFFFFF", sw=sw * 0.9, shade_colour="#E3E8EE", shade_depth=3)
    body += draw(path("M42,44 Q64,38 86,46 L86,62 Q64,66 42,62 Z", (42, 40, 44, 24)), blanket, sw=sw)
    for x in (17, 84):
        body += draw(circle(x, 88, 6), "#8896A3", sw=sw * 0.8, shade=False, highlight=False)
    return body


def icon_red_cross(sw=5):
    body = draw(circle(50, 50, 42), "#FFFFFF", sw=sw, shade_colour="#E9EEF2", shade_depth=6)
    body += draw(cross(50, 50, 56), palette.ROOM_COLOURS["JZ"], sw=sw)
    return body


def eye_shape(cx, cy, w, h):
    return path(f"M{cx - w / 2},{cy} Q{cx},{cy - h} {cx + w / 2},{cy} Q{cx},{cy + h} {cx - w / 2},{cy} Z",
                (cx - w / 2, cy - h / 2, w, h))


def icon_eye(sw=5, iris="#5BB0E8"):
    body = draw(eye_shape(50, 52, 88, 64), "#FFFFFF", sw=sw, shade_colour="#E6ECF0", shade_depth=6,
                highlight=False, extra_inside=f'<circle cx="50" cy="52" r="18" fill="{iris}"/>'
                                             f'<circle cx="50" cy="52" r="9" fill="{OUT}"/>'
                                             f'<circle cx="44" cy="46" r="5" fill="#FFFFFF"/>')
    body += f'<circle cx="50" cy="52" r="18" fill="none" stroke="{OUT}" stroke-width="{sw * 0.7}"/>'
    for x0, x1 in ((30, 24), (50, 50), (70, 76)):
        body += line([(x0, 37), (x1, 22)], sw * 0.8)
    return body


STOMACH_D = ("M40,14 Q52,12 52,24 Q52,34 60,36 Q82,38 84,60 Q86,84 62,86 Q44,88 36,74 Q30,64 22,70 "
             "Q14,76 12,68 Q10,58 22,52 Q32,48 34,38 Q34,30 32,24 Q30,16 40,14 Z")


def icon_stomach(sw=5, fill="#FF9AAE", face=True):
    body = draw(path(STOMACH_D, (10, 12, 76, 76)), fill, sw=sw)
    if face:
        body += eye_dot(54, 58, 4.2) + eye_dot(70, 58, 4.2) + smile(62, 68, 12, sw * 0.6)
    return body


def icon_scale(sw=5, fill="#F7A1C4"):
    body = shadow(50, 90, 40, 5)
    body += draw(rect(10, 48, 80, 40, 16), fill, sw=sw)
    body += draw(circle(50, 46, 30), "#FFFFFF", sw=sw, shade_colour="#E9EEF2", shade_depth=5, highlight=False)
    for i in range(7):
        ang = _m.radians(200 + i * 140 / 6)
        body += line([(50 + 22 * _m.cos(ang), 46 + 22 * _m.sin(ang)), (50 + 26 * _m.cos(ang), 46 + 26 * _m.sin(ang))],
                     sw * 0.55)
    body += line([(50, 46), (64, 30)], sw * 0.8, palette.ROOM_COLOURS["JZ"])
    body += f'<circle cx="50" cy="46" r="{sw * 0.9}" fill="{OUT}"/>'
    return body


def icon_thermometer(sw=5, level=0.75):
    """An upright thermometer, its bulb at the bottom (the thermometer prop lies at any angle)."""
    body = draw(rect(40, 8, 20, 70, 10), "#FFFFFF", sw=sw, shade_colour="#E3EAF0", shade_depth=4)
    top = 70 - 52 * level
    body += draw(rect(46, top, 8, 78 - top, 4), "#FF6B6B", outline=False, highlight=False)
    body += draw(circle(50, 80, 13), "#FF6B6B", sw=sw)
    for y in (20, 32, 44, 56):
        body += line([(60, y), (66, y)], sw * 0.5)
    return body


def jigsaw(x, y, s):
    """A square jigsaw piece with a knob at the top and the right side (s = side)."""
    k = s * 0.2
    d = (f"M{x},{y} L{x + s * 0.35},{y} Q{x + s * 0.3},{y - k} {x + s * 0.5},{y - k * 1.3} "
         f"Q{x + s * 0.7},{y - k} {x + s * 0.65},{y} L{x + s},{y} L{x + s},{y + s * 0.35} "
         f"Q{x + s + k},{y + s * 0.3} {x + s + k * 1.3},{y + s * 0.5} Q{x + s + k},{y + s * 0.7} {x + s},{y + s * 0.65} "
         f"L{x + s},{y + s} L{x},{y + s} Z")
    return poly_free(d, (x, y - k * 1.3, s + k * 1.3, s + k * 1.3))


def poly_free(d, box):
    return path(d, box)


def tumbling_e(cx, cy, s, rot, fill=OUT):
    """The chart letter drawn as three rounded bars on a spine (no font needed)."""
    t = s / 5.0
    body = (f'<rect x="{cx - s / 2:.2f}" y="{cy - s / 2:.2f}" width="{t * 1.2:.2f}" height="{s:.2f}" rx="{t * 0.4:.2f}" fill="{fill}"/>')
    for k in range(3):
        yy = cy - s / 2 + k * 2 * t
        body += f'<rect x="{cx - s / 2:.2f}" y="{yy:.2f}" width="{s:.2f}" height="{t:.2f}" rx="{t * 0.45:.2f}" fill="{fill}"/>'
    return group(body, f"rotate({rot} {cx:.2f} {cy:.2f})")


def icon_heart_pulse(sw=5, fill="#FF6B6B"):
    body = draw(heart(50, 50, 84), fill, sw=sw)
    body += stroke_path("M8,52 L30,52 L38,38 L48,68 L58,30 L66,52 L92,52", sw * 1.9, OUT)
    body += stroke_path("M8,52 L30,52 L38,38 L48,68 L58,30 L66,52 L92,52", sw * 0.8, "#FFFFFF")
    return body


BACK_ARROW = "#3E8ED0"


def back_button():
    """The one back button of every screen and game, 100 x 100: a white disc with the brown
    outline and a bold blue arrow pointing left, so it stands out on every room colour."""
    cx, cy, r = 50, 47, 44
    body = f'<circle cx="{cx}" cy="{cy + 4}" r="{r}" fill="#000000" fill-opacity="0.18"/>'
    body += draw(circle(cx, cy, r), WHITE, shade_colour="#E3E9EE", shade_depth=6, hl_opacity=0.0)
    body += (f'<circle cx="{cx}" cy="{cy}" r="{r - OW * 1.6:.2f}" fill="none" stroke="{BACK_ARROW}" '
             f'stroke-opacity="0.25" stroke-width="{OW * 0.8:.2f}"/>')
    body += arrow_left(cx - 1, cy, 56, BACK_ARROW).replace('fill="#E3E8F0"', f'fill="{shade_of(BACK_ARROW)}"')
    return svg(100, 100, body)
