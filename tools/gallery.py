#!/usr/bin/env python3
"""Renders every shell screen and every built mini-game at three screen shapes.

    tools/gallery.py BUILD_DIR [--out DIR] [--shapes 4x3,16x9,20x9] [--only WORD] [--sheets DIR]
                     [--docs DIR] [--compare DIR] [--resources DIR]

BUILD_DIR holds platform/desktop/rexclinic and Resources/ (--resources plays another resource
folder, such as one built with `build_resources.py --exact`). The pictures go to OUT_DIR (default
BUILD_DIR/gallery), one folder per shape, and one contact sheet per shape beside them
(gallery_<shape>.png). --sheets copies the three contact sheets to DIR (docs/ for the README);
--docs copies the title, the dentistry screen and the cavity game at 16:9 there too. --compare DIR
compares every picture with the one of the same name in an earlier gallery and prints how far
they differ.

Everything is played through the headless driver as a child would: taps on what the screen
shows. The mini-games come from the registry (`rexclinic --list-games`), so a newly built game
appears without a change here: each is started straight away (`--game CLASS`) and shown at its
start, halfway to its completion and at its completion overlay, playing itself by its coach
(the driver's `selfplay`). A game whose start or middle wants another moment gets a row in
START or MIDDLE.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHAPES = {"4x3": (1024, 768), "16x9": (1136, 640), "20x9": (2400, 1080)}
DEPARTMENTS = ["YK", "NEK", "GK", "BF", "JZ", "YK2", "NK", "TJ"]
GAME_COUNTS = [2, 3, 1, 1, 5, 4, 4, 4]
ROOM_POINTS = [(271, 440), (554, 441), (835, 441), (272, 290), (554, 290), (836, 289),
               (273, 140), (835, 139)]
SEED = 3
GAME_LIMIT = 120  # virtual seconds a game may take to complete by itself

# Seconds of self-play before a game's middle picture, where half the way to its completion
# does not show the game at its most telling. Class name -> seconds.
MIDDLE = {"JZ_InjectLayer": 5.85}
# Seconds after a game's screen settles before its start picture, where the start fades in.
START = {"YK2_ColorBlindLayer": 0.6, "NK_PuzzleLayer": 3.0, "JZ_InjectLayer": 1.3}

NUMBER_WORDS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8,
                "nine": 9}


class Failure(Exception):
    pass


class Session:
    """One headless game run, driven line by line."""

    def __init__(self, build, size, game=None, seed=SEED, resources=None):
        exe = os.path.join(build, "platform", "desktop", "rexclinic")
        args = [exe, "--headless", "--drive", "--size", f"{size[0]}x{size[1]}", "--seed",
                str(seed), "--resources", resources or os.path.join(build, "Resources")]
        if game:  # straight into that mini-game
            args += ["--game", game]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            try:
                self.send("quit")
            except Failure:
                pass
        self.proc.wait(timeout=30)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        reply = self.proc.stdout.readline()
        if not reply:
            raise Failure(f"the game ended at '{line}'")
        reply = json.loads(reply)
        if not reply.get("ok"):
            raise Failure(f"'{line}': {reply.get('error')}")
        return reply

    def wait(self, seconds):
        return self.send(f"wait {seconds}")

    def nodes(self):
        """Every node of the running scene, depth first."""
        out = []

        def walk(node):
            out.append(node)
            for child in node["children"]:
                walk(child)

        tree = self.send("tree")["tree"]
        if tree:
            walk(tree)
        return out

    def find(self, image):
        return [n for n in self.nodes() if n["image"] == image and n["visible"]]

    def scene(self):
        return self.send("frames 0")["scene"]

    def until(self, seen, what, timeout=20, step=0.25):
        waited = 0.0
        while not seen():
            if waited > timeout:
                raise Failure(f"{what} did not show within {timeout} s")
            self.wait(step)
            waited += step

    def settle(self, scene, timeout=20):
        self.until(lambda: self.send("frames 1")["scene"] == scene and
                   not self.send("frames 0")["transition"], scene, timeout)

    def tap(self, point):
        self.send(f"tap {point[0]:.1f} {point[1]:.1f}")

    def tap_image(self, image):
        found = self.find(image)
        if not found:
            raise Failure(f"no {image} on screen")
        x, y, w, h = found[-1]["box"]
        self.tap((x + w / 2, y + h / 2))

    def shot(self, path):
        self.send(f"screenshot {path}")


# ------------------------------------------------------------------ the road through the shell


def to_title(s):
    s.settle("HelloWorld", timeout=10)
    s.wait(0.5)


def gate_answer(s):
    for n in s.nodes():
        m = re.search(r"what is (\w+) plus (\w+)\?", n.get("text") or "")
        if m:
            return NUMBER_WORDS[m.group(1)] + NUMBER_WORDS[m.group(2)]
    raise Failure("no question on the gate")


def tap_key(s, digit):
    for n in s.nodes():
        for c in n["children"]:
            if c.get("text") == str(digit) and n["image"] == "gate key":
                x, y, w, h = n["box"]
                s.tap((x + w / 2, y + h / 2))
                return
    raise Failure(f"no key {digit} on the gate")


def buttons_up(s, department):
    code = DEPARTMENTS[department - 1]

    def up():
        found = [n for n in s.nodes() if (n["image"] or "").startswith(f"Se_{code}_")
                 and n["image"].endswith("2.png")]
        return len(found) == GAME_COUNTS[department - 1] and all(n["actions"] == 0 for n in found)

    s.until(up, f"the game buttons of {code}")
    s.until(lambda: not s.find("RoomChoose_door1.png"), "the doors opened")


def shell_screens(s, shoot):
    """The shell, screen by screen, in one run."""
    s.send("frames 30")
    shoot(s, "splash")
    to_title(s)
    shoot(s, "title")
    s.tap_image("parentButton.png")
    s.wait(0.5)
    shoot(s, "parent gate")
    for digit in str(gate_answer(s)):
        tap_key(s, int(digit))
    s.settle("ParentScene")
    shoot(s, "parent area")
    s.send("back")
    s.settle("HelloWorld")
    s.tap_image("beginButton.png")
    s.settle("SecondScene")
    shoot(s, "corridor")
    s.tap(ROOM_POINTS[0])
    s.wait(0.8)
    shoot(s, "corridor zoom")
    s.wait(1.6)
    shoot(s, "doors shut")
    s.settle("YK_MainLayer")
    s.wait(1.0)
    shoot(s, "doors opening")
    for department in range(1, 9):
        if department > 1:
            s.send("back")
            s.settle("SecondScene")
            s.tap(ROOM_POINTS[department - 1])
            s.settle("YK_MainLayer")
        buttons_up(s, department)
        shoot(s, f"department {DEPARTMENTS[department - 1]}")


def built_games(build):
    """The class of every mini-game in this build, in the registry's order."""
    exe = os.path.join(build, "platform", "desktop", "rexclinic")
    run = subprocess.run([exe, "--list-games"], capture_output=True, text=True, check=True)
    return run.stdout.split()


