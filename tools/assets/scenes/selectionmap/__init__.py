"""The level-selection map: its node tree ("selection.csb"), the level buttons with their pulse
("selectionBtns.csb", "btnsAni") and the drifting clouds ("selection_clouds.csb", "ani1").

    selection (960 x 640, at the origin)
      bg       the map with the road through the spots
      clouds   cloud1, cloud2, cloud3
      btns     "1", "2", ..., one button a spot, in design coordinates
      IndiPart the indicator: stars circling the button of the level to play next

The screen places IndiPart by "HandPointerPosition"; the spots are those places, so the stars
circle the button itself."""
import re
from pathlib import Path

from scenelib import Scene, node, particle, sprite
from scenelib.nodes import Picture

TEMPLATES = Path(__file__).resolve().parent
FOLDER = "scenes"  # a search folder: the pictures are found as "selection/..."
SIZE = (960, 640)
SMOOTH = "sineInOut"

# Level k's button, in design points (origin bottom left), in the order of the day: the spots of the
# level list's rows (levels/LevelList.cpp). A spot more is a button more.
SPOTS = [(568.9, 98), (231.13, 44), (41.91, 157), (186.3, 273), (359.05, 315),
         (137.31, 441), (457.03, 567), (652.99, 438), (818.01, 374), (787.07, 183.72)]
FACES = [("pink", "pink_dark"), ("orange", "orange_dark"), ("yellow", "yellow_dark"), ("green", "green_dark"),
         ("teal", "teal_dark"), ("blue", "blue_dark"), ("purple", "purple_dark"), ("red", "red_dark"),
         ("pink", "pink_dark"), ("orange", "orange_dark")]
# Where each cloud drifts, in design points.
CLOUDS = [("cloud1", (160, 590), 46), ("cloud2", (640, 600), -38), ("cloud3", (900, 540), 30)]

# Digit strokes in a 20 x 32 box, y down, absolute M, L, C and Z commands only.
DIGITS = {
    "0": "M10 0 C22 0 22 32 10 32 C-2 32 -2 0 10 0 Z",
    "1": "M4 6 L11 0 L11 32",
    "2": "M1 7 C2 -2 19 -2 19 8 C19 16 4 22 1 32 L20 32",
    "3": "M2 3 C8 -2 19 0 18 8 C17 14 10 15 8 15 C12 15 20 17 19 24 C18 33 5 34 1 28",
    "4": "M14 32 L14 0 L1 22 L20 22",
    "5": "M18 0 L4 0 L2 14 C8 11 19 12 19 22 C19 33 5 34 1 28",
    "6": "M17 2 C10 -1 2 4 1 18 C0 28 5 32 10 32 C16 32 19 27 19 22 C19 16 15 13 10 13 C5 13 2 16 1 19",
    "7": "M1 0 L19 0 L8 32",
    "8": "M10 15 C2 15 2 0 10 0 C18 0 18 15 10 15 C1 15 0 32 10 32 C20 32 19 15 10 15 Z",
    "9": "M19 13 C18 17 15 19 10 19 C5 19 1 16 1 10 C1 4 5 0 10 0 C16 0 19 5 19 13 C19 26 12 33 3 30",
}
DIGIT_WIDTH, DIGIT_GAP, DIGIT_SCALE = 20, 6, 1.1
BUTTON_FACE_CENTRE = (45, 39.5)


def shifted(path, dx, dy, scale):
    """The path with every x y pair scaled, then moved."""
    def place(match):
        x, y = float(match.group(1)), float(match.group(2))
        return f"{x * scale + dx:g} {y * scale + dy:g}"
    return re.sub(r"(-?\d+(?:\.\d+)?)\s+(-?\d+(?:\.\d+)?)", place, path)


def digits_path(number):
    """The strokes of a number centred on the button's face."""
    text = str(number)
    width = (len(text) * DIGIT_WIDTH + (len(text) - 1) * DIGIT_GAP) * DIGIT_SCALE
    left = BUTTON_FACE_CENTRE[0] - width / 2
    top = BUTTON_FACE_CENTRE[1] - 16 * DIGIT_SCALE
    step = (DIGIT_WIDTH + DIGIT_GAP) * DIGIT_SCALE
    return " ".join(shifted(DIGITS[d], left + i * step, top, DIGIT_SCALE) for i, d in enumerate(text))


def road_path():
    """A smooth road through the spots, in the map picture's pixels (y down): Catmull-Rom through
    the spots, written as cubic Beziers."""
    points = [(x, SIZE[1] - y) for x, y in SPOTS]
    ends = [points[0]] + points + [points[-1]]
    path = [f"M{points[0][0]:.1f} {points[0][1]:.1f}"]
    for i in range(1, len(ends) - 2):
        p0, p1, p2, p3 = ends[i - 1], ends[i], ends[i + 1], ends[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        path.append(f"C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}")
    return " ".join(path)


def level_button(number):
    face, rim = FACES[(number - 1) % len(FACES)]
    picture = Picture(FOLDER, f"selection/level{number}.png", TEMPLATES / "level_button.svg",
                      (("face", face), ("rim", rim), ("digits", digits_path(number))))
    # The picture's face sits 5.5 px above its middle: anchor it so the face centres on the spot.
    return sprite(str(number), picture, pos=SPOTS[number - 1], anchor=(0.5, 0.5 + 5.5 / 90))


def button_bar():
    return node("btns", *[level_button(k) for k in range(1, len(SPOTS) + 1)])


def cloud_layer():
    picture = Picture(FOLDER, "selection/cloud.png", TEMPLATES / "cloud.svg")
    return node("clouds", *[sprite(name, picture, pos=pos) for name, pos, _ in CLOUDS])


def map_picture():
    return Picture(FOLDER, "selection/map.png", TEMPLATES / "map.svg", (("road", road_path()),))


def selection_scene():
    root = node("selection", sprite("bg", map_picture(), anchor=(0, 0)), cloud_layer(), button_bar(),
                particle("IndiPart", "particles/indicator.plist", pos=SPOTS[0]), size=SIZE)
    return Scene(root)


def pulse_in_turn(clip, beat=18, rest=60):
    """Each button swells and settles in the order of the day, then all rest a moment."""
    for k in range(1, len(SPOTS) + 1):
        start = (k - 1) * beat
        clip.keys(str(k), "scale", [(start, 1, "sineOut"), (start + beat // 2, 1.16, "sineIn"), (start + beat, 1)])
    return len(SPOTS) * beat + rest


def drift(clip, length=600):
    """The clouds float sideways and back, each its own way, and meet their start again."""
    for name, _, reach in CLOUDS:
        clip.keys(name, "pos", [(0, (0, 0), SMOOTH), (length // 2, (reach, 0), SMOOTH), (length, (0, 0))])
    return length


def buttons_scene():
    scene = Scene(button_bar())
    scene.timeline.add("btnsAni", pulse_in_turn, start=0)
    return scene


def clouds_scene():
    scene = Scene(cloud_layer())
    scene.timeline.add("ani1", drift, start=0)
    return scene
