"""juicemakingGirl2.csb: the second girl of the juice bar (long golden hair, teal dress):
"Breathing" while the level sets up, "MainAni" (cheering first in each round) from its entry."""
from kitchen_art import kitchen_girl
from scenelib.girl import GIRL2


def build():
    return kitchen_girl(GIRL2, "juicemakingGirl2", cheer_after=0)
