"""The numbers a game, its pictures and its coach must agree on, from the game's layout file
assets/layout/<NAME>.json (the game reads the same file through a generated header, see
tools/layout_header.py).

    L = layout.load("YK_filing")
    FACE_Y = L["faceY"]            # a number
    TEAR_AT = L["tearAt"]          # a point: a tuple (x, y)
    GERM_SLOTS = L["germSlots"]    # a list of points, or of numbers
"""

import json
import os

LAYOUT_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "layout")


def _is_point(v):
    return isinstance(v, list) and len(v) == 2 and all(isinstance(c, (int, float)) for c in v)


def _value(v):
    if _is_point(v):
        return tuple(v)
    if isinstance(v, list):
        return [_value(p) for p in v]
    return v


def path(name):
    return os.path.join(LAYOUT_DIR, name + ".json")


def load(name):
    """The values of the layout file `name`, points as tuples."""
    with open(path(name), encoding="utf-8") as f:
        return {k: _value(v) for k, v in json.load(f)["values"].items()}
