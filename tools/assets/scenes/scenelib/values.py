"""Values as scene files write them: short numbers and palette colours by name."""
import json
from pathlib import Path

PALETTE = json.loads((Path(__file__).resolve().parents[2] / "palette.json").read_text())


def number(value):
    """A number with at most two decimals, whole numbers without a point."""
    value = round(float(value), 2)
    return int(value) if value.is_integer() else value


def numbers(values):
    return [number(v) for v in values]


def colour(value):
    """[r, g, b] from a palette name, "#rrggbb" or three channels."""
    if isinstance(value, str):
        text = PALETTE.get(value, value)
        if not (len(text) == 7 and text.startswith("#")):
            raise ValueError(f"not a palette colour: {value}")
        return [int(text[i:i + 2], 16) for i in (1, 3, 5)]
    channels = [int(round(c)) for c in value]
    if len(channels) != 3 or not all(0 <= c <= 255 for c in channels):
        raise ValueError(f"not a colour: {value}")
    return channels


def pair(value):
    """[x, y] from a pair, or from one number used both ways (scales)."""
    if isinstance(value, (int, float)):
        return [number(value), number(value)]
    x, y = value
    return [number(x), number(y)]
