#!/usr/bin/env python3
"""Draws the program's icon at one of the sizes a web manifest asks for (192 and 512 pixels), as
a PNG with its alpha: the artwork of draw_icon.py, pixel for pixel.

    make_icon.py SIZE OUT.png
"""
import os
import struct
import sys
import zlib

_here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_here, "..", "resources", "icons")]

from draw_icon import pixel  # noqa: E402


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def indexed_png(size, rows):
    """The artwork has a few dozen colours, so a palette image holds it exactly in a byte a
    pixel, a quarter of what RGBA takes, and the site the page downloads stays small. The
    transparent entries come first, so that the transparency chunk ends where they do."""
    palette = sorted({p for row in rows for p in row}, key=lambda p: (p[3] == 255, p))
    if len(palette) > 256:
        raise SystemExit(f"make_icon.py: the artwork has {len(palette)} colours, more than a "
                         "palette holds")
    index = {p: i for i, p in enumerate(palette)}
    raw = b"".join(b"\0" + bytes(index[p] for p in row) for row in rows)
    alpha = bytes(p[3] for p in palette if p[3] != 255)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(p[:3]) for p in palette))
            + (chunk(b"tRNS", alpha) if alpha else b"")
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    size, out = int(sys.argv[1]), sys.argv[2]
    rows = [[(*p, 255) if p else (0, 0, 0, 0) for p in (pixel(size, x, y) for x in range(size))]
            for y in range(size)]
    with open(out, "wb") as f:
        f.write(indexed_png(size, rows))


main()
