"""Pictures and helpers of the menu screens' scene files (the main menu, its title and girls, the
level-complete popup): SVG templates beside this file, bubble lettering, the menu girls."""
from pathlib import Path

from scenelib.nodes import Picture

TEMPLATES = Path(__file__).resolve().parent
FOLDER = "scenes"  # a search folder: the pictures are found as "mainMenu/...", "LevelUpReward/..."


def art(name, template=None, **params):
    """The picture assets/scenes/<name>.png drawn from the template of the same last name."""
    template = template or name.rsplit("/", 1)[-1]
    return Picture(FOLDER, f"{name}.png", TEMPLATES / f"{template}.svg", tuple(sorted(params.items())))
