#!/usr/bin/env python3
"""Compares screenshots made with the exact pictures with those made with the shipped ones.

    squashcheck.py EXACT_GALLERY SHIPPED_GALLERY [--worst N]

Both folders are galleries of tools/gallery.py (one folder per screen shape); the exact one is
rendered with a resource folder built by `build_resources.py --exact`. Every screen is put to
the pictures' own quality check (pngsquash.py: PSNR and the largest difference in one channel).
Prints, per shape, the lowest PSNR and the largest difference with the screens that have them,
and the N worst screens; exits with 1 when a screen fails the check or is missing.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngsquash  # noqa: E402


def compare_shape(exact, shipped):
    """[(name, psnr, largest)] for every screen of one shape; missing names a screen one lacks."""
    rows, missing = [], []
    names = sorted({n for folder in (exact, shipped) if os.path.isdir(folder)
                    for n in os.listdir(folder) if n.endswith(".png")})
    for name in names:
        a, b = os.path.join(exact, name), os.path.join(shipped, name)
        if not (os.path.isfile(a) and os.path.isfile(b)):
            missing.append(name[:-4])
            continue
        try:
            psnr, largest = pngsquash.compare(a, b)
        except pngsquash.QualityError as e:
            missing.append(f"{name[:-4]} ({e})")
            continue
        rows.append((name[:-4], psnr, largest))
    return rows, missing


def report(shape, rows, worst):
    """Lines describing one shape, and the names of the screens that fail the check."""
    if not rows:
        return [f"{shape}: no screens"], []
    low = min(rows, key=lambda r: r[1])
    high = max(rows, key=lambda r: r[2])
    failed = [r[0] for r in rows if not pngsquash.passes(r[1], r[2])]
    lines = [f"{shape}: {len(rows)} screens, PSNR at least {low[1]:.1f} dB ({low[0]}), largest "
             f"difference {high[2]} ({high[0]}); "
             + (f"{len(failed)} fail the check" if failed else "all within the check")]
    for name, psnr, largest in sorted(rows, key=lambda r: (r[1], -r[2]))[:worst]:
        lines.append(f"  {psnr:6.1f} dB  {largest:3d}  {name}")
    return lines, failed


def _narrowest_first(shape):
    """4x3 before 16x9 before 20x9; a folder of another name after them."""
    w, _, h = shape.partition("x")
    try:
        return (0, int(w) / int(h), shape)
    except (ValueError, ZeroDivisionError):
        return (1, 0, shape)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                formatter_class=argparse.RawDescriptionHelpFormatter,
                                epilog=__doc__.split("\n\n", 1)[1])
    p.add_argument("exact")
    p.add_argument("shipped")
    p.add_argument("--worst", type=int, default=5, help="screens listed per shape")
    args = p.parse_args(argv)
    shapes = sorted((n for n in os.listdir(args.exact)
                     if os.path.isdir(os.path.join(args.exact, n))), key=_narrowest_first)
    problems = []
    for shape in shapes:
        rows, missing = compare_shape(os.path.join(args.exact, shape),
                                      os.path.join(args.shipped, shape))
        lines, failed = report(shape, rows, args.worst)
        print("\n".join(lines))
        problems += [f"{shape}/{n}: fails the check" for n in failed]
        problems += [f"{shape}/{n}: not in both galleries" for n in missing]
    if not shapes:
        problems.append(f"{args.exact}: no shape folders")
    for line in problems:
        print(f"error: {line}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
