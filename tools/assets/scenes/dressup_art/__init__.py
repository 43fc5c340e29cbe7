"""Level 3's dressing room (dressUp.csb), its girl (girl2forDressUp.csb) and its bar of category
buttons (dressUpGirlBtns.csb): where things stand, and the eight pieces of each of the five kinds
the girl can wear, each drawn twice from the same parts: as she wears it, on her rig's bones, and
small, for the grid.

Piece n (1 ... 8) of a kind is "dressUp/<folder>/<n>.png". The worn pictures of the dress and the
shoes have the canvas of the rig pictures they replace, so they sit on her bones alike."""
from pathlib import Path

from scenelib.girl import Look
from scenelib.nodes import Picture

from .shapes import circle, scattered, shape

TEMPLATES = Path(__file__).resolve().parent
FOLDER = "scenes"  # a search folder: the pictures are found as "dressUp/..."
SCREEN = (960, 640)
SMOOTH = "sineInOut"
COUNT = 8

# The second girl in a plain white frock and grey shoes, so that every piece she puts on shows.
LOOK = Look("girl2dressUp", hair="yellow", hair_dark="orange", dress="white", dress_dark="grey", style="long")
GIRL = (460, 35)  # her feet, in design points
GIRL_SCALE = 1.9
GIRL_SIZE = (220, 300)  # the rig's content size; it stands on its bottom middle

# Where the pieces she has no picture for yet hang on her bones (the rig's own space).
EARRINGS_AT = (0, 42)  # below the ears, on the neck joint
CATCHER_AT = ((48, 42), 35)  # on the hair above her right temple, turned along the head
NECKLACE_AT = (0, 49)  # on the collar, on the waist bone

# The grid on the left: its four picture slots (top to bottom), the frame and the page arrows.
GRID_SLOTS = ((195, 464), (195, 365), (195, 280), (195, 164))
GRID = (195, 314)
GRID_SIZE = (180, 430)
UP, DOWN = (195, 572), (195, 56)
REST = GRID_SLOTS[1]  # where every flying copy waits and starts from

# Where each kind's flying copy lands.
LANDING = {"earrings": (459, 506), "dress": (470, 344), "catcher": (453, 578), "necklace": (455, 453),
           "shoes": (448, 61)}


def art(name):
    return Picture(FOLDER, f"dressUp/{name}.png", TEMPLATES / f"{name}.svg")


def arrow(name, turn):
    return Picture(FOLDER, f"dressUp/{name}.png", TEMPLATES / "arrow.svg", (("turn", turn),))


# The face and rim of each category button, earrings to shoes.
BUTTON_COLOURS = (("sky", "blue"), ("purple", "purple_dark"), ("yellow", "yellow_dark"), ("green", "green_dark"),
                  ("orange", "orange_dark"))


def category_button(index):
    face, rim = BUTTON_COLOURS[index]
    return Picture(FOLDER, f"dressUp/button{index}.png", TEMPLATES / "categoryButton.svg",
                   (("face", face), ("rim", rim)))


def drawn(folder, n, template, params):
    return Picture(FOLDER, f"dressUp/{folder}/{n}.png", TEMPLATES / f"{template}.svg", tuple(params.items()))


# --- the pieces ------------------------------------------------------------------------------

EARRINGS = (("heart", "pink"), ("star", "yellow"), ("drop", "sky"), ("hoop", "yellow_dark"), ("flower", "purple"),
            ("moon", "yellow"), ("circle", "white"), ("gem", "red"))


def earrings_params(n):
    charm, face = EARRINGS[n - 1]
    return {"charm": shape(charm, 0, 20, 9), "face": face}


CATCHERS = (("bow", "pink", "pink_dark"), ("butterfly", "purple", "purple_dark"), ("flower", "yellow", "orange"),
            ("star", "sky", "blue"), ("heart", "red", "red_dark"), ("crown", "yellow", "yellow_dark"),
            ("bow", "teal", "teal_dark"), ("butterfly", "orange", "orange_dark"))


def catcher_params(n):
    decoration, face, rim = CATCHERS[n - 1]
    return {"shape": shape(decoration, 35, 22, 14), "face": face, "rim": rim}


# Chain colour, beads strung on it (colour or None), pendant shape and colour.
NECKLACES = (("white", "white", "circle", "white"), ("yellow", None, "heart", "pink"),
             ("yellow", None, "star", "yellow"), ("grey", None, "gem", "sky"),
             ("pink", "pink", "flower", "purple"), ("yellow", None, "moon", "yellow"),
             ("green", "green", "drop", "green"), ("blue", "sky", "butterfly", "blue"))


def on_chain(t):
    """A point of the necklace's chain, the curve M5 4 Q32 50 59 4."""
    u = 1 - t
    return (u * u * 5 + 2 * u * t * 32 + t * t * 59, u * u * 4 + 2 * u * t * 50 + t * t * 4)


def necklace_params(n):
    chain, bead, pendant, face = NECKLACES[n - 1]
    beads = " ".join(circle(*on_chain(t / 20), 2.6) for t in (2, 4, 6, 8, 12, 14, 16, 18)) if bead else "M0 0"
    size = 6 if pendant == "circle" else 8
    return {"chain": chain, "beads": beads, "bead": bead or chain, "pendant": shape(pendant, 32, 36, size),
            "face": face}


