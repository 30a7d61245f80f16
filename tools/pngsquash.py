#!/usr/bin/env python3
"""Makes a shipped PNG smaller without a visible change.

    pngsquash.py IN OUT [--lossless]
                               prints what was kept, the PSNR and the largest difference;
                               --lossless keeps every pixel as it is

The picture is quantised to an 8-bit palette (pngquant); the palette version is kept only when
it passes the quality check below, otherwise the picture stays lossless. Either is then
recompressed losslessly (optipng); the original is kept when that is no smaller. The
check compares colours premultiplied by their alpha, so the colour of an invisible pixel does
not count, and only pixels visible in either picture take part in the mean.
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageStat

MIN_PSNR = 40.0     # dB over the visible pixels: below this a flat area shows banding or specks
MAX_DIFFERENCE = 48  # of 255 in one channel of one pixel: beyond this a detail changes colour


class QualityError(Exception):
    pass


def _premultiplied(path):
    with Image.open(path) as im:
        return im.convert("RGBA").convert("RGBa")


def compare(a_path, b_path):
    """(PSNR in dB, largest channel difference) of b against a; PSNR is inf when they match."""
    a, b = _premultiplied(a_path), _premultiplied(b_path)
    if a.size != b.size:
        raise QualityError(f"size {b.size} differs from {a.size}")
    visible = ImageChops.lighter(a.getchannel("a"), b.getchannel("a")).point(
        lambda v: 255 if v else 0)
    diff = ImageChops.difference(a, b)
    count = ImageStat.Stat(visible).sum[0] / 255
    if count == 0:
        return float("inf"), 0
    stat = ImageStat.Stat(diff, visible)
    largest = max(high for _, high in stat.extrema)
    mse = sum(stat.sum2) / (count * len(stat.sum2))
    if mse == 0:
        return float("inf"), largest
    return 10 * math.log10(255 * 255 / mse), largest


def passes(psnr, largest):
    return psnr >= MIN_PSNR and largest <= MAX_DIFFERENCE


def _quantise(src, out):
    """pngquant's palette version of src in out; False when pngquant finds none good enough."""
    # No dithering: its specks would sharpen the pictures that are blurred on purpose.
    r = subprocess.run(["pngquant", "--force", "--speed", "3", "--nofs", "--strip", "--quality",
                        "80-100", "--output", out, "--", src], capture_output=True, text=True)
    return r.returncode == 0 and os.path.isfile(out)


# Colour type and bit depth stay as they are: the resource tools' own reader takes 8-bit PNGs,
# and a colour key in place of alpha is a corner the game's pictures never need.
def _recompress(path):
    r = subprocess.run(["optipng", "-quiet", "-o2", "-nb", "-nc", "-strip", "all", path],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise QualityError(f"optipng failed: {r.stderr.strip()}")


def squash(src, dst, lossless=False):
    """Writes the smallest acceptable version of src to dst; returns (kind, psnr, largest)."""
    with tempfile.TemporaryDirectory(prefix="pngsquash") as tmp:
        candidate = os.path.join(tmp, "small.png")
        kind = "palette"
        if lossless or not _quantise(src, candidate) or not passes(*compare(src, candidate)):
            kind = "lossless"
            shutil.copyfile(src, candidate)
        _recompress(candidate)
        if os.path.getsize(candidate) >= os.path.getsize(src):
            kind, candidate = "original", src
        # What ships is checked again, whichever step made it.
        psnr, largest = compare(src, candidate)
        if not passes(psnr, largest) or (kind != "palette" and largest):
            raise QualityError(f"the {kind} version changes the picture visibly "
                               f"(PSNR {psnr:.1f} dB, largest difference {largest})")
        shutil.copyfile(candidate, dst)
        return kind, psnr, largest


def main(argv):
    if len(argv) not in (3, 4) or argv[3:] not in ([], ["--lossless"]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        kind, psnr, largest = squash(argv[1], argv[2], lossless=len(argv) == 4)
    except (QualityError, OSError) as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 1
    print(f"{kind}\t{psnr:.2f}\t{largest}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
