"""title.csb: the game's name in bubble letters of every colour, in two lines, with twinkling
stars. "titleAni" sends a hop through the letters and turns the stars; the main menu's own
timeline brings the whole title in."""
from menu_art import art
from menu_art.lettering import letters
from scenelib import Scene, node, sprite

SIZE = (640, 240)
LINES = (("PANTRY", 172), ("PARADE", 68))  # each line's text and the height of its middle
COLOURS = ("pink", "orange", "yellow", "green", "teal", "blue", "purple")
LETTER_HEIGHT = 104
STARS = (((30, 206), "yellow", 1.1), ((612, 210), "pink", 0.9))
LENGTH = 150  # 2.5 s
HOP = 16  # frames of one letter's hop
STEP = 5  # between two letters' hops
SMOOTH = "sineInOut"


def build():
    children, count = [], 0
    for line, (text, middle) in enumerate(LINES):
        placed, width = letters(text, COLOURS[line * 3:] + COLOURS[:line * 3], LETTER_HEIGHT, "mainMenu/title")
        left = (SIZE[0] - width) / 2
        for i, (_, picture, x) in enumerate(placed):
            children.append(sprite(f"letter{count}", picture, pos=(left + x, middle), rot=-4 if count % 2 else 4))
            count += 1
    stars = [sprite(f"star{i}", art(f"mainMenu/title/star_{colour}", "sparkle", colour=colour), pos=pos, scale=scale)
             for i, (pos, colour, scale) in enumerate(STARS)]
    scene = Scene(node("title", *children, *stars, size=SIZE, anchor=(0.5, 0.5)))
    scene.timeline.add("titleAni", wave, start=0, letters=count)
    return scene


def wave(clip, letters):
    for i in range(letters):
        at = STEP * i
        clip.keys(f"letter{i}", "pos", [(at, (0, 0), "sineOut"), (at + HOP // 2, (0, 16), "sineIn"), (at + HOP, (0, 0))])
        clip.keys(f"letter{i}", "scale", [(at, 1), (at + HOP // 2, (0.94, 1.08)), (at + HOP, 1)], SMOOTH)
    for i in range(len(STARS)):
        phase = 20 * i
        clip.keys(f"star{i}", "scale", [(phase, 1, "sineOut"), (phase + 20, 1.4, "sineIn"), (phase + 40, 1)])
        # A fifth of a turn and more looks the same as none, so the loop turns on without a jump.
        clip.keys(f"star{i}", "rot", [(0, 0), (LENGTH, 144)])
    return LENGTH
