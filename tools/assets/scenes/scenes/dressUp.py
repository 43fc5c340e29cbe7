"""dressUp.csb: level 3's dressing room. The girl (girl2forDressUp.csb) stands on her rug in the
middle, the rail of category buttons (dressUpGirlBtns.csb, "dressUpBtns") on the right; the grid's
frame "itemsGrid" with its arrows "up" and "down" on the left and the five flying copies
"selecEarRings", "selecDress", "selecCatcher", "selecNeckLess" and "selecShoes" are hidden until
the level shows them. "shineStar" bursts over the girl when a piece lands.

A flying copy is its piece at the girl's size. It flies from its resting place to its landing
point; its anchor is chosen so that there it covers the spot where she wears the piece, and the
worn piece takes over without a jump."""
import math
import re

from dressup_art import (DOWN, GIRL, GIRL_SCALE, GIRL_SIZE, GRID, LANDING, REST, SCREEN, UP, all_pieces, art, arrow,
                         catcher, earrings, lower_dress, necklace, right_shoe)
from dressup_art.girl import girl_scene
from scenelib import Scene, instance, node, particle, sprite

BAR = (876, 360)
SHINE = (460, 330)  # her chest
ARROW_SCALE = 0.8

# Flying copy, its first picture, the kind it lands as, and the worn sprite it covers.
COPIES = (("selecEarRings", earrings, "earrings", "earings"), ("selecDress", lower_dress, "dress", "dressdown"),
          ("selecCatcher", catcher, "catcher", "hairCatcher"), ("selecNeckLess", necklace, "necklace", "neckLess"),
          ("selecShoes", right_shoe, "shoes", "leftshoes"))


def build():
    girl = girl_scene().root
    root = node("dressUp",
                sprite("bg", art("bg"), pos=(SCREEN[0] / 2, SCREEN[1] / 2)),
                instance("girl", "girl2forDressUp.csb", pos=GIRL, scale=GIRL_SCALE, z=1),
                *[flying_copy(girl, *copy) for copy in COPIES],
                particle("shineStar", "particles/explosion.plist", pos=SHINE, z=4),
                sprite("itemsGrid", art("itemsGrid"), pos=GRID, visible=False, z=2),
                sprite("up", arrow("up", "translate(0 0)"), pos=UP, scale=ARROW_SCALE, visible=False, z=2),
                sprite("down", arrow("down", "rotate(180 45 40)"), pos=DOWN, scale=ARROW_SCALE, visible=False, z=2),
                instance("dressUpBtns", "dressUpGirlBtns.csb", pos=BAR, z=3),
                size=SCREEN)
    scene = Scene(root)
    scene.shows_by_code(*all_pieces())
    return scene


def flying_copy(girl, name, picture, kind, worn):
    """The copy waits where the grid's second picture is, hidden, and lands at its kind's point."""
    piece = girl.find(worn)
    size = canvas(picture(1))
    turn = piece.props.get("rot", 0)
    offset = rotated(sub(worn_centre(girl, worn, size), LANDING[kind]), -turn)
    anchor = tuple(0.5 - offset[i] / (size[i] * GIRL_SCALE) for i in range(2))
    return sprite(name, picture(1), pos=REST, anchor=anchor, scale=GIRL_SCALE, rot=turn, visible=False, z=3)


def worn_centre(girl, name, size):
    """The middle of a worn sprite's picture in design points, the girl at rest."""
    x, y = 0.0, 0.0
    for part in girl.trail(name):
        px, py = part.props.get("pos", (0, 0))
        x, y = x + px, y + py
    piece = girl.find(name)
    ax, ay = piece.props.get("anchor", (0.5, 0.5))
    x, y = x + (0.5 - ax) * size[0], y + (0.5 - ay) * size[1]
    return (GIRL[0] + (x - GIRL_SIZE[0] / 2) * GIRL_SCALE, GIRL[1] + y * GIRL_SCALE)


def canvas(picture):
    text = picture.template.read_text()
    return tuple(float(re.search(rf'{key}="([\d.]+)"', text).group(1)) for key in ("width", "height"))


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def rotated(vector, degrees):
    """A vector turned clockwise by degrees, y pointing up."""
    a = math.radians(degrees)
    return (vector[0] * math.cos(a) + vector[1] * math.sin(a), -vector[0] * math.sin(a) + vector[1] * math.cos(a))
