"""main.csb: the main menu in a party room: the title (title.csb) drops in with "title_in", the two
girls (MainGirl1.csb, MainGirl2.csb) stand on either side, the play button in the middle with the
more button beside it (the corners belong to the sound button, the more-apps panel's privacy
button and its new-app tile); "ani1" keeps the buttons pulsing. As it loads the title waits above
the screen."""
from scenelib import Scene, instance, node, sprite

SCREEN = (960, 640)
TITLE = (480, 468)
TITLE_ABOVE = (480, 820)
SMOOTH = "sineInOut"


def build():
    root = node("main",
                sprite("bg", "mainMenu/bg.png", pos=(SCREEN[0] / 2, SCREEN[1] / 2)),
                instance("Girl0", "MainGirl1.csb", pos=(150, 44), scale=1.3),
                instance("Girl1", "MainGirl2.csb", pos=(810, 44), scale=1.3),
                sprite("play", "mainMenu/play.png", pos=(480, 196)),
                sprite("more", "mainMenu/more.png", pos=(655, 112)),
                instance("title", "title.csb", pos=TITLE_ABOVE),
                size=SCREEN)
    scene = Scene(root)
    scene.timeline.add("title_in", title_in, start=0)
    scene.timeline.add("ani1", buttons)
    return scene


def title_in(clip):
    """Falls from above the screen and bounces to a stop, stretching as it lands."""
    clip.key("title", "pos", 0, TITLE_ABOVE, "bounceOut")
    clip.key("title", "pos", 42, TITLE)
    clip.keys("title", "scale", [(0, (0.8, 1.15)), (30, (0.8, 1.15), "sineOut"), (38, (1.1, 0.9), "sineInOut"),
                                 (48, 1)])
    return 48


def buttons(clip):
    """Play swells twice, asking to be pressed; more rocks once in between."""
    clip.keys("play", "scale", [(0, 1), (20, 1.1), (40, 1), (60, 1.1), (80, 1), (120, 1)], SMOOTH)
    clip.keys("more", "rot", [(0, 0), (80, 0), (88, -12), (96, 12), (104, -8), (112, 0), (120, 0)], SMOOTH)
    return 120
