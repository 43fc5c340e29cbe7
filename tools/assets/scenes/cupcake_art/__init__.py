"""Level 6's cupcake and what decorates it: the four categories of six items the decoration grid
offers, each drawn at full size for the cupcake and small for the grid, and the case fronts that
go over the frosting. Full-size pictures are drawn at twice the size they show: the cupcake
stands at scale 0.5, as the flying item does.

The cupcake ("Dressupitem2", a case with its baked dome, 520 x 400) holds its frosting
("Dressupitem0"), the case's front ("front", the case alone, so the frosting's drips end at its
rim), the sprinkles ("Dressupitem1") and the topper ("Dressupitem3"), at the places below, in
its own pixels."""
import random
from pathlib import Path

from scenelib.sized import sized
from scenelib.values import PALETTE

ART = Path(__file__).resolve().parent
FOLDER = "scenes"
THUMB = (36, 36)  # the grid shows them at scale 1.95
CASE = (520, 400)
# Where each category's item sits on the cupcake (its centre, in the cupcake's pixels), its
# canvas and its drawing order.
PLACES = {
    0: ((260, 400), (560, 360), 1),  # frosting
    "front": ((260, 200), CASE, 2),
    1: ((260, 470), (480, 240), 3),  # sprinkles
    3: ((260, 640), (240, 280), 4),  # topper
}

FROSTINGS = [("pink", "pink_dark"), ("orange", "orange_dark"), ("white", "grey"), ("teal", "teal_dark"),
             ("purple", "purple_dark"), ("yellow", "yellow_dark")]
TOPPERS = ["cherry", "strawberry", "candle", "star", "heart", "flower"]


def category_dir(category):
    return f"cupcakeMaking/Appleditem{category + 1}/"


def hexes(*names):
    return [PALETTE[name] for name in names]


# --- sprinkles --------------------------------------------------------------------------------

def spots(seed):
    """Places over the frosting's rings, as many on a ring as it is wide: most at the bottom,
    few at the curl."""
    rng = random.Random(seed)
    rings = [(214, 190, 13), (176, 160, 11), (138, 120, 8), (100, 80, 6), (62, 40, 3)]  # y, half width, count
    return [(240 + half * (2 * (i + rng.uniform(0.1, 0.9)) / count - 1), y + rng.uniform(-12, 12), rng.uniform(0, 180))
            for y, half, count in rings for i in range(count)]


def stick(x, y, turn, colour):
    return (f'<rect x="{x - 16:.1f}" y="{y - 6:.1f}" width="32" height="12" rx="6" fill="{colour}" '
            f'stroke="{PALETTE["outline"]}" stroke-width="3.5" transform="rotate({turn:.0f} {x:.1f} {y:.1f})"/>')


def dot(x, y, colour, radius=9):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius}" fill="{colour}" stroke="{PALETTE["outline"]}" '
            f'stroke-width="3.5"/><circle cx="{x - radius / 3:.1f}" cy="{y - radius / 3:.1f}" r="{radius / 3:.1f}" '
            f'fill="#ffffff" fill-opacity="0.7"/>')


def shape(path, x, y, turn, colour, scale):
    return (f'<path d="{path}" fill="{colour}" stroke="{PALETTE["outline"]}" stroke-width="{3.5 / scale:.2f}" '
            f'stroke-linejoin="round" transform="translate({x:.1f} {y:.1f}) rotate({turn - 90:.0f}) scale({scale})"/>')


HEART = ("M0 9 C-6 5 -11 1 -11 -4 C-11 -8 -8 -10 -5.5 -10 C-3 -10 -1 -8.5 0 -6.5 C1 -8.5 3 -10 5.5 -10 "
         "C8 -10 11 -8 11 -4 C11 1 6 5 0 9 Z")
STAR = "M0 -10 L2.7 -3.7 L9.5 -3.1 L4.4 1.4 L5.9 8.1 L0 4.6 L-5.9 8.1 L-4.4 1.4 L-9.5 -3.1 L-2.7 -3.7 Z"
CHIP = "M0 -10 Q3 -2 8 3 Q8 9 0 9 Q-8 9 -8 3 Q-3 -2 0 -10 Z"


