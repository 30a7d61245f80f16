"""The fracture game's pictures: the orthopedics room, Rex standing for the x-ray, the viewer and
its screen, the blinking sign, the ten skeletons (each bone broken, then confirmed) and, for
each bone, its two pieces, the healed bone and the bandage. Layout and drawing in gkart."""

import math
import os
import sys

import dino
import gkart as g
import shellart
import style as a
from gkart import OUT, OW, f

BG_W, BG_H = 1600, 900  # the design area in the middle, real room all round it


def room():
    ox, oy = (BG_W - 1136) / 2, (BG_H - 640) / 2

    def P(x, y):  # screen point to picture point
        return x + ox, BG_H - (y + oy)
    wall, low = a.mix(g.ROOM, "#FFFFFF", 0.76), a.mix(g.ROOM, "#FFFFFF", 0.6)
    floor, floor_far = a.mix(a.mix(g.ROOM, "#F2DDBD", 0.65), "#FFFFFF", 0.4), a.mix(g.ROOM, "#FFFFFF", 0.55)
    floor_y = P(0, 150)[1]
    o = [f'<rect width="{BG_W}" height="{BG_H}" fill="{wall}"/>', a.glow(BG_W / 2, floor_y - 260, 620, "#FFFFFF", 0.5)]
    # Soft dots on the wall, a dado rail, the floor with wide boards.
    for row in range(12):
        for col in range(26):
            x, y = col * 64 + (32 if row % 2 else 0), 30 + row * 56
            if y < floor_y - 150:
                o.append(a.flat(a.circle(x, y, 4), "#FFFFFF", 0.45))
    o.append(f'<rect x="0" y="{f(floor_y - 130)}" width="{BG_W}" height="130" fill="{low}"/>')
    o.append(f'<rect x="0" y="{f(floor_y - 138)}" width="{BG_W}" height="10" rx="5" fill="#FFFFFF" opacity="0.8"/>')
    o.append(a.vgradient(0, floor_y, BG_W, BG_H - floor_y, floor_far, floor))
    for k in range(-10, 30):
        x_far = k * 80
        x_near = BG_W / 2 + (x_far - BG_W / 2) * 2.2
        o.append(f'<path d="M{x_far},{f(floor_y)} L{f(x_near)},{BG_H}" stroke="#FFFFFF" stroke-opacity="0.35" '
                 f'stroke-width="3"/>')
    # A light box on the wall with two x-rays, a window, crutches and a plant.
    lx, ly = P(850, 585)
    o.append(a.draw(a.rect(lx, ly, 250, 170, 20), "#FFFFFF", outline=False, shade_colour="#E3ECF5", shade_depth=7,
                    highlight=False))
    for k in range(2):
        fx = lx + 16 + k * 114
        o.append(a.flat(a.rect(fx, ly + 16, 104, 138, 12), a.mix(g.XRAY_SCREEN, wall, 0.45)))
        bone = shellart.icon_bone(0.01, fill=a.mix("#FFFFFF", g.XRAY_SCREEN, 0.08), crack=(k == 0))
        o.append(shellart.place(bone.replace(OUT, a.mix(g.XRAY_SCREEN, wall, 0.45)), fx + 52, ly + 85, 96,
                         rotate=-20 if k else 25))
    wx, wy = P(-150, 560)
    o.append(a.flat(a.rect(wx - 12, wy - 12, 254, 214, 26), "#FFFFFF", 0.9))
    o.append(f'<rect x="{f(wx)}" y="{f(wy)}" width="230" height="190" rx="18" fill="{a.mix("#BDE8F7", wall, 0.2)}"/>')
    for cx, cy, s in ((wx + 70, wy + 60, 1.0), (wx + 160, wy + 120, 0.7)):
        for dx, dy, r in ((-22, 4, 16), (0, -6, 22), (24, 4, 16)):
            o.append(a.flat(a.circle(cx + dx * s, cy + dy * s, r * s), "#FFFFFF", 0.95))
    o.append(f'<rect x="{f(wx + 112)}" y="{f(wy)}" width="6" height="190" fill="#FFFFFF" opacity="0.9"/>')
    cx, cy = P(1240, 150)
    for dx in (0, 46):
        o.append(f'<path d="M{f(cx + dx - 46)},{f(cy - 330)} L{f(cx + dx)},{f(cy)}" stroke="{a.soft("#B8C7D4", wall, 0.3)}" '
                 f'stroke-width="14" stroke-linecap="round"/>')
        o.append(f'<rect x="{f(cx + dx - 78)}" y="{f(cy - 348)}" width="62" height="18" rx="9" '
                 f'fill="{a.soft("#FFB347", wall, 0.3)}" transform="rotate(8 {f(cx + dx - 46)} {f(cy - 339)})"/>')
    px, py = P(-190, 150)
    o.append(a.shadow(px, py, 52, 9, 0.6))
    for dx, dy, rx, ry in ((-30, -100, 26, 46), (30, -104, 26, 46), (0, -130, 28, 52)):
        o.append(a.flat(a.ellipse(px + dx, py + dy, rx, ry), a.soft("#7CC36A", wall, 0.25)))
    o.append(a.flat(a.path(f"M{px - 40},{py - 66} L{px + 40},{py - 66} L{px + 30},{py} L{px - 30},{py} Z",
                           (px - 40, py - 66, 80, 66)), a.soft("#F29E7D", wall, 0.25)))
    # A round mat with footprints where Rex stands.
    mx, my = P(576, 36)
    o.append(a.flat(a.ellipse(mx, my, 250, 40), a.soft(g.ROOM, floor, 0.45)))
    o.append(a.flat(a.ellipse(mx, my - 3, 226, 31), a.soft("#FFFFFF", floor, 0.35)))
    return a.svg(BG_W, BG_H, "".join(o))


