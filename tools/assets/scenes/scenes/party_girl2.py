"""party_girl2.csb: the second girl of level 1 (long golden hair, teal dress), whose untidy tufts
"hair1" to "hair3" the room shows and the comb tidies away. The room runs party_girl1.csb's
timeline on her, so she carries the first girl's pigtail joints too, without pigtails. The nuggets
kitchen runs this file's own timeline on her: "breathing" and "ani1", a cheer that breathes on
through her turn."""
from party_art import party_girl
from pizza_art import cheer_then_breathe
from scenelib import bone
from scenelib.girl import GIRL2


def build():
    scene = party_girl(GIRL2, "girl2")
    scene.root.find("HairBone").add(bone("leftTailBone"), bone("rightTailBone"))
    scene.timeline.add("ani1", cheer_then_breathe)
    return scene
