"""Level 2's store: Shopping.csb with its backdrop (ShoppingBack.csb), the girl with her trolley
(ShoppingGirl.csb) and the hint hand (HandAni2.csb). The twelve goods in the order the girl asks
for them, where each stands on the shelf and lies in the trolley, and their pictures.

Good k (0-based) is drawn once and written twice: "Shopping/troliitems/<k + 1>.png" on the shelf,
in the trolley and falling into it, and "Shopping/Popupitem/<k + 1>.png" in the speech bubble."""
from pathlib import Path

from scenelib.nodes import Picture

TEMPLATES = Path(__file__).resolve().parent
FOLDER = "scenes"  # a search folder: the pictures are found as "Shopping/..."
SCREEN = (960, 640)
SMOOTH = "sineInOut"

GOODS = ("apple", "banana", "milk", "bread", "cheese", "grapes", "juice", "watermelon", "carrot", "chocolate",
         "cupcake", "pineapple")

# The shelf: four places on each of three boards, in design points.
SHELF = (240, 22)  # its bottom middle
SHELF_COLUMNS = (75, 183, 291, 399)
SHELF_ROWS = (414, 249, 84)  # the middle of a good standing on the top, middle and bottom board
# Packaged things on top, fruit in the middle, the rest below; (row, column) of each good.
SHELF_PLACES = ((1, 0), (1, 1), (0, 0), (2, 0), (0, 1), (1, 2), (0, 2), (2, 1), (2, 2), (0, 3), (2, 3), (1, 3))

# The girl stands on the floor right of the shelf, her trolley on her left; her left arm reaches
# out to its handle.
GIRL = (800, 30)
GIRL_SCALE = 1.1
GIRL_SIZE = (220, 300)  # the rig's content size; it stands on its bottom middle
LEFT_ARM_TURN = 55  # degrees out from hanging down
TROLLEY = (-90, 0)  # the trolley's floor middle in the rig's space
TROLLEY_SCALE = 0.85
BASKET = (-10, 135)  # the middle of the basket in the trolley's space
BASKET_SIZE = (220, 110)
# Where each good lies in the trolley (trolley space), a back row above a front row.
TROLLEY_SLOTS = ((-27, 214), (41, 214), (-95, 212), (75, 212), (7, 216), (-61, 214),
                 (-46, 184), (22, 184), (-80, 182), (56, 182), (-12, 186), (86, 180))
TROLLEY_GOOD_SCALE = 0.58


def art(name):
    """The picture assets/scenes/Shopping/<name>.png drawn from the template of that name."""
    return Picture(FOLDER, f"Shopping/{name}.png", TEMPLATES / f"{name}.svg")


def good(k):
    return Picture(FOLDER, f"Shopping/troliitems/{k + 1}.png", TEMPLATES / "goods" / f"{GOODS[k]}.svg")


def wanted_good(k):
    """Good k as the speech bubble shows it."""
    return Picture(FOLDER, f"Shopping/Popupitem/{k + 1}.png", TEMPLATES / "goods" / f"{GOODS[k]}.svg")


def shelf_place(k):
    row, column = SHELF_PLACES[k]
    return SHELF_COLUMNS[column], SHELF_ROWS[row]


def in_scene(rig_point):
    """A point of the girl's rig in design points."""
    return (GIRL[0] + (rig_point[0] - GIRL_SIZE[0] / 2) * GIRL_SCALE, GIRL[1] + rig_point[1] * GIRL_SCALE)


def basket_in_scene():
    """The basket's middle and size in design points."""
    middle = in_scene((TROLLEY[0] + BASKET[0] * TROLLEY_SCALE, TROLLEY[1] + BASKET[1] * TROLLEY_SCALE))
    factor = TROLLEY_SCALE * GIRL_SCALE
    return middle, (BASKET_SIZE[0] * factor, BASKET_SIZE[1] * factor)
