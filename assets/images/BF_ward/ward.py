"""The fever ward's pictures: the ward with Rex's bed, the drip, Rex in parts (tail, body, head
with and without an open mouth, the arm that holds the thermometer, the eyes), the fever signs,
the thermometer and its readings, the targets, the ice, the syringe and the cup of water with
its straw. Layout and the patient's parts in bfart; the eye frames are a sheet of their own."""

import math
import sys

import bfart as b
import dino
import props
import style as s
from canvas import Canvas
from style import OUT, OW, f

BG_W, BG_H = 1600, 900


def anchored(at, anchor, bounds):
    """The smallest canvas with `anchor` on `at` that holds bounds = (left, bottom, right, top)."""
    ax, ay = anchor
    x0, y0, x1, y1 = bounds
    w = max((at[0] - x0) / ax, (x1 - at[0]) / (1 - ax))
    h = max((at[1] - y0) / ay, (y1 - at[1]) / (1 - ay))
    return Canvas(math.ceil(w), math.ceil(h), at, anchor)


# ------------------------------------------------------------------ the room


def room():
    ox, oy = (BG_W - 1136) / 2, (BG_H - 640) / 2

    def P(x, y):
        return x + ox, BG_H - (y + oy)

    wall, low = s.mix(b.ROOM, "#FFFFFF", 0.74), s.mix(b.ROOM, "#FFFFFF", 0.58)
    floor = s.mix(s.mix(b.ROOM, "#F2DDBD", 0.6), "#FFFFFF", 0.4)
    floor_y = P(0, 40)[1]
    o = [f'<rect width="{BG_W}" height="{BG_H}" fill="{wall}"/>', s.glow(BG_W / 2, 320, 640, "#FFFFFF", 0.45)]
    for row in range(14):
        for col in range(28):
            x, y = col * 60 + (30 if row % 2 else 0), 24 + row * 52
            if y < floor_y - 190:
                o.append(s.flat(s.star(x, y, 6, 3, rounding=1), "#FFFFFF", 0.4))
    o.append(f'<rect x="0" y="{f(floor_y - 170)}" width="{BG_W}" height="170" fill="{low}"/>')
    o.append(f'<rect x="0" y="{f(floor_y - 178)}" width="{BG_W}" height="10" rx="5" fill="#FFFFFF" opacity="0.8"/>')
    o.append(f'<rect x="0" y="{f(floor_y)}" width="{BG_W}" height="{f(BG_H - floor_y)}" fill="{floor}"/>')
    for k in range(-10, 30):
        x_far = k * 80
        o.append(f'<path d="M{x_far},{f(floor_y)} L{f(BG_W / 2 + (x_far - BG_W / 2) * 2.2)},{BG_H}" '
                 f'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"/>')

    def soft(colour, amount=0.3):
        return s.soft(colour, wall, amount)

    def piece(shape, colour, amount=0.3, **kw):
        kw.setdefault("hl_opacity", 0.3)
        return s.draw(shape, soft(colour, amount), outline=False, **kw)

    # A window with a moon and stars on the right, a curtain, a clock on the left.
    wx, wy = P(930, 600)
    o.append(piece(s.rect(wx - 12, wy - 12, 244, 204, 26), "#FFFFFF", 0.1, shade=False, highlight=False))
    o.append(f'<rect x="{f(wx)}" y="{f(wy)}" width="220" height="180" rx="18" fill="{s.mix("#6C5BA8", wall, 0.35)}"/>')
    o.append(s.flat(s.circle(wx + 160, wy + 52, 26), s.mix("#FFF3B0", wall, 0.1)))
    o.append(s.flat(s.circle(wx + 172, wy + 44, 22), s.mix("#6C5BA8", wall, 0.35)))
    for x, y, r in ((40, 40, 7), (80, 110, 5), (120, 60, 6), (60, 150, 4)):
        o.append(s.flat(s.star(wx + x, wy + y, r, r * 0.45, rounding=1), "#FFF3B0", 0.9))
    o.append(f'<rect x="{f(wx + 107)}" y="{f(wy)}" width="6" height="180" fill="#FFFFFF" opacity="0.85"/>')
    cx = P(1190, 0)[0]
    rail_y = P(0, 620)[1]
    o.append(f'<rect x="{f(cx - 60)}" y="{f(rail_y)}" width="{f(BG_W - cx + 60)}" height="10" rx="5" fill="{soft("#B8C7D4")}"/>')
    bottom = floor_y - 20
    o.append(piece(s.path(f"M{f(cx)},{f(rail_y + 6)} L{BG_W},{f(rail_y + 6)} L{BG_W},{f(bottom)} "
                          f"Q{f(cx + 60)},{f(bottom - 14)} {f(cx - 20)},{f(bottom)} Q{f(cx + 30)},{f(rail_y + 220)} "
                          f"{f(cx)},{f(rail_y + 6)} Z", (cx - 20, rail_y, BG_W - cx + 20, bottom - rail_y)), b.ROOM, 0.35))
    kx, ky = P(60, 470)
    o.append(piece(s.circle(kx, ky, 50), "#FFFFFF", 0.12, highlight=False))
    o.append(f'<path d="M{f(kx)},{f(ky)} L{f(kx)},{f(ky - 30)} M{f(kx)},{f(ky)} L{f(kx + 22)},{f(ky + 8)}" '
             f'stroke="{soft(OUT, 0.6)}" stroke-width="7" stroke-linecap="round"/>')
    # The drip stand: a pole from under the bag to a wheeled foot.
    px, top = P(244, 470)
    _, foot = P(0, 30)
    o.append(f'<rect x="{f(px - 5)}" y="{f(top)}" width="10" height="{f(foot - top)}" rx="5" fill="{soft("#B8C7D4", 0.2)}"/>')
    o.append(f'<path d="M{f(px - 60)},{f(foot)} L{f(px + 60)},{f(foot)}" stroke="{soft("#9AA8B6", 0.2)}" '
             f'stroke-width="12" stroke-linecap="round"/>')
    for dx in (-60, 60):
        o.append(s.flat(s.circle(px + dx, foot + 10, 11), soft("#8896A3", 0.2)))
    hx, hy = P(244, 610)
    o.append(f'<path d="M{f(px)},{f(top)} L{f(px)},{f(hy)} M{f(px - 40)},{f(hy)} L{f(px + 40)},{f(hy)}" '
             f'stroke="{soft("#B8C7D4", 0.2)}" stroke-width="8" stroke-linecap="round"/>')
    # The drip's tube, curling down to the bed.
    tx, ty = P(244, 440)
    ex, ey = P(330, 150)
    o.append(f'<path d="M{f(tx)},{f(ty)} C{f(tx + 10)},{f(ty + 200)} {f(ex - 90)},{f(ey - 30)} {f(ex)},{f(ey)}" '
             f'fill="none" stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.9" stroke-linecap="round"/>')
    # The bed: headboard, a big pillow behind Rex, the mattress and sheet, the foot board.
    bx0, bx1 = P(190, 0)[0], P(760, 0)[0]
    hb_top, hb_bottom = P(0, 560)[1], P(0, 150)[1]
    o.append(piece(s.rect(bx0 + 20, hb_top, bx1 - bx0 - 40, hb_bottom - hb_top, 70), "#FFFFFF", 0.08, shade_depth=12))
    o.append(s.flat(s.rect(bx0 + 60, hb_top + 40, bx1 - bx0 - 120, 200, 50), soft(b.ROOM, 0.55)))
    o.append(s.flat(s.heart((bx0 + bx1) / 2, hb_top + 130, 90), soft("#FF9AB5", 0.4)))
    for x in (bx0, bx1 - 44):
        o.append(piece(s.rect(x, hb_top - 20, 44, foot - hb_top + 20, 22), "#F6C98F", 0.25, shade_depth=8))
    px0, py0 = P(300, 470)
    o.append(piece(s.rect(px0, py0, 380, 300, 90), "#FFFFFF", 0.05, shade_colour=s.mix("#E6E0F0", wall, 0.2),
                   shade_depth=16))
    mx0, mtop = P(170, 150)
    o.append(piece(s.rect(mx0, mtop, 640, 120, 34), "#FFFFFF", 0.05, shade_colour=s.mix("#E4DAF2", wall, 0.2),
                   shade_depth=14))
    o.append(s.flat(s.rect(mx0, mtop + 74, 640, 46, 20), soft(b.ROOM, 0.5)))
    for k in range(9):
        o.append(s.flat(s.circle(mx0 + 40 + k * 70, mtop + 96, 9), "#FFFFFF", 0.6))
    o.append(piece(s.rect(mx0 - 10, mtop + 104, 660, 56, 24), "#F6C98F", 0.25, shade_depth=8))
    # The bedside trolley on the right: its tray holds the thermometer, the ice, the syringe and
    # the cup, one after the other.
    tx0, ttop = P(690, 150)
    tx1 = P(960, 0)[0]
    o.append(s.shadow((tx0 + tx1) / 2, foot + 6, (tx1 - tx0) / 2 + 10, 10, 0.6))
    for x in (tx0 + 24, tx1 - 40):
        o.append(piece(s.rect(x, ttop + 40, 16, foot - ttop - 40, 8), "#B8C7D4", 0.25, highlight=False))
    o.append(piece(s.rect(tx0, ttop + 96, tx1 - tx0, 18, 9), "#B8C7D4", 0.25, highlight=False))
    o.append(piece(s.rect(tx0 - 10, ttop, tx1 - tx0 + 20, 40, 18), "#FFFFFF", 0.05, shade_depth=8))
    o.append(s.flat(s.rect(tx0 + 14, ttop + 8, tx1 - tx0 - 28, 14, 7), soft(b.ROOM, 0.45)))
    for x in (tx0 + 24, tx1 - 40):
        o.append(s.flat(s.circle(x + 8, foot + 8, 12), soft("#8896A3", 0.2)))
    return s.svg(BG_W, BG_H, "".join(o))


