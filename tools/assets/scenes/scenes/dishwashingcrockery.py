"""dishwashingcrockery.csb: the ten dishes of level 9, "item0" ... "item9" (plates, bowls, cups,
a mug, a glass and a frying pan), each with the dirt on it ("dust", opaque), the soap foam
("bubble") and the water drops ("waterDrop"), both transparent: the level fades them.

Every dish waits off screen on the left until its turn. Its four animations follow each other:
"itemcomeinsink<i>" brings it into the sink, "itemOutinsink<i>" lifts it out, shakes the water off
and stands it on the drying mat, "itemAni<i>" (looped) makes it swell there, tap me, and
"itemPlace<i>" puts it away in its place on the shelves. No animation touches the foam, dirt or
drops."""
from dishwashing_art import (DISHES, DISH_IN_SINK, DRYING_SPOT, OFF_LEFT, SCREEN, SHELF_SCALE, SMOOTH, dish_picture,
                             layer_picture, shelf_spots)
from scenelib import Scene, node, sprite

BLOCK = 300  # frames of one dish's four animations
STARTING_OPACITY = {"dust": 255, "bubble": 0, "waterDrop": 0}


def item(index):
    width, height = DISHES[index].shape.size
    dish = sprite(f"item{index}", dish_picture(index), pos=OFF_LEFT)
    for layer, opacity in STARTING_OPACITY.items():
        dish.add(sprite(layer, layer_picture(index, layer), pos=(width / 2, height / 2), opacity=opacity))
    return dish


def build():
    root = node("CrockeryBg", *[item(i) for i in range(len(DISHES))], size=SCREEN)
    scene = Scene(root)
    spots = shelf_spots()
    t = scene.timeline
    for i in range(len(DISHES)):
        start = i * BLOCK
        t.add(f"itemcomeinsink{i}", comes_in_sink, start=start, part=f"item{i}")
        t.add(f"itemOutinsink{i}", out_of_sink, start=start + 70, part=f"item{i}")
        t.add(f"itemAni{i}", swells, start=start + 150, part=f"item{i}")
        t.add(f"itemPlace{i}", put_away, start=start + 200, part=f"item{i}", spot=spots[i])
    return scene


def comes_in_sink(clip, part):
    """The dirty dish flies in from the left and drops into the sink with a little bob."""
    x, y = DISH_IN_SINK
    clip.key(part, "scale", 0, 1)
    clip.key(part, "pos", 0, OFF_LEFT, "sineOut")
    clip.key(part, "pos", 30, (250, 420), "sineIn")
    clip.key(part, "pos", 50, (x, y - 12), "sineOut")
    clip.key(part, "pos", 60, DISH_IN_SINK)
    clip.key(part, "rot", 0, -30, SMOOTH)
    clip.key(part, "rot", 50, 6, SMOOTH)
    clip.key(part, "rot", 60, 0)
    return 60


def out_of_sink(clip, part):
    """Lifted out of the sink, shaken and stood on the drying mat."""
    clip.key(part, "pos", 0, DISH_IN_SINK, "sineOut")
    clip.key(part, "pos", 25, (500, 370), SMOOTH)
    clip.key(part, "pos", 60, (DRYING_SPOT[0], DRYING_SPOT[1] + 14), "sineOut")
    clip.key(part, "pos", 70, DRYING_SPOT)
    for frame, tilt in ((0, 0), (8, -7), (16, 7), (24, -5), (32, 4), (40, 0)):
        clip.key(part, "rot", frame, tilt, SMOOTH)
    return 70


def swells(clip, part):
    clip.key(part, "scale", 0, 1, SMOOTH)
    clip.key(part, "scale", 20, 1.1, SMOOTH)
    clip.key(part, "scale", 40, 1)
    return 40


def put_away(clip, part, spot):
    """The clean dish flies up in an arc, shrinking, and lands in its place on a shelf."""
    (x0, y0), (x1, y1) = DRYING_SPOT, spot
    clip.key(part, "pos", 0, DRYING_SPOT, "sineOut")
    clip.key(part, "pos", 36, ((x0 + x1) / 2, max(y0, y1) + 60), "sineIn")
    clip.key(part, "pos", 66, (x1, y1 + 6), "sineOut")
    clip.key(part, "pos", 74, spot)
    clip.key(part, "scale", 0, 1, SMOOTH)
    clip.key(part, "scale", 66, SHELF_SCALE, "sineOut")
    clip.key(part, "scale", 70, (SHELF_SCALE * 1.1, SHELF_SCALE * 0.9), SMOOTH)
    clip.key(part, "scale", 78, SHELF_SCALE)
    clip.key(part, "rot", 0, 0, SMOOTH)
    clip.key(part, "rot", 36, -14, SMOOTH)
    clip.key(part, "rot", 66, 0)
    return 80
