"""pizza_girl1.csb: the first girl of the pizza kitchen (brown pigtails, pink dress): "ani1" cheers
and breathes through her turn, "breathing" is her idle loop."""
from pizza_art import pizza_girl
from scenelib.girl import GIRL1


def build():
    return pizza_girl(GIRL1, "pizza_girl1")