# ------------------------------------------------------------------ the drip


DRIP_BOUNDS = (174, 420, 314, 610)


def drip_bag(with_water):
    c = Canvas.around(b.DRIP_AT, DRIP_BOUNDS)
    x, y = c.p(244, 540)
    bag = s.rect(x - 48, y - 56, 96, 120, 30)
    if with_water:
        return c.add(s.flat(s.rect(x - 42, y - 12, 84, 70, 24), s.mix("#8FD3F4", "#FFFFFF", 0.25))).svg()
    o = [f'<path d="M{f(x)},{f(y - 56)} L{f(x)},{f(y - 76)}" {s.stroke(OW)}/>',
         f'<circle cx="{f(x)}" cy="{f(y - 82)}" r="8" fill="none" stroke="{OUT}" stroke-width="{OW}"/>',
         bag.tag(f'fill="#FFFFFF" fill-opacity="0.35" {s.stroke_attrs(OW)}'),
         f'<rect x="{f(x - 34)}" y="{f(y - 44)}" width="10" height="80" rx="5" fill="#FFFFFF" opacity="0.8"/>',
         s.draw(s.rect(x - 22, y - 34, 44, 26, 8), "#FFFFFF", sw=OW * 0.8, shade_depth=3),
         s.flat(s.cross(x, y - 21, 16), "#FF8FB1"),
         s.draw(s.rect(x - 12, y + 64, 24, 30, 8), "#EAF6FF", sw=OW * 0.8, shade_depth=3),
         props.drop(x, y + 86, 5)]
    return c.add(*o).svg()


