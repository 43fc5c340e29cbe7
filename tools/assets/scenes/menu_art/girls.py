"""The two girls of the main menu: the shared rig in each girl's look, breathing while the menu
comes in, then cheering in turn."""
from scenelib import Scene
from scenelib.girl import girl_rig
from scenelib.moves import breathing, joy

BREATH = 90  # frames of one breath


def menu_cheer(clip, cheer_after):
    """Breaths, one cheer after cheer_after of them, breaths again: both girls' loops last as
    long, so girls with different cheer_after take turns."""
    length = BREATH * 2 + 96
    at = 0
    while at < length:
        if at == cheer_after * BREATH:
            at += joy(clip.later(at))
        else:
            at += breathing(clip.later(at), BREATH)
    return length


def main_girl(look, name, cheer_after):
    scene = Scene(girl_rig(look, name))
    scene.timeline.add("Breathing", breathing, length=BREATH)
    scene.timeline.add("MainAni", menu_cheer, cheer_after=cheer_after)
    return scene
