"""dishwashing.csb: level 9's sink. The kitchen wall with the shelves and the window (the kitchen's
curtains, pizza_Curtains.csb), the worktop with the sink, the tap with its lever, the running
water and its splash, the sink foam ("sinkbubble", transparent until the sponge scrubs), the
dishes (dishwashingcrockery.csb as "CrockeryBg") and the tools (dishwashingSoap.csb as "soapBg").
"dummy" is the washing area over the basin, "dummynull" the tap's hit area.

The timeline runs the tap: "NullStart" opens it, "NullwaterAni" (looped) lets the water run,
"NullEnd" shuts it and "Nullindication" (looped) makes it bob: tap me."""
from dishwashing_art import (SCREEN, SINK_FOAM, SMOOTH, SPLASH, TAP, TAP_AREA, WASHING_AREA, WATER_FROM, art,
                             sink_foam_picture)
from scenelib import Scene, instance, node, sprite

LEVER_SHUT = -20
LEVER_OPEN = -65
RUNNING = (1, 1)
DRY = (1, 0)


def area(name, place):
    centre, size = place
    return node(name, pos=centre, size=size, anchor=(0.5, 0.5))


def build():
    tap = sprite("tap", art("tap"), pos=TAP)
    tap.add(sprite("tapHandle", art("tapHandle"), pos=(131, 18), anchor=(13 / 60, 0.5), rot=LEVER_SHUT))
    root = node("dishwashing",
                sprite("bg", art("bg"), pos=(480, 320)),
                instance("curtains", "pizza_Curtains.csb", pos=(825, 488), scale=0.6),
                sprite("counter", art("counter"), pos=(480, 170)),
                tap,
                instance("CrockeryBg", "dishwashingcrockery.csb"),
                sprite("water", art("water1"), pos=WATER_FROM, anchor=(0.5, 1), scale=DRY, visible=False),
                sprite("splash", art("splash"), pos=SPLASH, scale=0, visible=False),
                sprite("sinkbubble", sink_foam_picture(), pos=SINK_FOAM[0], opacity=0),
                area("dummy", WASHING_AREA),
                area("dummynull", TAP_AREA),
                instance("soapBg", "dishwashingSoap.csb"),
                size=SCREEN)
    scene = Scene(root)
    t = scene.timeline
    t.add("NullStart", tap_opens, start=0)
    t.add("NullwaterAni", water_runs)
    t.add("NullEnd", tap_shuts)
    t.add("Nullindication", tap_bobs)
    return scene


def tap_opens(clip):
    """The lever goes up, the water starts to run and splashes on the dish."""
    clip.key("tap", "scale", 0, 1)
    clip.key("tapHandle", "rot", 0, LEVER_SHUT, "sineOut")
    clip.key("tapHandle", "rot", 12, LEVER_OPEN)
    clip.key("water", "picture", 0, art("water1"))
    clip.key("water", "visible", 0, False)
    clip.key("water", "visible", 8, True)
    clip.key("water", "scale", 8, DRY, "sineIn")
    clip.key("water", "scale", 22, RUNNING)
    clip.key("splash", "visible", 0, False)
    clip.key("splash", "visible", 20, True)
    clip.key("splash", "scale", 20, 0, "backOut")
    clip.key("splash", "scale", 30, 1)
    return 30


def water_runs(clip):
    """The stream ripples and the spray bounces."""
    for frame, picture in ((0, "water1"), (10, "water2"), (20, "water1"), (30, "water2")):
        clip.key("water", "picture", frame, art(picture))
    for frame, width in ((0, 1), (10, 1.08), (20, 0.94), (30, 1.05), (40, 1)):
        clip.key("water", "scale", frame, (width, 1), SMOOTH)
    for frame, size in ((0, 1), (10, (1.15, 0.9)), (20, 1), (30, (1.1, 0.95)), (40, 1)):
        clip.key("splash", "scale", frame, size, SMOOTH)
    return 40


def tap_shuts(clip):
    """The lever goes down and the water stops."""
    clip.key("tapHandle", "rot", 0, LEVER_OPEN, SMOOTH)
    clip.key("tapHandle", "rot", 14, LEVER_SHUT)
    clip.key("water", "scale", 0, RUNNING, "sineIn")
    clip.key("water", "scale", 14, DRY)
    clip.key("water", "visible", 16, False)
    clip.key("splash", "scale", 0, 1, "sineIn")
    clip.key("splash", "scale", 16, 0)
    clip.key("splash", "visible", 18, False)
    return 30


def tap_bobs(clip):
    """The tap swells and its lever waggles, asking to be turned on."""
    clip.key("tap", "scale", 0, 1, SMOOTH)
    clip.key("tap", "scale", 20, 1.12, SMOOTH)
    clip.key("tap", "scale", 40, 1)
    clip.key("tapHandle", "rot", 0, LEVER_SHUT, SMOOTH)
    clip.key("tapHandle", "rot", 20, LEVER_SHUT - 18, SMOOTH)
    clip.key("tapHandle", "rot", 40, LEVER_SHUT)
    return 40
