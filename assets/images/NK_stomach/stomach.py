"""The stomach treatment's pictures: the sick and the healthy stomach (NK_ST_Bstomach,
NK_ST_Gstomach, drawn alike so that one fades into the other), the open outlet (pics_01), the
pill (pics_02) and its burst (pics_03..05, frames shown in turn on the pill's sprite), the sore
spot under a germ (pics_06), the two germs (pics_07, 08) and the six foods (NK_feeding_food1..6).

The wall is stroked along the centre line of nkstomach, the same line the shape file builds the
physics wall from: the brown outline's outer edge is the wall's edge. The pill and the non-round
foods are drawn on their body outlines, the round foods as big as their circles.
"""

import sys

import nkart
import nkstomach as ns
import palette
import props
import style
from style import f2
from canvas import Canvas

OUT, OW = palette.OUTLINE, palette.OUTLINE_WIDTH
FACE_AT = (385, 330)  # layer point between the eyes, clear of every germ point

# Each stomach's colours: its wall, the back wall seen through it, and marks on that; the
# healthy one in the department's organ colours.
SICK = {"wall": "#E87A86", "lining": "#F3A7A4", "deep": "#D9707A", "mark": "#D98088"}
HEALTHY = {"wall": nkart.STOMACH, "lining": nkart.LINING, "deep": style.mix(nkart.LINING, nkart.STOMACH_SHADE, 0.5),
           "mark": nkart.STOMACH}


def band(d, colour, width=ns.WALL, cap="round"):
    """A wall of `width` along the path d: the outline's band and the wall's colour inside it,
    darker than anything drawn on the lining, so that the wall reads as the wall."""
    common = f'fill="none" stroke-linejoin="round" stroke-linecap="{cap}"'
    return (f'<path d="{d}" {common} stroke="{OUT}" stroke-width="{f2(width)}"/>'
            f'<path d="{d}" {common} stroke="{colour}" stroke-width="{f2(width - 2 * OW)}"/>')


# ---------------------------------------------------------------- the stomach


def gullet_above(pic, colours):
    """The gullet running on above its closed top to the picture's edge (drawn, not a wall: the
    pill and the food never get up there)."""
    left, right = ns.L["wallCorners"][0][0], ns.L["wallCorners"][-1][0]
    top = ns.L["wallCorners"][0][1]
    y1 = pic.p(0, top)[1]
    x0, x1 = pic.p(left, 0)[0], pic.p(right, 0)[0]
    body = f'<rect x="{f2(x0)}" y="-10" width="{f2(x1 - x0)}" height="{f2(y1 + 10)}" fill="{colours["deep"]}"/>'
    for x in (x0, x1):
        body += band(f"M{f2(x)},-40 L{f2(x)},{f2(y1)}", colours["wall"], cap="butt")
    return body


def valve(pic, colours):
    """The closed top of the gullet: a puckered ring of folds over the wall's cap."""
    (lx, top), (rx, _) = ns.L["wallCorners"][0], ns.L["wallCorners"][-1]
    parts = []
    for k in range(1, 5):
        x = lx + (rx - lx) * k / 5
        px, py = pic.p(x, top)
        parts.append(f'<path d="M{f2(px)},{f2(py - 12)} L{f2(px)},{f2(py + 12)}" stroke="{OUT}" '
                     f'stroke-width="2.5" stroke-linecap="round" opacity="0.45"/>')
    return "".join(parts)


def lining(pic, colours, sick):
    """The back wall seen inside: its colour, soft folds and, when sick, angry blotches."""
    inside = pic.d(ns.centre_line(), closed=True)
    body = f'<path d="{inside}" fill="{colours["lining"]}"/>'
    cx, cy = pic.p(600, 330)
    body += style.glow(cx, cy, 260, "#FFFFFF", 0.35)
    # Folds of the lining, a few soft curves running down towards the outlet.
    for k, (x0, y0, x1, y1) in enumerate(((420, 470, 560, 190), (520, 540, 640, 250),
                                          (640, 540, 740, 230), (740, 470, 780, 280))):
        a, b = pic.p(x0, y0), pic.p(x1, y1)
        c = pic.p((x0 + x1) / 2 + 40, (y0 + y1) / 2)
        body += (f'<path d="M{f2(a[0])},{f2(a[1])} Q{f2(c[0])},{f2(c[1])} {f2(b[0])},{f2(b[1])}" '
                 f'fill="none" stroke="{colours["deep"]}" stroke-width="14" stroke-linecap="round" '
                 f'opacity="0.35"/>')
    if sick:
        for x, y, r in ((380, 300, 26), (470, 420, 18), (760, 300, 20), (520, 200, 16), (680, 520, 22)):
            px, py = pic.p(x, y)
            body += style.flat(style.circle(px, py, r), colours["mark"], 0.4)
    return f'<g>{body}</g>'