# ------------------------------------------------------------------ Rex in parts


def tail():
    c = anchored(b.TAIL_AT, b.TAIL_ANCHOR, (150, 55, 430, 188))
    return c.add(b.tail(c)).svg()


def body():
    c = Canvas.around(b.BODY_AT, (322, 22, 622, 368))
    return c.add(b.body(c)).svg()


def head_bounds():
    """The head's reach on the screen, turned as it lies (outline, ears and crest)."""
    k = b.K
    cx, cy = dino.HEAD["centre"]
    pts = [(x, y) for x, y in dino._head_shape()]
    pts += [(sx * (114 + 26), -294 + dy) for sx in (-1, 1) for dy in (-26, 26)]
    pts += [(0, -288 - 80 - 48), (-50, -288 - 80 - 36), (50, -288 - 80 - 36)]
    ex, ey = b.EYES
    screen = []
    for x, y in pts:
        # Head units (y down) from the eyes' midpoint, to screen points, then turned.
        sx, sy = ex + x * k, ey - (y + 300) * k
        screen.append(b.turned(sx, sy))
    pad = OW
    return (min(p[0] for p in screen) - pad, min(p[1] for p in screen) - pad,
            max(p[0] for p in screen) + pad, max(p[1] for p in screen) + pad)


def head(mouth):
    c = Canvas.around(b.HEAD_AT, head_bounds())
    return c.add(b.head_group(c, b.fever_face(mouth=mouth))).svg()


def arm():
    c = Canvas.around(b.ARM_AT, (338, 148, 482, 330))
    return c.add(b.arm(c)).svg()


