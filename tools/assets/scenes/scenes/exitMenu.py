"""The small exit dialog of the back key: a question picture ("Sprite_1"), yes and no. The game
raises "Sprite_1" by 80 when it builds this form, so the file keeps it that much lower. Frame 0
and the end of "exitOut" hold the card above the screen, out of reach of touches."""
from scenelib import Scene, node, sprite
from scenelib.dialog import SCREEN_MIDDLE, arrive, leave, shade

CARD = (560, 380)
AWAY = (480, 1000)  # above the screen


def build():
    text = node("text",
                sprite("board", "exit/board_plain.png", pos=(CARD[0] / 2, CARD[1] / 2)),
                sprite("Sprite_1", "exit/leaving.png", pos=(CARD[0] / 2, 150)),
                sprite("yes", "exit/yes.png", pos=(180, 80), scale=1.15),
                sprite("no", "exit/no.png", pos=(380, 80), scale=1.15),
                size=CARD, anchor=(0.5, 0.5), pos=SCREEN_MIDDLE)
    scene = Scene(node("exitMenu", shade(), text, size=(960, 640)))
    scene.timeline.add("exitIn", arrive, start=0, part="text", away=AWAY, home=SCREEN_MIDDLE)
    scene.timeline.add("exitOut", leave, part="text", home=SCREEN_MIDDLE, away=AWAY)
    return scene
