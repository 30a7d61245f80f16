#!/usr/bin/env python3
"""Builds the game's resource folder from assets/ (see docs/resources.md).

    assets/images/<group>/X.svg       -> X.png (rsvg-convert, at the SVG's own size)
    assets/images/<group>/G.py        -> run as `python3 G.py OUTDIR`; each OUTDIR/X.svg -> X.png,
                                         each OUTDIR/X.png copied
    assets/sheets/SHEET/ (as above)   -> SHEET.png + SHEET.plist, one frame "F.png" per F.svg
    assets/shapes/S.py                -> run as `python3 S.py OUTDIR`; each OUTDIR/NAME.plist
    assets/data/NAME.plist            -> NAME.plist (checked, copied)
    assets/data/D.py                  -> run as `python3 D.py OUTDIR`; each OUTDIR/NAME.plist
                                         (checked) is collected
    assets/sounds/R.py                -> the MP3s its SOUNDS list describes (tools/soundkit.py)
    the system's DejaVu Sans Bold     -> fonts/DejaVuSans-Bold.ttf, cut to the characters the
                                         game's strings and its languages use (fontsubset.py)

Every shipped PNG is then made smaller (pngsquash.py): an 8-bit palette where the quality check
passes, lossless otherwise, recompressed losslessly; a picture that would change visibly fails
the build. --exact ships every PNG as drawn instead, to see what the palettes change (its cache
is its own by default).

Every step is cached by content in the cache folder: an unchanged source (a script and the
library modules it imports, an SVG, a sheet's frames, a sound recipe) is not made again, and an
unchanged file of the resource folder is not rewritten. Work runs in parallel.
"""

import argparse
import concurrent.futures as cf
import json
import os
import plistlib
import runpy
import shutil
import subprocess
import sys
import threading
import time

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, TOOLS)
import buildcache  # noqa: E402
from buildcache import digest, file_digest  # noqa: E402
import soundkit  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_NAME = "fonts/DejaVuSans-Bold.ttf"
STEP_TIMEOUT = 600  # seconds for one generator or one sound
# Pillow and fontTools are Debian's modules, made for the system's interpreter, which may not be
# the one running this script.
DEBIAN_PYTHON = "/usr/bin/python3" if os.path.isfile("/usr/bin/python3") else sys.executable


class BuildError(Exception):
    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")
        self.source = source


def _tool_version(cmd):
    try:
        r = subprocess.run(cmd, capture_output=True, text=True)
        return (r.stdout + r.stderr).strip().splitlines()[0]
    except (OSError, IndexError):
        return "missing"


def _tail(text, lines=15):
    return "\n".join(text.strip().splitlines()[-lines:])


