#!/usr/bin/env python3
"""Writes the C++ header of a game's layout file, so that the game reads the same numbers as its
pictures (assets/lib/layout.py) and its coach.

    layout_header.py assets/layout/NEK_maze.json build/generated/layout/NEK_maze.h

A layout file is a JSON object {"values": {name: value}, "notes": {name: text}}. A value is a
number (a float constant), a list of two numbers (a point, rex::Vec2), a list of points or a
list of more numbers (arrays of them). Names are lower camel case: "ballStarts" becomes
kBallStarts, in namespace layout::<file name>.
"""

import json
import os
import re
import sys

NAME = re.compile(r"^[a-z][A-Za-z0-9]*$")


class LayoutError(Exception):
    pass


def _number(v, where):
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        raise LayoutError(f"{where}: {v!r} is not a number")
    return repr(v) if isinstance(v, int) else repr(float(v)) + "f"


def _is_point(v):
    return isinstance(v, list) and len(v) == 2 and all(
        isinstance(c, (int, float)) and not isinstance(c, bool) for c in v)


def _declaration(name, value, where):
    cpp = "k" + name[0].upper() + name[1:]
    if _is_point(value):
        return f"inline constexpr rex::Vec2 {cpp}{{{_number(value[0], where)}, {_number(value[1], where)}}};"
    if isinstance(value, list) and value and all(_is_point(p) for p in value):
        points = ", ".join(f"{{{_number(p[0], where)}, {_number(p[1], where)}}}" for p in value)
        return f"inline constexpr rex::Vec2 {cpp}[] = {{{points}}};"
    if isinstance(value, list) and value:
        return f"inline constexpr float {cpp}[] = {{{', '.join(_number(v, where) for v in value)}}};"
    return f"inline constexpr float {cpp} = {_number(value, where)};"


def header(path):
    """The header's text for the layout file at path."""
    stem = os.path.splitext(os.path.basename(path))[0]
    if not re.match(r"^[A-Za-z][A-Za-z0-9_]*$", stem):
        raise LayoutError(f"{path}: the file name must be a C++ name")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    values, notes = data.get("values"), data.get("notes", {})
    if not isinstance(values, dict) or not values:
        raise LayoutError(f"{path}: no \"values\" object")
    lines = ["// Generated from assets/layout/" + os.path.basename(path) + " by tools/layout_header.py:",
             "// change the numbers there, for the game, its pictures and its coach at once.",
             "#pragma once", "", '#include "base/Geometry.h"', "", f"namespace layout::{stem} {{", ""]
    for name, value in values.items():
        if not NAME.match(name):
            raise LayoutError(f"{path}: {name!r} is not a lower camel case name")
        if name in notes:
            lines.append(f"// {notes[name]}")
        lines.append(_declaration(name, value, f"{path}: {name}"))
    lines += ["", f"}}  // namespace layout::{stem}", ""]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        text = header(argv[1])
    except (OSError, ValueError, LayoutError) as e:
        print(f"layout_header.py: {e}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
    # Rewritten only when it changes, so that nothing recompiles for a layout left as it was.
    if not os.path.exists(argv[2]) or open(argv[2], encoding="utf-8").read() != text:
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
