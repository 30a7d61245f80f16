"""The hospital corridor: a three-storey cut-away with eight department doors.

RoomChoose_bg1 is the calm wall behind everything, RoomChoose_bg2 the floors and door
recesses that carry the doors, RoomChoose_room1..8 the doors (drawn 3.5 times larger: they are
shown at 2/7 and zoomed to 1:1), RoomChoose_door1/2 the sliding leaves, Fi_back the back button.

The corridor's zoom is anchored on the 1136 x 640 size of bg1 and bg2, so the bleed that wider
and taller screens show lies in pictures of its own that the game puts behind each as a child
(they zoom with it): RoomChoose_bleed1 (the wall, attic and floor beyond the sides, above and
below) and RoomChoose_bleed2 (the slabs and boards beyond the sides, clear over the middle).
The leaves keep their 600-point width; RoomChoose_door1_side/door2_side are the wall beside
each shut leaf, children at its outer edge.
"""

import sys

import bleed
import palette
import shellart as a

W, H = 1136, 640
# Door centres in picture coordinates (y down) and the door size on the corridor (2/7 scale).
ROOMS = [(271, 200), (554, 199), (835, 199), (272, 350), (554, 350), (836, 351), (273, 500), (835, 501)]
ROOM_W, ROOM_H = 700, 455
SHOWN = 2.0 / 7.0
FLOORS = [(120, 265), (285, 415), (435, 565)]  # wall bands of the three storeys (top, bottom)
SLABS = [(265, 285), (415, 435), (565, 640)]
WALLS = ["#E6F4EE", "#FCEEDF", "#EEE8F6"]
WOOD, WOOD_EDGE = "#EAD0AC", "#DDBD93"


def sign(code, sw):
    icons = {
        "YK": lambda: a.icon_tooth(sw),
        "NEK": lambda: a.icon_teddy(sw),
        "GK": lambda: a.icon_bone(sw),
        "BF": lambda: a.icon_bed(sw),
        "JZ": lambda: a.draw(a.cross(50, 50, 76), palette.ROOM_COLOURS["JZ"], sw=sw),
        "YK2": lambda: a.icon_eye(sw),
        "NK": lambda: a.icon_stomach(sw),
        "TJ": lambda: a.icon_scale(sw),
    }
    return icons[code]()


def room(code):
    """A little shop-front of the department: awning, round sign, door and two windows."""
    c = palette.ROOM_COLOURS[code]
    sw = 12.0
    wall = a.mix(c, "#FFFFFF", 0.62)
    body = a.draw(a.path("M16,449 L16,130 Q16,70 76,70 L624,70 Q684,70 684,130 L684,449 Z", (16, 70, 668, 379)),
                  wall, sw=sw, shade_depth=26, hl_opacity=0.0)
    # awning with stripes and a scalloped edge
    stripes = "".join(f'<rect x="{x}" y="0" width="44" height="200" fill="#FFFFFF" opacity="0.85"/>'
                      for x in range(30, 700, 88))
    for k in range(8):
        body += a.draw(a.circle(63 + k * 82, 128, 41), c, sw=sw, shade=False, highlight=False)
    body += a.draw(a.rect(8, 40, 684, 92, 34), c, sw=sw, shade=False, hl_opacity=0.0, extra_inside=stripes)
    # windows with little curtains
    for wx in (44, 516):
        body += a.draw(a.rect(wx, 196, 140, 150, 34), "#BDE8F7", sw=sw, shade=False, hl_opacity=0.0,
                       extra_inside=f'<rect x="{wx + 24}" y="210" width="22" height="80" rx="11" fill="#FFFFFF" opacity="0.8"/>')
        body += a.draw(a.path(f"M{wx + 6},202 L{wx + 52},202 Q{wx + 40},256 {wx + 12},296 L{wx + 6},296 Z",
                              (wx + 6, 202, 46, 94)), c, sw=sw * 0.7, highlight=False)
        body += a.draw(a.path(f"M{wx + 134},202 L{wx + 88},202 Q{wx + 100},256 {wx + 128},296 L{wx + 134},296 Z",
                              (wx + 88, 202, 46, 94)), c, sw=sw * 0.7, highlight=False)
        body += a.draw(a.rect(wx - 12, 340, 164, 26, 13), "#FFFFFF", sw=sw * 0.8, shade_colour="#E5E1DA",
                       shade_depth=6, highlight=False)
    # the door: rounded top, kick plate, handle; the department's round sign sits on it
    body += a.draw(a.path("M208,449 L208,300 Q208,158 350,158 Q492,158 492,300 L492,449 Z", (208, 158, 284, 291)),
                   "#FFFFFF", sw=sw, shade_colour="#E5E1DA", shade_depth=8, highlight=False)
    body += a.draw(a.path("M226,449 L226,304 Q226,176 350,176 Q474,176 474,304 L474,449 Z", (226, 176, 248, 273)),
                   a.shade_of(c, 0.04), sw=sw, shade_depth=22, hl_opacity=0.3,
                   extra_inside=f'<rect x="226" y="400" width="248" height="60" fill="{a.mix(c, "#FFFFFF", 0.45)}"/>')
    body += a.draw(a.rect(448, 318, 18, 60, 9), "#FFD166", sw=sw * 0.8, highlight=False)
    body += a.draw(a.circle(334, 286, 112), "#FFFFFF", sw=sw, shade_colour="#E8ECEF", shade_depth=12, hl_opacity=0.0)
    body += f'<circle cx="334" cy="286" r="94" fill="{a.mix(c, "#FFFFFF", 0.72)}"/>'
    body += a.place(sign(code, sw * 0.62 / 1.8), 334, 286, 180)
    return a.svg(ROOM_W, ROOM_H, body)


