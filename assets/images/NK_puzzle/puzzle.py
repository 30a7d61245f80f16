"""The organ puzzle: Rex's body with an empty window in his tummy (NK_match_body.svg), the organ
outline in that window with the five organs' places (NK_match_visceral.svg) and the five organ
pieces, NK_match_pieces_01..05.svg (left lung, right lung, heart, stomach, liver).

Every piece and its place are drawn from nkpuzzle's outlines, the same the shape file cuts the
bodies from: a piece is its outline filled, on a picture cut tight round it (its box is how
close it must come to snap), and its place is the same outline centred on its target, so a
snapped piece covers its place exactly. The places are tinted like their pieces, so that a small
child can match them by colour as well as by shape.
"""

import math
import sys

import dino
import nkart
import nkpuzzle as nk
import palette
import rex
import style as st
from canvas import Canvas

OUT, OW = palette.OUTLINE, palette.OUTLINE_WIDTH

# The department's organ kind of each piece, in tag order: its colours are every game's.
KINDS = ["lung", "lung", "heart", "stomach", "liver"]
COLOURS = [nkart.ORGANS[kind] for kind in KINDS]
CAVITY, CAVITY_DEEP = st.mix(nkart.FLESH, "#FFFFFF", 0.35), nkart.FLESH

# Rex's tummy window, in layer points: round all five places with room for the brown line.
WINDOW_CENTRE, WINDOW_RADII, WINDOW_N = (398, 258), (236, 250), 2.6
TORSO_CENTRE, TORSO_RADII, TORSO_N = (398, 236), (282, 304), 2.3
HEAD_AT, HEAD_WIDTH = (664, 530), 192
HEAD_POSE = dino.Pose(look=(0.7, -0.4), mouth="smile", tilt=10)


