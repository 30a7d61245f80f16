"""The manifest check on a small resource folder: each rule passes a file that meets it and
names the file and the fault when it does not."""

import contextlib
import io
import os
import plistlib
import subprocess
import tempfile
import unittest

import testsupport
import check_manifest
import pngio
import sheetpack
from shapefile import ShapeFile

# (manifest row: kind, name, classes, rules), the problem expected (a fragment) or None.
CASES = [
    (("image", "bg.png", "Shell", "exact 1136x640"), None),
    (("image", "bg.png", "Shell", "exact 1136x641"), "must be exactly 641 px tall"),
    (("image", "door.png", "Shell", "exact 600x*; min *x640"), None),
    (("image", "door.png", "Shell", "min *x700"), "is 600x640; must be at least 700 px tall"),
    (("image", "card.png", "Shell", "max 102x*"), None),
    (("image", "card.png", "Shell", "max 90x*"), "must be at most 90 px wide"),
    (("image", "card2.png", "Shell", "same card.png"), None),
    (("image", "card3.png", "Shell", "same card.png"), "must match card.png (100x60)"),
    (("image", "card3.png", "Shell", "same gone.png"), "gone.png, which is missing"),
    (("image", "gone.png", "Shell", ""), "gone.png: missing (needed by Shell)"),
    (("image", "fake.png", "Shell", ""), "not a PNG file"),
    (("sheet", "walk_an.plist", "Shell", "frames walk"), None),
    (("sheet", "gap_an.plist", "Shell", "frames gap"), "unexpected: gap_03.png"),
    (("sheet", "lost.plist", "Shell", ""), "texture lost.png is missing"),
    (("sheet-frame", "walk_02.png", "Shell", "in walk_an.plist; exact 40x30"), None),
    (("sheet-frame", "walk_02.png", "Shell", "in walk_an.plist; min 50x*"),
     "is 40x30; must be at least 50 px wide"),
    (("sheet-frame", "walk_09.png", "Shell", "in walk_an.plist"), "not a frame of walk_an.plist"),
    (("sheet-frame", "walk_01.png", "Shell", "in nowhere.plist"), "nowhere.plist is missing"),
    (("shape-plist", "good.plist", "Shell", "bodies l_shape,ball"), None),
    (("shape-plist", "good.plist", "Shell", "bodies l_shape,wheel"), "has no body wheel"),
    (("shape-plist", "bad.plist", "Shell", ""), "body spike, fixture 0: polygon 0 is not convex"),
    (("shape-plist", "bad.plist", "Shell", ""), "polygon 1 must have 3..8 points"),
    (("plist", "pos.plist", "Shell", "rows 2,1"), None),
    (("plist", "pos.plist", "Shell", "rows 2,2"), "row 2 must hold at least 2"),
    (("plist", "pos.plist", "Shell", "keys a"), "root is not a dictionary"),
    (("plist", "info.plist", "Shell", "keys tooth1,tooth2"), None),
    (("plist", "info.plist", "Shell", "keys tooth1,tooth3"), "has no key tooth3"),
    (("sound", "mp3/pop.mp3", "Shell", ""), None),
    (("music", "mp3/pop.mp3", "Shell", ""), "22050 Hz, 1 channel(s); wanted 44100 Hz, 2"),
    (("music", "mp3/tune.mp3", "Shell", ""), None),
    (("sound", "points.txt", "Shell", ""), "not an MP3 file"),
]


def blank(path, w, h):
    pngio.write(path, w, h, bytearray(w * h * 4))


class ManifestCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        r = cls.res = cls.dir.name
        for name, (w, h) in {"bg.png": (1136, 640), "door.png": (600, 640), "card.png": (100, 60),
                             "card2.png": (100, 60), "card3.png": (101, 60)}.items():
            blank(os.path.join(r, name), w, h)
        with open(os.path.join(r, "fake.png"), "w") as f:
            f.write("not a picture")
        frames = os.path.join(r, "frames")
        os.makedirs(frames)
        for name in ("walk_01.png", "walk_02.png", "gap_01.png", "gap_03.png"):
            blank(os.path.join(frames, name), 40, 30)
        for sheet in ("walk", "gap"):
            sheetpack.build(r, f"{sheet}_an", {n: os.path.join(frames, n)
                                               for n in os.listdir(frames) if n.startswith(sheet)})
        with open(os.path.join(r, "lost.plist"), "wb") as f:
            plistlib.dump({"frames": {}, "metadata": {"format": 2, "textureFileName": "lost.png"}}, f)
        good = ShapeFile(32)
        good.body("l_shape").polygon([(0, 0), (20, 0), (20, 5), (5, 5), (5, 20), (0, 20)])
        good.body("ball").circle(5)
        good.write(os.path.join(r, "good.plist"))
        bad = {"metadata": {"format": 1, "ptm_ratio": 32}, "bodies": {"spike": {
            "anchorpoint": "{0.5,0.5}", "fixtures": [{
                "fixture_type": "POLYGON",
                "polygons": [["{0,0}", "{10,0}", "{1,1}", "{0,10}"],
                             ["{%d,%d}" % (i, i * i) for i in range(9)]]}]}}}
        with open(os.path.join(r, "bad.plist"), "wb") as f:
            plistlib.dump(bad, f)
        with open(os.path.join(r, "pos.plist"), "wb") as f:
            plistlib.dump([["{1,2}", "{3.5,-4}"], ["{0,0}"]], f)
        with open(os.path.join(r, "info.plist"), "wb") as f:
            plistlib.dump({"tooth1": {}, "tooth2": {}}, f)
        with open(os.path.join(r, "points.txt"), "w") as f:
            f.write("{1,2}")
        os.makedirs(os.path.join(r, "mp3"))
        wav = os.path.join(r, "t.wav")
        for name, lame in (("pop", ["-m", "m", "--resample", "22.05", "-b", "48"]),
                           ("tune", ["-m", "j", "--resample", "44.1", "-b", "96"])):
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", wav, "synth", "0.2", "sine",
                            "440"], check=True)
            subprocess.run(["lame", "--quiet", *lame, wav, os.path.join(r, "mp3", name + ".mp3")],
                           check=True)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_rules(self):
        for fields, expected in CASES:
            with self.subTest(row=fields):
                checker = check_manifest.Checker(self.res)
                checker.check(check_manifest.Row(*fields, line=1))
                if expected is None:
                    self.assertEqual(checker.problems, [])
                else:
                    self.assertTrue(any(expected in p and p.startswith(fields[1])
                                        for p in checker.problems), checker.problems)

    def test_only_rows_of_the_given_classes_are_checked(self):
        manifest = os.path.join(self.res, "manifest.tsv")
        with open(manifest, "w") as f:
            f.write("# comment\nkind\tname\tclasses\trules\n"
                    "image\tbg.png\tShell, Game\texact 1136x640\n"
                    "image\tgone.png\tGame\t\n"
                    "image\tfake.png\t*\t\n")
        cases = [(["--classes", "Shell"], {"fake.png"}),
                 (["--classes", "Shell,Game"], {"fake.png", "gone.png"}),
                 (["--classes", "Shell", "Game"], {"fake.png", "gone.png"}),
                 (["--all"], {"fake.png", "gone.png"})]
        for which, faulty in cases:
            with self.subTest(which=which):
                out = io.StringIO()
                with contextlib.redirect_stdout(out):
                    status = check_manifest.main(["--resources", self.res, "--manifest",
                                                  manifest] + which)
                lines = out.getvalue().splitlines()
                self.assertEqual(status, 1)
                self.assertEqual({line.split(":")[0] for line in lines[:-1]}, faulty)

    def test_manifest_mistakes_are_reported_with_their_line(self):
        for bad in ("image\tx.png\tShell\tmin 10 x 10\n", "picture\tx.png\tShell\t\n",
                    "image\tx.png\n", "image\tx.png\tShell\tround\n"):
            with self.subTest(line=bad):
                manifest = os.path.join(self.res, "bad.tsv")
                with open(manifest, "w") as f:
                    f.write("kind\tname\tclasses\trules\n" + bad)
                with self.assertRaisesRegex(check_manifest.ManifestError, r"bad\.tsv:2:"):
                    check_manifest.read_manifest(manifest)

    def test_project_manifest_reads_and_covers_every_shipped_file(self):
        rows = check_manifest.read_manifest(os.path.join(testsupport.REPO, "assets",
                                                         "manifest.tsv"))
        files = [r for r in rows if r.kind != "sheet-frame"]
        self.assertEqual(len({r.name for r in files}), len(files), "a file is listed twice")
        for r in rows:
            self.assertTrue(r.classes, f"{r.name} has no class")
            if r.kind == "sheet-frame":
                self.assertTrue(any(x.startswith("in ") for x in r.rules), r.name)


if __name__ == "__main__":
    unittest.main()
