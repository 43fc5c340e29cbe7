"""cleaning_girl.csb: the girl of level 8's room (brown pigtails, pink dress): "ani1" cheers and
then breathes for as long as she stays after a step, "breathing" is her idle loop."""
from pizza_art import pizza_girl
from scenelib.girl import GIRL1

STAY = 280  # frames: her cheer and the breaths until she has walked off again


def build():
    return pizza_girl(GIRL1, "cleaning_girl", turn=STAY)