def path_d(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def superellipse(centre, radii, n, count=96):
    (cx, cy), (rx, ry) = centre, radii
    pts = []
    for i in range(count):
        t = 2 * math.pi * i / count
        c, s = math.cos(t), math.sin(t)
        pts.append((cx + rx * math.copysign(abs(c) ** (2 / n), c), cy + ry * math.copysign(abs(s) ** (2 / n), s)))
    return pts


# ---------------------------------------------------------------- the pieces


def face(cx, cy, size):
    """A small happy face: two eyes with their twinkles and a smile."""
    r = size * 0.075
    dx = size * 0.17
    return (st.eye_dot(cx - dx, cy, r) + st.eye_dot(cx + dx, cy, r)
            + st.smile(cx, cy + size * 0.12, size * 0.2, OW * 0.7)
            + f'<ellipse cx="{cx - dx * 1.7:.2f}" cy="{cy + size * 0.12:.2f}" rx="{r * 1.3:.2f}" ry="{r * 0.8:.2f}" '
            f'fill="#FF6F8A" opacity="0.45"/>'
            f'<ellipse cx="{cx + dx * 1.7:.2f}" cy="{cy + size * 0.12:.2f}" rx="{r * 1.3:.2f}" ry="{r * 0.8:.2f}" '
            f'fill="#FF6F8A" opacity="0.45"/>')


def details(k, to_svg, shade):
    """What makes an organ look like itself, inside its outline: the airways of a lung, the
    heart's shine, the stomach's fold and the liver's two lobes."""
    name = nk.NAMES[k]
    sw = OW * 0.6
    if name in ("Llung", "Rlung"):
        inner = 1 if name == "Llung" else -1  # towards the heart
        stem = [(inner * -30, 76), (inner * -32, 40)]
        branches = [[(inner * -32, 40), (inner * -6, 8), (inner * 2, -30)],
                    [(inner * -32, 40), (inner * -40, 0), (inner * -34, -40)],
                    [(inner * -6, 8), (inner * 18, -6)], [(inner * -40, 0), (inner * -52, -18)]]
        lines = [stem] + branches
        return "".join(st.stroke_path(st.smooth([to_svg(p) for p in ln], closed=False), sw, shade)
                       for ln in lines)
    if name == "stomach":
        fold = [(-30, -24), (0, -34), (34, -24), (50, 0)]
        return st.stroke_path(st.smooth([to_svg(p) for p in fold], closed=False), sw, shade)
    if name == "liver":
        lobe = [(8, 50), (0, 20), (14, -18)]
        return st.stroke_path(st.smooth([to_svg(p) for p in lobe], closed=False), sw, shade)
    return ""


FACES = {"Llung": (4, 6, 70), "Rlung": (-4, 6, 70), "heart": (0, 0, 70), "stomach": (18, 6, 70),
         "liver": (-34, 10, 74)}


def piece(k):
    w, h = nk.picture_size(k, OW)
    shade = COLOURS[k][1]

    def to_svg(p):
        return p[0] + w / 2, h / 2 - p[1]

    pts = [to_svg(p) for p in nk.outline(k)]
    fx, fy, size = FACES[nk.NAMES[k]]
    inside = details(k, to_svg, shade) + face(*to_svg((fx, fy)), size)
    return st.svg(w, h, nkart.organ(pts, KINDS[k], depth=9, inner=inside))


# ---------------------------------------------------------------- the organ outline


def window_points():
    return superellipse(WINDOW_CENTRE, WINDOW_RADII, WINDOW_N)


def visceral():
    """The inside of Rex's tummy, with each organ's place: its outline tinted like the piece,
    dashed round, centred on its target."""
    x0, y0 = (WINDOW_CENTRE[0] - WINDOW_RADII[0] - OW, WINDOW_CENTRE[1] - WINDOW_RADII[1] - OW)
    x1, y1 = (WINDOW_CENTRE[0] + WINDOW_RADII[0] + OW, WINDOW_CENTRE[1] + WINDOW_RADII[1] + OW)
    pic = Canvas.around(nk.OUTLINE_AT, (x0, y0, x1, y1))
    win = [pic.p(*p) for p in window_points()]
    cavity = st.draw(st.path(path_d(win), st.box_of(win)), CAVITY, shade_colour=CAVITY_DEEP, shade_depth=14,
                     highlight=False, sw=OW)
    pic.add(cavity)
    for k, target in enumerate(nk.TARGETS):
        fill, _ = COLOURS[k]
        pts = [pic.p(target[0] + x, target[1] + y) for x, y in nk.outline(k)]
        d = path_d(pts)
        pic.add(f'<path d="{d}" fill="{st.mix(fill, CAVITY, 0.55)}"/>',
                f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{OW * 0.8:.1f}" stroke-linejoin="round" '
                f'stroke-linecap="round" stroke-dasharray="10 9" opacity="0.5"/>')
    return pic.svg()


# ---------------------------------------------------------------- Rex


def body():
    """Rex from the hips up, facing us, a big round tummy with its window; his head leans out at
    the top right to watch the pieces."""
    c = dino.VARIANTS[0]
    pic = Canvas.around(nk.BODY_AT, (70, -112, 830, 700))
    pp = dino._Painter(OW)
    parts = []
    # Feet and the tail on the floor below the screen's edge (tall screens see them).
    for sx in (-1, 1):
        x = WINDOW_CENTRE[0] + sx * 120
        leg = [pic.p(x - 62, 20), pic.p(x + 62, 20), pic.p(x + 66, -60), pic.p(x + 58, -92), pic.p(x - 58, -92),
               pic.p(x - 66, -60)]
        parts.append(pp.shaded(st.smooth(leg), c.body, c.shade, 12))
        fx, fy = pic.p(x + sx * 10, -94)
        parts.append(pp.shaded(dino.ellipse_d(fx, fy, 86, 32), c.body, c.shade, 8))
        for t in (-44, 0, 44):
            tx, ty = pic.p(x + sx * 10 + t, -110)
            parts.append(f'<ellipse cx="{tx:.1f}" cy="{ty:.1f}" rx="17" ry="13" fill="{c.belly}" '
                         f'stroke="{OUT}" stroke-width="{OW * 0.7}"/>')
    tail = [pic.p(x, y) for x, y in ((600, 60), (690, 40), (770, 10), (812, -22), (790, -12), (730, 0), (640, 0))]
    parts.append(pp.shaded(st.smooth(tail), c.body, c.shade, 10))
    # The neck under the leaning head, then the torso over it.
    nx, ny = pic.p(600, 452)
    parts.append(pp.shaded(dino.ellipse_d(nx, ny, 84, 70), c.body, c.shade, 10))
    torso = [pic.p(*p) for p in superellipse(TORSO_CENTRE, TORSO_RADII, TORSO_N)]
    parts.append(pp.shaded(st.smooth(torso), c.body, c.shade, 22, (pic.p(300, 470)[0], pic.p(300, 470)[1], 80, 30)))
    rim = [pic.p(*p) for p in superellipse(WINDOW_CENTRE, (WINDOW_RADII[0] + 16, WINDOW_RADII[1] + 16), WINDOW_N)]
    parts.append(pp.shaded(st.smooth(rim), c.belly, c.belly_shade, 10))
    # Arms: his right one resting at his side, his left one reaching out towards the pieces.
    right = [pic.p(178, 420), pic.p(106, 318), pic.p(128, 196)]
    left = [pic.p(620, 408), pic.p(718, 344), pic.p(752, 250)]
    for arm, sgn in ((right, -1), (left, 1)):
        parts.append(pp.limb(arm, 54, c.body, c.shade))
        (ex, ey), (hx, hy) = arm[-2], arm[-1]
        # The thumb on the inner side of a round fist, as every Rex's hand has it.
        thumb = math.atan2(hy - ey, hx - ex) + sgn * 1.3
        tx, ty = hx + math.cos(thumb) * 27, hy + math.sin(thumb) * 27
        parts.append(pp.shaded(dino.ellipse_d(tx, ty, 15, 15), c.body, c.shade, 5))
        parts.append(pp.shaded(dino.ellipse_d(hx, hy, 34, 34), c.body, c.shade, 7, (hx - 8, hy - 14, 12, 8)))
    # The head, on top.
    hx, hy = pic.p(*HEAD_AT)
    parts.append(rex.head(hx, hy, HEAD_WIDTH, HEAD_POSE))
    pic.add(f'<defs>{"".join(pp.defs)}</defs>', *parts)
    return pic.svg()


def main(outdir):
    st.write(outdir, "NK_match_body", body())
    st.write(outdir, "NK_match_visceral", visceral())
    for k in range(len(nk.NAMES)):
        st.write(outdir, f"NK_match_pieces_{k + 1:02d}", piece(k))


if __name__ == "__main__":
    main(sys.argv[1])
