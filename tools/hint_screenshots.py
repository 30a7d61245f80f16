#!/usr/bin/env python3
"""Renders the hint hand mid-gesture on the corridor, on a department screen and in every built
mini-game, through the headless driver, at three frame sizes.

    tools/hint_screenshots.py BUILD_DIR OUT_DIR [--docs DOCS_DIR]

The corridor and the dentistry screen are reached the way a child reaches them; each game is
started straight away (--game). Then nobody touches the screen until the coach's hand has been
playing for a moment. With --docs, the corridor and the department screen at 1136x640 go to
DOCS_DIR as hint_corridor.png and hint_department.png, and a contact sheet of every game as
hint_games.png.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

SIZES = ["1136x640", "1024x768", "2400x1080"]
GAME_IDLE, SCREEN_IDLE = 5.0, 8.0  # seconds of quiet before the hand comes
INTO_THE_PLAY = 0.9                 # seconds into the hand's play: pressed and on its way
HINT_PICTURES = ("Coach_hand.png", "Coach_tablet.png")
SHEET_COLUMNS, SHEET_SCALE = 3, 0.5


class Driver:
    def __init__(self, exe, resources, size, game=None):
        args = [exe, "--headless", "--drive", "--size", size, "--resources", resources, "--seed", "3"]
        if game:
            args += ["--game", game]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        if not reply.get("ok", False):
            sys.exit(f"{command}: {reply.get('error')}")
        return reply

    def centre(self, image):
        found = []

        def walk(node):
            if node.get("image") == image and node["visible"] and node["actions"] == 0:
                found.append(node["box"])
            for child in node.get("children", []):
                walk(child)
        walk(self("tree")["tree"])
        if not found:
            return None
        x, y, w, h = found[-1]
        return x + w / 2, y + h / 2

    def wait_for(self, image, what, limit=15.0):
        for _ in range(int(limit * 10)):
            at = self.centre(image)
            if at and not self("frames 1")["transition"]:
                return at
            self("wait 0.1")
        sys.exit(f"{what} did not show")

    def hint_showing(self):
        shown = []

        def walk(node):
            if node.get("image") in HINT_PICTURES and node["visible"] and node["opacity"] > 200:
                shown.append(node)
            for child in node.get("children", []):
                walk(child)
        walk(self("tree")["tree"])
        return bool(shown)

    def wait_for_hint(self, what, limit=20.0):
        """Until the hint has faded in: a game may keep its touches off for a while at first,
        and the quiet time counts only from when it takes them."""
        for _ in range(int(limit * 20)):
            if self.hint_showing():
                return
            self("frames 3")
        sys.exit(f"no hint came in {what}")

    def tap(self, at):
        self(f"tap {at[0]:.0f} {at[1]:.0f}")

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.flush()
        self.proc.wait(timeout=30)


def shell(exe, resources, size, pic):
    d = Driver(exe, resources, size)
    d.tap(d.wait_for("beginButton.png", "the begin button"))
    d.wait_for("RoomChoose_room1.png", "the corridor")
    d(f"wait {SCREEN_IDLE + INTO_THE_PLAY}")
    d(f"screenshot {pic('corridor')}")
    d.tap(d.wait_for("RoomChoose_room1.png", "door 1"))
    d.wait_for("Se_YK_A2.png", "the dentistry's first button")
    d(f"wait {SCREEN_IDLE - 3.5 + INTO_THE_PLAY}")  # the buttons rise 3.5 s after the doors open
    d(f"screenshot {pic('department')}")
    d.close()


def game(exe, resources, size, name, pic):
    d = Driver(exe, resources, size, name)
    d(f"wait {GAME_IDLE}")
    d.wait_for_hint(name)
    d(f"wait {INTO_THE_PLAY - 0.3}")  # the hand fades in over 0.3 s
    d(f"screenshot {pic(name)}")
    d.close()


def contact_sheet(pictures, out):
    """The pictures side by side, scaled down, as one PNG. rsvg-convert composes it from a page
    beside the pictures (it reads no picture outside the page's folder)."""
    w, h = 1136 * SHEET_SCALE, 640 * SHEET_SCALE
    gap = 8
    parts = []
    for i, path in enumerate(pictures):
        x, y = (i % SHEET_COLUMNS) * (w + gap), (i // SHEET_COLUMNS) * (h + gap)
        name = os.path.basename(path)
        parts.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="{name}"/>')
    rows = (len(pictures) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    sheet_w = SHEET_COLUMNS * (w + gap) - gap
    sheet_h = rows * (h + gap) - gap
    svg = os.path.join(os.path.dirname(pictures[0]), "contact_sheet.svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w:.0f}" '
                f'height="{sheet_h:.0f}">{"".join(parts)}</svg>\n')
    subprocess.run(["rsvg-convert", svg, "-o", out], check=True)
    os.remove(svg)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--docs")
    args = parser.parse_args()
    exe = os.path.join(args.build, "platform", "desktop", "rexclinic")
    resources = os.path.join(args.build, "Resources")
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    games = subprocess.run([exe, "--list-games"], capture_output=True, text=True,
                           check=True).stdout.split()
    for size in SIZES:
        pic = lambda name: os.path.join(out, f"hint_{name}_{size}.png")
        shell(exe, resources, size, pic)
        for name in games:
            game(exe, resources, size, name, pic)
        print(f"{size}: {2 + len(games)} screenshots")
    if args.docs:
        for name in ("corridor", "department"):
            shutil.copy(os.path.join(out, f"hint_{name}_1136x640.png"),
                        os.path.join(args.docs, f"hint_{name}.png"))
        contact_sheet([os.path.join(out, f"hint_{name}_1136x640.png") for name in games],
                      os.path.join(os.path.abspath(args.docs), "hint_games.png"))


if __name__ == "__main__":
    main()
