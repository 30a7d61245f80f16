"""PNG reading and writing in pure Python (zlib + struct), 8-bit RGBA in memory.

An image is (width, height, pixels): pixels is a bytearray of width * height * 4 bytes,
rows top to bottom, straight (not premultiplied) alpha.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngError(Exception):
    pass


def read_size(path):
    """Width and height from the header, without decoding the pixels."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != SIGNATURE or head[12:16] != b"IHDR":
        raise PngError(f"{path}: not a PNG file")
    return struct.unpack(">II", head[16:24])


def _chunks(data, path):
    pos = 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise PngError(f"{path}: truncated {kind.decode('latin-1')} chunk")
        yield kind, body
        pos += 12 + length


# Bytes per pixel and a converter to RGBA for each supported 8-bit colour type.
def _to_rgba(colour_type, raw, palette, transparency):
    if colour_type == 6:
        return bytearray(raw)
    n = len(raw)
    out = bytearray(n // {0: 1, 2: 3, 3: 1, 4: 2}[colour_type] * 4)
    if colour_type == 2:
        out[0::4], out[1::4], out[2::4] = raw[0::3], raw[1::3], raw[2::3]
        out[3::4] = b"\xff" * (n // 3)
    elif colour_type == 0:
        out[0::4] = out[1::4] = out[2::4] = raw
        out[3::4] = b"\xff" * n
    elif colour_type == 4:
        out[0::4] = out[1::4] = out[2::4] = raw[0::2]
        out[3::4] = raw[1::2]
    else:
        alpha = transparency + b"\xff" * (256 - len(transparency))
        table = [palette[3 * i:3 * i + 3] + alpha[i:i + 1] for i in range(len(palette) // 3)]
        table += [b"\0\0\0\xff"] * (256 - len(table))
        out = bytearray(b"".join(table[i] for i in raw))
    return out


def _unfilter(data, width, height, bpp, path):
    stride = width * bpp
    if len(data) < (stride + 1) * height:
        raise PngError(f"{path}: image data too short")
    out = bytearray(stride * height)
    prev = bytearray(stride)
    pos = 0
    for y in range(height):
        kind = data[pos]
        row = bytearray(data[pos + 1:pos + 1 + stride])
        pos += stride + 1
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 0xFF
        elif kind == 2:
            row = bytearray(_add_bytes(row, prev))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                if i >= bpp:
                    a, c = row[i - bpp], prev[i - bpp]
                else:
                    a = c = 0
                b = prev[i]
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 0xFF
        elif kind != 0:
            raise PngError(f"{path}: bad filter type {kind} in row {y}")
        out[y * stride:(y + 1) * stride] = row
        prev = row
    return out


# Byte-wise addition and subtraction modulo 256 of whole rows at once (SWAR on big integers).
def _masks(n):
    high = int.from_bytes(b"\x80" * n, "big")
    return high, int.from_bytes(b"\x7f" * n, "big")


def _add_bytes(a, b):
    n = len(a)
    high, low = _masks(n)
    x, y = int.from_bytes(a, "big"), int.from_bytes(b, "big")
    s = ((x & low) + (y & low)) ^ ((x ^ y) & high)
    return s.to_bytes(n, "big")


def _sub_bytes(a, b):
    n = len(a)
    high, low = _masks(n)
    x, y = int.from_bytes(a, "big"), int.from_bytes(b, "big")
    d = ((x | high) - (y & low)) ^ ((x ^ ~y) & high)
    return (d & ((1 << (8 * n)) - 1)).to_bytes(n, "big")


def _unpack(data, width, height, depth, row):
    """Rows of packed palette indices (high bits first) as one byte per pixel."""
    per_byte, mask = 8 // depth, (1 << depth) - 1
    shifts = [8 - depth * (i + 1) for i in range(per_byte)]
    out = bytearray()
    for y in range(height):
        line = data[y * row:(y + 1) * row]
        out += bytes((b >> s) & mask for b in line for s in shifts)[:width]
    return out


def read(path):
    """Decodes a non-interlaced PNG (8-bit of any colour type, or a 1-, 2- or 4-bit palette) to (width, height, RGBA bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != SIGNATURE:
        raise PngError(f"{path}: not a PNG file")
    header, idat, palette, transparency = None, [], b"", b""
    for kind, body in _chunks(data, path):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise PngError(f"{path}: no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    packed = colour_type == 3 and depth in (1, 2, 4)  # a small palette, several pixels a byte
    if (depth != 8 and not packed) or interlace != 0 or colour_type not in (0, 2, 3, 4, 6):
        raise PngError(f"{path}: only 8-bit non-interlaced PNGs (or palettes of 1, 2 or 4 "
                       f"bits) are supported "
                       f"(depth {depth}, colour type {colour_type}, interlace {interlace})")
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as e:
        raise PngError(f"{path}: corrupt image data ({e})") from None
    if packed:
        row = (width * depth + 7) // 8
        pixels = _unpack(_unfilter(raw, row, height, 1, path), width, height, depth, row)
    else:
        bpp = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
        pixels = _unfilter(raw, width, height, bpp, path)
    return width, height, _to_rgba(colour_type, pixels, palette, transparency)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode(width, height, pixels):
    """PNG bytes of an RGBA image; every row uses the Up filter, which suits flat cartoon art."""
    stride = width * 4
    if len(pixels) != stride * height:
        raise PngError(f"pixel buffer of {len(pixels)} bytes for a {width} x {height} image")
    parts = []
    prev = bytes(stride)
    for y in range(height):
        row = bytes(pixels[y * stride:(y + 1) * stride])
        parts.append(b"\x02" + _sub_bytes(row, prev))
        prev = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (SIGNATURE + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(b"".join(parts), 9)) + _chunk(b"IEND", b""))


def write(path, width, height, pixels):
    with open(path, "wb") as f:
        f.write(encode(width, height, pixels))
