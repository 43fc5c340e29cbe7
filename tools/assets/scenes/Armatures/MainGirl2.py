"""MainGirl2.csb: the second girl of the main menu (long blonde hair, teal dress); she cheers
after her friend."""
from menu_art.girls import main_girl
from scenelib.girl import GIRL2


def build():
    return main_girl(GIRL2, "MainGirl2", cheer_after=2)
