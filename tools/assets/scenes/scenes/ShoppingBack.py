"""ShoppingBack.csb: the store behind the shelf and the girl, a striped wall with a window and a
tiled floor. "BackAni" (looped) drifts a cloud across the window, lets the flags over the shelf
swing in a draught and makes the offer sign wink."""
from scenelib import Scene, node, sprite
from shopping_art import SCREEN, SMOOTH, art

WINDOW_CLOUD = (590, 486)
LOOP = 240


def build():
    root = node("ShoppingBack",
                sprite("wall", art("wall"), pos=(SCREEN[0] / 2, SCREEN[1] / 2)),
                sprite("cloud", art("window_cloud"), pos=WINDOW_CLOUD),
                sprite("bunting", art("bunting"), pos=(270, 640), anchor=(0.5, 1)),
                sprite("saleStar", art("sale_star"), pos=(690, 590), scale=0.8),
                size=SCREEN, anchor=(0.5, 0.5))
    scene = Scene(root)
    scene.timeline.add("BackAni", back_ani, start=0)
    return scene


def back_ani(clip):
    clip.keys("cloud", "pos", [(0, (0, 0)), (LOOP // 2, (110, 4)), (LOOP, (0, 0))], SMOOTH)
    clip.keys("bunting", "scale", [(0, 1), (60, (1, 1.14)), (120, 1), (180, (1, 1.08)), (LOOP, 1)], SMOOTH)
    wink = [(0, 1), (20, 1.15), (40, 1), (60, 1.15), (80, 1), (LOOP, 1)]
    clip.keys("saleStar", "scale", wink, SMOOTH)
    clip.keys("saleStar", "rot", [(0, 0), (20, -8), (40, 0), (60, 8), (80, 0), (LOOP, 0)], SMOOTH)
    return LOOP
