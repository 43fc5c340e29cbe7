"""MainGirl1.csb: the first girl of the main menu (brown pigtails, pink dress); she cheers first."""
from menu_art.girls import main_girl
from scenelib.girl import GIRL1


def build():
    return main_girl(GIRL1, "MainGirl1", cheer_after=0)