def corridor_wall(x0=0, y0=0, x1=W, y1=H):
    """Storey walls, windows and soft lights: no outlines, low contrast. Drawn over x0..x1,
    y0..y1 of the 1136 x 640 picture's own coordinates (beyond it for the bleed)."""
    body = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#FBF1E2"/>'
    # attic band with a soft garland
    body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{120 - y0}" fill="#F8E4D2"/>'
    body += a.glow(568, 40, 260, "#FFFFFF", 0.6)
    flags = ["#FFB3B3", "#FFE2A8", "#BFE8C9", "#BFE0F5", "#E3D2F3", "#FFC9DF"]
    for side in (0, 1):
        gx = 140 + side * 520
        body += f'<path d="M{gx},66 Q{gx + 170},110 {gx + 340},66" fill="none" stroke="#E8C9B0" stroke-width="4"/>'
        for k in range(9):
            t = (k + 0.5) / 9
            x = gx + 340 * t
            y = 66 + 44 * 4 * t * (1 - t) * 0.5 * 2
            body += (f'<path d="M{x - 13:.1f},{y - 3:.1f} L{x + 13:.1f},{y - 3:.1f} L{x:.1f},{y + 22:.1f} Z" '
                     f'fill="{flags[(k + side * 3) % len(flags)]}" stroke="{flags[(k + side * 3) % len(flags)]}" '
                     f'stroke-width="5" stroke-linejoin="round"/>')
    body += a.flat(a.circle(568, 60, 46), "#FFFFFF", 0.9)
    body += a.flat(a.heart(568, 62, 64), "#FFA3A3")
    body += a.flat(a.cross(568, 58, 26), "#FFFFFF")
    for (top, bottom), wall in zip(FLOORS, WALLS):
        body += f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" fill="{wall}"/>'
        dado = a.shade_of(wall, 0.04)
        body += f'<rect x="{x0}" y="{bottom - 48}" width="{x1 - x0}" height="48" fill="{dado}"/>'
        body += f'<rect x="{x0}" y="{bottom - 52}" width="{x1 - x0}" height="6" fill="#FFFFFF" opacity="0.7"/>'
        # windows in the two side margins (and beyond them) and lamps between the doors
        mid = (top + bottom) / 2 - 12
        for wx in (-162, 38, 1000, 1200):
            if wx + 98 <= x0 or wx >= x1:
                continue
            body += a.flat(a.rect(wx, mid - 42, 98, 84, 22), "#FFFFFF", 0.9)
            body += a.flat(a.rect(wx + 7, mid - 35, 84, 70, 17), "#CDEEF8")
            body += a.flat(a.ellipse(wx + 55, mid + 14, 24, 9), "#FFFFFF", 0.9)
            body += a.flat(a.ellipse(wx + 40, mid + 10, 14, 8), "#FFFFFF", 0.9)
            body += f'<rect x="{wx + 47}" y="{mid - 35}" width="4" height="70" fill="#FFFFFF" opacity="0.9"/>'
        for lx in (412, 694):
            body += a.glow(lx, top + 40, 70, "#FFF4C2", 0.8)
            body += a.flat(a.path(f"M{lx - 22},{top + 36} Q{lx},{top + 8} {lx + 22},{top + 36} Z",
                                  (lx - 22, top + 8, 44, 28)), "#FFE7A3")
            body += f'<rect x="{lx - 2}" y="{top}" width="4" height="14" fill="#E8D4B8"/>'
    # only the ground floor: the storey slabs belong to the overlay, which zooms at its own rate
    body += f'<rect x="{x0}" y="{SLABS[-1][0]}" width="{x1 - x0}" height="{y1 - SLABS[-1][0]}" fill="{WOOD}"/>'
    for x in range(x0 - x0 % 90, x1, 90):  # soft floor boards on the ground floor
        body += f'<rect x="{x}" y="585" width="3" height="{y1 - 585}" fill="{WOOD_EDGE}" opacity="0.5"/>'
    return body


