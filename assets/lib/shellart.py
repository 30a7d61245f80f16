"""Drawing helpers for the shell pictures (title, corridor, department screens, parent page).

Everything returns SVG fragments as strings. Objects the child can touch get the one brown
outline (palette.OUTLINE, 5 pt, round joins and caps), one shade tone on the lower side and one
soft highlight on the upper side; backgrounds use the same shapes without outline and with
colours pulled towards the wall colour so that they stay calm.
"""

import colorsys
import itertools
import os
import struct

import palette

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH
WHITE = "#FFFFFF"
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

_ids = itertools.count(1)


def uid(prefix="s"):
    return f"{prefix}{next(_ids)}"


# ---------------------------------------------------------------- colours


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v * 255))):02X}" for v in rgb)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade_of(c, amount=0.12):
    """The one shade tone: darker and a little richer, never grey."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(colorsys.hls_to_rgb(h, max(0.0, l - amount), min(1.0, s + 0.08)))


def light_of(c, amount=0.5):
    return mix(c, WHITE, amount)


def soft(c, wall, amount=0.45):
    """A background colour: c pulled towards the wall colour for low contrast."""
    return mix(c, wall, amount)


# ---------------------------------------------------------------- document


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(outdir, name, content):
    with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(content)


def group(body, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{opacity}"'
    return f"<g{attrs}>{body}</g>"


def stroke_attrs(width=OW, colour=OUT):
    return (f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


# ---------------------------------------------------------------- shapes
# A shape is the bare geometry element (no paint) plus its bounding box; draw() paints it.


class Shape:
    def __init__(self, element, box):
        self.element = element  # e.g. '<circle cx="1" cy="2" r="3"'  (left open for attributes)
        self.box = box  # (x, y, w, h)

    def tag(self, extra=""):
        return f"{self.element} {extra}/>"


def rect(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    return Shape(f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}"',
                 (x, y, w, h))


def circle(cx, cy, r):
    return Shape(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"', (cx - r, cy - r, 2 * r, 2 * r))


def ellipse(cx, cy, rx, ry):
    return Shape(f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}"',
                 (cx - rx, cy - ry, 2 * rx, 2 * ry))


def path(d, box):
    return Shape(f'<path d="{d}"', box)


def poly_round(points, r):
    """Closed path through the points with every corner rounded by radius r (no sharp corners)."""
    n = len(points)
    layers = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = max(1e-6, (v1[0] ** 2 + v1[1] ** 2) ** 0.5)
        l2 = max(1e-6, (v2[0] ** 2 + v2[1] ** 2) ** 0.5)
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        layers.append((a, p1, b))
    d = f"M{layers[0][2][0]:.2f},{layers[0][2][1]:.2f} "
    for a, c, b in layers[1:] + layers[:1]:
        d += f"L{a[0]:.2f},{a[1]:.2f} Q{c[0]:.2f},{c[1]:.2f} {b[0]:.2f},{b[1]:.2f} "
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return path(d + "Z", (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)))


def heart(cx, cy, size):
    """A plump heart centred on (cx, cy), size = width."""
    s = size / 100.0
    d = (f"M{cx:.2f},{cy + 38 * s:.2f} "
         f"C{cx - 8 * s:.2f},{cy + 30 * s:.2f} {cx - 50 * s:.2f},{cy + 6 * s:.2f} {cx - 50 * s:.2f},{cy - 16 * s:.2f} "
         f"C{cx - 50 * s:.2f},{cy - 34 * s:.2f} {cx - 36 * s:.2f},{cy - 44 * s:.2f} {cx - 24 * s:.2f},{cy - 44 * s:.2f} "
         f"C{cx - 12 * s:.2f},{cy - 44 * s:.2f} {cx - 4 * s:.2f},{cy - 38 * s:.2f} {cx:.2f},{cy - 28 * s:.2f} "
         f"C{cx + 4 * s:.2f},{cy - 38 * s:.2f} {cx + 12 * s:.2f},{cy - 44 * s:.2f} {cx + 24 * s:.2f},{cy - 44 * s:.2f} "
         f"C{cx + 36 * s:.2f},{cy - 44 * s:.2f} {cx + 50 * s:.2f},{cy - 34 * s:.2f} {cx + 50 * s:.2f},{cy - 16 * s:.2f} "
         f"C{cx + 50 * s:.2f},{cy + 6 * s:.2f} {cx + 8 * s:.2f},{cy + 30 * s:.2f} {cx:.2f},{cy + 38 * s:.2f} Z")
    return path(d, (cx - 50 * s, cy - 44 * s, 100 * s, 82 * s))


def cross(cx, cy, size, r=None):
    """A rounded plus sign (the red cross) of the given width."""
    a = size / 2.0
    t = size / 6.0
    r = size / 12.0 if r is None else r
    pts = [(cx - t, cy - a), (cx + t, cy - a), (cx + t, cy - t), (cx + a, cy - t), (cx + a, cy + t),
           (cx + t, cy + t), (cx + t, cy + a), (cx - t, cy + a), (cx - t, cy + t), (cx - a, cy + t),
           (cx - a, cy - t), (cx - t, cy - t)]
    return poly_round(pts, r)


def star(cx, cy, r_out, r_in, n=5, rot=-90, rounding=3):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_round(pts, rounding)


# ---------------------------------------------------------------- painting


def draw(shape, fill, outline=True, sw=OW, shade=True, highlight=True, shade_colour=None,
         shade_depth=None, hl_opacity=0.45, transform=None, extra_inside=""):
    """Paint a shape the house way: fill, a shade band on the lower side, a soft highlight on the
    upper left, then the outline on top. extra_inside is clipped to the shape (patterns, marks)."""
    x, y, w, h = shape.box
    sid, cid = uid("s"), uid("c")
    defs = f'<defs>{shape.tag(f"id={chr(34)}{sid}{chr(34)}")}<clipPath id="{cid}"><use xlink:href="#{sid}"/></clipPath></defs>'
    layers = [defs]
    if shade or highlight or extra_inside:
        depth = shade_depth if shade_depth is not None else max(2.0, min(w, h) * 0.14)
        inner = f'<use xlink:href="#{sid}" fill="{shade_colour or shade_of(fill)}"/>' if shade else ""
        inner += f'<use xlink:href="#{sid}" fill="{fill}" transform="translate({-depth * 0.35:.2f},{-depth:.2f})"/>' if shade else f'<use xlink:href="#{sid}" fill="{fill}"/>'
        if highlight:
            hx, hy = x + w * 0.3, y + h * 0.22
            hr_x, hr_y = max(2.0, w * 0.16), max(1.5, h * 0.08)
            inner += (f'<ellipse cx="{hx:.2f}" cy="{hy:.2f}" rx="{hr_x:.2f}" ry="{hr_y:.2f}" fill="#FFFFFF" '
                      f'opacity="{hl_opacity}" transform="rotate(-18 {hx:.2f} {hy:.2f})"/>')
        inner += extra_inside
        layers.append(f'<g clip-path="url(#{cid})">{inner}</g>')
    else:
        layers.append(f'<use xlink:href="#{sid}" fill="{fill}"/>')
    if outline:
        layers.append(f'<use xlink:href="#{sid}" fill="none" {stroke_attrs(sw)}/>')
    body = "".join(layers)
    return group(body, transform) if transform else body


def flat(shape, fill, opacity=None):
    """Plain fill, no outline (background shapes, soft marks)."""
    op = f'opacity="{opacity}"' if opacity is not None else ""
    return shape.tag(f'fill="{fill}" {op}')


def line(points, width=OW, colour=OUT, fill="none"):
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<path d="{d}" fill="{fill}" {stroke_attrs(width, colour)}/>'


def stroke_path(d, width=OW, colour=OUT, fill="none", opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{fill}" {stroke_attrs(width, colour)}{op}/>'


def shadow(cx, cy, rx, ry, opacity=1.0):
    """Soft drop shadow ellipse under a standing thing (black at about 15 %)."""
    return (f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="#000000" '
            f'fill-opacity="{0.15 * opacity:.3f}"/>')


def glow(cx, cy, r, colour="#FFFFFF", opacity=0.5):
    """A soft round light (radial gradient to transparent)."""
    gid = uid("g")
    return (f'<defs><radialGradient id="{gid}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="url(#{gid})"/>')


def vgradient(x, y, w, h, top, bottom):
    gid = uid("v")
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{gid})"/>')


def eye_dot(cx, cy, r):
    """A cartoon eye: brown pupil with a white highlight."""
    return (f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{OUT}"/>'
            f'<circle cx="{cx - r * 0.3:.2f}" cy="{cy - r * 0.35:.2f}" r="{r * 0.38:.2f}" fill="#FFFFFF"/>')


def smile(cx, cy, w, width=OW * 0.8):
    return stroke_path(f"M{cx - w / 2:.2f},{cy:.2f} Q{cx:.2f},{cy + w * 0.55:.2f} {cx + w / 2:.2f},{cy:.2f}", width)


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


def germ(cx, cy, r, fill, sw=5, look=(0.0, 0.0), spikes=8):
    """A round, googly-eyed, cheeky germ with soft bumps."""
    body = ""
    for i in range(spikes):
        ang = _m.radians(i * 360.0 / spikes + 20)
        body += draw(circle(cx + r * 1.02 * _m.cos(ang), cy + r * 1.02 * _m.sin(ang), r * 0.24), fill, sw=sw * 0.8,
                     shade=False, highlight=False)
    body += draw(circle(cx, cy, r), fill, sw=sw)
    for ex in (-0.33, 0.33):
        body += draw(circle(cx + ex * r, cy - r * 0.15, r * 0.28), "#FFFFFF", sw=sw * 0.6, shade=False, highlight=False)
        body += f'<circle cx="{cx + ex * r + look[0] * r * 0.1:.2f}" cy="{cy - r * 0.12 + look[1] * r * 0.1:.2f}" r="{r * 0.13:.2f}" fill="{OUT}"/>'
    body += stroke_path(f"M{cx - r * 0.3:.2f},{cy + r * 0.3:.2f} Q{cx:.2f},{cy + r * 0.55:.2f} {cx + r * 0.3:.2f},{cy + r * 0.3:.2f}",
                        sw * 0.6)
    return body


def cotton(cx, cy, r, sw=5):
    body = ""
    for dx, dy, rr in ((-0.45, 0.15, 0.6), (0.45, 0.15, 0.6), (0, -0.25, 0.7), (0, 0.3, 0.6)):
        body += circle(cx + dx * r, cy + dy * r, rr * r).tag(f'fill="none" {stroke_attrs(sw * 2)}')
    for dx, dy, rr in ((-0.45, 0.15, 0.6), (0.45, 0.15, 0.6), (0, -0.25, 0.7), (0, 0.3, 0.6)):
        body += circle(cx + dx * r, cy + dy * r, rr * r).tag('fill="#FFFFFF"')
    body += f'<ellipse cx="{cx - r * 0.2:.2f}" cy="{cy - r * 0.45:.2f}" rx="{r * 0.28:.2f}" ry="{r * 0.12:.2f}" fill="#EEF3F7"/>'
    body += f'<path d="M{cx - r * 0.9:.2f},{cy + r * 0.45:.2f} Q{cx:.2f},{cy + r * 0.95:.2f} {cx + r * 0.9:.2f},{cy + r * 0.45:.2f}" fill="none" stroke="#E1E8EE" stroke-width="{r * 0.18:.2f}" stroke-linecap="round"/>'
    return body


def swab(sw=5):
    body = draw(rect(20, 47, 62, 7, 3.5), "#FFFFFF", sw=sw * 0.8, shade=False, highlight=False)
    body += cotton(20, 50, 11, sw * 0.8) + cotton(82, 50, 11, sw * 0.8)
    return body


def syringe(sw=5, liquid="#8FD3F4"):
    body = draw(rect(44, 4, 12, 14, 4), "#DCE6EE", sw=sw, highlight=False)
    body += draw(rect(30, 12, 40, 8, 4), "#DCE6EE", sw=sw, highlight=False)
    body += draw(rect(47, 18, 6, 14, 3), "#C9D6E0", sw=sw * 0.8, highlight=False)
    body += draw(rect(34, 30, 32, 46, 10), "#FFFFFF", sw=sw, shade=False, hl_opacity=0.0,
                 extra_inside=f'<rect x="34" y="48" width="32" height="28" fill="{liquid}"/>'
                              f'<rect x="38" y="34" width="6" height="36" rx="3" fill="#FFFFFF" opacity="0.7"/>')
    for y in (40, 50, 60):
        body += line([(56, y), (64, y)], sw * 0.5)
    body += draw(rect(44, 76, 12, 6, 3), "#DCE6EE", sw=sw * 0.8, highlight=False)
    body += line([(50, 82), (50, 96)], sw * 0.8)
    return body


def thermometer(sw=5, level=0.75):
    body = draw(rect(40, 8, 20, 70, 10), "#FFFFFF", sw=sw, shade_colour="#E3EAF0", shade_depth=4)
    top = 70 - 52 * level
    body += draw(rect(46, top, 8, 78 - top, 4), "#FF6B6B", outline=False, highlight=False)
    body += draw(circle(50, 80, 13), "#FF6B6B", sw=sw)
    for y in (20, 32, 44, 56):
        body += line([(60, y), (66, y)], sw * 0.5)
    return body


def ice_cube(cx, cy, s, sw=5):
    body = draw(rect(cx - s / 2, cy - s / 2, s, s, s * 0.26), "#BFEAFB", sw=sw, shade_colour="#93D6F2",
                shade_depth=s * 0.16, hl_opacity=0.7)
    body += f'<path d="M{cx - s * 0.25:.2f},{cy - s * 0.22:.2f} L{cx + s * 0.1:.2f},{cy - s * 0.22:.2f}" stroke="#FFFFFF" stroke-width="{s * 0.09:.2f}" stroke-linecap="round"/>'
    return body


def plaster(cx, cy, w, h, rot=0, sw=5):
    body = draw(rect(cx - w / 2, cy - h / 2, w, h, h / 2), "#FFD9A8", sw=sw, shade_colour="#F2C48C", shade_depth=h * 0.15)
    body += draw(rect(cx - w * 0.18, cy - h / 2 + h * 0.16, w * 0.36, h * 0.68, h * 0.2), "#FFF3E3", sw=sw * 0.6,
                 shade=False, highlight=False)
    for dx in (-0.36, -0.28, 0.28, 0.36):
        for dy in (-0.15, 0.15):
            body += f'<circle cx="{cx + dx * w:.2f}" cy="{cy + dy * h:.2f}" r="{h * 0.05:.2f}" fill="#E6B27A"/>'
    return group(body, f"rotate({rot} {cx} {cy})") if rot else body


def pill(cx, cy, length, r, rot, c1, c2, sw=5):
    body = draw(rect(cx - length / 2, cy - r, length, 2 * r, r), c1, sw=sw, shade=False, hl_opacity=0.0,
                extra_inside=f'<rect x="{cx:.2f}" y="{cy - r:.2f}" width="{length / 2:.2f}" height="{2 * r:.2f}" fill="{c2}"/>'
                             f'<rect x="{cx - length / 2 + r * 0.6:.2f}" y="{cy - r * 0.55:.2f}" width="{length * 0.5:.2f}" height="{r * 0.4:.2f}" rx="{r * 0.2:.2f}" fill="#FFFFFF" opacity="0.6"/>')
    body += line([(cx, cy - r), (cx, cy + r)], sw * 0.7)
    return group(body, f"rotate({rot} {cx} {cy})")


def drop(cx, cy, s, fill="#8FD3F4", sw=5):
    d = (f"M{cx},{cy - s} Q{cx + s * 0.2},{cy - s * 0.5} {cx + s * 0.55},{cy} "
         f"A{s * 0.58},{s * 0.58} 0 1 1 {cx - s * 0.55},{cy} Q{cx - s * 0.2},{cy - s * 0.5} {cx},{cy - s} Z")
    return draw(path(d, (cx - s * 0.58, cy - s, s * 1.16, s * 1.58)), fill, sw=sw)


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


def back_button(fill):
    """A round 100 x 100 back button with a white arrow pointing left."""
    return svg(100, 100, round_button(50, 47, 44, fill, arrow_left(50, 47, 52), shadow_off=4))