def face(pic, sick):
    """The stomach's face low on its left, where no germ sits: worried, with a bead of sweat,
    when sick; smiling with pink cheeks when well."""
    ex, ey = pic.p(FACE_AT[0], FACE_AT[1])
    parts = []
    for dx in (-32, 32):
        if sick:
            parts.append(style.stroke_path(f"M{f2(ex + dx - 14)},{f2(ey - 2)} Q{f2(ex + dx)},{f2(ey + 11)} "
                                           f"{f2(ex + dx + 14)},{f2(ey - 2)}", OW))
            tilt = 6 if dx < 0 else -6
            parts.append(style.stroke_path(f"M{f2(ex + dx - 15)},{f2(ey - 24 + tilt)} "
                                           f"L{f2(ex + dx + 13)},{f2(ey - 24 - tilt)}", OW * 0.8))
        else:
            parts.append(style.eye_dot(ex + dx, ey, 12))
            parts.append(style.flat(style.ellipse(ex + dx * 1.5, ey + 28, 16, 10), palette.DINO_CHEEK, 0.8))
    mx, my = ex, ey + 44
    if sick:
        parts.append(style.stroke_path(f"M{f2(mx - 26)},{f2(my + 8)} Q{f2(mx - 13)},{f2(my - 6)} "
                                       f"{f2(mx)},{f2(my + 5)} Q{f2(mx + 13)},{f2(my + 16)} "
                                       f"{f2(mx + 26)},{f2(my + 2)}", OW))
        parts.append(props.drop(ex + 72, ey - 26, 11))
    else:
        parts.append(style.smile(mx, my - 8, 52, OW))
    return "".join(parts)


def stomach(colours, sick):
    pic = Canvas(ns.PICTURE_W, ns.PICTURE_H, at=ns.STOMACH_AT)
    wall = pic.d(ns.centre_line(), closed=True)
    pic.add(gullet_above(pic, colours), lining(pic, colours, sick), face(pic, sick),
            band(wall, colours["wall"]), valve(pic, colours))
    return pic.svg()


def outlet():
    """The outlet open: the pit's floor gone, its walls running on down as the gut's first bend."""
    pic = Canvas(ns.OUTLET_W, ns.OUTLET_H, at=ns.OUTLET_AT)
    corners = ns.L["wallCorners"]
    left, right, lip = corners[4][0], corners[5][0], corners[3][1]
    (x0, y0), (x1, _) = pic.p(left + ns.WALL / 2 - OW, lip), pic.p(right - ns.WALL / 2 + OW, lip)
    y1 = ns.OUTLET_H + 20
    body = style.vgradient(f2(x0), f2(y0), f2(x1 - x0), f2(y1 - y0), HEALTHY["lining"], palette.THROAT)
    for x in (left, right):
        a, b = pic.p(x, lip), pic.p(x, -400)
        body += band(f"M{f2(a[0])},{f2(a[1])} L{f2(b[0])},{f2(b[1])}", HEALTHY["wall"], cap="butt")
    cx, cy = pic.p(ns.OUTLET_AT[0], ns.OUTLET_AT[1] - 60)
    for k in range(3):  # a gentle pull downwards
        y = cy + k * 36
        body += style.stroke_path(f"M{f2(cx - 18)},{f2(y)} L{f2(cx)},{f2(y + 16)} L{f2(cx + 18)},{f2(y)}",
                                  6, "#FFFFFF", opacity=0.55 - k * 0.15)
    return pic.add(body).svg()


