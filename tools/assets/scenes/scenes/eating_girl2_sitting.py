"""eating_girl2_sitting.csb: a party guest (long dark hair, blue dress) in her seated pose:
"breathing" while she sits, "ani1" a cheer. The room seats two of her."""
from eating_art import GUEST2, guest


def build():
    return guest(GUEST2, "eating_girl2_sitting")
