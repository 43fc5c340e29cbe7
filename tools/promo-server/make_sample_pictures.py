#!/usr/bin/env python3
"""Renders the sample promotion pictures from the SVGs in pictures/ into samples/, with the game's
palette and picture parts: the exit sheet (400 x 400), the thumbnail sheet (the same four apps
at 300 x 300) and the advertisement (600 x 400). Needs rsvg-convert, as the asset pipeline does."""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ASSET_TOOLS = HERE.parent / "assets"
sys.path.insert(0, str(ASSET_TOOLS))

from pipeline import pictures  # noqa: E402
from pipeline.templates import load_palette  # noqa: E402

SOURCES = HERE / "pictures"
IMAGES = HERE / "samples" / "orlaby_extra" / "images"
# Output, source and the values of the source's own parameters.
SHEETS = (("exitImage.png", "apps.svg", {"side": "400"}),
          ("newImage.png", "apps.svg", {"side": "300"}),
          ("adImage.png", "adImage.svg", {}))


def main():
    palette = load_palette(ASSET_TOOLS / "palette.json")
    parts = ASSET_TOOLS / "pictures" / "_parts"
    IMAGES.mkdir(parents=True, exist_ok=True)
    for output, source, params in SHEETS:
        picture = pictures.render(SOURCES / source, palette, parts, f"pictures/{source}", params)
        (IMAGES / output).write_bytes(picture)
        print(f"wrote samples/orlaby_extra/images/{output}")


if __name__ == "__main__":
    main()
