#!/usr/bin/env python3
"""Checks a built resource folder against assets/manifest.tsv, for the classes that are built.

    check_manifest.py --resources build/Resources --classes HelloWorld SecondScene ...
    check_manifest.py --resources build/Resources --all
    check_manifest.py --rows-json rows.json     the rows as JSON, for other readers

Every manifest row used by one of the classes (or by "*") must be present and meet its rules;
the rule syntax is described at the top of the manifest. Prints one line per problem and exits
with status 1 if there is any.
"""

import argparse
import json
import subprocess
import os
import plistlib
import re
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KINDS = {"image", "sheet", "sheet-frame", "plist", "shape-plist", "sound", "music", "font"}
_NUM = r"-?\d+(?:\.\d+)?(?:e-?\d+)?"
POINT = re.compile(rf"^\{{\s*({_NUM})\s*,\s*({_NUM})\s*\}}$")
RECT = re.compile(rf"^\{{\s*\{{\s*({_NUM})\s*,\s*({_NUM})\s*\}}\s*,\s*\{{\s*({_NUM})\s*,\s*({_NUM})"
                  rf"\s*\}}\s*\}}$")
SIZE_RULE = re.compile(r"^(min|max|exact) (\d+|\*)x(\d+|\*)$")


class ManifestError(Exception):
    pass


class Row:
    def __init__(self, kind, name, classes, rules, line):
        self.kind, self.name, self.line = kind, name, line
        self.classes = [c.strip() for c in classes.split(",") if c.strip()]
        self.rules = [r.strip() for r in rules.split(";") if r.strip()]


def read_manifest(path):
    rows, header = [], None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            if len(fields) not in (3, 4):
                raise ManifestError(f"{path}:{number}: expected 3 or 4 tab-separated fields")
            row = Row(*(fields + [""])[:4], number)
            if row.kind not in KINDS:
                raise ManifestError(f"{path}:{number}: unknown kind {row.kind!r}")
            for rule in row.rules:
                _parse_rule(rule, f"{path}:{number}")
            rows.append(row)
    return rows


def _parse_rule(rule, where):
    word, _, arg = rule.partition(" ")
    if word in ("min", "max", "exact"):
        m = SIZE_RULE.match(rule)
        if not m:
            raise ManifestError(f"{where}: bad size rule {rule!r} (e.g. 'min 1136x640')")
        return word, tuple(None if v == "*" else int(v) for v in m.groups()[1:])
    if word in ("same", "in", "frames") and arg:
        return word, arg
    if word in ("bodies", "keys") and arg:
        return word, [a.strip() for a in arg.split(",")]
    if word == "rows" and re.match(r"^\d+(,\d+)*$", arg):
        return word, [int(a) for a in arg.split(",")]
    raise ManifestError(f"{where}: unknown rule {rule!r}")


def _point(text):
    m = POINT.match(text) if isinstance(text, str) else None
    return (float(m.group(1)), float(m.group(2))) if m else None


def _rect(text):
    m = RECT.match(text) if isinstance(text, str) else None
    return tuple(float(v) for v in m.groups()) if m else None


def _load_plist(path):
    with open(path, "rb") as f:
        return plistlib.load(f)


def mp3_format(path):
    """(sample rate, channels) from the first MPEG audio frame header."""
    with open(path, "rb") as f:
        data = f.read(64 * 1024)
    pos = 0
    if data[:3] == b"ID3" and len(data) >= 10:
        pos = 10 + ((data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9])
    while pos + 4 <= len(data):
        if data[pos] == 0xFF and data[pos + 1] & 0xE0 == 0xE0:
            version = (data[pos + 1] >> 3) & 3  # 3 = MPEG 1, 2 = MPEG 2, 0 = MPEG 2.5
            rate_index = (data[pos + 2] >> 2) & 3
            if version != 1 and rate_index != 3:
                base = [11025, 12000, 8000] if version == 0 else \
                    [22050, 24000, 16000] if version == 2 else [44100, 48000, 32000]
                return base[rate_index], 1 if data[pos + 3] >> 6 == 3 else 2
        pos += 1
    return None


