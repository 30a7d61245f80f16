#!/usr/bin/env python3
"""Makes a shipped PNG smaller without a visible change.

    pngsquash.py IN OUT [--lossless]
                               prints what was kept, the PSNR and the largest difference;
                               --lossless keeps every pixel as it is

The picture is quantised to an 8-bit palette (pngquant); the palette version is kept only when
it passes the quality check below, otherwise the picture stays lossless. Either is then
recompressed losslessly (optipng); the original is kept when that is no smaller. The
check compares colours premultiplied by their alpha, and only pixels visible in either picture
take part in the mean. It compares the picture as a scaled drawing samples it too, halfway
between neighbouring pixels: the renderer filters straight colour, so there the colour of a
faint or invisible pixel shows beside a visible one, whatever its own alpha hides.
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


def _straight(path):
    with Image.open(path) as im:
        return im.convert("RGBA")


def _samples(im):
    """The picture at its pixels, then halfway between neighbours across, down and diagonally,
    as a filtering renderer samples it: straight colour and alpha averaged apart."""
    w, h = im.size
    out = [im]
    if w > 1:
        out.append(ImageChops.add(im.crop((0, 0, w - 1, h)), im.crop((1, 0, w, h)), scale=2.0))
    if h > 1:
        out.append(ImageChops.add(im.crop((0, 0, w, h - 1)), im.crop((0, 1, w, h)), scale=2.0))
    if w > 1 and h > 1:
        across = out[1]
        out.append(ImageChops.add(across.crop((0, 0, w - 1, h - 1)),
                                  across.crop((0, 1, w - 1, h)), scale=2.0))
    return out


def compare(a_path, b_path):
    """(PSNR in dB, largest channel difference) of b against a, the worst of every way it is
    sampled; PSNR is inf when they match."""
    a, b = _straight(a_path), _straight(b_path)
    if a.size != b.size:
        raise QualityError(f"size {b.size} differs from {a.size}")
    psnr, largest = float("inf"), 0
    for sample_a, sample_b in zip(_samples(a), _samples(b)):
        p, l = _compare_premultiplied(sample_a.convert("RGBa"), sample_b.convert("RGBa"))
        psnr, largest = min(psnr, p), max(largest, l)
    return psnr, largest


def _compare_premultiplied(a, b):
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
    if r.returncode != 0 or not os.path.isfile(out):
        return False
    _restore_invisible_colour(src, out)
    return True


def _restore_invisible_colour(src, out):
    """pngquant gives the invisible pixels a colour of its own, which a scaled drawing shows at
    their visible neighbours' edge: each invisible palette entry takes back the mean colour the
    picture has under the pixels it stands for."""
    with Image.open(out) as im:
        im.load()
        alphas = im.info.get("transparency")
        if im.mode != "P" or not isinstance(alphas, bytes):
            return
        invisible = [i for i, alpha in enumerate(alphas) if alpha == 0]
        if not invisible:
            return
        indices = Image.frombytes("L", im.size, im.tobytes())
        source = _straight(src)
        palette = im.getpalette()
        for i in invisible:
            mask = indices.point(lambda v, i=i: 255 if v == i else 0)
            if not mask.getbbox():
                continue
            mean = ImageStat.Stat(source, mask).mean
            palette[3 * i:3 * i + 3] = [round(c) for c in mean[:3]]
        im.putpalette(palette)
        im.save(out, transparency=alphas)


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
