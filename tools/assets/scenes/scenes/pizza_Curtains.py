"""pizza_Curtains.csb: the kitchen window's curtains, hanging from a rod; placed by their top
middle. "curtainsAni" sways them gently in a breeze, the two halves against each other."""
from scenelib import Scene, node, sprite

SIZE = (360, 270)
SMOOTH = "sineInOut"


def build():
    root = node("pizza_Curtains",
                sprite("leftCurtain", "pizza/curtain.png", pos=(92, 262), anchor=(0.5, 1)),
                sprite("rightCurtain", "pizza/curtain.png", pos=(268, 262), anchor=(0.5, 1), scale=(-1, 1)),
                sprite("rod", "pizza/curtain_rod.png", pos=(180, 252)),
                size=SIZE, anchor=(0.5, 1))
    scene = Scene(root)
    scene.timeline.add("curtainsAni", sway, start=0)
    return scene


def sway(clip):
    for part, side in (("leftCurtain", 1), ("rightCurtain", -1)):
        clip.keys(part, "rot", [(0, 0), (30, 3 * side), (60, 0), (90, -2 * side), (120, 0)], SMOOTH)
        clip.keys(part, "scale", [(0, 1), (30, (0.95, 1)), (60, 1), (90, (1.03, 1)), (120, 1)], SMOOTH)
    return 120