def completed(s):
    return any(n["class"] == "CompletedLayer" for n in s.nodes())


def play_to_end(s, game):
    """Self-play from now until the completion overlay; the virtual seconds it took."""
    start = s.send("frames 0")["time"]
    s.until(lambda: completed(s), f"{game}'s completion", timeout=GAME_LIMIT, step=0.5)
    return s.send("frames 0")["time"] - start


def game_screens(build, size, game, shoot, resources=None):
    """A game's start, its middle (halfway to its completion by its coach) and its end."""
    # The start, and the way to the end measured.
    with Session(build, size, game, resources=resources) as s:
        s.settle(game)
        if game in START:
            s.wait(START[game])
        shoot(s, f"{game} start")
        s.send("selfplay")
        whole = play_to_end(s, game)
    # The same run again (same seed, same input).
    with Session(build, size, game, resources=resources) as s:
        s.settle(game)
        s.send("selfplay")
        s.wait(MIDDLE.get(game, whole / 2))
        shoot(s, f"{game} middle")
        play_to_end(s, game)
        s.wait(1.0)  # the overlay's dinosaur has spun in
        shoot(s, f"{game} end")


# ------------------------------------------------------------------ contact sheets

THUMB_HEIGHT = 180
COLUMNS = 4


def contact_sheet(pictures, shape, out):
    """One SVG of labelled thumbnails, rendered to PNG by rsvg-convert."""
    fw, fh = SHAPES[shape]
    tw = round(THUMB_HEIGHT * fw / fh)
    pad, label = 14, 26
    cell_w, cell_h = tw + pad, THUMB_HEIGHT + label + pad
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * cell_w + pad, rows * cell_h + pad + 40
    body = [f'<rect width="{width}" height="{height}" fill="#FFF8EC"/>',
            f'<text x="{pad}" y="32" font-family="DejaVu Sans" font-weight="bold" font-size="22" '
            f'fill="#4A2C1D">Rex Clinic at {shape.replace("x", ":")} ({fw} x {fh})</text>']
    for i, (name, path) in enumerate(pictures):
        x = pad + (i % COLUMNS) * cell_w
        y = 40 + pad + (i // COLUMNS) * cell_h
        body.append(f'<rect x="{x - 2}" y="{y - 2}" width="{tw + 4}" height="{THUMB_HEIGHT + 4}" '
                    f'rx="4" fill="#4A2C1D"/>')
        body.append(f'<image x="{x}" y="{y}" width="{tw}" height="{THUMB_HEIGHT}" '
                    f'preserveAspectRatio="none" xlink:href="file://{os.path.abspath(path)}"/>')
        body.append(f'<text x="{x + tw / 2}" y="{y + THUMB_HEIGHT + 19}" text-anchor="middle" '
                    f'font-family="DejaVu Sans" font-size="15" fill="#4A2C1D">{name}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{width}" height="{height}">' + "".join(body) + "</svg>")
    # rsvg-convert reads only pictures below the SVG's own folder: the sheet's SVG lies beside them.
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=os.path.dirname(out), delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-o", out, f.name], check=True)
    finally:
        os.unlink(f.name)
    if shutil.which("pngquant"):  # a palette picture is a fraction of the size
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--quality", "70-95",
                        "--output", out, out], check=False)


