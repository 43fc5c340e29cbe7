"""girl2forDressUp.csb: the girl of level 3's dressing room (dressup_art.girl)."""
from dressup_art.girl import girl_scene


def build():
    return girl_scene()
