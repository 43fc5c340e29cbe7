"""The level buttons' timeline, run on "btns": "btnsAni" swells them one after the other."""
from selectionmap import buttons_scene


def build():
    return buttons_scene()
