#!/usr/bin/env python3
"""Lays pictures out on one contact sheet, each small with its name below, as an SVG drawing
that rsvg-convert turns into a PNG.

    contact_sheet.py OUT.png COLUMNS THUMB_WIDTH PICTURE.png...
"""
import base64
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

GAP = 12
LABEL = 22
BACKGROUND = "#fff7ee"
INK = "#5a3b2e"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def sheet(pictures, columns, thumb_width):
    width, height = png_size(pictures[0])
    thumb_height = round(thumb_width * height / width)
    rows = (len(pictures) + columns - 1) // columns
    total_w = GAP + columns * (thumb_width + GAP)
    total_h = GAP + rows * (thumb_height + LABEL + GAP)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{total_w}" height="{total_h}">',
             f'<rect width="100%" height="100%" fill="{BACKGROUND}"/>']
    for i, path in enumerate(pictures):
        x = GAP + (i % columns) * (thumb_width + GAP)
        y = GAP + (i // columns) * (thumb_height + LABEL + GAP)
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        name = os.path.splitext(os.path.basename(path))[0]
        parts.append(f'<rect x="{x - 1}" y="{y - 1}" width="{thumb_width + 2}" height="{thumb_height + 2}" '
                     f'rx="3" fill="{INK}"/>')
        parts.append(f'<image x="{x}" y="{y}" width="{thumb_width}" height="{thumb_height}" '
                     f'preserveAspectRatio="none" xlink:href="data:image/png;base64,{data}"/>')
        parts.append(f'<text x="{x + thumb_width / 2}" y="{y + thumb_height + 16}" font-family="sans-serif" '
                     f'font-size="13" text-anchor="middle" fill="{INK}">{escape(name)}</text>')
    parts.append("</svg>")
    return "\n".join(parts)


def main():
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    out, columns, thumb_width, pictures = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as svg:
        svg.write(sheet(pictures, columns, thumb_width))
    try:
        subprocess.run(["rsvg-convert", "--format", "png", "--output", out, svg.name], check=True)
    finally:
        os.unlink(svg.name)


if __name__ == "__main__":
    main()
