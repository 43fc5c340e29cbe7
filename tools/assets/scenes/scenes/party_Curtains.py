"""party_Curtains.csb: the room's window between two pink curtains; "curtainsAni" (looped) lets
them sway in a breeze."""
from scenelib import Scene, node, sprite

SIZE = (300, 250)
SMOOTH = "sineInOut"


def build():
    root = node("curtains",
                sprite("window", "party/window.png", pos=(150, 118)),
                sprite("curtainLeft", "party/curtain.png", pos=(48, 248), anchor=(0.5, 1)),
                sprite("curtainRight", "party/curtain.png", pos=(252, 248), anchor=(0.5, 1), scale=(-1, 1)),
                size=SIZE, anchor=(0.5, 0.5))
    scene = Scene(root)
    scene.timeline.add("curtainsAni", sway, start=0)
    return scene


def sway(clip):
    """Both curtains swing out from the rail and back, the right one half a breath behind."""
    clip.keys("curtainLeft", "rot", [(0, 0), (45, -4), (90, 0), (135, 3), (180, 0)], SMOOTH)
    clip.keys("curtainLeft", "scale", [(0, 1), (90, (1.08, 1)), (180, 1)], SMOOTH)
    clip.keys("curtainRight", "rot", [(0, 0), (45, -3), (90, 0), (135, 4), (180, 0)], SMOOTH)
    clip.keys("curtainRight", "scale", [(0, 1), (90, (0.93, 1)), (180, 1)], SMOOTH)
    return 180