class Checker:
    def __init__(self, resources):
        self.resources = resources
        self.problems = []
        self._sheets = {}

    def problem(self, row, text):
        self.problems.append(f"{row.name}: {text} (needed by {', '.join(row.classes)})")

    def path(self, name):
        return os.path.join(self.resources, name)

    def image_size(self, name):
        try:
            return pngio.read_size(self.path(name))
        except (OSError, pngio.PngError):
            return None

    def sheet(self, name):
        """{frame name: source size} of a sheet, or an error text."""
        if name not in self._sheets:
            self._sheets[name] = self._read_sheet(name)
        return self._sheets[name]

    def _read_sheet(self, name):
        try:
            data = _load_plist(self.path(name))
            frames, meta = data["frames"], data.get("metadata", {})
        except Exception as e:
            return f"sheet {name} is missing or unreadable ({type(e).__name__})"
        texture = meta.get("realTextureFileName") or meta.get("textureFileName") or \
            name[:-6] + ".png"
        tex = os.path.join(os.path.dirname(name), texture)
        size = self.image_size(tex)
        if size is None:
            return f"sheet {name}: its texture {texture} is missing"
        declared = _point(meta.get("size", ""))
        if declared and declared != tuple(map(float, size)):
            return f"sheet {name}: metadata size {meta['size']} but {texture} is {size[0]}x{size[1]}"
        out = {}
        for frame, entry in frames.items():
            rect = _rect(entry.get("frame") or entry.get("textureRect") or "")
            source = _point(entry.get("sourceSize") or entry.get("spriteSourceSize") or "")
            if rect is None or source is None:
                return f"sheet {name}: frame {frame} has no readable rect and source size"
            x, y, w, h = rect
            if entry.get("rotated") or entry.get("textureRotated"):
                w, h = h, w
            if x < 0 or y < 0 or x + w > size[0] or y + h > size[1]:
                return f"sheet {name}: frame {frame} lies outside the {size[0]}x{size[1]} texture"
            out[frame] = (int(source[0]), int(source[1]))
        return out

    # Rules -------------------------------------------------------------------------------

    def check(self, row):
        if not os.path.isfile(self.path(row.name)) and row.kind != "sheet-frame":
            self.problem(row, "missing")
            return
        size = getattr(self, "_kind_" + row.kind.replace("-", "_"))(row)
        for rule in row.rules:
            word, arg = _parse_rule(rule, row.name)
            if word in ("min", "max", "exact", "same") and size is None:
                continue  # the kind check already reported why there is no size
            getattr(self, "_rule_" + word)(row, arg, size)

    def _kind_image(self, row):
        size = self.image_size(row.name)
        if size is None:
            self.problem(row, "not a PNG file")
        return size

    def _kind_sheet_frame(self, row):
        sheet = next((_parse_rule(r, row.name)[1] for r in row.rules if r.startswith("in ")), None)
        if sheet is None:
            self.problem(row, "a sheet frame needs an 'in SHEET.plist' rule")
            return None
        frames = self.sheet(sheet)
        if isinstance(frames, str):
            self.problem(row, frames)
            return None
        if row.name not in frames:
            self.problem(row, f"not a frame of {sheet}")
            return None
        return frames[row.name]

    def _kind_sheet(self, row):
        frames = self.sheet(row.name)
        if isinstance(frames, str):
            self.problem(row, frames)
        elif not frames:
            self.problem(row, "has no frames")

    def _kind_plist(self, row):
        try:
            _load_plist(self.path(row.name))
        except Exception as e:
            self.problem(row, f"not a readable property list ({e})")

    def _kind_shape_plist(self, row):
        try:
            data = _load_plist(self.path(row.name))
            if data["metadata"]["format"] != 1:
                self.problem(row, f"metadata format is {data['metadata']['format']}, not 1")
            bodies = data["bodies"]
        except Exception as e:
            self.problem(row, f"not a shape file ({type(e).__name__}: {e})")
            return
        for body, entry in bodies.items():
            for i, fixture in enumerate(entry.get("fixtures", [])):
                for text in _fixture_faults(fixture):
                    self.problem(row, f"body {body}, fixture {i}: {text}")

    def _kind_sound(self, row, want=(22050, 1)):
        fmt = mp3_format(self.path(row.name))
        if fmt is None:
            self.problem(row, "not an MP3 file")
        elif fmt != want:
            self.problem(row, f"{fmt[0]} Hz, {fmt[1]} channel(s); wanted {want[0]} Hz, "
                              f"{want[1]} channel(s)")

    def _kind_music(self, row):
        self._kind_sound(row, (44100, 2))

    def _kind_font(self, row):
        with open(self.path(row.name), "rb") as f:
            if f.read(4) not in (b"\0\1\0\0", b"OTTO", b"true"):
                self.problem(row, "not a TrueType/OpenType font")

    def _rule_min(self, row, bound, size):
        self._bound(row, "at least", bound, size, lambda have, want: have >= want)

    def _rule_max(self, row, bound, size):
        self._bound(row, "at most", bound, size, lambda have, want: have <= want)

    def _rule_exact(self, row, bound, size):
        self._bound(row, "exactly", bound, size, lambda have, want: have == want)

    def _bound(self, row, words, bound, size, ok):
        for have, want, axis in ((size[0], bound[0], "wide"), (size[1], bound[1], "tall")):
            if want is not None and not ok(have, want):
                self.problem(row, f"is {size[0]}x{size[1]}; must be {words} {want} px {axis}")

    def _rule_same(self, row, other, size):
        theirs = self.image_size(other)
        if theirs is None:
            self.problem(row, f"must match the size of {other}, which is missing")
        elif tuple(theirs) != tuple(size):
            self.problem(row, f"is {size[0]}x{size[1]}; must match {other} "
                              f"({theirs[0]}x{theirs[1]})")

    def _rule_in(self, row, sheet, size):
        pass  # used by the sheet-frame kind check

    def _rule_frames(self, row, prefix, size):
        frames = self.sheet(row.name)
        if isinstance(frames, str) or not frames:
            return
        want = {f"{prefix}_{i:02d}.png" for i in range(1, len(frames) + 1)}
        if set(frames) != want:
            odd = sorted(set(frames) - want)
            self.problem(row, f"frames must be exactly {prefix}_01.png .. "
                              f"{prefix}_{len(frames):02d}.png; unexpected: {', '.join(odd)}")

    def _rule_bodies(self, row, names, size):
        try:
            bodies = _load_plist(self.path(row.name))["bodies"]
        except Exception:
            return
        missing = [n for n in names if n not in bodies]
        if missing:
            self.problem(row, f"has no body {', '.join(missing)}")

    def _rule_keys(self, row, keys, size):
        try:
            data = _load_plist(self.path(row.name))
        except Exception:
            return
        if not isinstance(data, dict):
            self.problem(row, "root is not a dictionary")
            return
        missing = [k for k in keys if k not in data]
        if missing:
            self.problem(row, f"has no key {', '.join(missing)}")

    def _rule_rows(self, row, counts, size):
        try:
            data = _load_plist(self.path(row.name))
        except Exception:
            return
        if not isinstance(data, list) or len(data) < len(counts):
            self.problem(row, f"root must be an array of at least {len(counts)} arrays")
            return
        for i, (entries, need) in enumerate(zip(data, counts), 1):
            points = [e for e in entries if _point(e)] if isinstance(entries, list) else []
            if not isinstance(entries, list) or len(points) != len(entries) or len(points) < need:
                self.problem(row, f"row {i} must hold at least {need} \"{{x,y}}\" points")


