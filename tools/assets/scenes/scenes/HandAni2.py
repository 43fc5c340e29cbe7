"""HandAni2.csb: the hint hand of the store, its fingertip on the file's origin. "HandAni"
(looped) taps there again and again: drag it here."""
from scenelib import Scene, node, sprite

SMOOTH = "sineInOut"
# hand-XS.png is 80 x 80 with the fingertip at pixel (6, 6), the top-left corner.
FINGERTIP = (6 / 80, 1 - 6 / 80)
AWAY = (24, -24)


def build():
    root = node("HandAni2", sprite("hand", "hand-XS.png", anchor=FINGERTIP))
    scene = Scene(root)
    scene.timeline.add("HandAni", tap, start=0)
    return scene


def tap(clip):
    clip.keys("hand", "pos", [(0, AWAY), (20, (0, 0)), (30, (0, 0)), (50, AWAY)], SMOOTH)
    clip.keys("hand", "scale", [(0, 1), (20, 1), (25, 0.88), (30, 1)], SMOOTH)
    return 50
