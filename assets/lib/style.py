"""The house style: the one outline, the one shade tone and soft highlight, the colour helpers,
shapes and the painter every picture of the game is drawn with.

Everything returns SVG fragments as strings, in the caller's units (SVG y down). Objects the
child can touch get the brown outline (OUT, OW points, round joins and caps), one shade tone on
the lower side and one soft highlight on the upper side; backgrounds use the same shapes without
outline, their colours pulled towards the wall colour (`soft`) so that they stay calm.

    import style as st
    st.draw(st.rect(10, 10, 80, 40, 12), "#FFD166")          # a shape painted the house way
    st.shaded(points, fill, shade)                            # a smooth outline through points
    st.capsule(x0, y0, x1, y1, r, fill)                       # a rounded bar (handles, tubes)
    st.flat(st.circle(50, 50, 20), st.soft(colour, wall))     # background: no outline
"""

import colorsys
import itertools
import math
import os

import palette

OUT = palette.OUTLINE
OW = palette.OUTLINE_WIDTH
WHITE = "#FFFFFF"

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


# ---------------------------------------------------------------- path text


def f(v):
    """A number for SVG text: one decimal, no trailing zeros."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def f2(v):
    """A number for SVG text to a hundredth, no trailing zeros: for walls a physics body is built
    along too, where a tenth would show as a gap."""
    return f"{v:.2f}".rstrip("0").rstrip(".")


def stroke(w, colour=OUT):
    """Attributes of an unfilled outline stroke of width w."""
    return f'fill="none" stroke="{colour}" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round"'


def smooth(points, closed=True):
    """Path data of a smooth curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    d = [f"M{f(points[0][0])},{f(points[0][1])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return "".join(d) + ("Z" if closed else "")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)}A{f(rx)},{f(ry)} 0 1 0 {f(cx + rx)},{f(cy)}"
            f"A{f(rx)},{f(ry)} 0 1 0 {f(cx - rx)},{f(cy)}Z")


def rotate(p, deg, about):
    a = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def superellipse(cx, cy, rx, ry, n=2.4, count=64, jowl=0.0):
    """Outline points of a soft rounded box, a little wider at the bottom by jowl."""
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        c, s = math.cos(t), math.sin(t)
        x = rx * math.copysign(abs(c) ** (2 / n), c) * (1 + jowl * max(s, 0))
        y = ry * math.copysign(abs(s) ** (2 / n), s)
        out.append((cx + x, cy + y))
    return out


def box_of(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))


# ---------------------------------------------------------------- painted shapes


def shaded(points, fill, shade, depth=None, sw=OW, outline=True, hl=0.45, inner=""):
    """A smooth closed shape through the points, painted the house way."""
    return draw(path(smooth(points), box_of(points)), fill, outline=outline, sw=sw, shade_colour=shade,
                shade_depth=depth, hl_opacity=hl, extra_inside=inner)


def oval(cx, cy, rx, ry, fill, shade=None, depth=None, sw=OW, outline=True, hl=0.45, inner=""):
    """A painted ellipse (the shape is `ellipse`)."""
    return draw(ellipse(cx, cy, rx, ry), fill, outline=outline, sw=sw, shade_colour=shade or shade_of(fill),
                shade_depth=depth, hl_opacity=hl, extra_inside=inner)


def capsule(x0, y0, x1, y1, r, fill, shade=None, sw=OW, hl=0.45, inner=""):
    """A rounded bar between two points, radius r."""
    ang = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    body = draw(rect(0, -r, length, 2 * r, r), fill, sw=sw, shade_colour=shade or shade_of(fill),
                shade_depth=r * 0.5, hl_opacity=hl, extra_inside=inner)
    return group(body, f"translate({f(x0)},{f(y0)}) rotate({f(math.degrees(ang))})")


def taper(points, width0, width1):
    """The closed outline of a band along the points, `width0` wide at the first and narrowing
    evenly to `width1` at the last (a tail, a tube): the left edge out, the right edge back."""
    left, right = [], []
    n = len(points)
    for i, (x, y) in enumerate(points):
        x0, y0 = points[max(i - 1, 0)]
        x1, y1 = points[min(i + 1, n - 1)]
        ang = math.atan2(y1 - y0, x1 - x0)
        half = (width0 + (width1 - width0) * i / (n - 1)) / 2
        nx, ny = -math.sin(ang) * half, math.cos(ang) * half
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]
