"""pizza_girl2.csb: the second girl of the pizza kitchen (long golden hair, teal dress): "ani1"
cheers and breathes through her turn, "breathing" is her idle loop."""
from pizza_art import pizza_girl
from scenelib.girl import GIRL2


def build():
    return pizza_girl(GIRL2, "pizza_girl2")
