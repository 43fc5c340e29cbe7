"""What the pizza kitchen's scene files share: the girls' turn, a cheer and then breaths, which
lasts as long as one girl's turn in the level (6.67 s), so her breathing takes over at rest.
Other rooms give the turn their own length."""
from scenelib import Scene
from scenelib.girl import girl_rig
from scenelib.moves import breathing, joy

TURN = 400  # frames of one girl's turn
BREATH = 90


def cheer_then_breathe(clip, turn=TURN):
    at = joy(clip)
    while at + BREATH <= turn:
        at += breathing(clip.later(at), BREATH)
    return at


def pizza_girl(look, name, turn=TURN):
    scene = Scene(girl_rig(look, name))
    scene.timeline.add("breathing", breathing, length=BREATH, start=0)
    scene.timeline.add("ani1", cheer_then_breathe, turn=turn)
    return scene
