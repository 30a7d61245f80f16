"""The resource build on a small source tree: what it makes, what it leaves alone on a rebuild,
what a changed library module rebuilds, and how it reports a broken source."""

import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import testsupport
import check_manifest
import pngio
import soundkit

BUILD = os.path.join(testsupport.TOOLS, "build_resources.py")


def snapshot(folder):
    """{relative path: (size, mtime_ns)} of every file below folder."""
    out = {}
    for root, _, files in os.walk(folder):
        for f in files:
            st = os.stat(os.path.join(root, f))
            out[os.path.relpath(os.path.join(root, f), folder)] = (st.st_size, st.st_mtime_ns)
    return out


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.assets = os.path.join(self.dir.name, "assets")
        shutil.copytree(os.path.join(testsupport.FIXTURES, "assets"), self.assets)
        self.out = os.path.join(self.dir.name, "build", "Resources")

    def build(self, expect_ok=True, out=None, extra=()):
        r = subprocess.run([sys.executable, BUILD, "--assets", self.assets, "--out",
                            out or self.out, "--jobs", "4", *extra], capture_output=True, text=True)
        if expect_ok:
            self.assertEqual(r.returncode, 0, r.stderr)
        return r

    def edit(self, rel, old, new):
        path = os.path.join(self.assets, rel)
        with open(path) as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, "w") as f:
            f.write(text.replace(old, new))

    def res(self, name):
        return os.path.join(self.out, name)

    def test_clean_build_makes_every_output(self):
        sources = snapshot(self.assets)
        self.build()
        self.assertEqual(snapshot(self.assets), sources, "the build wrote into the sources")
        self.assertEqual(set(snapshot(self.out)), {
            "square.png", "With blank.png", "dotted1.2.png", "tiny_an.png", "tiny_an.plist",
            "box.plist", "points.plist", "keys.plist", "fonts/DejaVuSans-Bold.ttf", "mp3/fx/beep.mp3",
            "beep.mp3"})
        self.assertEqual(pngio.read_size(self.res("square.png")), (40, 30))
        self.assertEqual(pngio.read_size(self.res("With blank.png")), (12, 8))
        with open(self.res("tiny_an.plist"), "rb") as f:
            frames = plistlib.load(f)["frames"]
        self.assertEqual(sorted(frames), ["tiny_01.png", "tiny_02.png", "tiny_03.png"])
        self.assertEqual(frames["tiny_02.png"]["sourceColorRect"], "{{3,3},{24,24}}")
        self.assertEqual(frames["tiny_03.png"]["sourceSize"], "{30,30}")
        with open(self.res("box.plist"), "rb") as f:
            body = plistlib.load(f)["bodies"]["fixture_l"]
        self.assertEqual(len(body["fixtures"][0]["polygons"]), 2)  # the L split in two
        with open(self.res("points.plist"), "rb") as a, \
                open(os.path.join(self.assets, "data", "points.plist"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        self.assertEqual(check_manifest.mp3_format(self.res("mp3/fx/beep.mp3")), (22050, 1))
        with tempfile.TemporaryDirectory() as work:
            level = soundkit.decoded_measure(self.res("mp3/fx/beep.mp3"), work)
        self.assertAlmostEqual(level["lufs"], soundkit.KINDS["action"], delta=0.5)
        self.assertLessEqual(level["peak_db"], soundkit.CEILING_DB + 0.3)
        # One recipe under two names is one sound: the files are the same to the byte.
        with open(self.res("beep.mp3"), "rb") as a, open(self.res("mp3/fx/beep.mp3"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        with open(os.path.join(self.dir.name, "build", "resource-cache", "loudness.tsv")) as f:
            rows = [line.split("\t") for line in f.read().splitlines()[1:]]
        self.assertEqual([(r[0], r[1], float(r[2])) for r in rows],
                         [("beep.mp3", "action", -18.0), ("mp3/fx/beep.mp3", "action", -18.0)])
        self.assertAlmostEqual(float(rows[0][3]), level["lufs"], delta=0.05)

    def test_pictures_ship_squashed_within_the_check_and_exact_where_listed(self):
        with open(os.path.join(self.assets, "lossless.txt"), "w") as f:
            f.write("# kept exact\nsquare.png  # drawn over its twin\nnot-made.png\n")
        r = self.build()
        self.assertIn("lossless.txt: not-made.png is not a file the build makes", r.stderr)
        rendered = os.path.join(self.dir.name, "square.png")
        subprocess.run(["rsvg-convert", os.path.join(self.assets, "images", "basic", "square.svg"),
                        "-o", rendered], check=True)
        self.assertEqual(pngio.read(self.res("square.png")), pngio.read(rendered))
        for name in ("With blank.png", "dotted1.2.png", "tiny_an.png"):
            with self.subTest(name):
                width, height, _ = pngio.read(self.res(name))  # every one still reads
                self.assertGreater(width * height, 0)
        # A second build squashes nothing again, and a changed list squashes only what it names.
        self.assertIn("made nothing new", self.build().stdout)
        os.remove(os.path.join(self.assets, "lossless.txt"))
        self.assertIn("made 1 squashed;", self.build().stdout)

    def test_an_exact_build_ships_pictures_as_drawn_and_leaves_the_squashed_ones_cached(self):
        # A gradient of many colours: its palette version differs from it, within the check.
        with open(os.path.join(self.assets, "images", "basic", "gradient.svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><defs>'
                    '<linearGradient id="h"><stop offset="0" stop-color="#CC3333"/>'
                    '<stop offset="1" stop-color="#3344CC"/></linearGradient>'
                    '<linearGradient id="v" x2="0" y2="1"><stop offset="0" stop-color="#33CC44" '
                    'stop-opacity="0"/><stop offset="1" stop-color="#33CC44"/></linearGradient>'
                    '</defs><rect width="200" height="200" fill="url(#h)"/>'
                    '<rect width="200" height="200" fill="url(#v)"/></svg>')
        rendered = os.path.join(self.dir.name, "gradient.png")
        subprocess.run(["rsvg-convert", os.path.join(self.assets, "images", "basic",
                                                     "gradient.svg"), "-o", rendered], check=True)
        self.build()
        self.assertNotEqual(pngio.read(self.res("gradient.png")), pngio.read(rendered))
        exact = os.path.join(self.dir.name, "exact", "Resources")
        cache = os.path.join(self.dir.name, "build", "resource-cache")
        self.build(out=exact, extra=["--exact", "--cache", cache])
        self.assertEqual(pngio.read(os.path.join(exact, "gradient.png")), pngio.read(rendered))
        self.assertEqual(sorted(os.listdir(exact)), sorted(os.listdir(self.out)))
        # The squashed pictures stay cached for the next ordinary build.
        self.assertIn("made nothing new", self.build().stdout)

    def test_unchanged_rebuild_rewrites_nothing(self):
        self.build()
        before = snapshot(self.out)
        r = self.build()
        self.assertIn("made nothing new", r.stdout)
        self.assertEqual(snapshot(self.out), before)

    def test_library_change_rebuilds_only_what_imports_it(self):
        self.build()
        before = snapshot(self.out)
        # fixtureshapes imports fixturecolours: both generators that import fixtureshapes redo.
        self.edit("lib/fixturecolours.py", "#3366CC", "#CC6633")
        self.build()
        after = snapshot(self.out)
        changed = {n for n in before if before[n] != after[n]}
        self.assertEqual(changed, {"With blank.png", "dotted1.2.png", "tiny_an.png", "keys.plist"})
        w, h, px = pngio.read(self.res("With blank.png"))
        self.assertEqual(tuple(px[:4]), (0xCC, 0x66, 0x33, 255))

    def test_removed_source_takes_its_output_along(self):
        self.build()
        os.remove(os.path.join(self.assets, "images", "basic", "square.svg"))
        os.remove(os.path.join(self.assets, "sounds", "beep.py"))
        self.build()
        self.assertFalse(os.path.exists(self.res("square.png")))
        self.assertFalse(os.path.exists(self.res("mp3/fx/beep.mp3")))
        self.assertTrue(os.path.exists(self.res("With blank.png")))

    def test_broken_sources_are_named_and_old_output_kept(self):
        self.build()
        cases = [
            ("images/basic/names.py", "import os", "import os\nraise RuntimeError('no paint')",
             r"assets/images/basic/names\.py: failed.*no paint", "With blank.png"),
            ("images/basic/square.svg", "<rect", "<rect<<",
             r"assets/images/basic/square\.svg: rsvg-convert cannot render", "square.png"),
            ("shapes/box.py", "[(0, 0), (20, 0), (20, 5), (5, 5), (5, 20), (0, 20)]",
             "[(0, 0), (5, 5), (10, 10)]",
             r"assets/shapes/box\.py: failed.*ShapeError", "box.plist"),
            ("data/points.plist", "</plist>", "",
             r"assets/data/points\.plist: not a readable property list", None),
            ("data/keys.py", "plistlib.dump(", "f.write(b'<plist>'); (",
             r"assets/data/keys\.py: keys\.plist: not a readable property list", "keys.plist"),
            ("sounds/beep.py", '"sine 440"', '"sine 440", "wobble"',
             r"assets/sounds/beep\.py: mp3/fx/beep\.mp3: failed", "mp3/fx/beep.mp3"),
        ]
        for rel, old, new, message, kept in cases:
            with self.subTest(source=rel):
                path = os.path.join(self.assets, rel)
                with open(path) as f:
                    good = f.read()
                self.edit(rel, old, new)
                r = self.build(expect_ok=False)
                self.assertEqual(r.returncode, 1)
                self.assertRegex(r.stderr, re.compile(message, re.S))
                if kept:
                    self.assertTrue(os.path.exists(self.res(kept)), f"{kept} was removed")
                with open(path, "w") as f:
                    f.write(good)
        self.build()

    def test_two_sources_of_one_name_are_an_error(self):
        other = os.path.join(self.assets, "images", "other")
        os.makedirs(other)
        shutil.copy(os.path.join(self.assets, "images", "basic", "square.svg"), other)
        shutil.copy(os.path.join(self.assets, "shapes", "box.py"),
                    os.path.join(self.assets, "shapes", "box2.py"))
        self.edit("shapes/box2.py", '"box.plist"', '"box2.plist"')
        r = self.build(expect_ok=False)
        self.assertRegex(r.stderr, r"assets/images/(basic|other)/square\.svg: makes square\.png, "
                                   r"which assets/images/(basic|other)/square\.svg makes too")
        self.assertRegex(r.stderr, r"body fixture_l is also in box\.plist")


if __name__ == "__main__":
    unittest.main()
