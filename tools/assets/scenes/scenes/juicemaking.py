"""juicemaking.csb: level 7's juice bar in the scene's coordinates. The wall ("BackBg",
juicemakingBack.csb), the two girls ("Girl1", "Girl2") behind the counter, the cutting board
("cuttingBg", juicemakingCuttingfruit.csb) and the counter's things ("juicerBg",
juiceMakingjuicer.csb); the glass the level flies in when a glass is chosen ("glassmove", hidden,
with its "juice" and "front"); the panel of four glasses ("glassgrid", its buttons "btn0" to
"btn3", off screen at the left) and its done button ("donebtn", hidden until a glass is chosen);
the decoration's drawer ("grid", off screen; the level slides it), its category buttons ("debtn0"
to "debtn3", off screen) and its done button ("decodonebtn", hidden until the level shows it).

"glassseleGridCome" brings the glasses, "DonebtnAni" pulses them one after the other and then
the done button, "glassseleGridRemove" takes them away; "decogridCome" moves the blender off and
brings the category buttons, which "Removedecogrid" takes away again."""
import juice_art as art
from kitchen_art import drawer, room
from scenelib import Scene, instance, node, sprite
from scenelib.story import tell

GRID = (-95.83, 280.23)  # where the level keeps the drawer while it is closed, just off screen
# The places the level gives the drawer's items, in its own space.
GRID_PLACES = [(103.91, 426.89), (103.91, 353.69), (103.91, 280.5), (103.91, 207.31), (103.91, 134.11),
               (103.91, 60.92)]
GLASSES_AT, GLASSES_AWAY = (100, 300), (-120, 300)
GLASS_PLACES = [(75, 370), (75, 270), (75, 170), (75, 70)]
GLASS = (520, 215)  # the glass on the counter (in juiceMakingjuicer.csb)
BLENDER, BLENDER_AWAY = (700, 300), (1150, 300)
BUTTON_X, BUTTON_AWAY = 48, -70
BUTTON_Y = (470, 370, 270, 170)
DONE = (775, 120)


def build():
    glasses = sprite("glassgrid", drawer("juice/glassgrid.png", (150, 440), GLASS_PLACES, "teal", "teal_dark",
                                         "sky_light", slot=46), pos=GLASSES_AWAY, z=6)
    glasses.add(*[sprite(f"btn{g}", art.glass_button(g), pos=place, z=1) for g, place in enumerate(GLASS_PLACES)])
    moving = sprite("glassmove", art.glass_layer(0, "back"), pos=GLASS, visible=False, z=6)
    moving.add(sprite("juice", art.glass_layer(0, "juice"), pos=(90, 0), anchor=(0.5, 0), z=1),
               sprite("front", art.glass_layer(0, "front"), pos=(90, 130), z=3))
    root = node("juicemaking",
                *room("juicerBg", "juicemakingBack.csb", "juicemakingGirl", "juiceMakingjuicer.csb"),
                instance("cuttingBg", "juicemakingCuttingfruit.csb", z=4),
                moving,
                glasses,
                sprite("donebtn", "kitchen/done.png", pos=DONE, visible=False, z=7),
                sprite("grid", drawer("juice/grid.png", (190, 488), GRID_PLACES, "teal", "teal_dark", "sky_light"),
                       pos=GRID, z=6),
                *[sprite(f"debtn{i}", f"juice/debtn{i}.png", pos=(BUTTON_AWAY, y), z=7)
                  for i, y in enumerate(BUTTON_Y)],
                sprite("decodonebtn", "kitchen/done.png", pos=DONE, visible=False, z=7),
                pos=(480, 320), anchor=(0.5, 0.5), size=(960, 640))
    scene = Scene(root)
    scene.shows_by_code(*art.grid_pictures())
    tell(scene, [("glassseleGridCome", glasses_come), ("DonebtnAni", glasses_pulse),
                 ("glassseleGridRemove", glasses_go), ("decogridCome", grid_comes), ("Removedecogrid", grid_goes)])
    return scene


def glasses_come(story):
    story.to("glassgrid", "pos", 0, 40, GLASSES_AT, "backOut")
    return 50


def glasses_pulse(story):
    """Each glass swells in turn, then the done button, as the way to choose one."""
    for at, part in enumerate([f"btn{g}" for g in range(4)] + ["donebtn"]):
        swell = 1.22 if part == "donebtn" else 1.12
        story.path(part, "scale", [(20 * at, 1), (20 * at + 10, swell), (20 * at + 20, 1)])
    return 120


def glasses_go(story):
    story.to("glassgrid", "pos", 0, 40, GLASSES_AWAY, "backIn")
    return 50


def far(story, path, prop, frames, curve="sineInOut"):
    """Keys for a part of another scene file this one holds (its nodes are not in this tree)."""
    for frame, value in frames:
        story.clip.timeline.key(path, prop, story.clip.start + frame, value, curve)


def grid_comes(story):
    far(story, "juicerBg/item3", "pos", [(0, BLENDER), (40, BLENDER_AWAY)])
    for i, y in enumerate(BUTTON_Y):
        story.to(f"debtn{i}", "pos", 30 + 8 * i, 60 + 8 * i, (BUTTON_X, y), "backOut")
    return 90


def grid_goes(story):
    for i, y in enumerate(BUTTON_Y):
        story.to(f"debtn{i}", "pos", 4 * i, 30 + 4 * i, (BUTTON_AWAY, y), "backIn")
    return 50
