"""Shared set-up for the resource tool tests: the tools on the import path, and small images."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
TOOLS = os.path.join(REPO, "tools")
FIXTURES = os.path.join(HERE, "fixtures")
sys.path.insert(0, TOOLS)


def image(width, height, paint):
    """RGBA bytes of a width x height image; paint(x, y) gives (r, g, b, a)."""
    out = bytearray()
    for y in range(height):
        for x in range(width):
            out += bytes(paint(x, y))
    return out
