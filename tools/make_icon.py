#!/usr/bin/env python3
"""Writes res/monthwright.ico: a calendar page with a red band and a grid of days.

Two 16-colour images, 32x32 (744 bytes) and 16x16 (296 bytes), each a 4-bit DIB with its
mask. The output depends on nothing but this script, so running it again gives the same
bytes."""

import os
import struct
import sys

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, SILVER, GREY, RED, BLUE, WHITE = 0, 1, 7, 8, 9, 12, 15
CLEAR = None  # transparent: mask bit set, colour 0

# Pictures, top row first, one character a pixel.
COLOURS = {".": CLEAR, "k": BLACK, "r": RED, "d": DARK_RED, "s": SILVER, "g": GREY,
           "w": WHITE, "b": BLUE}


def large_picture():
    size = 32
    rows = [["."] * size for _ in range(size)]

    def fill(top, left, bottom, right, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                rows[y][x] = colour

    fill(4, 3, 30, 28, "k")          # outline of the page
    fill(5, 4, 29, 27, "w")          # the page
    fill(5, 4, 11, 27, "r")          # the month band
    fill(11, 4, 11, 27, "d")         # its lower edge
    for x in (9, 21):                # two rings holding the page
        fill(1, x, 7, x + 1, "g")
        fill(1, x, 1, x + 1, "k")
    # A grid of days: five columns, four rows of cells.
    for y in range(13, 29):
        for x in range(5, 27):
            if (x - 5) % 4 == 3 or (y - 13) % 4 == 3:
                rows[y][x] = "s"
    fill(17, 13, 19, 15, "b")        # today
    fill(30, 4, 30, 28, "g")         # shadow below
    fill(5, 28, 30, 28, "g")         # and to the right
    fill(4, 3, 4, 28, "k")
    return ["".join(row) for row in rows]


def small_picture():
    return [
        "....k......k....",
        "..kkgkkkkkkgkk..",
        "..krgrrrrrrgrk..",
        "..krrrrrrrrrrk..",
        "..kddddddddddk..",
        "..kwwwwwwwwwwk..",
        "..kwswswswswwk..",
        "..kwwwwwwwwwwk..",
        "..kwswsbswswwk..",
        "..kwwwwwwwwwwk..",
        "..kwswswswswwk..",
        "..kwwwwwwwwwwk..",
        "..kwswswswswwk..",
        "..kwwwwwwwwwwk..",
        "..kkkkkkkkkkkkg.",
        "...gggggggggggg.",
    ]


def dib(picture):
    """BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, bottom row first."""
    size = len(picture)
    assert all(len(row) == size for row in picture)
    colour_row_bytes = size // 2                      # 16 or 8: already multiples of 4
    mask_row_bytes = ((size + 31) // 32) * 4
    colour_bits = b""
    mask_bits = b""
    for row in reversed(picture):
        pixels = [COLOURS[c] for c in row]
        colours = [0 if p is CLEAR else p for p in pixels]
        colour_bits += bytes((colours[x] << 4) | colours[x + 1] for x in range(0, size, 2))
        mask = 0
        for x, p in enumerate(pixels):
            if p is CLEAR:
                mask |= 1 << (mask_row_bytes * 8 - 1 - x)
        mask_bits += mask.to_bytes(mask_row_bytes, "big")
    assert len(colour_bits) == colour_row_bytes * size
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0,
                         len(colour_bits) + len(mask_bits), 0, 0, 0, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return header + palette + colour_bits + mask_bits


def icon_file(pictures):
    images = [dib(p) for p in pictures]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for picture, image in zip(pictures, images):
        size = len(picture)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "res", "monthwright.ico")
    data = icon_file([large_picture(), small_picture()])
    with open(target, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
