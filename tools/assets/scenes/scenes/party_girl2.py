"""party_girl2.csb: the second girl of level 1 (long golden hair, teal dress), whose untidy tufts
"hair1" to "hair3" the room shows and the comb tidies away. The room runs party_girl1.csb's
timeline on her; her own, alike, is there for looking at her alone."""
from party_art import party_girl
from scenelib.girl import GIRL2


def build():
    return party_girl(GIRL2, "girl2")
