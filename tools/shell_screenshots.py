#!/usr/bin/env python3
"""Renders every shell screen through the headless host at three frame sizes.

    tools/shell_screenshots.py BUILD_DIR OUT_DIR [--docs DOCS_DIR]

BUILD_DIR holds platform/desktop/rexclinic and Resources/. With --docs, the title, the corridor
and the dentistry screen at 1136x640 are also copied to DOCS_DIR for the README.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

SIZES = ["1136x640", "1024x768", "1560x720"]


def road(out, size):
    """The commands that walk the shell screens, with a screenshot of each."""
    shot = lambda name: f"screenshot {os.path.join(out, f'{name}_{size}.png')}"
    fw, fh = (int(v) for v in size.split("x"))
    # The design area covers the frame; the visible part is centred in it.
    scale = max(fw / 1136, fh / 640)
    w, h = fw / scale, fh / scale
    ox = (1136 - w) / 2
    parent = f"tap {ox + w / 10:.0f} {h - 100:.0f}"
    begin = f"tap {ox + w - 130:.0f} 100"
    return [
        "frames 30", shot("splash"),
        "wait 3.5", shot("title"),
        parent, "wait 0.5", shot("gate"), "back", "wait 0.5",
        begin, "wait 1", shot("corridor"),
        "tap 271 440", "wait 1.6", shot("doors_shut"),
        "wait 2.3", shot("department_opening"),
        "wait 4", shot("department"),
        "back", "wait 1.5",
        "tap 835 139", "wait 9", shot("checkup"),
        "quit",
    ]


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
        commands = "\n".join(road(os.path.abspath(args.out), size)) + "\n"
        run = subprocess.run([exe, "--headless", "--drive", "--size", size, "--resources", resources],
                             input=commands, capture_output=True, text=True, timeout=300)
        for line in run.stdout.splitlines():
            reply = json.loads(line)
            if not reply.get("ok", False):
                sys.exit(f"{size}: {reply.get('error')}")
        print(f"{size}: {run.stdout.count(chr(34) + 'path' + chr(34))} screenshots")
    if args.docs:
        for name, doc in [("title", "title"), ("corridor", "corridor"), ("department", "department")]:
            shutil.copy(os.path.join(args.out, f"{name}_1136x640.png"), os.path.join(args.docs, f"{doc}.png"))


if __name__ == "__main__":
    main()
