"""YK_correctInfo.plist: where each of the seven front teeth stands, the point it turns about and
its crooked angle, from the same layout the tooth pictures are drawn from."""

import os
import plistlib
import sys

import ykbraces


def info():
    teeth = {}
    for n in range(1, 8):
        x, y = ykbraces.TEETH_AT[n - 1]
        teeth[f"tooth{n}"] = {
            "position": f"{{{x},{y}}}",
            "anchorPoint": "{0.5,0.5}",  # every tooth turns about its own middle
            "rotation": str(ykbraces.TEETH_ROTATION[n - 1]),
        }
    return teeth


if __name__ == "__main__":
    with open(os.path.join(sys.argv[1], "YK_correctInfo.plist"), "wb") as out:
        plistlib.dump(info(), out)
