"""party_girl1.csb: the first girl of level 1 (brown pigtails, pink dress). Its timeline runs on
both girls of the room: "breathing" while they wait, "ani5" when a task is done."""
from party_art import party_girl
from scenelib.girl import GIRL1


def build():
    return party_girl(GIRL1, "girl1")