class Build:
    def __init__(self, assets, out, cache, jobs, verbose, exact=False):
        self.exact = exact  # PNGs ship as drawn, not squashed
        self.assets = os.path.abspath(assets)
        self.out = os.path.abspath(out)
        self.cache = os.path.abspath(cache)
        self.jobs = jobs
        self.verbose = verbose
        self.lib_dirs = [os.path.join(self.assets, "lib"), TOOLS]
        self.scanner = buildcache.ImportScanner(
            self.lib_dirs, {"layout": os.path.join(self.assets, "layout")})
        self.targets = {}   # resource name -> (cached file, key, origin)
        self.errors = []
        self.failed = set()  # origins whose previous output is kept
        self.used = set()    # cache entries this build refers to
        self.made = {"generators": 0, "pictures": 0, "sheets": 0, "sounds": 0, "squashed": 0,
                     "fonts": 0}
        self.lock = threading.Lock()
        self.rsvg = _tool_version(["rsvg-convert", "--version"])
        self.squasher = [buildcache.read(os.path.join(TOOLS, "pngsquash.py")),
                         _tool_version(["pngquant", "--version"]),
                         _tool_version(["optipng", "--version"])]

    # Helpers ------------------------------------------------------------------------------

    def rel(self, path):
        return os.path.relpath(path, os.path.dirname(self.assets))

    def note(self, what, name):
        with self.lock:
            self.made[what] += 1
            if self.verbose:
                print(f"  {what[:-1] if what.endswith('s') else what}: {name}", flush=True)

    def fail(self, error):
        with self.lock:
            self.errors.append(str(error))
            self.failed.add(error.source)

    def target(self, name, path, key, origin):
        with self.lock:
            if name in self.targets and self.targets[name][2] != origin:
                other = self.targets[name][2]
                self.errors.append(f"{origin}: makes {name}, which {other} makes too")
                self.failed.update((origin, other))
                return
            self.targets[name] = (path, key, origin)

    def cache_path(self, *parts):
        self.used.add(parts[:2])
        return os.path.join(self.cache, *parts)

    def env(self):
        env = dict(os.environ)
        env["PYTHONPATH"] = os.pathsep.join(self.lib_dirs + [env.get("PYTHONPATH", "")]).rstrip(
            os.pathsep)
        env["PYTHONDONTWRITEBYTECODE"] = "1"  # nothing is written into the source tree
        env["PYTHONHASHSEED"] = "0"
        return env

    def run(self, cmd, origin, cwd=None, name=None):
        """Runs one step; a failure names the file being made, when one is given."""
        def failure(message):
            return BuildError(origin, f"{name}: {message}" if name else message)

        try:
            r = subprocess.run(cmd, capture_output=True, text=True, cwd=cwd, env=self.env(),
                               timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise failure(f"still running after {STEP_TIMEOUT} s") from None
        except OSError as e:
            raise failure(f"cannot run {cmd[0]}: {e}") from None
        if r.returncode != 0:
            raise failure(f"failed (exit status {r.returncode}):\n{_tail(r.stderr or r.stdout)}")
        return r

    # Generators and pictures ------------------------------------------------------------

    def generate(self, script, kind):
        """Runs a generator (or reuses its cached output); returns {file name: path}."""
        origin = self.rel(script)
        key = digest(origin, self.scanner.key(kind, script))  # its folder is its working folder
        out = self.cache_path("gen", key)
        if not os.path.isfile(os.path.join(out, ".done")):
            tmp = out + ".tmp"
            shutil.rmtree(tmp, ignore_errors=True)
            os.makedirs(tmp)
            self.run([sys.executable, script, tmp], origin, cwd=os.path.dirname(script))
            open(os.path.join(tmp, ".done"), "w").close()
            shutil.rmtree(out, ignore_errors=True)
            os.replace(tmp, out)
            self.note("generators", origin)
        files = {}
        for name in sorted(os.listdir(out)):
            path = os.path.join(out, name)
            if name == ".done":
                continue
            if os.path.isdir(path):
                raise BuildError(origin, f"wrote a folder {name}/ (only files are collected)")
            files[name] = path
        return files

    def render(self, svg, origin):
        """SVG -> PNG at its own size; returns (cached PNG, key)."""
        key = digest("svg", self.rsvg, buildcache.read(svg))
        png = self.cache_path("png", key + ".png")
        if not os.path.isfile(png):
            # Two sources may hold the same picture (a loose image and a sheet frame): each
            # renders to its own temporary file, and the identical results replace each other.
            tmp = f"{png}.{threading.get_ident()}.part"
            os.makedirs(os.path.dirname(png), exist_ok=True)
            r = subprocess.run(["rsvg-convert", svg, "-o", tmp], capture_output=True, text=True)
            if r.returncode != 0 or not os.path.isfile(tmp) or os.path.getsize(tmp) == 0:
                raise BuildError(origin, f"rsvg-convert cannot render {os.path.basename(svg)}: "
                                         f"{_tail(r.stderr)}")
            os.replace(tmp, png)
            self.note("pictures", f"{origin} {os.path.basename(svg)}")
        return png, key

    def sources(self, folder):
        """The SVGs and generators of a picture folder (warns about anything else)."""
        svgs, scripts = [], []
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith(".svg"):
                svgs.append(path)
            elif name.endswith(".py"):
                scripts.append(path)
            elif not name.startswith(".") and name != "__pycache__":
                print(f"warning: {self.rel(path)}: not an .svg or .py source, ignored",
                      file=sys.stderr)
        return svgs, scripts

    def pictures(self, leaves, runners, folders, kind):
        """Renders every picture of the folders; returns {folder: {origin: {png name: (path,
        key)}}} for the sources that worked. Only this thread waits: no task waits for
        another, so the pools cannot starve."""
        renders = []   # (folder, origin, png name, future of (path, key))
        copies = []    # (folder, origin, png name, path)
        scripts = {}
        for folder in folders:
            svgs, gens = self.sources(folder)
            for svg in svgs:
                renders.append((folder, self.rel(svg), os.path.basename(svg)[:-4] + ".png",
                                leaves.submit(self.render, svg, self.rel(svg))))
            for script in gens:
                scripts[runners.submit(self.generate, script, kind)] = (folder, script)
        for fut in cf.as_completed(scripts):
            folder, script = scripts[fut]
            origin = self.rel(script)
            try:
                files = fut.result()
            except Exception as e:
                self.fail(_as_build_error(e, origin))
                continue
            for name, path in files.items():
                if name.endswith(".svg"):
                    if name[:-4] + ".png" in files:
                        self.fail(BuildError(origin, f"wrote both {name} and {name[:-4]}.png"))
                        continue
                    renders.append((folder, origin, name[:-4] + ".png",
                                    leaves.submit(self.render, path, origin)))
                elif name.endswith(".png"):
                    copies.append((folder, origin, name, path))
                else:
                    print(f"warning: {origin}: wrote {name}, which is neither .svg nor .png; "
                          "ignored", file=sys.stderr)
        result = {folder: {} for folder in folders}
        for folder, origin, name, path in copies:
            result[folder].setdefault(origin, {})[name] = (path, file_digest(path))
        for folder, origin, name, fut in renders:
            try:
                result[folder].setdefault(origin, {})[name] = fut.result()
            except Exception as e:
                self.fail(_as_build_error(e, origin))
        for folder in folders:
            for origin in list(result[folder]):
                if origin in self.failed:
                    del result[folder][origin]
        return result

    def images(self, leaves, runners):
        folders = _folders(os.path.join(self.assets, "images"))
        for by_origin in self.pictures(leaves, runners, folders, "image").values():
            for origin, files in by_origin.items():
                for name, (path, key) in files.items():
                    self.target(name, path, key, origin)

    def sheets(self, leaves, runners):
        folders = _folders(os.path.join(self.assets, "sheets"))
        packs = []
        for folder, by_origin in self.pictures(leaves, runners, folders, "sheet").items():
            sheet, origin = os.path.basename(folder), self.rel(folder)
            frames, seen = {}, {}
            for source, files in by_origin.items():
                for name, found in files.items():
                    if name in frames:
                        self.fail(BuildError(source, f"frame {name} is also made by {seen[name]}"))
                    frames[name], seen[name] = found, source
            if any(source.startswith(origin + os.sep) for source in self.failed):
                self.failed.add(origin)  # keep the old sheet rather than pack a partial one
            elif frames:
                packs.append((leaves.submit(self.pack, sheet, origin, frames), origin))
        for fut, origin in packs:
            try:
                origin, outputs = fut.result()
            except Exception as e:
                self.fail(_as_build_error(e, origin))
                continue
            for name, (path, key) in outputs.items():
                self.target(name, path, key, origin)

    def pack(self, sheet, origin, frames):
        key = digest("sheet", sheet, buildcache.read(os.path.join(TOOLS, "sheetpack.py")),
                     buildcache.read(os.path.join(TOOLS, "pngio.py")),
                     *[f"{n}={k}" for n, (_, k) in sorted(frames.items())])
        out = self.cache_path("sheet", key)
        names = [sheet + ".png", sheet + ".plist"]
        if not all(os.path.isfile(os.path.join(out, n)) for n in names):
            tmp = out + ".tmp"
            shutil.rmtree(tmp, ignore_errors=True)
            links = os.path.join(tmp, "frames")
            os.makedirs(links)
            for name, (path, _) in frames.items():
                os.symlink(path, os.path.join(links, name))
            self.run([sys.executable, os.path.join(TOOLS, "sheetpack.py"), tmp, sheet] +
                     [os.path.join(links, n) for n in sorted(frames)], origin)
            shutil.rmtree(links)
            shutil.rmtree(out, ignore_errors=True)
            os.replace(tmp, out)
            self.note("sheets", f"{sheet} ({len(frames)} frames)")
        return origin, {n: (os.path.join(out, n), file_digest(os.path.join(out, n))) for n in names}

    # Shapes, data, font -----------------------------------------------------------------

    def shapes(self, runners):
        """Submits the shape generators; returns a function that collects their files."""
        root = os.path.join(self.assets, "shapes")
        scripts = []
        if os.path.isdir(root):
            scripts = [os.path.join(root, n) for n in sorted(os.listdir(root)) if n.endswith(".py")]
        futures = [(runners.submit(self.generate, s, "shape"), s) for s in scripts]

        def collect():
            bodies = {}
            for fut, script in futures:
                origin = self.rel(script)
                try:
                    checked = {}
                    for name, path in fut.result().items():
                        if not name.endswith(".plist"):
                            raise BuildError(origin, f"wrote {name}; shape generators write .plist")
                        for body in _shape_bodies(path, origin, name):
                            if body in bodies:
                                raise BuildError(origin, f"{name}: body {body} is also in "
                                                         f"{bodies[body]} (names must be unique)")
                            bodies[body] = name
                        checked[name] = (path, file_digest(path))
                except Exception as e:
                    self.fail(_as_build_error(e, origin))
                    continue
                for name, (path, key) in checked.items():
                    self.target(name, path, key, origin)
        return collect

    def data(self, runners):
        """Copies the hand-written data plists and submits the data generators; returns a
        function that collects what the generators wrote. Every plist is parsed first."""
        root = os.path.join(self.assets, "data")
        if not os.path.isdir(root):
            return lambda: None
        names = sorted(os.listdir(root))
        for name in names:
            if name.endswith(".plist"):
                path = os.path.join(root, name)
                self.data_file(name, path, self.rel(path), "")
        futures = [(runners.submit(self.generate, os.path.join(root, n), "data"), n)
                   for n in names if n.endswith(".py")]

        def collect():
            for fut, script in futures:
                origin = self.rel(os.path.join(root, script))
                try:
                    files = fut.result()
                except Exception as e:
                    self.fail(_as_build_error(e, origin))
                    continue
                for name, path in files.items():
                    if not name.endswith(".plist"):
                        self.fail(BuildError(origin, f"wrote {name}; data generators write .plist"))
                        continue
                    self.data_file(name, path, origin, f"{name}: ")
        return collect

    def data_file(self, name, path, origin, which):
        try:
            with open(path, "rb") as f:
                plistlib.load(f)
        except Exception as e:  # plistlib raises several kinds for bad XML
            self.fail(BuildError(origin, f"{which}not a readable property list: {e}"))
            return
        self.target(name, path, file_digest(path), origin)

    def font(self):
        if not os.path.isfile(FONT):
            self.fail(BuildError(FONT, "missing (install fonts-dejavu-core)"))
            return
        script = os.path.join(TOOLS, "fontsubset.py")
        code = os.path.join(os.path.dirname(self.assets), "Classes")
        texts = [] if not os.path.isdir(code) else sorted(
            os.path.join(r, n) for r, _, files in os.walk(code) for n in files
            if n.endswith((".cpp", ".h")))
        key = digest("font", file_digest(FONT), buildcache.read(script),
                     *[f"{self.rel(t)}={file_digest(t)}" for t in texts])
        out = self.cache_path("font", key + ".ttf")
        if not os.path.isfile(out):
            os.makedirs(os.path.dirname(out), exist_ok=True)
            tmp = out + ".part"
            self.run([DEBIAN_PYTHON, script, FONT, tmp, code if texts else os.devnull], FONT)
            os.replace(tmp, out)
            self.note("fonts", FONT_NAME)
        self.target(FONT_NAME, out, key, FONT)

    def lossless_names(self):
        """The pictures assets/lossless.txt keeps off the palette."""
        path = os.path.join(self.assets, "lossless.txt")
        if not os.path.isfile(path):
            return set()
        with open(path, encoding="utf-8") as f:
            return {line.split("#", 1)[0].strip() for line in f} - {""}

    def squash(self, name, path, key, origin, lossless):
        """A shipped PNG made smaller (or its cached result); returns (path, key)."""
        small_key = digest("squash", *self.squasher, key, "lossless" if lossless else "palette")
        small = self.cache_path("small", small_key + ".png")
        if not os.path.isfile(small):
            os.makedirs(os.path.dirname(small), exist_ok=True)
            tmp = f"{small}.{threading.get_ident()}.part"
            cmd = [DEBIAN_PYTHON, os.path.join(TOOLS, "pngsquash.py"), path, tmp]
            self.run(cmd + (["--lossless"] if lossless else []), origin, name=name)
            os.replace(tmp, small)
            self.note("squashed", name)
        return small, small_key

    def squash_all(self, leaves):
        lossless = self.lossless_names()
        for name in sorted(lossless - set(self.targets)):
            print(f"warning: assets/lossless.txt: {name} is not a file the build makes",
                  file=sys.stderr)
        futures = [(leaves.submit(self.squash, name, path, key, origin, name in lossless), name,
                    origin)
                   for name, (path, key, origin) in sorted(self.targets.items())
                   if name.endswith(".png")]
        for fut, name, origin in futures:
            try:
                small, key = fut.result()
                self.targets[name] = (small, key, origin)
            except Exception as e:
                del self.targets[name]
                self.fail(_as_build_error(e, origin))

    # Sounds -----------------------------------------------------------------------------

    def sounds(self, leaves):
        root = os.path.join(self.assets, "sounds")
        if not os.path.isdir(root):
            return []
        versions = [_tool_version(c) for c in (["sox", "--version"], ["lame", "--version"],
                                               ["fluidsynth", "--version"],
                                               ["espeak-ng", "--version"])]
        renderer = [buildcache.read(os.path.join(TOOLS, n)) for n in ("soundkit.py",
                                                                      "loudness.py")]
        sys.path[:0] = [p for p in self.lib_dirs if p not in sys.path]
        futures = []
        names = {}
        by_key = {}  # recipes alike but for their names are rendered once, so the files match
        for file in sorted(os.listdir(root)):
            if not file.endswith(".py") or file.startswith("_"):
                continue
            path = os.path.join(root, file)
            origin = self.rel(path)
            try:
                recipes = runpy.run_path(path).get("SOUNDS")
                if not isinstance(recipes, list):
                    raise BuildError(origin, "defines no SOUNDS list")
            except BuildError as e:
                self.fail(e)
                continue
            except Exception as e:  # a recipe file is code: report whatever it raised
                self.fail(BuildError(origin, f"{type(e).__name__}: {e}"))
                continue
            for recipe in recipes:
                name = recipe.get("name") if isinstance(recipe, dict) else None
                if not name or not name.endswith(".mp3"):
                    self.fail(BuildError(origin, f"a SOUNDS entry is not a named .mp3: {recipe!r}"))
                    continue
                if name in names:
                    self.fail(BuildError(origin, f"{name} is also made by {names[name]}"))
                    continue
                names[name] = origin
                try:
                    text = json.dumps(recipe, sort_keys=True)
                    sound = json.dumps({k: v for k, v in recipe.items() if k != "name"}, sort_keys=True)
                except (TypeError, ValueError) as e:
                    self.fail(BuildError(origin, f"{name}: the recipe is not plain data ({e})"))
                    continue
                key = digest("sound", *versions, *renderer, sound)
                if key not in by_key:
                    by_key[key] = leaves.submit(self.sound, name, text, key, origin)
                futures.append((by_key[key], name, recipe.get("kind"), origin))
        return futures

    def sound(self, name, text, key, origin):
        """Renders a recipe (or reuses its cached sound); returns the MP3, its key and the
        loudness the renderer measured on it."""
        mp3 = self.cache_path("sound", key + ".mp3")
        measured = self.cache_path("sound", key + ".lufs")
        if not (os.path.isfile(mp3) and os.path.isfile(measured)):
            os.makedirs(os.path.dirname(mp3), exist_ok=True)
            recipe = mp3[:-4] + ".json"
            with open(recipe, "w") as f:
                f.write(text)
            try:
                r = self.run([sys.executable, os.path.join(TOOLS, "soundkit.py"), "render", recipe,
                              mp3], origin, name=name)
            finally:
                os.remove(recipe)
            with open(measured, "w") as f:
                f.write(r.stdout.strip() + "\n")
            self.note("sounds", name)
        with open(measured) as f:
            return mp3, key, float(f.read())

    def write_loudness(self, rows):
        """<cache>/loudness.tsv: every sound's kind, its target and its measured loudness."""
        with open(os.path.join(self.cache, "loudness.tsv"), "w") as f:
            f.write("name\tkind\ttarget LUFS\tmeasured LUFS\n")
            for name, kind, lufs in sorted(rows):
                f.write(f"{name}\t{kind}\t{soundkit.KINDS[kind]:.1f}\t{lufs:.2f}\n")

    # The whole build --------------------------------------------------------------------

    def build(self):
        start = time.monotonic()
        os.makedirs(self.out, exist_ok=True)
        os.makedirs(self.cache, exist_ok=True)
        # Leaves run one tool each (rsvg-convert, the packer, a sound); runners run generators.
        with cf.ThreadPoolExecutor(self.jobs) as leaves, \
                cf.ThreadPoolExecutor(self.jobs) as runners:
            sounds = self.sounds(leaves)
            shapes = self.shapes(runners)
            data = self.data(runners)
            self.images(leaves, runners)
            self.sheets(leaves, runners)
            shapes()
            data()
            self.font()
            loudness = []
            for fut, name, kind, origin in sounds:
                try:
                    mp3, key, lufs = fut.result()
                    self.target(name, mp3, key, origin)
                    loudness.append((name, kind, lufs))
                except Exception as e:
                    self.fail(_as_build_error(e, origin))
            self.write_loudness(loudness)
            if not self.exact:
                self.squash_all(leaves)
        return self.install(time.monotonic() - start)

    def install(self, elapsed):
        state = buildcache.InstallState(os.path.join(self.cache, "installed.json"))
        installed = sum(state.install(self.out, name, path, key, origin)
                        for name, (path, key, origin) in sorted(self.targets.items()))
        keep = set(self.targets) | state.names_from(self.failed)
        removed = state.remove_except(self.out, keep)
        state.save()
        self.prune()
        total = sum(os.path.getsize(os.path.join(self.out, n)) for n in keep
                    if os.path.isfile(os.path.join(self.out, n)))
        made = ", ".join(f"{v} {k}" for k, v in self.made.items() if v) or "nothing new"
        print(f"Resources: {len(keep)} files, {total / 1e6:.1f} MB in {self.out}; made {made}; "
              f"{installed} copied, {len(removed)} removed; {elapsed:.1f} s")
        for error in self.errors:
            print(f"error: {error}", file=sys.stderr)
        return 1 if self.errors else 0

    def prune(self):
        """Drops cache entries this build did not use, so the cache holds one build's worth."""
        if self.errors:
            return  # a failed source's old entries may be wanted again
        kinds = ("gen", "png", "sheet", "sound", "font") + (() if self.exact else ("small",))
        for kind in kinds:  # an exact build keeps the squashed pictures of a shared cache
            folder = os.path.join(self.cache, kind)
            if not os.path.isdir(folder):
                continue
            for name in os.listdir(folder):
                if (kind, name) not in self.used:
                    path = os.path.join(folder, name)
                    if os.path.isdir(path):
                        shutil.rmtree(path)
                    else:
                        os.remove(path)


def _as_build_error(error, origin):
    """A step's failure as a BuildError naming its source (a fault of this script included)."""
    if isinstance(error, BuildError):
        return error
    return BuildError(origin, f"{type(error).__name__}: {error}")


def _folders(root):
    if not os.path.isdir(root):
        return []
    return [os.path.join(root, n) for n in sorted(os.listdir(root))
            if os.path.isdir(os.path.join(root, n)) and not n.startswith((".", "__"))]


def _shape_bodies(path, origin, name):
    try:
        with open(path, "rb") as f:
            data = plistlib.load(f)
        if data["metadata"]["format"] != 1 or not data["metadata"]["ptm_ratio"] > 0:
            raise ValueError("metadata must be format 1 with a positive ptm_ratio")
        return list(data["bodies"])
    except Exception as e:
        raise BuildError(origin, f"{name} is not a shape file: {e}") from None


def main(argv=None):
    repo = os.path.dirname(TOOLS)
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                formatter_class=argparse.RawDescriptionHelpFormatter,
                                epilog=__doc__.split("\n\n", 1)[1])
    p.add_argument("--assets", default=os.path.join(repo, "assets"), help="source folder")
    p.add_argument("--out", required=True, help="resource folder to fill (e.g. build/Resources)")
    p.add_argument("--cache", help="cache folder (default: resource-cache beside --out)")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="parallel steps")
    p.add_argument("-v", "--verbose", action="store_true", help="name everything that is made")
    p.add_argument("--exact", action="store_true",
                   help="ship every PNG as drawn (no palette, no recompression), to compare")
    args = p.parse_args(argv)
    cache = args.cache or os.path.join(os.path.dirname(os.path.abspath(args.out)),
                                       "resource-cache" + ("-exact" if args.exact else ""))
    return Build(args.assets, args.out, cache, max(1, args.jobs), args.verbose,
                 args.exact).build()


if __name__ == "__main__":
    sys.exit(main())