def warm_face():
    """Fever over the face: hot cheeks and wavy heat rising round the head."""
    c = Canvas(440, 440, at=b.FACE_FEVER_AT)
    o = []
    for side in (-1, 1):
        x, y = c.p(*b.turned(b.EYES[0] + side * 84 * b.K, b.EYES[1] - 54 * b.K))
        o.append(s.glow(x, y, 44, "#FF5A6E", 0.55))
    for x, y in ((330, 470), (300, 410), (660, 520), (690, 450)):
        px, py = c.p(x, y)
        d = f"M{f(px)},{f(py + 22)} q-9,-11 0,-22 t0,-22"
        o.append(f'<path d="{d}" {s.stroke(OW * 2.2)}/><path d="{d}" {s.stroke(OW * 1.1, "#FF8F70")}/>')
    return c.add(*o).svg()


def warm_body():
    """Fever over the chest: a warm glow with heat waves."""
    c = Canvas(300, 220, at=b.BODY_FEVER_AT)
    x, y = c.p(*b.BODY_FEVER_AT)
    o = [s.glow(x, y, 100, "#FF8F70", 0.35)]
    for dx in (-60, 0, 60):
        d = f"M{f(x + dx)},{f(y + 40)} q-9,-12 0,-24 t0,-24 t0,-24"
        o.append(f'<path d="{d}" {s.stroke(OW * 1.9)}/><path d="{d}" {s.stroke(OW * 0.9, "#FFB38A")}/>')
    return c.add(*o).svg()


# ------------------------------------------------------------------ the instruments


SYRINGE_SIZE = (340, 70)
NEEDLE_TIP = -27  # from the syringe sprite's centre, x: the needle points left
BARREL = (-10, 112)  # barrel from .. to, x from the centre
ROD = (40, 164)  # the plunger's head .. its thumb rest, x from the centre (pulled out)


def syringe_canvas():
    return Canvas(*SYRINGE_SIZE)


def barrel(needle_in):
    """The glass barrel with the medicine and the needle; once in, the needle's tip is hidden."""
    c = syringe_canvas()
    x, y = SYRINGE_SIZE[0] / 2, SYRINGE_SIZE[1] / 2
    b0, b1 = x + BARREL[0], x + BARREL[1]
    tip = x + NEEDLE_TIP + (12 if needle_in else 0)
    o = [f'<path d="M{f(b0)},{f(y)} L{f(tip)},{f(y)}" {s.stroke(OW * 1.8)}/>',
         f'<path d="M{f(b0)},{f(y)} L{f(tip)},{f(y)}" {s.stroke(2.4, "#E8EEF3")}/>',
         s.draw(s.rect(b0 - 8, y - 8, 12, 16, 5), "#DCE6EE", sw=OW * 0.8, highlight=False),
         f'<rect x="{f(b0)}" y="{f(y - 22)}" width="{f(b1 - b0)}" height="44" rx="12" fill="#8FD3F4" fill-opacity="0.55"/>',
         f'<rect x="{f(b0 + 4)}" y="{f(y - 16)}" width="{f(b1 - b0 - 8)}" height="8" rx="4" fill="#FFFFFF" opacity="0.7"/>']
    o += [f'<path d="M{f(b0 + 22 + 20 * k)},{f(y + 22)} l0,-12" {s.stroke(OW * 0.5)}/>' for k in range(4)]
    o.append(f'<rect x="{f(b0)}" y="{f(y - 22)}" width="{f(b1 - b0)}" height="44" rx="12" fill="none" '
             f'stroke="{OUT}" stroke-width="{OW}"/>')
    o.append(s.draw(s.rect(b1 - 4, y - 30, 14, 60, 7), "#FFFFFF", sw=OW * 0.9, shade_depth=3))
    return c.add(*o).svg()


def rod():
    c = syringe_canvas()
    x, y = SYRINGE_SIZE[0] / 2, SYRINGE_SIZE[1] / 2
    r0, r1 = x + ROD[0], x + ROD[1]
    return c.add(s.draw(s.rect(r0 + 10, y - 6, r1 - r0 - 16, 12, 6), "#E8EEF3", sw=OW * 0.9, highlight=False),
                 s.draw(s.rect(r0, y - 19, 16, 38, 7), "#9B8BC9", sw=OW * 0.9, shade_depth=4),
                 s.draw(s.rect(r1 - 12, y - 28, 18, 56, 9), "#FF8FB1", sw=OW, shade_depth=4)).svg()