def _fixture_faults(fixture):
    kind = fixture.get("fixture_type")
    if kind == "CIRCLE":
        circle = fixture.get("circle", {})
        if not float(circle.get("radius", 0)) > 0 or _point(circle.get("position", "")) is None:
            yield "circle needs a positive radius and a position"
        return
    if kind != "POLYGON":
        yield f"unknown fixture_type {kind!r}"
        return
    polygons = fixture.get("polygons") or []
    if not polygons:
        yield "polygon fixture without polygons"
    for k, polygon in enumerate(polygons):
        pts = [_point(p) for p in polygon]
        if None in pts or not 3 <= len(pts) <= 8:
            yield f"polygon {k} must have 3..8 points"
            continue
        turns = [(b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
                 for a, b, c in zip(pts, pts[1:] + pts[:1], pts[2:] + pts[:2])]
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1])) / 2
        if abs(area) < 1e-3 or not (all(t >= 0 for t in turns) or all(t <= 0 for t in turns)):
            yield f"polygon {k} is not convex or has no area"


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--resources", help="the built resource folder")
    p.add_argument("--rows-json", metavar="FILE",
                   help="write the rows (kind, name, classes) as JSON to FILE and stop")
    p.add_argument("--manifest", default=os.path.join(REPO, "assets", "manifest.tsv"))
    which = p.add_mutually_exclusive_group()
    which.add_argument("--classes", nargs="+", help="classes whose files must be there")
    which.add_argument("--all", action="store_true", help="every row of the manifest")
    p.add_argument("--games-of", metavar="PROGRAM",
                   help="also the mini-games that `PROGRAM --list-games` names (the built ones)")
    args = p.parse_args(argv)
    try:
        rows = read_manifest(args.manifest)
    except (OSError, ManifestError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 2
    if args.rows_json:
        with open(args.rows_json, "w", encoding="utf-8") as out:
            json.dump([{"kind": r.kind, "name": r.name, "classes": r.classes} for r in rows], out,
                      indent=1)
        return 0
    if not args.resources or not (args.classes or args.all):
        p.error("--resources and one of --classes or --all are needed")
    classes = {c for arg in args.classes or [] for c in arg.split(",") if c}
    if args.games_of:
        try:
            listed = subprocess.run([args.games_of, "--list-games"], check=True,
                                    capture_output=True, text=True).stdout
        except (OSError, subprocess.CalledProcessError) as e:
            print(f"error: cannot list the games of {args.games_of}: {e}", file=sys.stderr)
            return 2
        classes |= set(listed.split())
    chosen = [r for r in rows if args.all or "*" in r.classes or classes & set(r.classes)]
    checker = Checker(args.resources)
    for row in chosen:
        checker.check(row)
    for text in checker.problems:
        print(text)
    scope = "every class" if args.all else ", ".join(sorted(classes))
    print(f"{len(chosen)} of {len(rows)} manifest rows checked ({scope}): "
          f"{len(checker.problems) or 'no'} problem{'' if len(checker.problems) == 1 else 's'}")
    return 1 if checker.problems else 0


if __name__ == "__main__":
    sys.exit(main())