def patient():
    c = g.dinosaur_canvas()
    pose = dino.Pose(eyes="open", lid=0.2, worry=0.6, mouth="wobbly", look=(0.0, 0.35))
    return c.add(g.standing_dinosaur(c, pose)).svg()


def skeleton(index, confirmed):
    c = g.dinosaur_canvas(raise_=g.SKELETON_RAISE)
    return c.add(g.skeleton(c, index, confirmed)).svg()


def viewer():
    """A chunky handheld x-ray screen: a rounded blue-and-white frame round the window, two grips
    at the sides, a green light and a little speaker on the top bar."""
    w, h = g.VIEWER_SIZE
    ww, wh = g.WINDOW
    x0, y0 = (w - ww) / 2, (h - wh) / 2
    o = [f'<rect x="6" y="10" width="{w - 12}" height="{h - 12}" rx="44" fill="#000" fill-opacity="0.15"/>']
    o.append(a.draw(a.rect(4, 4, w - 8, h - 12, 42), "#EAF4FF", shade_colour="#C9DDF0", shade_depth=10))
    o.append(a.draw(a.rect(x0 - 14, y0 - 14, ww + 28, wh + 28, 22), g.ROOM, shade_colour=a.shade_of(g.ROOM, 0.12),
                    shade_depth=6, hl_opacity=0.3))
    o.append(f'<rect x="{x0 - 2}" y="{y0 - 2}" width="{ww + 4}" height="{wh + 4}" rx="10" fill="{g.XRAY_SCREEN}" '
             f'stroke="{OUT}" stroke-width="{OW}"/>')
    for sx in (14, w - 30):
        o.append(a.draw(a.rect(sx, h / 2 - 50, 16, 100, 8), "#FFC94D", sw=OW * 0.8, shade_depth=3))
    o.append(a.draw(a.circle(w / 2 + 100, y0 - 16 + 2, 7), "#7ED957", sw=OW * 0.7, shade_depth=2))
    for k in range(3):
        o.append(f'<rect x="{w / 2 - 34 + k * 26}" y="{y0 - 20}" width="16" height="6" rx="3" fill="#FFFFFF" '
                 f'opacity="0.85"/>')
    return a.svg(w, h, "".join(o))


