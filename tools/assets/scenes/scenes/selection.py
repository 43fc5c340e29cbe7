"""The level-selection map: background, clouds, the ten level buttons under "btns" and "IndiPart"."""
from selectionmap import selection_scene


def build():
    return selection_scene()