def scallops(left, right, y, count, depth, start="M"):
    """A wavy line from left to right, its waves hanging down by depth."""
    step = (right - left) / count
    points = [f"{start}{left:g} {y:g}"]
    for i in range(count):
        x = left + step * (i + 1)
        points.append(f"Q{x - step / 2:g} {y + depth:g} {x:g} {y:g}")
    return " ".join(points)


# Skirt outlines on the rig's 132 x 74 canvas: the skirt, the petticoat peeping out below it,
# the fold lines, and where a motif may sit.
SKIRTS = {
    "bell": ("M38 4 L94 4 Q104 30 124 56 " + scallops(124, 8, 56, 6, 9, "L") + " Q28 30 38 4 Z",
             scallops(10, 122, 58, 6, 18) + " Z", "M52 10 L40 54 M66 10 L66 56 M80 10 L92 54",
             ((44, 40), (66, 26), (88, 40), (66, 48), (30, 50), (102, 50))),
    "tiered": ("M38 4 L94 4 Q108 34 126 62 " + scallops(126, 6, 62, 7, 8, "L") + " Q24 34 38 4 Z",
               scallops(8, 124, 64, 7, 16) + " Z", scallops(24, 108, 34, 6, 8),
               ((50, 20), (82, 20), (36, 52), (66, 54), (96, 52))),
    "tutu": ("M40 4 L92 4 Q110 24 128 44 L116 42 L110 52 L98 46 L90 56 L80 48 L66 58 L52 48 L42 56 L34 46 L22 52 "
             "L16 42 L4 44 Q22 24 40 4 Z",
             "M8 42 L14 56 L26 52 L34 62 L46 56 L56 64 L66 58 L76 64 L86 56 L98 62 L106 52 L118 56 L124 42 Z",
             "M54 8 L46 36 M66 8 L66 40 M78 8 L86 36", ((48, 26), (84, 26), (66, 38), (30, 40), (102, 40))),
}
BODICE_SPOTS = ((26, 42), (58, 42), (42, 34))

# Colour, shade, trim, skirt and motif.
DRESSES = (("pink", "pink_dark", "white", "bell", "heart"), ("purple", "purple_dark", "yellow", "tiered", "star"),
           ("yellow", "orange", "white", "tutu", "flower"), ("red", "red_dark", "white", "bell", "circle"),
           ("sky", "blue", "pink", "tiered", "bow"), ("green", "green_dark", "yellow", "tutu", "star"),
           ("orange", "orange_dark", "yellow", "bell", "heart"), ("teal", "teal_dark", "pink_light", "tiered", "flower"))


def dress_params(n):
    face, rim, trim, style, motif = DRESSES[n - 1]
    skirt, petticoat, folds, spots = SKIRTS[style]
    return {"face": face, "rim": rim, "trim": trim, "skirt": skirt, "petticoat": petticoat, "folds": folds,
            "skirt_motif": scattered(motif, spots, 5), "bodice_motif": scattered(motif, BODICE_SPOTS, 4),
            "knot": shape("bow", 42, 63, 7)}


# Colour, shade, the decoration's colour and shape.
SHOES = (("red", "red_dark", "white", "bow"), ("pink", "pink_dark", "red", "heart"),
         ("purple", "purple_dark", "yellow", "star"), ("sky", "blue", "white", "flower"),
         ("yellow", "orange", "pink", "bow"), ("teal", "teal_dark", "yellow", "butterfly"),
         ("orange", "orange_dark", "yellow", "flower"), ("white", "grey", "sky", "gem"))


def shoe_params(n):
    face, rim, trim, decoration = SHOES[n - 1]
    return {"face": face, "rim": rim, "trim": trim, "trim_shape": shape(decoration, 12, 13, 7.5)}


def earrings(n):
    return drawn("earRings", n, "earRings", earrings_params(n))


def small_earrings(n):
    return drawn("smallEarRings", n, "smallEarRings", earrings_params(n))


def upper_dress(n):
    return drawn("upperDress", n, "upperDress", dress_params(n))


def lower_dress(n):
    return drawn("lowerDress", n, "lowerDress", dress_params(n))


def small_dress(n):
    return drawn("smallDress", n, "smallDress", dress_params(n))


def catcher(n):
    return drawn("catchers", n, "catcher", catcher_params(n))


def small_catcher(n):
    return drawn("smallCatchers", n, "smallCatcher", catcher_params(n))


def necklace(n):
    return drawn("neckLess", n, "neckLess", necklace_params(n))


def small_necklace(n):
    return drawn("smallNeckLess", n, "smallNeckLess", necklace_params(n))


# "shoesRight" is the girl's right foot, on the viewer's left ("leftshoes"); its decoration faces out.
def right_shoe(n):
    return drawn("shoesRight", n, "shoe", {**shoe_params(n), "turn": "translate(0 0)"})


def left_shoe(n):
    return drawn("shoesLeft", n, "shoe", {**shoe_params(n), "turn": "translate(44 0) scale(-1 1)"})


def small_shoes(n):
    return drawn("smallShoes", n, "smallShoes", shoe_params(n))


# Every picture the game puts on a sprite itself, kind by kind as the category buttons count.
WORN = (earrings, upper_dress, lower_dress, catcher, necklace, right_shoe, left_shoe)
SMALL = (small_earrings, small_dress, small_catcher, small_necklace, small_shoes)


def all_pieces():
    return [picture(n) for picture in WORN + SMALL for n in range(1, COUNT + 1)]
