"""Shopping.csb: level 2's store. The backdrop (ShoppingBack.csb), a shelf with the twelve goods
"item0" ... "item11", the girl with her trolley (ShoppingGirl.csb as "Girl"), the drop area
"dummytrollee" over the basket, her speech bubble "PopUp" (closed, scale 0) with the wanted good
"item" in it, and the hint hand "HandPointer" (HandAni2.csb) tapping the basket.

The timeline holds, good after good, "itemAni<k>" (the good swells and wiggles on its shelf to be
taken; any empty mark on its place goes) and "itemEmpty<k>" (the good settles and a dashed mark
appears on its place). They move only the goods' scale and turn, never where they stand, which
the game sets while a good is dragged."""
from scenelib import Scene, instance, node, sprite
from shopping_art import (GIRL, GIRL_SCALE, GOODS, SCREEN, SHELF, SMOOTH, art, basket_in_scene, good,
                          shelf_place, wanted_good)

HIGHLIGHT_PULSES = 8
PULSE = 45


def build():
    basket, basket_size = basket_in_scene()
    places = [sprite(f"place{k}", art("place"), pos=shelf_place(k), visible=False, z=1) for k in range(len(GOODS))]
    goods = [sprite(f"item{k}", good(k), pos=shelf_place(k), z=4) for k in range(len(GOODS))]
    bubble = sprite("PopUp", art("bubble"), pos=(basket[0] + 128, 352), anchor=(0.9, 0.02), scale=0, z=6)
    bubble.add(sprite("item", wanted_good(0), pos=(150, 108), scale=1.5))
    root = node("Shopping",
                instance("BackBg", "ShoppingBack.csb", pos=(SCREEN[0] / 2, SCREEN[1] / 2), z=-1),
                sprite("shelf", art("shelf"), pos=SHELF, anchor=(0.5, 0)),
                *places,
                instance("Girl", "ShoppingGirl.csb", pos=GIRL, scale=GIRL_SCALE, z=2),
                node("dummytrollee", pos=basket, size=basket_size, anchor=(0.5, 0.5), z=3),
                *goods,
                bubble,
                instance("HandPointer", "HandAni2.csb", pos=(basket[0] + 10, basket[1] + 40), z=7),
                size=SCREEN)
    scene = Scene(root)
    scene.shows_by_code(*[wanted_good(k) for k in range(1, len(GOODS))])
    for k in range(len(GOODS)):
        scene.timeline.add(f"itemAni{k}", highlight, index=k)
        scene.timeline.add(f"itemEmpty{k}", empty_place, index=k)
    return scene


def highlight(clip, index):
    """The good to take swells and wiggles on its shelf, again and again, and settles."""
    clip.key(f"place{index}", "visible", 0, False)
    item = f"item{index}"
    swells, turns = [], []
    for at in range(0, HIGHLIGHT_PULSES * PULSE, PULSE):
        swells += [(at, 1), (at + PULSE // 2, 1.22)]
        turns += [(at, 0), (at + PULSE // 4, -7), (at + 3 * PULSE // 4, 7)]
    end = HIGHLIGHT_PULSES * PULSE
    clip.keys(item, "scale", swells + [(end, 1)], SMOOTH)
    clip.keys(item, "rot", turns + [(end, 0)], SMOOTH)
    return end


def empty_place(clip, index):
    """The good, taken, is at rest; a dashed mark pops up where it stood."""
    place = f"place{index}"
    clip.keys(f"item{index}", "scale", [(0, 1)])
    clip.keys(f"item{index}", "rot", [(0, 0)])
    clip.key(place, "visible", 0, True)
    clip.key(place, "opacity", 0, 0, "sineOut")
    clip.key(place, "opacity", 20, 255)
    clip.key(place, "scale", 0, 0.5, "backOut")
    clip.key(place, "scale", 20, 1)
    return 30
