"""JZ_thornInfo.plist: where each of the five thorns sits in Rex's hand, how far out it is out and
how far in it hurts, where its flesh bump is and how it is turned, from the numbers the thorn,
bump and hand pictures are drawn with (jzthorn, jzart)."""

import os
import plistlib
import sys

import jzthorn


def point(p):
    return f"{{{p[0]:.2f},{p[1]:.2f}}}"


def info():
    thorns = {}
    for key in jzthorn.KEYS:
        x, y = jzthorn.rest(key)
        out_y, pain_y = jzthorn.thresholds(key)
        thorns[key] = {
            "ci_pos1": point((x, y)),
            "ci_pos2": point((x, out_y)),  # only y is read
            "ci_pos3": point((x, pain_y)),  # only y is read
            "rou_pos1": point(jzthorn.entry(key)),
            "rotation": f"{jzthorn.rotation(key):.3f}",
        }
    return thorns


if __name__ == "__main__":
    with open(os.path.join(sys.argv[1], "JZ_thornInfo.plist"), "wb") as out:
        plistlib.dump(info(), out)
