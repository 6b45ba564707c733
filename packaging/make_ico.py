#!/usr/bin/env python3
"""Packs XPM images into a Windows .ico file: 32-bit images with their alpha, as bitmaps up to 48
pixels and as PNG above, the way Windows' own icons are made. Only the standard library, so the
cross build needs no image tools:

    make_ico.py OUT.ico IMAGE.xpm...
"""
import re
import struct
import sys
import zlib


def read_xpm(path):
    """Returns (width, height, rows of (r, g, b, a)) from an XPM written as C source."""
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, count, per_pixel = map(int, strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + count]:
        key, spec = line[:per_pixel], line[per_pixel:].split()[-1]
        palette[key] = (0, 0, 0, 0) if spec.lower() == "none" else (
            int(spec[1:3], 16), int(spec[3:5], 16), int(spec[5:7], 16), 255)
    rows = []
    for line in strings[1 + count:1 + count + height]:
        if len(line) != width * per_pixel:
            raise SystemExit(f"{path}: a row is not {width} pixels wide")
        rows.append([palette[line[i:i + per_pixel]] for i in range(0, len(line), per_pixel)])
    if len(rows) != height:
        raise SystemExit(f"{path}: fewer than {height} rows")
    return width, height, rows


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bitmap(width, height, rows):
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_stride = (width + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main():
    out, paths = sys.argv[1], sys.argv[2:]
    images = []
    for path in paths:
        width, height, rows = read_xpm(path)
        data = png(width, height, rows) if width > 48 else bitmap(width, height, rows)
        images.append((width, height, data))
    images.sort()
    offset = 6 + 16 * len(images)
    directory = b""
    for width, height, data in images:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data),
                                 offset)
        offset += len(data)
    with open(out, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + directory +
                b"".join(data for _, _, data in images))


if __name__ == "__main__":
    main()
