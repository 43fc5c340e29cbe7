#!/usr/bin/env python3
"""Writes flat placeholder promotion pictures (one coloured cell per advertised app) into samples/."""

import pathlib
import struct
import zlib

IMAGES = pathlib.Path(__file__).resolve().parent / "samples" / "orlaby_extra" / "images"
OUTLINE = (60, 40, 70)
CELL_COLOURS = [(255, 140, 120), (120, 200, 255), (150, 220, 120), (255, 210, 90)]
BORDER = 6


def png_bytes(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def sheet(cell):
    """A 2 x 2 sheet of outlined cells, cell k in reading order from the top left."""
    def pixel(x, y):
        cx, cy = x % cell, y % cell
        if min(cx, cy, cell - 1 - cx, cell - 1 - cy) < BORDER:
            return OUTLINE
        return CELL_COLOURS[(y // cell) * 2 + x // cell]
    return png_bytes(2 * cell, 2 * cell, pixel)


def banner(width, height):
    def pixel(x, y):
        if min(x, y, width - 1 - x, height - 1 - y) < BORDER:
            return OUTLINE
        return CELL_COLOURS[0] if (x // 40 + y // 40) % 2 else CELL_COLOURS[3]
    return png_bytes(width, height, pixel)


def main():
    IMAGES.mkdir(parents=True, exist_ok=True)
    (IMAGES / "exitImage.png").write_bytes(sheet(200))
    (IMAGES / "newImage.png").write_bytes(sheet(150))
    (IMAGES / "adImage.png").write_bytes(banner(600, 400))


if __name__ == "__main__":
    main()
