"""cupcakemakingGirl2.csb: the second girl of the cupcake kitchen (long golden hair, teal dress):
"Breathing" while the level sets up, "MainAni" (cheering half a round after her friend)."""
from kitchen_art import LOOP_BREATHS, kitchen_girl
from scenelib.girl import GIRL2


def build():
    return kitchen_girl(GIRL2, "cupcakemakingGirl2", cheer_after=LOOP_BREATHS // 2)
