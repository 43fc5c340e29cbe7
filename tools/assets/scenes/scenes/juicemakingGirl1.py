"""juicemakingGirl1.csb: the first girl of the juice bar (brown pigtails, pink dress): "Breathing"
while the level sets up, "MainAni" (cheering late in each round) from its entry."""
from kitchen_art import LOOP_BREATHS, kitchen_girl
from scenelib.girl import GIRL1


def build():
    return kitchen_girl(GIRL1, "juicemakingGirl1", cheer_after=LOOP_BREATHS // 2)
