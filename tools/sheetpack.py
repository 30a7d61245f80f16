"""Sprite-sheet packer: frame PNGs -> one texture PNG + a sprite-sheet plist (format 2).

Frames are trimmed of fully transparent borders and packed on shelves (tallest first) with
PADDING transparent pixels around each, so linear filtering never bleeds one frame into another.
The plist gives, per frame: frame (rect in the texture, y down), offset (centre of the trimmed
rect minus centre of the source, y up), rotated (always false), sourceColorRect (trimmed rect in
the source, y down) and sourceSize.

    python3 sheetpack.py OUT_DIR SHEET FRAME.png...   writes OUT_DIR/SHEET.png and SHEET.plist
"""

import math
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402

PADDING = 2
MAX_SIDE = 2048  # the largest texture every phone GPU takes; larger only for a larger frame


def trim_box(width, height, pixels):
    """Smallest (x, y, w, h) holding every pixel with alpha > 0; a blank frame keeps 1 x 1."""
    stride = width * 4
    top, bottom, left, right = None, -1, width, -1
    for y in range(height):
        alpha = pixels[y * stride + 3:(y + 1) * stride:4]
        stripped = alpha.lstrip(b"\0")
        if not stripped:
            continue
        if top is None:
            top = y
        bottom = y
        left = min(left, width - len(stripped))
        right = max(right, len(alpha.rstrip(b"\0")) - 1)
    if top is None:
        return (width // 2, height // 2, 1, 1) if width and height else (0, 0, 0, 0)
    return left, top, right - left + 1, bottom - top + 1


def _shelves(sizes, order, limit):
    """Positions on shelves no wider than limit; returns (positions, used width, height)."""
    positions = [None] * len(sizes)
    x = y = PADDING
    shelf_h = used_w = 0
    for i in order:
        w, h = sizes[i]
        if x > PADDING and x + w + PADDING > limit:
            x, y = PADDING, y + shelf_h + PADDING
            shelf_h = 0
        positions[i] = (x, y)
        x += w + PADDING
        used_w = max(used_w, x)
        shelf_h = max(shelf_h, h)
    return positions, used_w, y + shelf_h + PADDING


def pack(sizes):
    """Places rectangles of the given (w, h) sizes; returns (positions, (width, height)).

    Tries a range of shelf widths around the square root of the total area and keeps the
    smallest texture within MAX_SIDE (the squarer one on a tie)."""
    if not sizes:
        return [], (1, 1)
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max(w for w, _ in sizes) + 2 * PADDING
    total = sum(w + PADDING for w, _ in sizes) + PADDING
    side = math.sqrt(area)
    limits = {widest, total} | {max(widest, int(side * k / 20)) for k in range(14, 61)}
    best = None
    for limit in sorted(limits):
        positions, w, h = _shelves(sizes, order, limit)
        key = (max(w, h) > MAX_SIDE, w * h, abs(w - h))
        if best is None or key < best[0]:
            best = (key, positions, (w, h))
    return best[1], best[2]


def _num(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def _point(x, y):
    return "{%s,%s}" % (_num(x), _num(y))


def _rect(x, y, w, h):
    return "{%s,%s}" % (_point(x, y), _point(w, h))


def build(out_dir, sheet, frames):
    """frames: {frame name ("F.png"): path of its PNG}. Writes SHEET.png and SHEET.plist."""
    trimmed = {}
    for name in sorted(frames):
        width, height, pixels = pngio.read(frames[name])
        trimmed[name] = (width, height, pixels, trim_box(width, height, pixels))
    names = sorted(trimmed)
    positions, (tex_w, tex_h) = pack([trimmed[n][3][2:] for n in names])
    texture = bytearray(tex_w * tex_h * 4)
    entries = {}
    for name, (px, py) in zip(names, positions):
        width, height, pixels, (x, y, w, h) = trimmed[name]
        for row in range(h):
            src = ((y + row) * width + x) * 4
            dst = ((py + row) * tex_w + px) * 4
            texture[dst:dst + w * 4] = pixels[src:src + w * 4]
        entries[name] = {
            "frame": _rect(px, py, w, h),
            "offset": _point(x + w / 2 - width / 2, height / 2 - (y + h / 2)),
            "rotated": False,
            "sourceColorRect": _rect(x, y, w, h),
            "sourceSize": _point(width, height),
        }
    texture_name = sheet + ".png"
    pngio.write(os.path.join(out_dir, texture_name), tex_w, tex_h, texture)
    plist = {
        "frames": entries,
        "metadata": {
            "format": 2,
            "textureFileName": texture_name,
            "realTextureFileName": texture_name,
            "size": _point(tex_w, tex_h),
        },
    }
    with open(os.path.join(out_dir, sheet + ".plist"), "wb") as f:
        plistlib.dump(plist, f)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    out_dir, sheet, paths = argv[0], argv[1], argv[2:]
    build(out_dir, sheet, {os.path.basename(p): p for p in paths})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