def drops():
    c = syringe_canvas()
    x, y = SYRINGE_SIZE[0] / 2, SYRINGE_SIZE[1] / 2
    tip = x + NEEDLE_TIP
    return c.add(props.drop(tip - 6, y + 16, 5), props.drop(tip - 18, y + 26, 3.5),
                 props.sparkle(tip - 14, y - 14, 7)).svg()


def injection_site():
    c = Canvas(72, 72)
    return c.add(f'<circle cx="36" cy="36" r="26" fill="#FFFFFF" fill-opacity="0.45" stroke="#FF6F91" '
                 f'stroke-width="{OW}" stroke-dasharray="8 6" stroke-linecap="round"/>',
                 s.flat(s.circle(36, 36, 10), "#FF9AB5", 0.9), s.flat(s.cross(36, 36, 12), "#FFFFFF")).svg()


CUP_SIZE = (132, 132)


def cup(drinking):
    """A friendly mug of water, handle on the right; drinking, it tips towards the mouth."""
    c = Canvas(*CUP_SIZE)
    x, y = CUP_SIZE[0] / 2, CUP_SIZE[1] / 2
    mug = s.draw(s.rect(x - 40, y - 38, 80, 82, 22), "#FFFFFF", shade_colour="#E4DAF2", shade_depth=10,
                 extra_inside=s.flat(s.rect(x - 40, y - 10, 80, 16), s.mix(b.ROOM, "#FFFFFF", 0.3)).replace("/>", "/>")
                 + s.flat(s.heart(x, y + 18, 22), "#FF9AB5"))
    handle = f'<path d="M{f(x + 38)},{f(y - 18)} q30,2 28,24 t-28,22" fill="none" {s.stroke_attrs(OW * 3.2)}/>' \
             f'<path d="M{f(x + 38)},{f(y - 18)} q30,2 28,24 t-28,22" fill="none" {s.stroke_attrs(OW * 1.4, "#FFFFFF")}/>'
    water = (f'<ellipse cx="{f(x)}" cy="{f(y - 38)}" rx="36" ry="9" fill="#8FD3F4" stroke="{OUT}" stroke-width="{OW}"/>'
             if not drinking else "")
    body = handle + mug + water
    if drinking:
        body = s.group(body, f"rotate(-28 {f(x)} {f(y)})")
    return c.add(body).svg()


WATER_SIZE = (84, 36)


def straw():
    """The straw in the cup, full of water: it reaches out of the cup to the left."""
    c = Canvas(*WATER_SIZE)
    w, h = WATER_SIZE
    o = [s.draw(s.rect(4, h / 2 - 9, w - 8, 18, 9), "#FFFFFF", sw=OW * 0.9, shade=False, hl_opacity=0.0,
                extra_inside=f'<rect x="4" y="{f(h / 2 - 4)}" width="{w - 8}" height="8" fill="#6CC6F2"/>'
                + "".join(f'<rect x="{10 + 16 * k}" y="{f(h / 2 - 9)}" width="7" height="18" fill="#FF8FB1" '
                          f'opacity="0.55"/>' for k in range(5)))]
    return c.add(*o).svg()


def main(outdir):
    pictures = {
        "BF_bg_2": room(),
        "BF_water": drip_bag(True),
        "BF_bottle": drip_bag(False),
        "KL_tail": tail(),
        "BF_body": body(),
        "KL_head_normal": head("small"),
        "KL_head_openMouse": head("grin"),
        "BF_arm_down": arm(),
        "KL_eye_normal2": b.eye_frame(b.fever_face()),
        "BF_tem_0": b.thermometer(0, ghost=True),
        "BF_tem_1": b.thermometer(0.1),
        "BF_tem_2": b.thermometer(0.5),
        "BF_tem_3": b.thermometer(1.0),
        "warm1": warm_face(),
        "warm2": warm_body(),
        "BF_mark1": b.mark(),
        "BF_ice": b.ice_cube(),
        "BF_inject_inject0": injection_site(),
        "BF_drops": drops(),
        "BF_inject_inject1": rod(),
        "BF_inject_inject2.1": barrel(False),
        "BF_inject_inject2.2": barrel(True),
        "shui": straw(),
        "11": cup(False),
        "22": cup(True),
    }
    for name, svg in pictures.items():
        s.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
