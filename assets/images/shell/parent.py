"""The grown-ups' page: calm background, close button, two share buttons and three tiles with
pictures of other games."""

import math
import sys

import bleed
import palette
import shellart as a

W, H = 1136, 640
TILE = 200
TILE_CENTRES = [(232.2 + k * TILE, H - 416) for k in range(3)]  # picture coordinates (y down)
SOCIAL_W, SOCIAL_H = 170, 70
SOCIAL_X, SOCIAL_Y = 886.08, H - 364.8  # first button's centre; the second sits right below it


def scenery(x0, y0, x1, y1):
    """The page's calm ground, band and wave over x0..x1, y0..y1 of the page's coordinates."""
    body = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#FBF6EE"/>'
    body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{114 - y0}" fill="#E3F2EF"/>'
    # The wave's crests and troughs every 284 points from x = 0, as far as the page reaches.
    first, last = x0 // 568 * 568, -(-x1 // 568) * 568
    top = "".join(f" Q{x + 284},{128 if x // 568 % 2 == 0 else 100} {x + 568},114" for x in range(first, last, 568))
    low = "".join(f" Q{x - 284},{108 if x // 568 % 2 == 0 else 136} {x - 568},122"
                  for x in range(last, first, -568))
    body += f'<path d="M{first},114{top} L{last},122{low} Z" fill="#D3EBE6"/>'
    return body


def background():
    body = scenery(0, 0, W, H)
    for x, y, r, c in ((60, 600, 90, "#F3E6F5"), (1090, 610, 110, "#E6F2FA"), (1000, 40, 50, "#D3EBE6")):
        body += a.flat(a.circle(x, y, r), c, 0.8)
    # the heading stays below y 58 and right of x 141: wide and 4:3 screens crop the page there
    hw = a.font().width("For parents", 34)
    body += a.flat(a.heart(568 - hw / 2 - 34, 92, 40), "#F7B8C6")
    body += a.flat(a.cross(568 - hw / 2 - 34, 88, 16), "#FFFFFF")
    body += a.text(568 + 10, 104, "For parents", 34, a.OUT, sw=0)
    # soft panels behind the tiles and the share buttons, each with a small label
    body += a.flat(a.rect(112, 116, 640, 280, 30), "#FFFFFF", 0.9)
    body += a.text(432, 372, "More games for little ones", 20, "#7A5A48", sw=0)
    body += a.flat(a.rect(786, 186, 200, 210, 30), "#FFFFFF", 0.9)
    body += a.text(886, 226, "Tell a friend", 20, "#7A5A48", sw=0)
    body += a.flat(a.rect(160, 432, 816, 118, 26), "#FFFFFF", 0.7)
    lines = ["In Rex Clinic your child is the doctor of a little dinosaur:",
             "teeth, bumps, fevers and check-ups in eight friendly departments.",
             "Tap a picture above to see another of our games."]
    for k, s in enumerate(lines):
        body += a.text(568, 470 + k * 30, s, 19, "#6B5142", sw=0)
    return a.svg(W, H, body)


def background_bleed():
    """bg_bleed.png, behind the page: its ground, band and wave on into the bleed, with soft
    circles in the margins (the page itself stays 1136 x 640: its buttons are laid out by it)."""
    mx, my = bleed.margin(W, H)
    body = scenery(-mx, -my, W + mx, H + my)
    for x, y, r, c in ((-120, 420, 80, "#E6F2FA"), (1250, 300, 90, "#F3E6F5"), (-60, 700, 100, "#E6F2FA"),
                       (1230, 690, 80, "#F3E6F5"), (300, 720, 70, "#E6F2FA"), (880, 730, 60, "#F3E6F5")):
        body += a.flat(a.circle(x, y, r), c, 0.8)
    return bleed.around(W, H, body)


def cancel():
    """90 x 90: its top right corner sits in the corner of the screen."""
    s = 90
    icon = (a.stroke_path("M30,28 L58,56 M58,28 L30,56", 17, a.OUT) +
            a.stroke_path("M30,28 L58,56 M58,28 L30,56", 8, "#FFFFFF"))
    return a.svg(s, s, a.round_button(44, 42, 36, "#FF7F7F", icon, shadow_off=4))