# ------------------------------------------------------------------ comparing two galleries


def compare(a, b):
    """(differing pixels, largest channel difference) between two PNGs of one size."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import pngio
    wa, ha, pa = pngio.read(a)
    wb, hb, pb = pngio.read(b)
    if (wa, ha) != (wb, hb):
        return None
    differing, largest = 0, 0
    for i in range(0, len(pa), 4):
        d = max(abs(pa[i + k] - pb[i + k]) for k in range(3))
        if d:
            differing += 1
            largest = max(largest, d)
    return differing, largest


def file_name(name):
    return re.sub(r"[^A-Za-z0-9_]+", "_", name) + ".png"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--out")
    parser.add_argument("--shapes", default=",".join(SHAPES))
    parser.add_argument("--only", help="only pictures whose name holds this word")
    parser.add_argument("--sheets", help="copy the contact sheets to this folder")
    parser.add_argument("--docs", help="copy the README's title, dentistry and cavity game pictures")
    parser.add_argument("--compare", help="an earlier gallery to compare with")
    parser.add_argument("--resources", help="the resource folder to play (default BUILD/Resources)")
    args = parser.parse_args()
    out = os.path.abspath(args.out or os.path.join(args.build, "gallery"))
    failures = []
    for shape in args.shapes.split(","):
        size = SHAPES[shape]
        folder = os.path.join(out, shape)
        os.makedirs(folder, exist_ok=True)
        pictures = []

        def shoot(session, name):
            if args.only and args.only not in name:
                return
            path = os.path.join(folder, file_name(name))
            session.shot(path)
            pictures.append((name, path))

        try:
            with Session(args.build, size, resources=args.resources) as s:
                shell_screens(s, shoot)
        except Failure as e:
            failures.append(f"{shape} shell: {e}")
        for game in built_games(args.build):
            if args.only and args.only not in game:
                continue
            try:
                game_screens(args.build, size, game, shoot, args.resources)
            except Failure as e:
                failures.append(f"{shape} {game}: {e}")
        sheet = os.path.join(out, f"gallery_{shape}.png")
        contact_sheet(pictures, shape, sheet)
        print(f"{shape}: {len(pictures)} pictures, {sheet}")
        if args.sheets:
            shutil.copy(sheet, os.path.join(args.sheets, f"gallery_{shape}.png"))
    if args.docs:
        for name, doc in [("title", "title"), ("department YK", "department"),
                          ("YK_FilingLayer start", "game")]:
            shutil.copy(os.path.join(out, "16x9", file_name(name)),
                        os.path.join(args.docs, f"{doc}.png"))
    if args.compare:
        for shape in args.shapes.split(","):
            for name in sorted(os.listdir(os.path.join(out, shape))):
                old = os.path.join(args.compare, shape, name)
                if not os.path.exists(old):
                    continue
                result = compare(os.path.join(out, shape, name), old)
                print(f"{shape}/{name}: " + ("other size" if result is None else
                                             f"{result[0]} pixels differ, by up to {result[1]}"))
    for f in failures:
        print("FAILED " + f, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
