"""What the cupcake and the juice kitchens share: the two girls, the wall behind them with its
swaying curtains and garlands, and the four steps of the counter, in which the fruit, the milk
and two spoons of sugar go into a machine's bowl (a mixer's, a blender's) that then runs.

The machine's bowl holds the heaps poured into it ("fruitIn", "milkIn", "sugarIn") and what
they become ("mixIn"); each pour tips its item over the bowl's mouth while a fall ("fruitFall",
"milkStream", "sugarGrains", hidden between pours) runs into it."""
from dataclasses import dataclass
from pathlib import Path

from scenelib import Scene, instance, node, sprite
from scenelib.girl import girl_rig
from scenelib.sized import sized
from scenelib.moves import breathing, joy
from scenelib.story import pour, pulse, settle

ART = Path(__file__).resolve().parent
BREATH = 90
LOOP_BREATHS = 8  # a girl's main loop: one cheer and eight breaths, hers early or late
SMOOTH = "sineInOut"


# --- the girls ---------------------------------------------------------------------------------

def main_loop(clip, cheer_after):
    """Breathing, with one cheer after `cheer_after` breaths; as long for either girl."""
    at = 0
    for breath in range(LOOP_BREATHS + 1):
        if breath == cheer_after:
            at += joy(clip.later(at))
        if breath < LOOP_BREATHS:
            at += breathing(clip.later(at), BREATH)
    return at


def kitchen_girl(look, name, cheer_after):
    """A girl behind the counter: "Breathing" while the level sets up, then "MainAni" for good,
    in which she cheers once a round; the two girls cheer half a round apart."""
    scene = Scene(girl_rig(look, name))
    scene.timeline.add("Breathing", breathing, length=BREATH, start=0)
    scene.timeline.add("MainAni", main_loop, cheer_after=cheer_after)
    return scene


# --- the wall ----------------------------------------------------------------------------------

def kitchen_back(name, wall):
    """The wall picture with the window's curtains over it and two garlands across the top;
    "BackAni" sways them in a breeze."""
    root = node(name,
                sprite("bg", wall, pos=(480, 320)),
                sprite("leftCurtain", "pizza/curtain.png", pos=(392, 592), anchor=(0.5, 1)),
                sprite("rightCurtain", "pizza/curtain.png", pos=(568, 592), anchor=(0.5, 1), scale=(-1, 1)),
                sprite("rod", "pizza/curtain_rod.png", pos=(480, 582)),
                sprite("leftGarland", "kitchen/bunting.png", pos=(160, 640), anchor=(0.5, 1)),
                sprite("rightGarland", "kitchen/bunting.png", pos=(800, 640), anchor=(0.5, 1), scale=(-1, 1)),
                size=(960, 640))
    scene = Scene(root)
    scene.timeline.add("BackAni", sway, start=0)
    return scene


def sway(clip):
    for part, side in (("leftCurtain", 1), ("rightCurtain", -1)):
        clip.keys(part, "rot", [(0, 0), (30, 3 * side), (60, 0), (90, -2 * side), (120, 0)], SMOOTH)
        clip.keys(part, "scale", [(0, 1), (30, (0.95, 1)), (60, 1), (90, (1.03, 1)), (120, 1)], SMOOTH)
    for part, side in (("leftGarland", 1), ("rightGarland", -1)):
        clip.keys(part, "rot", [(0, 0), (40, 2 * side), (80, -2 * side), (120, 0)], SMOOTH)
    return 120


# --- the counter -------------------------------------------------------------------------------

@dataclass(frozen=True)
class Counter:
    """Where things stand: each item's place on the counter and off screen, and how it is held
    over the bowl (position, tilt) to pour."""
    mouth: tuple  # the bowl's mouth, in the bowl's own space, where its heaps sit
    lid: tuple  # (part, property, open, shut): what opens the bowl for a pour
    fruit: tuple  # (place, away, over, tilt)
    milk: tuple
    sugar: tuple
    spoon: tuple  # (in the sugar, away, over the bowl, tilt)
    falls: tuple  # where the fruit, the milk and the sugar fall into the bowl from


def room(name, back_file, girl_file, counter_file):
    """The kitchen's wall, the girls behind the counter, the counter and the counter's things."""
    return [instance("BackBg", back_file),
            instance("Girl1", f"{girl_file}1.csb", pos=(190, 60)),
            instance("Girl2", f"{girl_file}2.csb", pos=(755, 60)),
            sprite("counter", "pizza/counter.png", pos=(480, 95), z=2),
            instance(name, counter_file, z=3)]


def counter_things(counter, fruit_bowl, fruit_fall, fall_z):
    """The fruit's bowl, the milk and the sugar with its spoon, all waiting off screen, and what
    falls from each into the bowl, hidden until it pours."""
    fruit_at, milk_at, sugar_at = counter.falls
    hung = dict(anchor=(0.5, 1), visible=False, z=fall_z)
    return [sprite("fruitFall", fruit_fall, pos=fruit_at, **hung),
            sprite("milkStream", "kitchen/milk_stream.png", pos=milk_at, **hung),
            sprite("sugarGrains", "kitchen/sugar_grains.png", pos=sugar_at, **hung),
            sprite("item0", fruit_bowl, pos=counter.fruit[1], z=4),
            sprite("item1", "kitchen/milk.png", pos=counter.milk[1], z=4),
            sprite("spoon", "kitchen/spoon_sugar.png", pos=counter.spoon[1], anchor=(0.5, 1), z=4),
            sprite("item2", "kitchen/sugar_bowl.png", pos=counter.sugar[1], z=5)]


