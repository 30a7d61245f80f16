#!/usr/bin/env python3
"""Cuts the game's font down to the characters it can show.

    fontsubset.py FONT OUT SOURCE_FOLDER...

The characters are those of every string literal in the C++ sources under the folders (the
game's own words in its four languages), plus a base set that keeps any later wording in
English, French, German or Spanish drawable: printable ASCII, Latin-1 and the typographic
quotes, dashes and ligatures those languages use. Hinting is dropped: the game rasterises its
text itself at the size it draws it.
"""

import os
import re
import sys

BASE = (set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) |
        {0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
         0x2026, 0x20AC, 0x2039, 0x203A})

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(rb"\\(x[0-9A-Fa-f]{1,2}|[0-7]{1,3}|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)")
SIMPLE = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"0": b"\0"}


def _unescape(raw):
    def one(m):
        e = m.group(1)
        if e[:1] == b"x":
            return bytes([int(e[1:], 16)])
        if e[:1] in (b"u", b"U"):
            return chr(int(e[1:], 16)).encode()
        if e[:1].isdigit() and e not in SIMPLE:
            return bytes([int(e, 8) & 0xFF])
        return SIMPLE.get(e, e)
    return ESCAPE.sub(one, raw.encode()).decode("utf-8", "replace")


def characters(folders):
    """Every character of the string literals in the C++ files under the folders."""
    found = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        for literal in LITERAL.findall(f.read()):
                            found.update(ord(c) for c in _unescape(literal) if c.isprintable())
    found.discard(0xFFFD)
    return found


def cut(font, out, codepoints):
    from fontTools import subset  # Debian's module, for the system's interpreter

    options = subset.Options()
    options.hinting = False
    options.name_IDs = ["*"]  # the licence and the family name stay in the file
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    wanted = characters(argv[3:]) | BASE
    cut(argv[1], argv[2], wanted)
    print(len(wanted))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