def viewer_screen():
    """The viewer's screen before it has scanned anything: deep blue, a soft grid, a scan line."""
    w, h = g.WINDOW
    o = [f'<rect width="{w}" height="{h}" rx="8" fill="{g.XRAY_SCREEN}"/>']
    for x in range(20, w, 40):
        o.append(f'<path d="M{x},8 L{x},{h - 8}" stroke="{g.XRAY_BODY}" stroke-width="2" opacity="0.6"/>')
    for y in range(20, h, 40):
        o.append(f'<path d="M8,{y} L{w - 8},{y}" stroke="{g.XRAY_BODY}" stroke-width="2" opacity="0.6"/>')
    o.append(f'<rect x="10" y="{h * 0.55}" width="{w - 20}" height="10" rx="5" fill="{g.BONE_GLOW}" opacity="0.55"/>')
    o.append(shellart.place(shellart.icon_bone(0.01, fill=g.XRAY_BODY_EDGE).replace(OUT, g.XRAY_BODY_EDGE), w / 2, h / 2 - 10, 90,
                     rotate=-25))
    return a.svg(w, h, "".join(o))


def sign():
    """Here! A bright target: a red ring round a white ring round a red dot, with four sparks."""
    w, h = g.SIGN_SIZE
    cx, cy = w / 2, h / 2
    o = [a.draw(a.circle(cx, cy, 30), "#FF6B6B", sw=OW, shade_depth=5)]
    o.append(a.draw(a.circle(cx, cy, 19), "#FFFFFF", sw=OW * 0.8, shade_depth=3, hl_opacity=0.0))
    o.append(a.draw(a.circle(cx, cy, 9), "#FF6B6B", sw=OW * 0.7, shade_depth=2))
    for k in range(4):
        r = math.radians(45 + 90 * k)
        x0, y0 = cx + math.cos(r) * 33, cy + math.sin(r) * 33
        x1, y1 = cx + math.cos(r) * 39, cy + math.sin(r) * 39
        o.append(f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="#FFD166" stroke-width="6" stroke-linecap="round"/>')
    return a.svg(w, h, "".join(o))


def loose(b):
    pts = [g.turn(p, -b.angle, b.pivot) for p in (b.tip, b.fracture)]
    c = g.piece_canvas(b, b.loose_at, b.loose_anchor, pts, b.width)
    return c.add(g.loose_piece(c, b, b.angle, glow=True)).svg()


def fixed(b):
    c = g.piece_canvas(b, b.fixed_at, (0.5, 0.5), [b.root, b.fracture], b.width, minimum=40)
    return c.add(g.fixed_piece(c, b)).svg()


def mended(b):
    c = g.piece_canvas(b, b.healed_at, (0.5, 0.5), [b.root, b.tip], b.width, minimum=40)
    x, y = c.p(*b.fracture)
    return c.add(a.glow(x, y, 30, "#B8FFD9", 0.6), g.healed(c, b)).svg()


def bandaged(b):
    c = g.bandage_canvas(b)
    return c.add(g.bandage(c, b)).svg()


def main(outdir):
    a.write(outdir, "GK_bg", room())
    a.write(outdir, "GK_dinosaur", patient())
    a.write(outdir, "GK_XRay", viewer())
    a.write(outdir, "GK_XRayCover", viewer_screen())
    a.write(outdir, "GK_sign", sign())
    for i, b in enumerate(g.BONES):
        a.write(outdir, f"GK_skeleton_break{i + 1}", skeleton(i, False))
        a.write(outdir, f"GK_skeleton_break{i + 1}.1", skeleton(i, True))
        a.write(outdir, g.LOOSE_NAMES[i], loose(b))
        a.write(outdir, g.FIXED_NAMES[i], fixed(b))
        a.write(outdir, f"GK_{b.name}_completed", mended(b))
        a.write(outdir, f"GK_{b.name}_BD", bandaged(b))


if __name__ == "__main__":
    main(sys.argv[1])