def heap(name, picture, mouth, anchor=(0.5, 0), **props):
    """A heap in the bowl, nothing until something is poured."""
    return sprite(name, picture, pos=mouth, anchor=anchor, scale=0, **props)


def fruit_comes(counter):
    """The fruit's bowl comes onto the counter."""
    def snippet(story):
        story.to("item0", "pos", 0, 45, counter.fruit[0], "backOut")
        return 55
    return snippet


def opened(story, lid, length):
    """The bowl is open from the start of a pour to its end."""
    part, prop, open_value, shut = lid
    story.to(part, prop, 0, 20, open_value)
    story.to(part, prop, length - 20, length, shut)


def through_lid(lid, snippet):
    """A pour into the bowl, opened for it."""
    def opened_pour(story):
        length = snippet(story)
        opened(story, lid, length)
        return length
    return opened_pour


def fruit_drop(counter):
    """The fruit is tipped into the bowl and its empty bowl goes away."""
    _, away, over, tilt = counter.fruit
    tipped = through_lid(counter.lid, pour("item0", over, tilt, "fruitFall", "fruitIn", 160, pour_until=120))

    def snippet(story):
        length = tipped(story)
        story.to("item0", "pos", length, length + 40, away, "sineIn")
        return length + 40
    return snippet


def milk_comes(counter):
    """The milk and the sugar (with its spoon) come onto the counter."""
    def snippet(story):
        story.to("item1", "pos", 0, 45, counter.milk[0], "backOut")
        story.to("item2", "pos", 6, 51, counter.sugar[0], "backOut")
        story.to("spoon", "pos", 6, 51, counter.spoon[0], "backOut")
        return 60
    return snippet


def milk_drop(counter):
    """Poured for about as long as the milk's sound runs (0.5 s to 4 s), then put back."""
    _, _, over, tilt = counter.milk
    return through_lid(counter.lid, pour("item1", over, tilt, "milkStream", "milkIn", 300, pour_until=240))


def sugar_drop(counter):
    """Two spoons of sugar: the spoon goes over the bowl twice, tips its sugar in and dips back
    into the sugar bowl; then it rests in the sugar again."""
    def snippet(story):
        rest, _, over, tilt = counter.spoon
        settle(story, "item2")
        story.hold("spoon", "picture")
        at = 0
        for spoonful in range(2):
            story.to("spoon", "pos", at, at + 40, over)
            story.to("spoon", "rot", at + 30, at + 50, tilt)
            story.set("sugarGrains", "visible", at + 45, True)
            story.set("spoon", "picture", at + 70, "kitchen/spoon.png")
            story.to("sugarIn", "scale", at + 45, at + 95, 0.6 + 0.4 * spoonful)
            story.set("sugarGrains", "visible", at + 95, False)
            story.to("spoon", "rot", at + 95, at + 115, 0)
            story.to("spoon", "pos", at + 95, at + 135, rest)
            story.set("spoon", "picture", at + 135, "kitchen/spoon_sugar.png")
            at += 140
        opened(story, counter.lid, at + 10)
        return at + 10
    return snippet


def items_go(counter):
    """The milk, the sugar and its spoon leave the counter."""
    def snippet(story):
        leaving = (("item1", counter.milk), ("item2", counter.sugar), ("spoon", counter.spoon))
        for i, (part, where) in enumerate(leaving):
            story.to(part, "pos", 4 * i, 40 + 4 * i, where[1], "sineIn")
        return 50
    return snippet


def machine_run(machine, blade, length=210):
    """The machine shakes while its blade spins, and what was poured into it becomes one mix."""
    def snippet(story):
        settle(story, machine)
        story.path(machine, "rot", [(at, (1.5 if (at // 6) % 2 else -1.5)) for at in range(0, length - 10, 6)] +
                   [(length, 0)])
        story.path(blade, "scale", [(at, ((-1 if (at // 4) % 2 else 1), 1)) for at in range(0, length - 8, 4)] +
                   [(length, 1)], "linear")
        for part in ("fruitIn", "milkIn", "sugarIn"):
            story.to(part, "scale", 20, length - 40, 0)
        story.to("mixIn", "scale", 30, length - 30, 1)
        return length
    return snippet


def counter_steps(counter, machine, blade):
    """The counter's steps in the order the levels play them, as (animation, snippet)."""
    return [
        ("itemComing", fruit_comes(counter)),
        ("itemAni0", pulse("item0")),
        ("itemDrop0", fruit_drop(counter)),
        ("milkcoming", milk_comes(counter)),
        ("itemAni1", pulse("item1")),
        ("itemDrop1", milk_drop(counter)),
        ("itemAni2", pulse("item2")),
        ("itemDrop2", sugar_drop(counter)),
        ("Removeitem", items_go(counter)),
        ("itemAni3", pulse(machine, swell=1.06)),
        ("JuicerRun", machine_run(machine, blade)),
    ]


# --- the decoration drawer ---------------------------------------------------------------------

def drawer(name, size, places, face, rim, light, slot=34):
    """The drawer's picture: a board of that size with a slot under each item's place (given in
    the drawer's own space, origin bottom left, as the level places its items)."""
    width, height = size
    slots = "".join(f'<circle cx="{x:g}" cy="{height - y:g}" r="{slot}"/>' for x, y in places)
    return sized("scenes", name, ART / "drawer.svg", size, face=face, rim=rim, light=light, slots=slots,
                 frame_w=f"{width - 12:g}", frame_h=f"{height - 12:g}", inside_w=f"{width - 36:g}",
                 inside_h=f"{height - 36:g}")