# ---------------------------------------------------------------- the pill and its burst


PILL_COLOURS = ("#FF6F91", "#FFFFFF")
PILL_W, PILL_H = ns.PILL_LENGTH + 2 * OW, 2 * ns.PILL_RADIUS + 2 * OW


def pill():
    pic = Canvas(PILL_W, PILL_H)
    return pic.add(props.pill(PILL_W / 2, PILL_H / 2, ns.PILL_LENGTH, ns.PILL_RADIUS, 0,
                              *PILL_COLOURS)).svg()


BURST = 150  # the burst frames' size: the halves fly apart


def burst(stage):
    """Frame `stage` (0..2) of the pill bursting: it cracks, its halves fly apart in a puff of
    medicine, and the puff sparkles away."""
    pic = Canvas(BURST, BURST)
    c = BURST / 2
    powder = "#FFE3EC"
    parts = []
    if stage == 0:
        parts.append(style.glow(c, c, 60, "#FFFFFF", 0.9))
        parts.append(props.pill(c, c, ns.PILL_LENGTH, ns.PILL_RADIUS, -8, *PILL_COLOURS))
        parts.append(style.stroke_path(f"M{c - 4},{c - 24} L{c + 4},{c - 8} L{c - 3},{c + 6} L{c + 5},{c + 24}",
                                       OW * 0.7))
    else:
        spread = 18 if stage == 1 else 38
        for dx, dy, r in ((0, 0, 30), (-22, 10, 20), (22, -8, 22), (6, 22, 18), (-10, -22, 16)):
            grow = 1.0 if stage == 1 else 1.35
            parts.append(style.flat(style.circle(c + dx * grow, c + dy * grow, r * grow), powder,
                                    0.9 if stage == 1 else 0.55))
        if stage == 1:
            for side, colour in ((-1, PILL_COLOURS[0]), (1, PILL_COLOURS[1])):
                hx = c + side * (spread + 14)
                parts.append(style.group(style.draw(style.rect(hx - 20, c - 22, 40, 44, 20), colour, sw=OW,
                                                    shade=False, hl_opacity=0.0),
                                         f"rotate({side * 25} {f2(hx)} {f2(c)})"))
        for k, (dx, dy) in enumerate(((-50, -40), (48, -34), (-44, 42), (52, 44), (0, -58), (0, 58))):
            s = (0.6 if stage == 1 else 1.0) * (10 if k % 2 else 13)
            parts.append(props.sparkle(c + dx * (0.7 if stage == 1 else 1.0), c + dy * (0.7 if stage == 1 else 1.0),
                                       s))
    return pic.add(*parts).svg()


# ---------------------------------------------------------------- the sore spot and the germs


def sore_spot():
    pic = Canvas(120, 110)
    body = style.flat(style.ellipse(60, 56, 54, 48), "#E2485A", 0.35)
    body += style.flat(style.ellipse(60, 56, 38, 33), "#E2485A", 0.5)
    body += style.flat(style.ellipse(52, 48, 14, 10), "#FFFFFF", 0.25)
    return pic.add(body).svg()


GERM_KINDS = {7: 1, 8: 3}  # picture number -> which of the five germs


def germ(kind):
    pic = Canvas(110, 110)
    return pic.add(props.germ_character(55, 55, 36, kind)).svg()


# ---------------------------------------------------------------- the foods


FOOD_SIZE = 2 * ns.FOOD_RADIUS + 2 * OW + 24  # room for a stalk and leaves


def round_food(fill, shade, extra=""):
    pic = Canvas(FOOD_SIZE, FOOD_SIZE)
    c = FOOD_SIZE / 2
    r = ns.FOOD_RADIUS - OW / 2  # the outline's outer edge is the circle's edge
    return pic, c, r, style.oval(c, c, r, r, fill, shade, inner=extra)


