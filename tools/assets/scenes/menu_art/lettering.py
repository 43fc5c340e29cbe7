"""Bubble letters drawn as thick round-capped strokes, so the menus' words need no font.

Each glyph is SVG path data in a box 100 high (y down) and its width; the strokes are drawn
34 wide under a coloured face 22 wide, so a glyph reaches 17 beyond its box on every side."""
import re

from menu_art import art

CAP = 100
REACH = 17  # half the outline stroke
GAP = 12  # between the outlines of neighbours
SPACE = 44

GLYPHS = {
    "A": (56, "M0 100 L28 0 L56 100 M12 64 H44"),
    "C": (48, "M48 14 A30 50 0 1 0 48 86"),
    "D": (50, "M0 0 V100 H14 A36 50 0 0 0 14 0 Z"),
    "E": (46, "M46 0 H0 V100 H46 M0 50 H36"),
    "G": (52, "M48 14 A30 50 0 1 0 52 72 V56 H30"),
    "I": (0, "M0 0 V100"),
    "L": (44, "M0 0 V100 H44"),
    "M": (64, "M0 100 V0 L32 62 L64 0 V100"),
    "N": (50, "M0 100 V0 L50 100 V0"),
    "O": (58, "M29 0 A29 50 0 0 0 29 100 A29 50 0 0 0 29 0 Z"),
    "P": (47, "M0 100 V0 H22 A25 25 0 0 1 22 50 H0"),
    "R": (50, "M0 100 V0 H22 A25 25 0 0 1 22 50 H0 M22 50 L50 100"),
    "S": (46, "M44 16 A22 24 0 1 0 23 50 A22 25 0 1 1 2 84"),
    "T": (56, "M0 0 H56 M28 0 V100"),
    "U": (52, "M0 0 V66 A26 32 0 0 0 52 66 V0"),
    "W": (76, "M0 0 L17 100 L38 34 L59 100 L76 0"),
    "Y": (56, "M0 0 L28 48 L56 0 M28 48 V100"),
    "!": (0, "M0 0 V60 M0 100 V100.5"),
}


def shifted(path, dx):
    """Path data moved right by dx: every x of M, L and H commands and every arc's end point."""
    tokens = re.findall(r"[A-Za-z]|-?[\d.]+", path)
    out, command, index = [], None, 0
    for token in tokens:
        if token[0].isalpha():
            command, index = token, 0
            out.append(token)
            continue
        value = float(token)
        if command in ("M", "L") and index % 2 == 0 or command == "H" or command == "A" and index % 7 == 5:
            value += dx
        out.append(f"{value:g}")
        index += 1
    return " ".join(out)


def strokes(text):
    """The path data of a line of text and its width, in glyph units."""
    parts, x = [], 0
    for char in text:
        if char == " ":
            x += SPACE
            continue
        width, path = GLYPHS[char]
        parts.append(shifted(path, x))
        x += width + 2 * REACH + GAP
    return " ".join(parts), max(x - 2 * REACH - GAP, 0)


def word(name, text, colour, height):
    """The picture of a line of text in one colour; height is the picture's, in pixels."""
    path, width = strokes(text)
    margin = REACH + 4
    box = (width + 2 * margin, CAP + 2 * margin)
    scale = height / box[1]
    return art(name, "lettering", strokes=path, face=colour, viewbox=f"{-margin} {-margin} {box[0]} {box[1]}",
               width=str(round(box[0] * scale)), height=str(round(height)))


def letters(text, colours, height, folder):
    """One picture per letter, for words whose letters move on their own: (letter, picture, x of
    its middle from the word's left edge) for every letter that is not a space, and the width of
    the word, in pixels."""
    margin = REACH + 4
    scale = height / (CAP + 2 * margin)
    placed, x = [], 0
    for char in text:
        if char == " ":
            x += SPACE
            continue
        glyph_width = GLYPHS[char][0]
        colour = colours[len(placed) % len(colours)]
        placed.append((char, word(f"{folder}/{char}_{colour}", char, colour, height), (x + glyph_width / 2) * scale))
        x += glyph_width + 2 * REACH + GAP
    return placed, (x - 2 * REACH - GAP) * scale
