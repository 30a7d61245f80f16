"""The font cut: the characters of the game's strings, escapes decoded, plus the base set of its
four languages; the cut font holds exactly those glyphs and is much smaller."""

import os
import subprocess
import tempfile
import unittest

import testsupport
import fontsubset
from build_resources import DEBIAN_PYTHON, FONT

SOURCE = r'''
// A quoted comment counts too: a few glyphs too many, never one too few.
const char* kQuestion = "Für Eltern: ¿cuánto?";
const char* kEscaped = "caf\xC3\xA9 \u0152uvre \U0001F996 \"q\" tab\there";
char c = 'x';
'''


class FontSubsetTest(unittest.TestCase):
    def test_the_characters_come_from_string_literals_with_escapes_decoded(self):
        with tempfile.TemporaryDirectory() as code:
            with open(os.path.join(code, "Words.cpp"), "w", encoding="utf-8") as f:
                f.write(SOURCE)
            found = fontsubset.characters([code])
        for c in "Für Eltern:¿cuánto?café Œuvre\U0001F996\"qtabhere":
            self.assertIn(ord(c), found, c)
        self.assertNotIn(ord("\t"), found)  # not printable: no glyph wanted
        self.assertNotIn(ord("x"), found)  # a character literal is no text

    def test_the_cut_font_holds_the_base_set_and_the_strings_only(self):
        with tempfile.TemporaryDirectory() as work:
            code = os.path.join(work, "Classes")
            os.makedirs(code)
            with open(os.path.join(code, "Words.cpp"), "w", encoding="utf-8") as f:
                f.write('const char* k = "Ω";')
            out = os.path.join(work, "cut.ttf")
            subprocess.run([DEBIAN_PYTHON, os.path.join(testsupport.TOOLS, "fontsubset.py"), FONT,
                            out, code], check=True, capture_output=True)
            probe = ("import sys; from fontTools.ttLib import TTFont; "
                     "print(' '.join(map(str, sorted(TTFont(sys.argv[1]).getBestCmap()))))")
            r = subprocess.run([DEBIAN_PYTHON, "-c", probe, out], check=True,
                               capture_output=True, text=True)
            cmap = {int(c) for c in r.stdout.split()}
            self.assertLess(os.path.getsize(out), os.path.getsize(FONT) / 4)
        for c in "Aa9?éßüñ¿¡ÀœŒ€«»–—…Ω":
            self.assertIn(ord(c), cmap, c)
        for c in "ΣЖ∫":  # in the full font, used by no string and no language of the game
            self.assertNotIn(ord(c), cmap, c)


if __name__ == "__main__":
    unittest.main()
