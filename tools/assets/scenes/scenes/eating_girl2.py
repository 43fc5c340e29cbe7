"""eating_girl2.csb: the second girl at the party table (long golden hair, teal dress): "breathing",
"eat" with her left hand, "ani1" cheers."""
from eating_art import table_girl
from scenelib.girl import GIRL2


def build():
    return table_girl(GIRL2, "eating_girl2", "left")