def social(kind):
    w, h = SOCIAL_W, SOCIAL_H
    fill = "#5BB0E8" if kind == "message" else "#8BD17C"
    body = f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="{(h - 10) / 2}" fill="#000000" fill-opacity="0.15"/>'
    body += a.draw(a.rect(4, 3, w - 8, h - 10, (h - 10) / 2), fill, hl_opacity=0.35)
    if kind == "message":  # speech bubble with three dots
        body += a.draw(a.path("M22,18 L66,18 Q74,18 74,26 L74,42 Q74,50 66,50 L40,50 L28,58 L30,50 L22,50 Q14,50 14,42 "
                              "L14,26 Q14,18 22,18 Z", (14, 18, 60, 40)), "#FFFFFF", sw=4, shade=False, highlight=False)
        for x in (32, 44, 56):
            body += f'<circle cx="{x}" cy="34" r="3.6" fill="{fill}"/>'
        label = "Message"
    else:  # three linked dots
        pts = [(26, 34), (58, 20), (58, 48)]
        body += a.line([pts[1], pts[0], pts[2]], 11) + a.line([pts[1], pts[0], pts[2]], 4, "#FFFFFF")
        for x, y in pts:
            body += a.draw(a.circle(x, y, 8.5), "#FFFFFF", sw=4, shade=False, highlight=False)
        label = "Share"
    size = min(19.0, 74.0 / a.font().width(label, 1.0))
    body += a.text(124, 34 + size * 0.36, label, size, "#FFFFFF", sw=1.6)
    return a.svg(w, h, body)


def puzzle_tile():
    body = a.card(4, 4, TILE - 8, TILE - 6, "#FFE2A8", r=34)
    body += a.group(a.draw(a.jigsaw(0, 0, 62), "#FF8C8C", sw=5), "translate(40,64)")
    body += a.group(a.draw(a.jigsaw(0, 0, 62), "#6FA8DC", sw=5), "translate(162,160) rotate(180)")
    body += a.group(a.draw(a.jigsaw(0, 0, 48), "#8BD17C", sw=5), "translate(112,40) rotate(12)")
    body += a.draw(a.star(62, 150, 16, 7, rounding=3), "#FFD166", sw=4, highlight=False)
    return a.svg(TILE, TILE, body)


def music_tile():
    body = a.card(4, 4, TILE - 8, TILE - 6, "#D9F2EF", r=34)
    body += a.shadow(100, 160, 72, 8)
    bars = ("#FF6B6B", "#FFB347", "#FFD166", "#8BD17C", "#6FA8DC", "#C3A6E0")
    for k, c in enumerate(bars):
        x = 36 + k * 22
        hgt = 96 - k * 9
        body += a.draw(a.rect(x, 104 - hgt / 2, 18, hgt, 8), c, sw=4.5)
        body += f'<circle cx="{x + 9}" cy="{104 - hgt / 2 + 9}" r="2.6" fill="{a.OUT}"/>'
    body += a.draw(a.rect(30, 100, 140, 12, 6), "#C99A6B", sw=4.5, highlight=False)
    for x0, y0, x1, y1 in ((120, 40, 150, 74), (150, 34, 172, 72)):
        body += a.line([(x0, y0), (x1, y1)], 9) + a.line([(x0, y0), (x1, y1)], 3, "#E8C9A0")
        body += a.draw(a.circle(x0, y0, 9), "#FF6B6B", sw=4, highlight=False)
    body += a.stroke_path("M44,50 Q50,36 58,44 M58,44 L58,22 L72,18", 4.5)
    body += a.draw(a.ellipse(52, 52, 8, 6), a.OUT, outline=False, shade=False, highlight=False)
    return a.svg(TILE, TILE, body)


def drawing_tile():
    body = a.card(4, 4, TILE - 8, TILE - 6, "#F3E3F8", r=34)
    body += a.draw(a.rect(34, 34, 112, 128, 16), "#FFFFFF", sw=5, shade_colour="#E9E4DE", shade_depth=6,
                   highlight=False)
    for x in (56, 80, 104, 128):
        body += a.draw(a.circle(x, 34, 6), "#B8C7D4", sw=3.5, shade=False, highlight=False)
    body += a.stroke_path("M52,132 Q70,70 92,112 Q110,150 130,80", 9, "#6FA8DC")
    body += a.draw(a.circle(70, 78, 14), "#FFD166", sw=4, highlight=False)
    body += a.draw(a.heart(116, 130, 34), "#FF8C8C", sw=4, highlight=False)
    crayon = (a.draw(a.rect(0, -9, 70, 18, 7), "#FF6B6B", sw=4.5) +
              a.draw(a.poly_round([(70, -9), (92, 0), (70, 9)], 3), "#FFE0B3", sw=4.5, highlight=False))
    body += a.group(crayon, "translate(104,178) rotate(-50)")
    return a.svg(TILE, TILE, body)


def main(outdir):
    a.write(outdir, "bg", background())
    a.write(outdir, "bg_bleed", background_bleed())
    a.write(outdir, "parentCancel", cancel())
    a.write(outdir, "facebookBtn", social("message"))
    a.write(outdir, "twitterBtn", social("share"))
    a.write(outdir, "aa2", puzzle_tile())
    a.write(outdir, "aa3", music_tile())
    a.write(outdir, "aa4", drawing_tile())


if __name__ == "__main__":
    main(sys.argv[1])
