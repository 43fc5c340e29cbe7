"""ShoppingGirl.csb: the girl of the store (brown pigtails, pink dress) with her trolley on her
left, the bones "TroyleefrontBone" → "TroyleeBackBone" on the rig's root. The back bone holds the
basket's inside, the twelve goods "item0" ... "item11" (hidden until they are bought) and
"fallenitem" (hidden), the front bone the chassis and the basket's slatted front over them.

Two timelines run on the girl: "Breathing" (idle, looped) moves her body; "MainAni" (looped: she
rocks on her feet and the trolley rolls a little to and fro) and "itemfallen" (once: a good drops
into the basket, the trolley bounces and she gives a little hop) move only her hips, the trolley
and the falling good, so the two never fight. itemfallen ends as MainAni begins."""
from scenelib import Scene, bone, sprite
from scenelib.girl import GIRL1, girl_rig
from scenelib.moves import breathing
from shopping_art import (BASKET, GOODS, LEFT_ARM_TURN, SMOOTH, TROLLEY, TROLLEY_GOOD_SCALE, TROLLEY_SCALE,
                          TROLLEY_SLOTS, art, good)

FALLEN = (BASKET[0], 196)  # where the falling good lands in the basket
FALL_FROM = (BASKET[0], 430)
FRONT, BACK = "TroyleefrontBone", "TroyleeBackBone"


def trolley():
    # All three trolley pictures share one 280 x 240 canvas standing on the trolley's floor middle.
    on_floor = dict(anchor=(0.5, 0))
    goods = [sprite(f"item{k}", good(k), pos=TROLLEY_SLOTS[k], scale=TROLLEY_GOOD_SCALE, rot=(8 if k % 2 else -8),
                    visible=False)
             for k in range(len(GOODS))]
    back = bone(BACK, sprite("basketBack", art("basket_back"), z=-1, **on_floor), *goods,
                sprite("fallenitem", good(0), pos=FALLEN, scale=0.6, visible=False, z=1))
    return bone(FRONT, sprite("frame", art("trolley_frame"), z=-1, **on_floor), back,
                sprite("basketFront", art("basket_front"), z=1, **on_floor),
                pos=TROLLEY, scale=TROLLEY_SCALE, z=1)


def build():
    rig = girl_rig(GIRL1, "ShoppingGirl")
    rig.find("leftArmBone").props["rot"] = LEFT_ARM_TURN
    rig.add(trolley())
    scene = Scene(rig)
    scene.timeline.add("Breathing", breathing, start=0)
    scene.timeline.add("MainAni", main_ani)
    scene.timeline.add("itemfallen", item_fallen)
    return scene


def main_ani(clip):
    """She rocks from foot to foot, pushing the trolley to and fro a little."""
    clip.keys("MainBone", "pos", [(0, (0, 0)), (30, (-3, 2)), (60, (0, 0)), (90, (3, 2)), (120, (0, 0))], SMOOTH)
    clip.keys(FRONT, "pos", [(0, (0, 0)), (30, (-5, 0)), (60, (0, 0)), (90, (5, 0)), (120, (0, 0))], SMOOTH)
    clip.keys(FRONT, "rot", [(0, 0), (30, -1.5), (60, 0), (90, 1.5), (120, 0)], SMOOTH)
    return 120


def item_fallen(clip):
    """The good drops from above into the basket and sinks in; the trolley bounces under it and the
    girl hops for joy. One second, at rest at both ends."""
    fallen = "fallenitem"
    clip.key(fallen, "visible", 0, False)
    clip.key(fallen, "visible", 1, True)
    clip.key(fallen, "visible", 58, False)
    clip.key(fallen, "pos", 1, FALL_FROM, "cubicIn")
    clip.key(fallen, "pos", 26, FALLEN, "sineIn")
    clip.key(fallen, "pos", 50, (FALLEN[0], FALLEN[1] - 34))
    clip.keys(fallen, "rot", [(1, -40), (26, 12), (40, 0)], SMOOTH)
    clip.keys(fallen, "scale", [(1, 1), (30, 1), (50, 0.7)], SMOOTH)
    clip.keys(FRONT, "pos", [(0, (0, 0)), (12, (0, 0))], SMOOTH)
    clip.keys(FRONT, "rot", [(0, 0), (12, 0)], SMOOTH)
    clip.keys(FRONT, "scale", [(0, 1), (26, 1), (32, (1.06, 0.9)), (40, (0.97, 1.04)), (48, 1)], SMOOTH)
    clip.keys(BACK, "pos", [(0, (0, 0)), (26, (0, 0)), (32, (0, -6)), (42, (0, 0))], SMOOTH)
    clip.keys("MainBone", "pos", [(0, (0, 0)), (30, (0, 0)), (40, (0, 14), "sineOut"), (52, (0, 0), "sineIn"),
                                  (60, (0, 0))])
    return 60