def sprinkles(kind):
    """Markup of one kind of sprinkles: rainbow sticks, hearts, stars, candy dots, chocolate chips
    or sugar pearls."""
    rainbow = hexes("red", "yellow", "blue", "green", "pink", "purple", "orange", "white")
    pieces = []
    for i, (x, y, turn) in enumerate(spots(kind)):
        if kind == 0:
            pieces.append(stick(x, y, turn, rainbow[i % len(rainbow)]))
        elif kind == 1:
            pieces.append(shape(HEART, x, y, 90 + (turn - 90) / 6, hexes("red", "pink", "white")[i % 3], 1.3))
        elif kind == 2:
            pieces.append(shape(STAR, x, y, turn / 5, hexes("yellow", "white", "orange")[i % 3], 1.4))
        elif kind == 3:
            pieces.append(dot(x, y, rainbow[i % len(rainbow)], 8))
        elif kind == 4:
            pieces.append(shape(CHIP, x, y, 90, hexes("brown_dark", "brown")[i % 2], 1.3))
        else:
            pieces.append(dot(x, y, hexes("white", "pink_light", "sky_light")[i % 3], 11))
    return "".join(pieces)


# --- cases ------------------------------------------------------------------------------------

def case_pattern(kind):
    """What is printed on a case: dots, a band of stripes, a zigzag, hearts, stars or polka."""
    white, outline = hexes("white", "outline")
    if kind == 0:
        return "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{white}"/>'
                       for y in (230, 300, 360) for x in range(90 + (y // 10 % 2) * 30, 460, 60))
    if kind == 1:
        return "".join(f'<rect x="0" y="{y}" width="520" height="22" fill="{white}"/>' for y in (220, 290, 350))
    if kind == 2:
        zig = " ".join(f"L{x} {270 + (20 if i % 2 else -20)}" for i, x in enumerate(range(40, 500, 30)))
        return f'<path d="M10 270 {zig}" fill="none" stroke="{PALETTE["orange"]}" stroke-width="16"/>'
    if kind == 3:
        return "".join(shape(HEART, x, y, 90, white, 1.4) for y in (240, 320) for x in range(120, 420, 70))
    if kind == 4:
        return "".join(shape(STAR, x, y, 90, PALETTE["yellow"], 1.4) for y in (240, 330) for x in range(110, 430, 64))
    return "".join(f'<circle cx="{x}" cy="{y}" r="20" fill="{white}" stroke="{outline}" stroke-width="3"/>'
                   for y, row in ((240, range(120, 440, 100)), (330, range(170, 400, 100))) for x in row)


CASES = [("pink", "pink_dark"), ("sky", "blue"), ("yellow", "yellow_dark"), ("green", "green_dark"),
         ("purple", "purple_dark"), ("red", "red_dark")]


def case(name, colours, kind, cake=True, size=None):
    paper, paper_dark = colours
    return sized(FOLDER, name, ART / "case.svg", CASE, size, cake="visible" if cake else "hidden", paper=paper,
                 paper_dark=paper_dark, pattern=case_pattern(kind) if kind is not None else "")


PLAIN = ("white", "grey")


def plain_cupcake():
    """The cupcake as it comes from the tray, in a plain white case."""
    return case("cupcake/plain_case.png", PLAIN, None)


def plain_front():
    return case("cupcake/plain_front.png", PLAIN, None, cake=False)


def front(n):
    return case(f"cupcakeMaking/front{n}.png", CASES[n - 1], n - 1, cake=False)


# --- the four categories ----------------------------------------------------------------------

def item(category, n, size=None):
    """Item n (1 to 6) of a category at full size, or at `size`."""
    name = category_dir(category) + ("Small/" if size else "") + f"{n}.png"
    k = n - 1
    if category == 0:
        cream, cream_dark = FROSTINGS[k]
        return sized(FOLDER, name, ART / "frosting.svg", PLACES[0][1], size, cream=cream, cream_dark=cream_dark)
    if category == 1:
        # Small, they lie on a dollop of cream, seen close up.
        return sized(FOLDER, name, ART / "sprinkles.svg", PLACES[1][1], size, (110, 50, 260, 190) if size else None,
                     pieces=sprinkles(k), dollop="visible" if size else "hidden")
    if category == 2:
        return case(name, CASES[k], k, size=size)
    return sized(FOLDER, name, ART / f"topper_{TOPPERS[k]}.svg", PLACES[3][1], size)


def grid_pictures():
    """Every picture the level loads by name for its grid and its cupcake."""
    return [item(c, n, size) for c in range(4) for n in range(1, 7) for size in (THUMB, None)] + \
        [front(n) for n in range(1, 7)]
