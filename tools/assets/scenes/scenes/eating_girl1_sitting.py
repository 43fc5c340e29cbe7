"""eating_girl1_sitting.csb: a party guest (ginger pigtails, purple dress) in her seated pose:
"breathing" while she sits, "ani1" a cheer."""
from eating_art import GUEST1, guest


def build():
    return guest(GUEST1, "eating_girl1_sitting")
