"""Level 9's kitchen sink, shared by its three scene files: where things stand on the 960 x 640
design area, the ten dishes with the foam, dirt and water drops that lie on them, and the pictures
drawn from the SVG templates beside this file.

All three files put their root at the design origin with the design size, so positions inside
them are design points: the level tests touches and boxes there without converting."""
from dataclasses import dataclass
from pathlib import Path

from scenelib.nodes import Picture

from .layers import foam, layer

TEMPLATES = Path(__file__).resolve().parent
FOLDER = "scenes"  # a search folder: the pictures are found as "dishwashing/..."
SCREEN = (960, 640)
SMOOTH = "sineInOut"

DISH_IN_SINK = (470, 250)
DRYING_SPOT = (790, 240)  # on the worktop under the window, where the towel dries a dish
WASHING_AREA = ((470, 250), (340, 150))  # centre and size of "dummy", the basin around the dish
SINK_FOAM = ((470, 250), (400, 130))  # "sinkbubble", clear of the sponge at its home
TAP = (523, 375)  # the tap's centre; its spout pours at WATER_FROM
WATER_FROM = (470, 376)
SPLASH = (470, 272)
TAP_AREA = ((523, 378), (180, 140))  # "dummynull"
OFF_LEFT = (-190, 330)  # where the dirty dishes come from

# The tools' homes, where they wait (pulsing) and go back to when let go.
SOAP_HAND_HOME = (893.95, 62.57)
TOWEL_HOME = (497.45, 147.8)
SPONGE_HOME = (391.35, 140.62)

SHELF_SCALE = 0.45
SHELVES = ((464, range(0, 5)), (562, range(5, 10)))  # plank top and the dishes put away on it
SHELF_SPAN = (40, 680)


def art(name, template=None, **params):
    """The picture assets/scenes/dishwashing/<name>.png drawn from the template of that name."""
    template = template or name
    return Picture(FOLDER, f"dishwashing/{name}.png", TEMPLATES / f"{template}.svg",
                   tuple(sorted((key, str(value)) for key, value in params.items())))


@dataclass(frozen=True)
class Kind:
    """A shape of dish: its picture's size, the outline foam and dirt stay inside, and the ellipse
    (centre, radii) over which they are spread."""
    template: str
    size: tuple
    outline: str
    spread: tuple


KINDS = {
    "plate": Kind("plate", (210, 140), "M6 66 A99 59 0 1 1 204 66 A99 59 0 1 1 6 66 Z", ((105, 66), (84, 48))),
    "bowl": Kind("bowl", (190, 140), "M7 42 C7 100 44 126 95 126 C146 126 183 100 183 42 A88 28 0 0 0 7 42 Z",
                 ((95, 66), (76, 50))),
    "cup": Kind("cup", (160, 130), "M12 24 A55 14 0 0 1 122 24 C122 74 104 116 67 116 C30 116 12 74 12 24 Z",
                ((67, 60), (48, 44))),
    "mug": Kind("mug", (150, 140), "M12 20 A50 12 0 0 1 112 20 L112 116 Q112 132 96 132 L28 132 Q12 132 12 116 Z",
                ((62, 74), (46, 54))),
    "pan": Kind("pan", (290, 140), "M6 72 A94 62 0 1 1 194 72 A94 62 0 1 1 6 72 Z", ((100, 72), (80, 52))),
    "glass": Kind("glass", (100, 150), "M8 14 A42 8 0 0 1 92 14 L82 140 Q81 146 75 146 L25 146 Q19 146 18 140 Z",
                  ((50, 78), (36, 62))),
}


@dataclass(frozen=True)
class Dish:
    kind: str
    colours: tuple = ()  # (template parameter, palette name) pairs

    @property
    def shape(self):
        return KINDS[self.kind]


def dish(kind, **colours):
    return Dish(kind, tuple(sorted(colours.items())))


DISHES = [
    dish("plate", face="white", rim="pink", dark="grey", well="cream"),
    dish("bowl", face="blue", dark="blue_dark", inside="cream"),
    dish("cup", face="yellow", dark="yellow_dark", inside="cream"),
    dish("plate", face="cream", rim="green", dark="grey", well="white"),
    dish("pan"),
    dish("mug", face="red", inside="cream"),
    dish("bowl", face="purple", dark="purple_dark", inside="white"),
    dish("plate", face="white", rim="orange", dark="grey", well="cream"),
    dish("glass"),
    dish("cup", face="teal", dark="teal_dark", inside="white"),
]


def dish_picture(index):
    d = DISHES[index]
    return art(f"dish{index}", d.shape.template, **dict(d.colours))


def shelf_spots():
    """Each dish's place on the two shelves, spread evenly along the planks by its width."""
    spots = {}
    left, right = SHELF_SPAN
    for plank, indices in SHELVES:
        widths = [DISHES[i].shape.size[0] * SHELF_SCALE for i in indices]
        gap = (right - left - sum(widths)) / (len(widths) + 1)
        x = left + gap
        for i, width in zip(indices, widths):
            height = DISHES[i].shape.size[1] * SHELF_SCALE
            spots[i] = (x + width / 2, plank + height / 2 - 2)
            x += width + gap
    return spots


def layer_picture(index, name):
    """The foam, dirt or drops picture of dish `index`, the size of the dish's own picture."""
    shape = DISHES[index].shape
    width, height = shape.size
    return art(f"{name}{index}", "overlay", width=width, height=height, clip=shape.outline,
               content=layer(name, index * 10 + len(name), shape.spread))


def sink_foam_picture():
    _, (width, height) = SINK_FOAM
    outline = f"M20 0 H{width - 20} Q{width} 0 {width} 20 V{height - 20} Q{width} {height} {width - 20} {height} " \
              f"H20 Q0 {height} 0 {height - 20} V20 Q0 0 20 0 Z"
    spread = ((width / 2, height / 2), (width / 2 - 10, height / 2 - 8))
    return art("sinkbubble", "overlay", width=width, height=height, clip=outline, content=foam(7, spread, 70))
