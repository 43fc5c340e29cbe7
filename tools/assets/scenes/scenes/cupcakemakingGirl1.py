"""cupcakemakingGirl1.csb: the first girl of the cupcake kitchen (brown pigtails, pink dress):
"Breathing" while the level sets up, "MainAni" (cheering early in each round) from its entry."""
from kitchen_art import kitchen_girl
from scenelib.girl import GIRL1


def build():
    return kitchen_girl(GIRL1, "cupcakemakingGirl1", cheer_after=0)
