#!/usr/bin/env python3
"""Draws the program's icon at one of the sizes a web manifest asks for (192 and 512 pixels), as
a PNG with its alpha: the artwork of draw_icon.py, packed as the Windows icon's large images are.

    make_icon.py SIZE OUT.png
"""
import os
import sys

_here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_here, "..", "resources", "icons"), os.path.join(_here, "..", "packaging")]

from draw_icon import pixel  # noqa: E402
from make_ico import png  # noqa: E402


def main():
    size, out = int(sys.argv[1]), sys.argv[2]
    rows = [[(*p, 255) if p else (0, 0, 0, 0) for p in (pixel(size, x, y) for x in range(size))]
            for y in range(size)]
    with open(out, "wb") as f:
        f.write(png(size, size, rows))


main()
