"""The six instruments of the cavity-filling game: toothbrushes, water gun and its jet, suction
pipe, drill with its head and turning bit, filler tube and plunger, curing lamp and its light."""

import os
import sys

import ykart


def main(outdir):
    pictures = {
        "YK_fill_gun": ykart.water_gun(),
        "YK_fill_pipe": ykart.pipe(),
        "YK_fill_drill1": ykart.drill_body(),
        "YK_fill_drill2": ykart.drill_head(),
        "YK_fill_filler1": ykart.filler_tube(attached=False),
        "YK_fill_filler1.1": ykart.filler_tube(attached=True),
        "YK_fill_filler2": ykart.filler_plunger(),
        "YK_fill_laser": ykart.lamp(),
        "YK_fill_laserLight": ykart.lamp_light(),
    }
    for k, accent in enumerate(ykart.ACCENTS):
        pictures[f"YK_fill_brush{k + 1}"] = ykart.brush(accent)
    for k in range(3):
        pictures[f"YK_fill_water{k + 1}"] = ykart.water_jet(k)
        pictures[f"YK_fill_drillAction{k + 1}"] = ykart.drill_spin(k)
    for name, svg in pictures.items():
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg)


if __name__ == "__main__":
    main(sys.argv[1])
