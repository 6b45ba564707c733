#!/usr/bin/env python3
"""Draws the program's icon, a resistor's zigzag in gold on a blue tile, as an XPM image of the
given size, smoothed by sampling each pixel 16 times. The 16 and 32 pixel images are drawn by
hand for their sizes; this draws the larger ones, which desktops scale to launchers and stores:

    draw_icon.py SIZE > brevant-SIZE.xpm
"""
import math
import sys

FILL = (0x1D, 0x5F, 0x8A)
BORDER = (0x12, 0x3C, 0x58)
GOLD = (0xFF, 0xD5, 0x4A)

# The wire and its zigzag, in parts of the tile's width.
WIRE = [(0.06, 0.5), (0.25, 0.5), (0.31, 0.29), (0.41, 0.71), (0.5, 0.29), (0.59, 0.71),
        (0.69, 0.29), (0.75, 0.5), (0.94, 0.5)]
STROKE = 0.075
RADIUS = 0.12
EDGE = 0.035


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def tile_distance(px, py):
    """How far inside the rounded tile a point is (negative outside)."""
    qx = abs(px - 0.5) - (0.5 - RADIUS)
    qy = abs(py - 0.5) - (0.5 - RADIUS)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)
    return RADIUS - outside


def blend(tile, edge, gold):
    """The colour of a pixel whose samples inside the tile fall so: on its edge, on the wire, or
    on the fill."""
    rest = tile - edge - gold
    return tuple(round((c[0] * rest + c[1] * edge + c[2] * gold) / tile / 8) * 8 if
                 (c[0] * rest + c[1] * edge + c[2] * gold) / tile < 252 else 255
                 for c in zip(FILL, BORDER, GOLD))


def pixel(size, x, y):
    n = 4
    # No sample lies farther than half the pixel's diagonal from its centre, so only the segments
    # that pass that near the centre can reach one, and a centre that deep inside or outside the
    # tile has all its samples there. The margin covers rounding: the image is the same as when
    # every sample is measured against everything.
    reach = math.sqrt(0.5) / size + 1e-9
    cx, cy = (x + 0.5) / size, (y + 0.5) / size
    centre = tile_distance(cx, cy)
    if centre < -reach:
        return None
    near = [(a, b) for a, b in zip(WIRE, WIRE[1:])
            if segment_distance(cx, cy, *a, *b) < STROKE / 2 + reach]
    if centre > EDGE + reach and not near:
        return blend(n * n, 0, 0)
    tile = edge = gold = 0
    for sy in range(n):
        for sx in range(n):
            px = (x + (sx + 0.5) / n) / size
            py = (y + (sy + 0.5) / n) / size
            inside = tile_distance(px, py)
            if inside < 0:
                continue
            tile += 1
            if inside < EDGE:
                edge += 1
            elif near and min(segment_distance(px, py, *a, *b) for a, b in near) < STROKE / 2:
                gold += 1
    if tile < n * n / 2:
        return None
    return blend(tile, edge, gold)


def main():
    size = int(sys.argv[1])
    rows = [[pixel(size, x, y) for x in range(size)] for y in range(size)]
    colours = sorted({p for row in rows for p in row if p is not None})
    alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+@#$%&*=-"
    names = {None: "  "}
    for i, c in enumerate(colours):
        names[c] = alphabet[i // len(alphabet)] + alphabet[i % len(alphabet)]
    print("/* XPM */")
    print(f"static const char* const brevant_icon_{size}[] = {{")
    print(f'"{size} {size} {len(colours) + 1} 2",')
    print('"   c None",')
    for c in colours:
        print(f'"{names[c]} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}",')
    print(",\n".join('"' + "".join(names[p] for p in row) + '"' for row in rows))
    print("};")


if __name__ == "__main__":
    main()
