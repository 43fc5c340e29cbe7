"""cupcakemakingjuicer.csb: level 6's counter, laid out in the scene's own coordinates. The pink
stand mixer ("item3") with its beater and steel bowl, off screen the strawberries ("item0"),
the milk ("item1"), the sugar bowl ("item2") with its spoon, the muffin tin ("tray") and the
fridge, and "dummytray", the free shelf of the fridge that the tin is dragged onto.

The animations are one story in the order the level plays them (kitchen_art's counter steps,
then the tin filled, chilled and brought back). "trayAni" and "TryaEmpty", which play while
the child may drag the tin about, come last and touch only its scale, so they never move it:
"trayAni" pulses it, "TryaEmpty" lifts it off its empty place."""
from kitchen_art import Counter, counter_steps, counter_things, heap
from scenelib import Scene, node, sprite
from scenelib.story import back, tell

TRAY_HOME = (719.34, 138.62)  # where the level sends the tin back to
MIXER = (470, 290)
BOWL = (510, 219)
HEAD_UP = -70  # the head tilted back on its hinge, out of the way of a pour
MOUTH = (85, 80)  # the bowl's mouth in its own space
TRAY_AWAY = (1150, TRAY_HOME[1])
FRIDGE = (160, 255)
FRIDGE_AWAY = (-200, 255)
HINGE = -113  # the door's left edge from the fridge's middle
IN_FRIDGE = (160, 236)
DOOR_OPEN = (-0.35, 1)
# The tin's cups: three columns, each a back and a front cup, in the tin's own space.
CUPS = [((60, 72), (50, 38)), ((125, 72), (125, 38)), ((190, 72), (200, 38))]
# Everything is poured from the right, into the right half of the bowl, past the tilted head.
COUNTER = Counter(mouth=MOUTH, lid=("mixerHead", "rot", HEAD_UP, 0),
                  fruit=((255, 220), (-120, 220), (570, 370), -100),
                  milk=((705, 250), (1120, 250), (630, 360), -110),
                  sugar=((620, 205), (1120, 205), None, None),
                  spoon=((640, 315), (1140, 315), (640, 330), 60),
                  falls=((552, 320), (558, 334), (546, 272)))


def picture(name):
    return f"cupcake/{name}.png"


def build():
    bowl = sprite("bowl", picture("mixer_bowl"), pos=BOWL, z=3)
    bowl.add(heap("fruitIn", picture("fruit_in"), MOUTH), heap("milkIn", picture("milk_in"), MOUTH, (0.5, 0.5)),
             heap("sugarIn", picture("sugar_in"), MOUTH), heap("mixIn", picture("batter_in"), MOUTH))
    tray = sprite("tray", picture("tray"), pos=TRAY_AWAY, z=8)
    tray.add(*[sprite(f"cup{2 * column + row + 1}", picture("cup_batter"), pos=place, anchor=(0.5, 0.3), scale=0)
               for column, cups in enumerate(CUPS) for row, place in enumerate(cups)])
    clock = sprite("clock", picture("clock"), pos=(FRIDGE[0], 300), scale=0, z=10)
    clock.add(sprite("clockHand", picture("clock_hand"), pos=(65, 60), anchor=(0.5, 8 / 46)))
    head = sprite("mixerHead", picture("mixer_head"), pos=(52, 158), anchor=(0.2, 22 / 96))
    head.add(sprite("whisk", picture("whisk"), pos=(124, 10), anchor=(0.5, 1), z=-1))
    root = node("cupcakemakingjuicer",
                sprite("item3", picture("mixer_body"), pos=MIXER, z=2).add(head),
                bowl,
                *counter_things(COUNTER, picture("fruit_bowl"), picture("fruit_fall"), 2),
                sprite("batterStream", picture("batter_stream"), pos=(654, 290), anchor=(0.5, 1), visible=False, z=9),
                sprite("fridge", picture("fridge"), pos=FRIDGE_AWAY, z=6),
                node("dummytray", pos=(160, 240), size=(190, 120), anchor=(0.5, 0.5)),
                tray,
                sprite("fridgeDoor", picture("fridge_door"), pos=(FRIDGE_AWAY[0] + HINGE, 255), anchor=(0, 0.5), z=9),
                clock,
                size=(960, 640))
    scene = Scene(root)
    tell(scene, counter_steps(COUNTER, "item3", "whisk") + STEPS)
    scene.timeline.add("trayAni", tray_pulse)
    scene.timeline.add("TryaEmpty", tray_lift)
    return scene