def apple():
    pic, c, r, body = round_food("#FF5A5F", "#D9404A")
    stalk = style.stroke_path(f"M{c},{c - r + 4} Q{c + 2},{c - r - 8} {c + 8},{c - r - 12}", OW)
    leaf = style.draw(style.path(f"M{c + 6},{c - r - 2} Q{c + 22},{c - r - 20} {c + 34},{c - r - 8} "
                                 f"Q{c + 20},{c - r + 4} {c + 6},{c - r - 2} Z",
                                 (c + 6, c - r - 20, 28, 24)), "#7ED957", sw=OW * 0.8, highlight=False)
    return pic.add(body, stalk, leaf).svg()


def orange():
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#F08A1C" opacity="0.6"/>'
                   for x, y in ((50, 56), (70, 50), (60, 72), (80, 70), (46, 80), (72, 90), (90, 56)))
    pic, c, r, body = round_food("#FFA630", "#F08A1C", dots)
    leaf = style.draw(style.ellipse(c + 8, c - r - 2, 12, 6), "#7ED957", sw=OW * 0.8, highlight=False)
    return pic.add(body, leaf).svg()


def bun():
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="1.8" fill="#FFF6DE" transform="rotate({a} {x} {y})"/>'
                    for x, y, a in ((48, 48, 20), (64, 42, -10), (80, 50, 30), (56, 60, -30), (74, 62, 10)))
    pic, c, r, body = round_food("#F2B662", "#D9954A", seeds)
    return pic.add(body).svg()


def cookie():
    chips = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#8B5A3C"/>'
                    for x, y in ((48, 52), (72, 46), (62, 70), (84, 72), (46, 82), (70, 92)))
    pic, c, r, body = round_food("#E9B872", "#CF9A55", chips)
    return pic.add(body).svg()


def polygon_food(outline, fill, shade, extra=""):
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    w = 2 * max(max(xs), -min(xs)) + 2 * OW + 24
    h = 2 * max(max(ys), -min(ys)) + 2 * OW + 24
    pic = Canvas(w, h)
    pts = [pic.local(w / 2 + x, h / 2 + y) for x, y in outline]
    d = "M" + " L".join(f"{f2(x)},{f2(y)}" for x, y in pts) + " Z"
    body = style.draw(style.path(d, style.box_of(pts)), fill, shade_colour=shade, extra_inside=extra)
    return pic, w, h, body


def carrot():
    pic, w, h, body = polygon_food(ns.CARROT, "#FF8C42", "#E66F22")
    cx, cy = w / 2, h / 2
    lines = "".join(style.stroke_path(f"M{f2(cx + x)},{f2(cy + y)} l8,0", OW * 0.5)
                    for x, y in ((-14, -8), (4, 6), (20, -3)))
    # The leafy top, drawn over the body's blunt end (the leaves are part of what the walls meet).
    tops = "".join(style.draw(style.ellipse(cx - 42, cy + dy, 11, 5), "#7ED957", sw=OW * 0.7, highlight=False,
                              transform=f"rotate({a} {f2(cx - 34)} {f2(cy)})")
                   for dy, a in ((-7, 25), (0, 0), (7, -25)))
    return pic.add(body, tops, lines).svg()


def cheese():
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#E8B93C"/>' for x, y, r in ((40, 62, 7), (62, 74, 5),
                                                                                             (76, 58, 6), (50, 84, 4)))
    pic, w, h, body = polygon_food(ns.CHEESE, "#FFD45C", "#EDB93A", holes)
    return pic.add(body).svg()


FOODS = [apple, orange, bun, cookie, carrot, cheese]


def main(outdir):
    style.write(outdir, "NK_ST_Bstomach", stomach(SICK, True))
    style.write(outdir, "NK_ST_Gstomach", stomach(HEALTHY, False))
    style.write(outdir, "NK_ST_pics_01", outlet())
    style.write(outdir, "NK_ST_pics_02", pill())
    for stage in range(3):
        style.write(outdir, f"NK_ST_pics_{stage + 3:02d}", burst(stage))
    style.write(outdir, "NK_ST_pics_06", sore_spot())
    for number, kind in GERM_KINDS.items():
        style.write(outdir, f"NK_ST_pics_{number:02d}", germ(kind))
    for n, food in enumerate(FOODS, start=1):
        style.write(outdir, f"NK_feeding_food{n}", food())


if __name__ == "__main__":
    main(sys.argv[1])