def corridor_floors():
    """Transparent overlay: door recesses, floor slabs, plants and the reception desk."""
    body = ""
    for (x, y) in ROOMS:
        w, h = ROOM_W * SHOWN, ROOM_H * SHOWN
        bottom = y + h / 2
        body += (f'<rect x="{x - w / 2 - 9:.1f}" y="{y - h / 2 + 10:.1f}" width="{w + 18:.1f}" '
                 f'height="{bottom - (y - h / 2) - 6:.1f}" rx="16" fill="#000000" fill-opacity="0.07"/>')
        body += (f'<rect x="{x - w / 2 - 14:.1f}" y="{bottom - 2:.1f}" width="{w + 28:.1f}" height="8" rx="4" '
                 f'fill="#000000" fill-opacity="0.1"/>')
    body += slabs(0, W, H)
    # plants between the doors
    for (px, base) in ((412, 265), (694, 415), (412, 415), (694, 265), (130, 565), (1006, 565)):
        body += plant(px, base)
    body += desk(554, 565)
    return a.svg(W, H, body)


def slabs(x0, x1, bottom):
    """The three storeys' floor slabs and the ground floor's boards over x0..x1."""
    body = ""
    for top, end in SLABS:
        end = bottom if end == H else end
        body += f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{end - top}" fill="{WOOD}"/>'
        body += f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="5" fill="#F6E3C6"/>'
        if end - top < 40:
            body += f'<rect x="{x0}" y="{end - 6}" width="{x1 - x0}" height="6" fill="{WOOD_EDGE}"/>'
    for x in range(45 + (x0 - 45) // 90 * 90, x1, 90):
        body += f'<rect x="{x}" y="590" width="3" height="{bottom - 590}" fill="{WOOD_EDGE}" opacity="0.6"/>'
    body += f'<rect x="{x0}" y="570" width="{x1 - x0}" height="10" fill="#000000" fill-opacity="0.05"/>'
    return body


def wall_bleed():
    """RoomChoose_bleed1: the corridor wall out to every screen shape, around the design area."""
    mx, my = bleed.margin(W, H)
    return bleed.around(W, H, corridor_wall(-mx, -my, W + mx, H + my))


def floors_bleed():
    """RoomChoose_bleed2: the slabs and boards beyond the overlay's sides and below it; clear
    over the overlay itself, which draws its own."""
    mx, my = bleed.margin(W, H)
    cid = a.uid("margin")
    clip = (f'<defs><clipPath id="{cid}"><path clip-rule="evenodd" d="M{-mx},{-my} H{W + mx} V{H + my} '
            f'H{-mx} Z M0,0 V{H} H{W} V0 Z"/></clipPath></defs>')
    return bleed.around(W, H, clip + f'<g clip-path="url(#{cid})">{slabs(-mx, W + mx, H + my)}</g>')


def plant(x, base):
    body = a.shadow(x, base, 22, 4)
    for dx, dy, r, c in ((-12, -34, 14, "#8CCB78"), (12, -36, 14, "#8CCB78"), (0, -48, 16, "#9DD68A")):
        body += a.flat(a.ellipse(x + dx, base + dy, r * 0.8, r), c)
    body += a.flat(a.path(f"M{x - 16},{base - 24} L{x + 16},{base - 24} L{x + 12},{base} L{x - 12},{base} Z",
                          (x - 16, base - 24, 32, 24)), "#F2A98E")
    body += f'<rect x="{x - 18}" y="{base - 28}" width="36" height="8" rx="4" fill="#F6BCA6"/>'
    return body


def desk(x, base):
    """The soft reception desk of the ground floor with a heart on the wall above."""
    body = a.flat(a.heart(x, 470, 64), "#FFB8B8")
    body += a.flat(a.cross(x, 466, 26), "#FFFFFF")
    body += a.shadow(x, base, 124, 7)
    body += a.flat(a.rect(x + 36, base - 104, 56, 40, 8), "#CFE3EC")  # a screen behind the counter
    body += a.flat(a.rect(x + 42, base - 98, 44, 28, 5), "#E8F6FB")
    body += a.flat(a.rect(x - 110, base - 62, 220, 62, 16), "#BFE3F0")
    body += a.flat(a.rect(x - 118, base - 72, 236, 16, 8), "#FFFFFF")
    for k in range(3):
        body += a.flat(a.circle(x - 60 + k * 60, base - 32, 13), ("#FFD9A8", "#FFC9D6", "#D4EDC4")[k])
    body += a.flat(a.rect(x - 92, base - 96, 18, 26, 6), "#F7D7A8")  # a cup of pens and a little bell
    body += f'<rect x="{x - 88}" y="{base - 112}" width="4" height="20" fill="#8FC0EA"/>'
    body += f'<rect x="{x - 80}" y="{base - 110}" width="4" height="18" fill="#FF9AA2"/>'
    body += a.flat(a.path(f"M{x - 50},{base - 72} Q{x - 50},{base - 92} {x - 36},{base - 92} Q{x - 22},{base - 92} {x - 22},{base - 72} Z",
                          (x - 50, base - 92, 28, 20)), "#FFD166")
    return body


LEAF_W = 600
SIDE_W = 240  # the wall beside a shut leaf: 21:9 shows 167 points past each


def leaf(side):
    """One sliding door leaf, 600 wide and as tall as the bleed canvas (the door is drawn for 720
    and runs on above and below). Together the leaves make a friendly double door with a heart
    split down the middle. side 0 = left (seam at x 600), 1 = right (seam at x 3: the right leaf
    overlaps the left one by 3 points and is opaque there)."""
    w, h = LEAF_W, 720
    my = bleed.margin(w, h)[1]
    seam = 600 if side == 0 else 3
    c, stripe = "#BFE6F2", "#8FD0E8"
    body = f'<rect x="0" y="{-my}" width="{w}" height="{h + 2 * my}" fill="{c}"/>'
    body += f'<rect x="0" y="560" width="{w}" height="30" fill="{stripe}"/>'
    body += f'<rect x="0" y="610" width="{w}" height="{110 + my}" fill="{a.mix(c, "#FFFFFF", 0.45)}"/>'
    body += f'<rect x="0" y="606" width="{w}" height="8" fill="#FFFFFF" opacity="0.8"/>'
    # panel with a rounded porthole, away from the seam
    px = 270 if side == 0 else 333
    body += a.flat(a.rect(px - 200, 70, 400, 240, 60), a.mix(c, "#FFFFFF", 0.3))
    body += a.draw(a.circle(px, 190, 96), "#FFFFFF", sw=6, shade_colour="#E3E8EE", shade_depth=8, highlight=False)
    body += a.draw(a.circle(px, 190, 74), "#E3F6FC", sw=5, shade=False, hl_opacity=0.0,
                   extra_inside=f'<rect x="{px - 50}" y="128" width="28" height="100" rx="14" fill="#FFFFFF" transform="rotate(30 {px - 36} 178)"/>'
                                f'<rect x="{px - 10}" y="130" width="13" height="62" rx="6.5" fill="#FFFFFF" opacity="0.8" transform="rotate(30 {px - 4} 161)"/>')
    # handle
    bx = 430 if side == 0 else 173
    body += a.draw(a.rect(bx - 15, 330, 30, 150, 15), "#FFD166", sw=6)
    # half of the heart with its cross
    heart = a.draw(a.heart(seam, 440, 230), "#FF8C8C", sw=6) + a.draw(a.cross(seam, 425, 96), "#FFFFFF", sw=6,
                                                                        highlight=False)
    cid = a.uid("leaf")
    clip_x = (0, 600) if side == 0 else (seam, 600)
    body += (f'<defs><clipPath id="{cid}"><rect x="{clip_x[0]}" y="0" width="{clip_x[1] - clip_x[0]}" height="{h}"/>'
             f'</clipPath></defs><g clip-path="url(#{cid})">{heart}</g>')
    # outer edge: a light frame with a line; the seam edge: a line
    top, bottom = -my, h + my
    if side == 0:
        body += f'<rect x="0" y="{top}" width="22" height="{bottom - top}" fill="#F4F0E8"/>'
        body += a.line([(22, top), (22, bottom)], 5) + a.line([(597.5, top), (597.5, bottom)], 5)
    else:
        body += f'<rect x="578" y="{top}" width="22" height="{bottom - top}" fill="#F4F0E8"/>'
        body += a.line([(578, top), (578, bottom)], 5) + a.line([(2.5, top), (2.5, bottom)], 5)
    return a.svg(w, h + 2 * my, a.group(body, f"translate(0,{my})"))


def leaf_side(side):
    """The wall beside a shut leaf (side 0: left of the left leaf): a frame post at the leaf's
    edge, the department's wall with its dado and a soft lamp, as tall as the leaf."""
    w, h = SIDE_W, bleed.H
    wall, dado = "#FBF1E2", "#F3E3CC"
    post = 0 if side == 0 else 1  # 1: the post stands at this picture's left edge
    body = f'<rect width="{w}" height="{h}" fill="{wall}"/>'
    body += f'<rect y="{h - 250}" width="{w}" height="250" fill="{dado}"/>'
    body += f'<rect y="{h - 256}" width="{w}" height="8" fill="#FFFFFF" opacity="0.7"/>'
    body += f'<rect y="{h - 90}" width="{w}" height="90" fill="{WOOD}"/>'
    body += f'<rect y="{h - 90}" width="{w}" height="6" fill="#F6E3C6"/>'
    lx = w * 0.45 if side == 0 else w * 0.55
    body += a.glow(lx, 300, 90, "#FFF4C2", 0.8)
    body += a.flat(a.path(f"M{lx - 26},{296} Q{lx},{262} {lx + 26},{296} Z", (lx - 26, 262, 52, 34)), "#FFE7A3")
    body += f'<rect x="{lx - 2}" y="0" width="4" height="266" fill="#E8D4B8"/>'
    px = w - 46 if post == 0 else 0
    body += f'<rect x="{px}" y="0" width="46" height="{h}" fill="{WOOD}"/>'
    body += f'<rect x="{px + (30 if post == 0 else 10)}" y="0" width="6" height="{h}" fill="{WOOD_EDGE}"/>'
    return a.svg(w, h, body)


def main(outdir):
    a.write(outdir, "RoomChoose_bg1", a.svg(W, H, corridor_wall()))
    a.write(outdir, "RoomChoose_bg2", corridor_floors())
    a.write(outdir, "RoomChoose_bleed1", wall_bleed())
    a.write(outdir, "RoomChoose_bleed2", floors_bleed())
    for n, code in enumerate(palette.DEPARTMENT_ORDER, 1):
        a.write(outdir, f"RoomChoose_room{n}", room(code))
    a.write(outdir, "RoomChoose_door1", leaf(0))
    a.write(outdir, "RoomChoose_door2", leaf(1))
    a.write(outdir, "RoomChoose_door1_side", leaf_side(0))
    a.write(outdir, "RoomChoose_door2_side", leaf_side(1))
    a.write(outdir, "Fi_back", a.back_button())


if __name__ == "__main__":
    main(sys.argv[1])
