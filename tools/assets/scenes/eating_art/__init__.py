"""What the party's scene files share: the two girls at the table (breathing, eating, cheering)
and the three guests, who sit on chairs for the dance."""
from scenelib import Scene
from scenelib.girl import Look, girl_rig
from scenelib.moves import breathing, eating, joy

GUEST1 = Look("guest1", hair="orange", hair_dark="orange_dark", dress="purple", dress_dark="purple_dark",
              style="pigtails")
GUEST2 = Look("guest2", hair="brown_dark", hair_dark="outline", dress="blue", dress_dark="blue_dark", style="long")
LEGS_SEATED = (1, 0.55)  # from the front a seated girl's thighs come towards us and look short


def table_girl(look, name, hand):
    scene = Scene(girl_rig(look, name))
    scene.timeline.add("breathing", breathing, start=0)
    scene.timeline.add("eat", eating, hand=hand)
    scene.timeline.add("ani1", joy)
    return scene


def guest(look, name):
    rig = girl_rig(look, name)
    for leg in ("leftlegBone1", "RightlegBone1"):
        rig.find(leg).props["scale"] = list(LEGS_SEATED)
    scene = Scene(rig)
    scene.timeline.add("breathing", breathing, start=0)
    scene.timeline.add("ani1", joy)
    return scene
