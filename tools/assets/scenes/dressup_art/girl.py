"""The dress-up girl: the second girl in a plain white frock with the pieces the room puts on her
hanging on her bones, hidden until chosen: "earings" on "faceBone" -> "earringBone" (in front of
her hair), "hairCatcher" on "HairBone" and "neckLess" on "BodyBone". Her frock ("upperDress",
"dressdown") and shoes ("leftshoes", "Rightshoes") show from the start and change their pictures.

"breathing" is her idle loop; "ani1" ... "ani5" show off the earrings, the dress, the hair clip,
the necklace and the shoes."""
from scenelib import Scene, bone, sprite
from scenelib.girl import girl_rig
from scenelib.moves import breathing

from . import CATCHER_AT, EARRINGS_AT, LOOK, NECKLACE_AT, catcher, earrings, necklace
from .poses import admire_earrings, hold_necklace, tap_dance, touch_hair_clip, twirl


def girl_scene():
    rig = girl_rig(LOOK, "girl")
    rig.find("faceBone").add(bone("earringBone", sprite("earings", earrings(1), anchor=(0.5, 0.9), visible=False),
                                  pos=EARRINGS_AT, z=2))
    place, turn = CATCHER_AT
    rig.find("HairBone").add(sprite("hairCatcher", catcher(1), pos=place, rot=turn, visible=False, z=2))
    rig.find("BodyBone").add(sprite("neckLess", necklace(1), pos=NECKLACE_AT, visible=False, z=1))
    scene = Scene(rig)
    scene.timeline.add("breathing", breathing, start=0)
    for name, snippet in (("ani1", admire_earrings), ("ani2", twirl), ("ani3", touch_hair_clip),
                          ("ani4", hold_necklace), ("ani5", tap_dance)):
        scene.timeline.add(name, snippet)
    return scene
