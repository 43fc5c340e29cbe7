"""Level 1's room (party.csb) and its hint overlay (indication.csb): where things stand on the
960 x 640 design area, and the girls with the two animations the level plays on them."""
from scenelib import Scene
from scenelib.girl import girl_rig
from scenelib.moves import breathing, joy

SCREEN = (960, 640)
GIRL_HEAD = 230  # the rig's head centre above its feet, unscaled

GIRL1 = ((200, 50), 1.1)
GIRL1_ASIDE = (150, 50)  # where she steps for the close-up of her friend
GIRL2 = ((420, 50), 1.1)
GIRL2_CLOSE = ((470, 20), 1.5)  # the second girl brought forward for the perfume and the comb


def head(girl):
    (x, y), scale = girl
    return (x, y + GIRL_HEAD * scale)


def party_girl(look, name):
    """A girl of the room with the two animations the level plays on her."""
    scene = Scene(girl_rig(look, name))
    scene.timeline.add("breathing", breathing)
    scene.timeline.add("ani5", joy)
    return scene
