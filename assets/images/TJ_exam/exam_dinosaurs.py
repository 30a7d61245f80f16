"""The examined dinosaurs of the heart-rate and blood-pressure games, TJ_stomach1.svg (Rex,
listened to on his chest) and TJ_stomach3.svg (the pink dinosaur, holding out the arm the cuff
goes round), each standing on a soft round stool.

The game centres both sprites on (568, 320) and lays its instruments at fixed points, so each
dinosaur is drawn where those points fall on it: dinosaur 1's heart side of the chest under
the stethoscope's spot (679, 417), dinosaur 3's upper arm under the cuff (492, 379).
"""

import sys

import dino
import shellart as sa
import tjart
from canvas import Canvas
from tjart import OW

SPRITE_CENTRE = (568, 320)
SIZE = (780, 640)
STOOL = "#7EE0C3"  # mint, so neither pink dinosaur melts into it


def stool(x, top, bottom, rx):
    """A round padded stool whose seat is at screen y `top`, drawn in screen units."""
    ry = rx * 0.2
    parts = [sa.shadow(x, tjart.sy(bottom) + 4, rx + 14, ry + 4)]
    side = sa.path(f"M{x - rx:.1f},{tjart.sy(top):.1f} L{x - rx + 8:.1f},{tjart.sy(bottom) - ry:.1f} "
                   f"Q{x:.1f},{tjart.sy(bottom) + ry:.1f} {x + rx - 8:.1f},{tjart.sy(bottom) - ry:.1f} "
                   f"L{x + rx:.1f},{tjart.sy(top):.1f} Z",
                   (x - rx, tjart.sy(top), 2 * rx, top - bottom + ry))
    parts.append(sa.draw(side, STOOL, shade_depth=10, hl_opacity=0.0))
    for k in (-0.5, 0, 0.5):
        parts.append(sa.line([(x + k * rx, tjart.sy(top) + ry + 6), (x + k * rx * 0.92, tjart.sy(bottom) - 4)],
                             OW * 0.5, sa.shade_of(STOOL, 0.1)))
    parts.append(sa.draw(sa.ellipse(x, tjart.sy(top), rx, ry), sa.light_of(STOOL, 0.45),
                         shade=False, hl_opacity=0.4))
    return "".join(parts)


def examined(variant, x, ground, scale, pose, stool_rx):
    pic = Canvas(*SIZE, at=SPRITE_CENTRE)
    body = dino.draw(pose, x, tjart.sy(ground), scale)
    return pic.design(stool(x, ground + 6, ground - 120, stool_rx), body).svg()


def rex_listened_to():
    # Big and close, feet on the seat at y 236: the chest's heart side lies under (679, 417) and
    # the blinking spot (667, 454) just under the chin; on the widest screens the crest's tips
    # reach past the top.
    pose = dino.Pose(variant=0, look=(0.5, 0.7), mouth="smile")
    return examined(0, 632, 236, 1.02, pose, 138)


def arm_held_out():
    # The left arm (on the picture) held out and down: its upper arm's middle is the cuff's spot.
    pose = dino.Pose(variant=2, look=(-0.7, 0.3), mouth="smile", arms=((-150, -150), "rest"))
    return examined(2, 572, 208, 0.95, pose, 126)


def main(outdir):
    sa.write(outdir, "TJ_stomach1", rex_listened_to())
    sa.write(outdir, "TJ_stomach3", arm_held_out())


if __name__ == "__main__":
    main(sys.argv[1])
