#!/usr/bin/env python3
"""Renders the hint hand mid-gesture in every built mini-game, on a department screen and on
the corridor, through the headless driver, at three frame sizes.

    tools/hint_screenshots.py BUILD_DIR OUT_DIR [--docs DOCS_DIR]

Each game is reached the way a child reaches it (the begin button, its door, its button), then
left alone until its coach's hand has been playing for a moment. With --docs the 1136x640
pictures are copied to DOCS_DIR as hint_<name>.png for the README.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

SIZES = ["1136x640", "1024x768", "2400x1080"]
# (name, department, code, game number, seconds into the hand's play to take the picture)
GAMES = [("YK_FilingLayer", 1, "YK", 1, 1.0), ("NEK_MazeLayer", 2, "NEK", 2, 0.7),
         ("TJ_HeightLayer", 8, "TJ", 1, 1.0)]
GAME_IDLE, SCREEN_IDLE = 5.0, 8.0


class Driver:
    def __init__(self, exe, resources, size):
        self.proc = subprocess.Popen([exe, "--headless", "--drive", "--size", size, "--resources",
                                      resources, "--seed", "3"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        if not reply.get("ok", False):
            sys.exit(f"{command}: {reply.get('error')}")
        return reply

    def things(self):
        found = []

        def walk(node):
            found.append(node)
            for child in node.get("children", []):
                walk(child)
        walk(self("tree")["tree"])
        return found

    def centre(self, image):
        for node in reversed(self.things()):
            if node.get("image") == image and node["visible"] and node["actions"] == 0:
                x, y, w, h = node["box"]
                return x + w / 2, y + h / 2
        return None

    def wait_for(self, image, what, limit=15.0):
        for _ in range(int(limit * 10)):
            at = self.centre(image)
            if at and not self("frames 1")["transition"]:
                return at
            self("wait 0.1")
        sys.exit(f"{what} did not show")

    def settle(self, screen):
        for _ in range(600):
            reply = self("frames 1")
            if reply["scene"] == screen and not reply["transition"]:
                return
        sys.exit(f"{screen} did not show")

    def tap(self, at):
        self(f"tap {at[0]:.0f} {at[1]:.0f}")

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.flush()
        self.proc.wait(timeout=30)


def shoot(exe, resources, size, out):
    shots = []
    pic = lambda name: os.path.join(out, f"hint_{name}_{size}.png")
    d = Driver(exe, resources, size)
    d.tap(d.wait_for("beginButton.png", "the begin button"))
    d.wait_for("RoomChoose_room1.png", "the corridor")
    d(f"wait {SCREEN_IDLE + 0.5}")
    d(f"screenshot {pic('corridor')}")
    shots.append("corridor")
    for i, (game, department, code, number, into) in enumerate(GAMES):
        d.tap(d.wait_for(f"RoomChoose_room{department}.png", "a door"))
        button = d.wait_for(f"Se_{code}_{chr(ord('A') + number - 1)}2.png", "a game button")
        if i == 0:
            d(f"wait {SCREEN_IDLE - 3.5 + 0.4}")  # the buttons rise 3.5 s after the doors open
            d(f"screenshot {pic('department')}")
            shots.append("department")
        d.tap(button)
        d.settle(game)
        d(f"wait {GAME_IDLE + into}")
        d(f"screenshot {pic(game)}")
        shots.append(game)
        d("back")
        d.wait_for("Se_back.png", "the department")
        d.tap(d.wait_for("Se_back.png", "the department's back button"))
    d.close()
    return shots


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--docs")
    args = parser.parse_args()
    exe = os.path.join(args.build, "platform", "desktop", "rexclinic")
    resources = os.path.join(args.build, "Resources")
    os.makedirs(args.out, exist_ok=True)
    for size in SIZES:
        shots = shoot(exe, resources, size, os.path.abspath(args.out))
        print(f"{size}: {len(shots)} screenshots")
    if args.docs:
        for name in shots:
            shutil.copy(os.path.join(args.out, f"hint_{name}_1136x640.png"),
                        os.path.join(args.docs, f"hint_{name}.png"))


if __name__ == "__main__":
    main()
