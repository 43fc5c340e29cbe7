"""cupcakeMaking.csb: level 6's kitchen in the scene's coordinates. The wall ("BackBg",
cupcakemakingBack.csb), the two girls ("Girl1", "Girl2") behind the counter, the counter's
things ("juicerBg", cupcakemakingjuicer.csb), and the decoration: a cake stand with the big
cupcake ("Dressupitem2", in a plain case, holding its frosting "Dressupitem0", the case's
"front", its sprinkles "Dressupitem1" and its topper "Dressupitem3"), the drawer of items
("grid", off screen at the left; the level slides it), the four category buttons ("debtn0" to
"debtn3", off screen) and the done button ("decodonebtn", hidden until the level shows it).

"decogridCome" takes the counter's things away and brings the stand, the cupcake and the
buttons; "deocButtonAni" pulses the buttons one after the other, from the first category to
the done button; "Removedecogrid" takes the buttons away and shows the finished cupcake off.
The cupcake, its parts and the done button are shown and pictured by the level only."""
import cupcake_art as art
from kitchen_art import drawer, room
from scenelib import Scene, node, sprite
from scenelib.story import tell

GRID = (-95.83, 280.23)  # where the level keeps the drawer while it is closed, just off screen
# The places the level gives the drawer's items, in its own space.
GRID_PLACES = [(98.89, 428.96), (98.89, 354.29), (98.89, 279.62), (98.89, 204.96), (98.89, 130.29), (98.89, 55.62)]
CUPCAKE = (540, 260)
STAND = (540, 130)
BUTTON_X, BUTTON_AWAY = 48, -70
BUTTON_Y = (470, 370, 270, 170)
DONE = (775, 120)
SMOOTH = "sineInOut"


def build():
    cupcake = sprite("Dressupitem2", art.plain_cupcake(), pos=CUPCAKE, scale=0, z=5)
    for part in (0, "front", 1, 3):
        place, _, z = art.PLACES[part]
        shown = art.plain_front() if part == "front" else art.item(part, 1)
        cupcake.add(sprite(f"Dressupitem{part}" if part != "front" else "front", shown, pos=place, z=z,
                           visible=part == "front"))
    root = node("cupcakeMaking",
                *room("juicerBg", "cupcakemakingBack.csb", "cupcakemakingGirl", "cupcakemakingjuicer.csb"),
                sprite("stand", "cupcake/stand.png", pos=STAND, scale=0, z=4),
                cupcake,
                sprite("grid", drawer("cupcake/grid.png", (190, 485), GRID_PLACES, "pink", "pink_dark", "pink_light"),
                       pos=GRID, z=6),
                *[sprite(f"debtn{i}", f"cupcake/debtn{i}.png", pos=(BUTTON_AWAY, y), z=7)
                  for i, y in enumerate(BUTTON_Y)],
                sprite("decodonebtn", "kitchen/done.png", pos=DONE, visible=False, z=7),
                size=(960, 640))
    scene = Scene(root)
    scene.shows_by_code(*art.grid_pictures())
    tell(scene, [("decogridCome", grid_comes), ("deocButtonAni", buttons_pulse), ("Removedecogrid", grid_goes)])
    return scene


def grid_comes(story):
    story.to("juicerBg", "pos", 0, 40, (1400, 0), "sineIn")  # far enough for what waits off screen at its left
    story.to("stand", "scale", 30, 60, 1, "backOut")
    story.to("Dressupitem2", "scale", 40, 75, 0.5, "backOut")
    for i, y in enumerate(BUTTON_Y):
        story.to(f"debtn{i}", "pos", 50 + 8 * i, 80 + 8 * i, (BUTTON_X, y), "backOut")
    return 110


def buttons_pulse(story):
    """Each button swells in turn, the first category first and the done button last, as the
    order in which to decorate."""
    for at, part in enumerate([f"debtn{i}" for i in range(4)] + ["decodonebtn"]):
        swell = 1.22 if part == "decodonebtn" else 1.15
        story.path(part, "scale", [(20 * at, 1), (20 * at + 10, swell), (20 * at + 20, 1)])
    return 120


def grid_goes(story):
    for i, y in enumerate(BUTTON_Y):
        story.to(f"debtn{i}", "pos", 4 * i, 30 + 4 * i, (BUTTON_AWAY, y), "backIn")
    story.to("stand", "pos", 30, 70, (480, 150))
    story.to("stand", "scale", 30, 70, 1.15)
    story.to("Dressupitem2", "pos", 30, 70, (480, 300))
    story.to("Dressupitem2", "scale", 30, 70, 0.575)
    return 80