def tray_comes(story):
    story.to("tray", "pos", 0, 50, TRAY_HOME, "sineOut")
    return 60


def batter_into_cups(story):
    """The head tilts back and the bowl comes off the mixer, tips over each column of cups in
    turn while the batter runs (0.5 s to 7.5 s) and fills them, and goes back under the beater."""
    story.to("mixerHead", "rot", 0, 20, HEAD_UP)
    at = 0
    for column, cups in enumerate(CUPS):
        x = TRAY_HOME[0] - 125 + cups[0][0]
        story.to("bowl", "pos", at, at + 30, (x - 69, 341))
        story.to("bowl", "rot", at, at + 30, 60)
        story.set("batterStream", "visible", at + 30, True)
        story.key("batterStream", "pos", at + 30, (x, 290))
        story.key("batterStream", "pos", at + 140, (x, 290))
        for cup in (2 * column + 1, 2 * column + 2):
            story.to(f"cup{cup}", "scale", at + 40, at + 130, 1)
        story.to("mixIn", "scale", at + 30, at + 140, 0.75 - 0.35 * column if column < 2 else 0)
        story.set("batterStream", "visible", at + 140, False)
        at += 150
    back(story, "bowl", at, at + 30, BOWL)
    story.to("mixerHead", "rot", at + 20, at + 40, 0)
    return at + 40


def fridge_comes(story):
    story.to("fridge", "pos", 0, 50, FRIDGE, "sineOut")
    story.to("fridgeDoor", "pos", 0, 50, (FRIDGE[0] + HINGE, FRIDGE[1]), "sineOut")
    story.to("fridgeDoor", "scale", 60, 90, DOOR_OPEN)
    # The tin waits where it is until the child carries it.
    story.hold("tray", "pos", 100)
    story.hold("tray", "scale", 100)
    return 100


def tray_into_fridge(story):
    """From the shelf, where the child let go of it, the tin slides in and the door shuts."""
    story.key("tray", "pos", 0, (160, 240))
    story.key("tray", "scale", 0, 1.08)
    story.to("tray", "pos", 0, 30, IN_FRIDGE)
    story.to("tray", "scale", 0, 30, 0.72)
    story.to("fridgeDoor", "scale", 30, 60, 1)
    return 70


def clock_runs(story):
    """A timer pops up on the door and its hand goes round twice while the cupcakes chill."""
    story.to("clock", "scale", 0, 20, 1, "backOut")
    story.to("clockHand", "rot", 20, 350, 720, "linear")
    story.to("clock", "scale", 370, 390, 0, "backIn")
    return 390


def tray_back(story):
    """The door opens, the cupcakes come out risen, the door shuts and the fridge goes."""
    for cup in range(1, 7):
        story.set(f"cup{cup}", "picture", 1, picture("cup_baked"))
    story.to("fridgeDoor", "scale", 0, 30, DOOR_OPEN)
    story.to("tray", "pos", 30, 80, TRAY_HOME)
    story.to("tray", "scale", 30, 80, 1)
    story.to("fridgeDoor", "scale", 80, 110, 1)
    story.to("fridge", "pos", 120, 170, FRIDGE_AWAY, "sineIn")
    story.to("fridgeDoor", "pos", 120, 170, (FRIDGE_AWAY[0] + HINGE, FRIDGE[1]), "sineIn")
    return 170


STEPS = [
    ("glassCome", tray_comes),
    ("juiceDropinGlass", batter_into_cups),
    ("fridageCome", fridge_comes),
    ("TrayDropinfridage", tray_into_fridge),
    ("TrayClockRun", clock_runs),
    ("TrayBack", tray_back),
]


def tray_pulse(clip):
    clip.keys("tray", "scale", [(0, 1), (20, 1.08), (40, 1)], "sineInOut")
    return 40


def tray_lift(clip):
    clip.keys("tray", "scale", [(0, 1), (8, 1.08)], "sineOut")
    return 8
