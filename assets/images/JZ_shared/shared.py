"""The emergency games' shared pictures: the treatment room, the cotton ball and the bandages
(drawn in jzart, whose geometry the shape file JZ_clean_shapes_hd.plist shares)."""

import sys

import jzart
import style


def main(outdir):
    for name, svg in (("JZ_bg", jzart.room()),
                      ("JZ_Nose_cottonBall1", jzart.cotton_ball()),
                      ("JZ_clean_bound0_hd", jzart.bandage_outline()),
                      ("JZ_clean_bound1_hd", jzart.bandage(pattern=False)),
                      ("JZ_clean_bound2_hd", jzart.bandage(pattern=True))):
        style.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
