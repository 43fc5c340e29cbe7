"""The large exit dialog, once the exit picture is there: the question picture, two tiles that the
game fills with cells of that picture ("exitAd_0", "exitAd_1"), then yes, rate us and no. Frame 0
and the end of "exitOut" hold the card above the screen, out of reach of touches."""
from scenelib import Scene, node, sprite
from scenelib.dialog import SCREEN_MIDDLE, arrive, leave, shade

CARD = (760, 520)
AWAY = (480, 1000)  # above the screen
TILES = (240, 520)  # their x; both at y 262
BUTTON_ROW = 84


def build():
    frames = [sprite(f"frame_{i}", "exit/tile_frame.png", pos=(x, 262)) for i, x in enumerate(TILES)]
    tiles = [sprite(f"exitAd_{i}", "exit/tile.png", pos=(x, 262), scale=0.96) for i, x in enumerate(TILES)]
    text = node("text",
                sprite("board", "exit/board_land.png", pos=(CARD[0] / 2, CARD[1] / 2)),
                sprite("title", "exit/leaving.png", pos=(CARD[0] / 2, 432), scale=0.62),
                *frames, *tiles,
                sprite("yes", "exit/yes.png", pos=(190, BUTTON_ROW), scale=1.1),
                sprite("rateus", "exit/rate.png", pos=(380, BUTTON_ROW), scale=1.1),
                sprite("no", "exit/no.png", pos=(570, BUTTON_ROW), scale=1.1),
                size=CARD, anchor=(0.5, 0.5), pos=SCREEN_MIDDLE)
    scene = Scene(node("exitMenuLand", shade(), text, size=(960, 640)))
    scene.timeline.add("exitIn", arrive, start=0, part="text", away=AWAY, home=SCREEN_MIDDLE)
    scene.timeline.add("exitOut", leave, part="text", home=SCREEN_MIDDLE, away=AWAY)
    return scene
