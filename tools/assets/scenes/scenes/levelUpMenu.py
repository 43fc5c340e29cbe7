"""levelUpMenu.csb: the level-complete popup. As it loads (and at frame 0) nothing of it shows: the
board waits above the screen, the shade is clear and the buttons have no size. "ToyRewardGiven"
dims the level, drops the board in, pops the teddy and the title up and brings the buttons in one
by one; "TextAni" then bobs the title and the teddy. Level 10 shows the same popup with the
title "LevelUpReward/text2.png"."""
from menu_art.lettering import word
from scenelib import Scene, node, particle, sprite

SCREEN = (960, 640)
BOARD = (540, 400)
BOARD_IN = (480, 340)
BOARD_ABOVE = (480, 1040)
BUTTONS = (("home", "home.png", (340, 150)), ("replay", "replay.png", (480, 150)),
           ("next_btn", "next.png", (620, 150)), ("capture", "camera.png", (745, 450)))
# The button pictures are drawn for the screens' rows; the popup shows them larger.
BUTTON_SCALE = 1.3
SHADE = 140
SMOOTH = "sineInOut"


def build():
    text = word("LevelUpReward/text1", "WELL DONE!", "yellow", 64)
    # Level 10's title; no node shows it until that level swaps it in.
    closing = word("LevelUpReward/text2", "YOU DID IT!", "yellow", 64)
    root = node("levelUpMenu",
                sprite("shade", "black.png", pos=(SCREEN[0] / 2, SCREEN[1] / 2), scale=(7.6, 10.2), opacity=0),
                node("popup",
                     sprite("board", "LevelUpReward/board.png", pos=(BOARD[0] / 2, BOARD[1] / 2)),
                     sprite("toy", "LevelUpReward/toy.png", pos=(BOARD[0] / 2, 196), scale=0),
                     sprite("Text", text, pos=(BOARD[0] / 2, 353), scale=0),
                     pos=BOARD_ABOVE, size=BOARD, anchor=(0.5, 0.5)),
                *[sprite(name, picture, pos=pos, scale=0) for name, picture, pos in BUTTONS],
                particle("heart0", "particles/heartBurst.plist", pos=(300, 470)),
                particle("heart1", "particles/heartBurst.plist", pos=(660, 470)),
                particle("star", "particles/explosion.plist", pos=BOARD_IN),
                size=SCREEN)
    scene = PopupScene(root, closing)
    scene.timeline.add("ToyRewardGiven", reward, start=0)
    scene.timeline.add("TextAni", title_bob)
    return scene


class PopupScene(Scene):
    """Draws the closing title too, which only level 10 puts on screen."""

    def __init__(self, root, *unshown):
        super().__init__(root)
        self.unshown = list(unshown)

    def pictures(self):
        return super().pictures() + self.unshown


def grow(clip, part, frames):
    """Scale keys as they are: the parts that grow in rest at no size, so keys relative to their
    rest would stay at none."""
    for entry in frames:
        clip.key(part, "scale", *entry)


def reward(clip):
    clip.key("shade", "opacity", 0, 0)
    clip.key("shade", "opacity", 18, SHADE)
    clip.key("popup", "pos", 0, BOARD_ABOVE, "bounceOut")
    clip.key("popup", "pos", 36, BOARD_IN)
    grow(clip, "toy", [(30, 0, "backOut"), (44, 1.15), (50, 1)])
    clip.keys("toy", "rot", [(44, 0), (52, -10), (60, 10), (68, 0)], SMOOTH)
    grow(clip, "Text", [(36, 0, "backOut"), (50, 1)])
    for i, (name, _, _) in enumerate(BUTTONS):
        at = 50 + 6 * i
        grow(clip, name, [(at, 0, "backOut"), (at + 12, BUTTON_SCALE)])
    return 80


def title_bob(clip):
    grow(clip, "Text", [(0, 1, SMOOTH), (30, 1.08, SMOOTH), (60, 1)])
    clip.keys("Text", "rot", [(0, 0), (15, -3), (45, 3), (60, 0)], SMOOTH)
    clip.keys("toy", "pos", [(0, (0, 0)), (30, (0, 8)), (60, (0, 0))], SMOOTH)
    return 60
