"""juicemakingCuttingfruit.csb: level 7's cutting board, laid out in the scene's coordinates: the
board with an orange on it, an apple and a lemon waiting off screen at the left, and the knife
("knief") off screen at the right.

The animations are one story in the order the level plays them: "itemCome0" brings the board,
the orange and the knife; each "KniefCutting" + n chops fruit n in two (from 0.5 s, as long as the
knife's sound runs); "fruitout" + n clears the halves away and brings the next fruit, the last
one takes the board and the knife away; "kniefAni0" (looped) and "kniefAni1", "kniefAni2" (three
pulses, played once) ask for the next cut."""
from scenelib import Scene, node, sprite
from scenelib.story import chop, pulse, settle, shift, tell

BOARD = (300, 165)
ON_BOARD = (300, 200)
KNIFE_READY = (440, 240)
KNIFE_AWAY = (1150, 240)
OVER_FRUIT = (372, 228)
FRUITS = ["orange", "apple", "lemon"]
WAITING = (-120, 200)
CLEARED = (-160, 180)


def picture(name):
    return f"juice/{name}.png"


def build():
    root = node("juicemakingCuttingfruit",
                sprite("board", "pizza/board.png", pos=(BOARD[0] - 700, BOARD[1]), z=1),
                *[sprite(f"fruit{n}", picture(fruit), pos=WAITING, z=2) for n, fruit in enumerate(FRUITS)],
                sprite("knief", "pizza/knife.png", pos=KNIFE_AWAY, z=3),
                size=(960, 640))
    scene = Scene(root)
    steps = [("itemCome0", board_comes), ("kniefAni0", pulse("knief"))]
    for n in range(3):
        if n:
            steps.append((f"kniefAni{n}", pulses("knief", 3)))
        steps += [(f"KniefCutting{n}", cut(n)), (f"fruitout{n}", fruit_out(n))]
    tell(scene, steps)
    return scene


def board_comes(story):
    story.to("board", "pos", 0, 45, BOARD, "sineOut")
    story.to("fruit0", "pos", 10, 55, ON_BOARD, "backOut")
    story.to("knief", "pos", 20, 60, KNIFE_READY, "backOut")
    return 70


def pulses(part, times, length=40, swell=1.12):
    """The knife swells and settles a few times, then waits."""
    def snippet(story):
        rest = story.value(part, "scale")
        for i in range(times):
            story.path(part, "scale", [(length * i, rest), (length * i + length // 2, story.scaled(part, swell)),
                                       (length * (i + 1), rest)])
        return length * times
    return snippet


def cut(n):
    def snippet(story):
        settle(story, "knief")
        return chop(story, "knief", OVER_FRUIT, KNIFE_READY, 30, 230, f"fruit{n}", picture(f"{FRUITS[n]}_cut"))
    return snippet


def fruit_out(n):
    """The halves slide off the board; the next fruit comes, or after the last the board and the
    knife go."""
    def snippet(story):
        story.to(f"fruit{n}", "pos", 0, 40, CLEARED, "sineIn")
        story.to(f"fruit{n}", "scale", 0, 40, 0.6)
        if n < 2:
            story.to(f"fruit{n + 1}", "pos", 20, 65, ON_BOARD, "backOut")
            return 75
        shift(story, ["board"], 20, 60, (-700, 0), "sineIn")
        story.to("knief", "pos", 20, 60, KNIFE_AWAY, "sineIn")
        return 70
    return snippet
