"""juiceMakingjuicer.csb: level 7's counter, laid out in the scene's coordinates. The blender
("item3", its base; the glass jug with its lid and blades stands on it), and off screen the bowl
of cut fruit ("item0"), the milk ("item1"), the sugar bowl ("item2") with its spoon and the empty
glass ("glassBack", holding its "juice", its "front" and the straw, rim fruit and umbrella the
child will choose), and beside the glass's place the treat's plate ("dressUpitem3").

The animations are one story in the order the level plays them: kitchen_art's counter steps
(the fruit, the milk and two spoons of sugar poured into the jug, whose lid lifts for each, and
the blender run), then the glass brought in and the juice poured into it."""
import juice_art as art
from kitchen_art import Counter, counter_steps, counter_things, heap
from scenelib import Scene, node, sprite
from scenelib.story import back, tell

BLENDER = (700, 300)
JUG = (90, 76)  # where the jug stands on the base, in the base's space
JUG_ANCHOR = (72 / 170, 0.02)  # the middle of its foot
LID = (72, 196)
INSIDE = (72, 12)  # the jug's floor, in its own space
GLASS = (520, 215)
GLASS_AWAY = (-200, 215)
# Everything is poured from the upper left, past the lifted lid, into the jug's mouth.
COUNTER = Counter(mouth=INSIDE, lid=("lid", "pos", (LID[0] + 70, LID[1] + 50), LID),
                  fruit=((300, 220), (-120, 220), (700, 500), 100),
                  milk=((580, 250), (1120, 250), (624, 478), 120),
                  sugar=((460, 205), (1120, 205), None, None),
                  spoon=((480, 315), (1140, 315), (601, 499), -60),
                  falls=((690, 430), (690, 440), (695, 440)))
# The jug over the glass, tipped so that its lip pours into it.
JUG_POURING = (131, 221)
JUG_TILT = -70


def picture(name):
    return f"juice/{name}.png"


def build():
    jug = sprite("jug", picture("jug"), pos=JUG, anchor=JUG_ANCHOR, z=1)
    jug.add(sprite("blade", picture("blade"), pos=(72, 22), z=-2),
            # Behind the glass, which they show through.
            heap("fruitIn", picture("fruit_in"), INSIDE, z=-1), heap("milkIn", picture("milk_in"), INSIDE, z=-1),
            heap("sugarIn", "cupcake/sugar_in.png", (72, 30), z=-1), heap("mixIn", picture("juice_in"), INSIDE, z=-1),
            sprite("lid", picture("lid"), pos=LID, anchor=(0.5, 0.3), z=1))
    glass = sprite("glassBack", art.glass_layer(0, "back"), pos=GLASS_AWAY, z=6)
    glass.add(sprite("juice", art.glass_layer(0, "juice"), pos=(90, 0), anchor=(0.5, 0), scale=(1, 0), z=1),
              sprite("front", art.glass_layer(0, "front"), pos=(90, 130), z=3))
    for category in (0, 1, 2):
        place, _, z = art.PLACES[category]
        glass.add(target(category, place, z))
    root = node("juiceMakingjuicer",
                sprite("item3", picture("blender"), pos=BLENDER, z=2).add(jug),
                *counter_things(COUNTER, picture("fruit_bowl"), picture("fruit_fall"), 1),
                sprite("juiceStream", picture("juice_stream"), pos=(540, 375), anchor=(0.5, 1), visible=False, z=7),
                glass,
                target(3, art.PLACES[3][0], 5),
                size=(960, 640))
    scene = Scene(root)
    tell(scene, counter_steps(COUNTER, "item3", "blade") +
         [("glassCome", glass_comes), ("juiceDropinGlass", pour_juice)])
    return scene


def target(category, place, z):
    """A decoration target, hidden until the child gives it an item; drawn at twice its size."""
    return sprite(f"dressUpitem{category}", art.item(category, 1), pos=place, scale=0.5, visible=False, z=z)


def glass_comes(story):
    story.to("glassBack", "pos", 0, 50, GLASS, "sineOut")
    return 60


def pour_juice(story):
    """The jug lifts off the base, tips over the glass and pours while the juice's sound runs
    (0.5 s to 4 s), the glass filling and the jug emptying, and goes back onto the base."""
    story.to("jug", "pos", 0, 30, JUG_POURING)
    story.to("jug", "rot", 0, 30, JUG_TILT)
    story.set("juiceStream", "visible", 30, True)
    story.path("juiceStream", "scale", [(30, (1, 0)), (42, 1)])
    story.to("juice", "scale", 40, 230, 1)
    story.to("mixIn", "scale", 40, 230, (1, 0.15))
    story.set("juiceStream", "visible", 240, False)
    back(story, "jug", 240, 280, JUG)
    return 290
