"""eating_girl1.csb: the first girl at the party table (brown pigtails, pink dress): "breathing"
is her idle loop, "eat" brings her right hand to her mouth for three bites, "ani1" cheers."""
from eating_art import table_girl
from scenelib.girl import GIRL1


def build():
    return table_girl(GIRL1, "eating_girl1", "right")
