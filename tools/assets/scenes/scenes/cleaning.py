"""cleaning.csb: level 8's messy room. Four dirty things ("item1".."item4") and four flower pots
("itm1".."itm4") lie on the floor beside a patch of dust ("dust1") and a puddle ("water"); the
girl (cleaning_girl.csb) comes and goes on the left, the window has the kitchen's curtains
(pizza_Curtains.csb). Off stage wait the bin ("basket"), the brush, the standing mirror with
smears on its glass ("dust2", whose child "foam" the cleaner sprays on), the spray "cleaner",
the sponge, the fridge with juice on its door ("dust3") and the egg bag with two egg boxes.
"dummy" is the shelf where the pots belong, "dummy2" the mirror's glass.

The animations are one story in the order the level plays them; the level holds the timeline at
the frame where each thing waits to be picked up (70, 170, 270, 370 for the items, 570 and 670
for the brush, 720, 820, 920, 1020 for the pots, 1440 and 1590 for the sponge), so every frame
there shows the room as it is at that step. The dirt's opacity has no track: the level rubs it
away itself, and no jump of the timeline may bring it back."""
from cleaning_art import (BAG, BAG_AWAY, BASKET, BASKET_AWAY, BASKET_MOUTH, BRUSH_AFTER_DUST,
                          BRUSH_AFTER_WATER, BRUSH_AT_DUST, BRUSH_AT_WATER, BRUSH_AWAY, BRUSH_FRAMES,
                          CLEANER, CLEANER_AWAY, CLEANER_SPRAYING, DUST, EGGS_IN_BAG, EGGS_IN_FRIDGE,
                          FRIDGE, FRIDGE_AWAY, FRIDGE_STAIN, GIRL_OUT, GIRL_SCALE, GLASS, ITEM_FRAMES,
                          ITEM_HOMES, MIRROR, MIRROR_AWAY, MIRROR_SIZE, POT_FRAMES, POT_HOMES, POT_SLOTS,
                          SCREEN, SHELF_AREA, SPONGE_AFTER_FRIDGE, SPONGE_AT_FRIDGE, SPONGE_AT_MIRROR,
                          SPONGE_AWAY, SPONGE_FRAMES, WATER, offset)
from pathlib import Path

from scenelib import Scene, instance, node, particle, sprite
from scenelib.nodes import Picture

SMOOTH = "sineInOut"
POT_TEMPLATE = Path(__file__).resolve().parents[1] / "cleaning_art" / "pot.svg"
# pot, its rim, the flower, the flower's heart (palette names)
POT_LOOKS = (("red", "red_dark", "yellow", "orange"), ("blue", "blue_dark", "pink", "pink_dark"),
             ("purple", "purple_dark", "white", "yellow"), ("teal", "teal_dark", "red", "yellow"))
GLASS_MIDDLE = (MIRROR_SIZE[0] / 2, MIRROR_SIZE[1] / 2 + 15)  # in the mirror's own space
FRIDGE_HINGE = (3, 199)  # the door's left edge, in the fridge's own space
DOOR_OPEN = (-0.28, 1)
NOZZLE = (6, 131)  # in the cleaner's own space
PULSE = 40


def picture(name):
    return f"cleaning/{name}.png"


def pot_picture(index):
    pot, rim, bloom, heart = POT_LOOKS[index]
    params = (("pot", pot), ("pot_dark", rim), ("bloom", bloom), ("bloom_dark", heart))
    return Picture("scenes", f"cleaning/pot{index + 1}.png", POT_TEMPLATE, params)


def moved(place, away, origin):
    """Where a part that travels with another stands while that one is still away."""
    return offset(place, away[0] - origin[0], away[1] - origin[1])


def build():
    mirror = sprite("mirror", picture("mirror"), pos=MIRROR_AWAY)
    mirror.add(sprite("dust2", picture("smudge"), pos=GLASS_MIDDLE).add(
                   sprite("foam", picture("foam"), pos=(70, 110), scale=0)),
               sprite("glint", picture("glint"), pos=GLASS_MIDDLE, visible=False))
    fridge = sprite("fridge", picture("fridge"), pos=FRIDGE_AWAY)
    fridge.add(sprite("fridgeDoor", picture("fridge_door"), pos=FRIDGE_HINGE, anchor=(0, 0.5)))
    cleaner = sprite("cleaner", picture("cleaner"), pos=CLEANER_AWAY)
    cleaner.add(sprite("mist", picture("mist"), pos=NOZZLE, anchor=(1, 0.5), visible=False))
    (shelf, shelf_size), (glass, glass_size) = SHELF_AREA, GLASS
    root = node("cleaning",
                sprite("room", picture("room"), pos=(SCREEN[0] / 2, SCREEN[1] / 2)),
                instance("curtains", "pizza_Curtains.csb", pos=(800, 602), scale=0.62),
                node("dummy", pos=shelf, size=shelf_size, anchor=(0.5, 0.5)),
                sprite("dust1", picture("dust"), pos=DUST),
                sprite("water", picture("water"), pos=WATER),
                fridge,
                sprite("dust3", picture("stain"), pos=moved(FRIDGE_STAIN, FRIDGE_AWAY, FRIDGE)),
                mirror,
                node("dummy2", pos=glass, size=glass_size, anchor=(0.5, 0.5)),
                *[sprite(f"itm{i + 1}", pot_picture(i), pos=home) for i, home in enumerate(POT_HOMES)],
                *[sprite(f"item{i + 1}", picture(f"item{i + 1}"), pos=home) for i, home in enumerate(ITEM_HOMES)],
                sprite("basket", picture("basket"), pos=BASKET_AWAY),
                cleaner,
                *[sprite(f"eggs{i + 1}", picture("eggs"), pos=moved(spot, BAG_AWAY, BAG))
                  for i, spot in enumerate(EGGS_IN_BAG)],
                sprite("bag", picture("bag"), pos=BAG_AWAY),
                particle("dustParticle", "particles/dustPuff.plist", pos=DUST),
                particle("bubbles", "particles/soapBubbles.plist", pos=WATER),
                instance("girl", "cleaning_girl.csb", pos=GIRL_OUT, anchor=(0.5, 0.5), scale=GIRL_SCALE, z=4),
                sprite("brush", picture("brush"), pos=BRUSH_AWAY, z=3),
                sprite("sponge", picture("sponge"), pos=SPONGE_AWAY, z=2),
                size=SCREEN)
    scene = Scene(root)
    t = scene.timeline
    t.add("basketcome", come("basket", BASKET_AWAY, BASKET), start=0)
    for i, frame in enumerate(ITEM_FRAMES):
        t.add(f"itemAni{i + 1}", pulse(f"item{i + 1}", ITEM_HOMES[i]), start=frame)
        t.add(f"itemMove{i + 1}", into_bin, start=frame + PULSE + 5, index=i)
    t.add("basketGo", go("basket", BASKET, BASKET_AWAY), start=465)
    t.add("brushCome1", come("brush", BRUSH_AWAY, BRUSH_AT_DUST), start=510)
    t.add("brushAni1", pulse("brush", BRUSH_AT_DUST, wiggle=12), start=BRUSH_FRAMES[0])
    t.add("brushCome2", come("brush", BRUSH_AFTER_DUST, BRUSH_AT_WATER), start=620)
    t.add("brushAni2", pulse("brush", BRUSH_AT_WATER, wiggle=12), start=BRUSH_FRAMES[1])
    # Gone to the right as the level sends it; the pots' frames must not bring it back.
    t.key("brush", "pos", BRUSH_FRAMES[1] + PULSE + 5, BRUSH_AFTER_WATER)
    for j, frame in enumerate(POT_FRAMES):
        t.add(f"potAni{j + 1}", pulse(f"itm{j + 1}", POT_HOMES[j]), start=frame)
        t.add(f"potMove{j + 1}", onto_shelf, start=frame + PULSE + 5, index=j)
    t.add("mirrorCome", mirror_come, start=1115)
    t.add("cleanerAni", pulse("cleaner", CLEANER, length=30, wiggle=8), start=1165)
    t.add("cleanerMove", cleaner_move, start=1200)
    # Held for more than the second the level lets it loop, so it never starts over in sight.
    t.add("spongeCome1", come("sponge", SPONGE_AWAY, SPONGE_AT_MIRROR, hold=65), start=1370)
    t.add("spongeAni1", pulse("sponge", SPONGE_AT_MIRROR, wiggle=8), start=SPONGE_FRAMES[0])
    t.add("cleaningDone", cleaning_done, start=1485)
    t.add("fridgeCome", fridge_come, start=1535)
    t.add("spongeAni2", pulse("sponge", SPONGE_AT_FRIDGE, wiggle=8), start=SPONGE_FRAMES[1])
    t.key("sponge", "pos", SPONGE_FRAMES[1] + PULSE + 5, SPONGE_AFTER_FRIDGE)
    t.add("eggsCome", eggs_come, start=1640)
    t.add("eggMove1", egg_box_in, start=1700, index=0, opens=True)
    t.add("eggMove2", egg_box_in, start=1770, index=1, opens=False)
    t.add("end", end, start=1840)
    return scene


# --- snippets ------------------------------------------------------------------------------

def come(part, away, place, length=45, hold=None):
    """The part comes on stage and settles at its place with a little bounce."""
    def snippet(clip):
        clip.key(part, "pos", 0, away, "backOut")
        clip.key(part, "pos", length - 5, place)
        clip.key(part, "pos", hold or length, place)
        clip.keys(part, "rot", [(0, 0), (length - 15, -6), (length, 0)], SMOOTH)
        return hold or length
    return snippet


def go(part, place, away, length=40):
    """The part hops and leaves the stage."""
    def snippet(clip):
        clip.keys(part, "scale", [(0, 1), (8, (1.12, 0.9)), (16, 1)], SMOOTH)
        clip.key(part, "pos", 0, place)
        clip.key(part, "pos", 12, place, "sineIn")
        clip.key(part, "pos", length, away)
        return length
    return snippet


def pulse(part, place, length=PULSE, wiggle=0):
    """The part waits to be picked up: it swells and sways at its place and comes back to rest,
    so the first frame is the part at rest."""
    def snippet(clip):
        clip.key(part, "pos", 0, place)
        clip.key(part, "pos", length, place)
        clip.keys(part, "scale", [(0, 1), (length // 2, 1.18), (length, 1)], SMOOTH)
        clip.keys(part, "rot", [(0, 0), (length // 4, -wiggle), (3 * length // 4, wiggle), (length, 0)], SMOOTH)
        return length
    return snippet


def into_bin(clip, index):
    """The thing, let go over the bin, drops in and is gone; the bin gulps."""
    item = f"item{index + 1}"
    clip.key(item, "pos", 0, offset(BASKET_MOUTH, 0, 40), "sineIn")
    clip.key(item, "pos", 20, offset(BASKET_MOUTH, 0, -20))
    clip.keys(item, "scale", [(0, 1), (20, 0.5)])
    clip.key(item, "opacity", 8, 255)
    clip.key(item, "opacity", 20, 0)
    clip.keys(item, "rot", [(0, 0), (20, 90)])
    clip.key("basket", "pos", 0, BASKET)
    clip.keys("basket", "scale", [(0, 1), (18, 1), (26, (1.1, 0.9)), (36, 1)], SMOOTH)
    return 45


def onto_shelf(clip, index):
    """The pot, let go at the shelf, drops onto its place there and settles."""
    pot, (x, y) = f"itm{index + 1}", POT_SLOTS[index]
    clip.key(pot, "pos", 0, (x, y + 45), "bounceOut")
    clip.key(pot, "pos", 25, (x, y))
    clip.keys(pot, "scale", [(0, 1), (25, 1), (31, (1.1, 0.9)), (40, 1)], SMOOTH)
    clip.key(pot, "rot", 0, 0)
    return 45


def mirror_come(clip):
    """The standing mirror, smeared all over, slides in from the left; the cleaner follows."""
    clip.key("glint", "visible", 0, False)
    clip.key("mirror", "pos", 0, MIRROR_AWAY, "sineOut")
    clip.key("mirror", "pos", 35, MIRROR)
    clip.keys("mirror", "rot", [(0, 0), (30, 4), (45, 0)], SMOOTH)
    clip.key("cleaner", "pos", 10, CLEANER_AWAY, "backOut")
    clip.key("cleaner", "pos", 45, CLEANER)
    return 45


def cleaner_move(clip):
    """The cleaner goes up beside the mirror and sprays five puffs at it, covering the glass in
    foam, then flies off."""
    clip.key("cleaner", "pos", 0, CLEANER, SMOOTH)
    clip.key("cleaner", "pos", 25, CLEANER_SPRAYING)
    clip.key("cleaner", "pos", 135, CLEANER_SPRAYING, "sineIn")
    clip.key("cleaner", "pos", 165, offset(CLEANER_AWAY, 0, 220))
    clip.keys("cleaner", "scale", [(0, 1), (25, 1.15), (135, 1.15), (165, 1)], SMOOTH)
    clip.key("mist", "visible", 0, False)
    clip.key("mist", "visible", 28, True)
    clip.key("mist", "visible", 132, False)
    clip.key("foam", "scale", 0, 0)
    for puff in range(5):
        at = 28 + 21 * puff
        clip.key("cleaner", "rot", at, 0, "sineOut")
        clip.key("cleaner", "rot", at + 4, -8, SMOOTH)
        clip.key("cleaner", "rot", at + 14, 0)
        clip.key("mist", "scale", at, 0.3, "sineOut")
        clip.key("mist", "scale", at + 16, 1.2)
        clip.key("mist", "opacity", at, 255)
        clip.key("mist", "opacity", at + 8, 255, "sineIn")
        clip.key("mist", "opacity", at + 18, 0)
        clip.key("foam", "scale", at + 12, (puff + 1) / 5, "backOut")
    return 165


def cleaning_done(clip):
    """The clean glass shines, the mirror gives a happy hop and goes; the sponge, let go on the
    glass, pops back up at its place."""
    clip.key("sponge", "pos", 0, SPONGE_AT_MIRROR)
    clip.keys("sponge", "scale", [(0, 0, "backOut"), (12, 1)])
    x, y = GLASS_MIDDLE
    clip.key("glint", "visible", 0, True)
    clip.key("glint", "pos", 0, (x - 70, y), SMOOTH)
    clip.key("glint", "pos", 20, (x + 70, y))
    clip.key("glint", "visible", 22, False)
    clip.keys("mirror", "scale", [(0, 1), (22, 1), (28, (1.06, 0.95)), (34, 1)], SMOOTH)
    clip.key("mirror", "pos", 0, MIRROR)
    clip.key("mirror", "pos", 28, MIRROR, "sineIn")
    clip.key("mirror", "pos", 45, MIRROR_AWAY)
    return 45


def fridge_come(clip):
    """The fridge, juice running down its door, rolls in where the mirror stood; the sponge
    moves down beside it."""
    clip.key("fridge", "pos", 0, FRIDGE_AWAY, "sineOut")
    clip.key("fridge", "pos", 40, FRIDGE)
    clip.key("dust3", "pos", 0, moved(FRIDGE_STAIN, FRIDGE_AWAY, FRIDGE), "sineOut")
    clip.key("dust3", "pos", 40, FRIDGE_STAIN)
    clip.keys("fridge", "rot", [(0, 0), (36, 3), (50, 0)], SMOOTH)
    clip.key("sponge", "pos", 10, SPONGE_AT_MIRROR, SMOOTH)
    clip.key("sponge", "pos", 40, SPONGE_AT_FRIDGE)
    return 50


def eggs_come(clip):
    """The bag with two egg boxes peeping out comes in beside the fridge."""
    clip.key("bag", "pos", 0, BAG_AWAY, "backOut")
    clip.key("bag", "pos", 40, BAG)
    for i, spot in enumerate(EGGS_IN_BAG):
        box = f"eggs{i + 1}"
        clip.key(box, "visible", 0, True)
        clip.key(box, "pos", 0, moved(spot, BAG_AWAY, BAG), "backOut")
        clip.key(box, "pos", 40, spot)
    return 50


def egg_box_in(clip, index, opens):
    """An egg box jumps out of the bag onto a shelf of the fridge (the first one opens its door)."""
    box, start, place = f"eggs{index + 1}", EGGS_IN_BAG[index], EGGS_IN_FRIDGE[index]
    if opens:
        clip.key("fridgeDoor", "scale", 0, 1, SMOOTH)
        clip.key("fridgeDoor", "scale", 15, DOOR_OPEN)
    else:
        clip.key("fridgeDoor", "scale", 0, DOOR_OPEN)
    peak = ((start[0] + place[0]) / 2, max(start[1], place[1]) + 110)
    clip.key(box, "pos", 15, start, "sineOut")
    clip.key(box, "pos", 32, peak, "sineIn")
    clip.key(box, "pos", 50, place)
    clip.keys(box, "rot", [(15, 0), (32, -20), (50, 0)])
    clip.keys("bag", "scale", [(0, 1), (12, (1.06, 0.94)), (20, 1)], SMOOTH)
    return 60


def end(clip):
    """The fridge door shuts on the eggs and the empty bag hops away."""
    clip.key("fridgeDoor", "scale", 0, DOOR_OPEN, SMOOTH)
    clip.key("fridgeDoor", "scale", 15, 1)
    for i in range(len(EGGS_IN_BAG)):
        clip.key(f"eggs{i + 1}", "visible", 10, False)
    clip.keys("fridge", "scale", [(15, 1), (20, (1.03, 0.97)), (28, 1)], SMOOTH)
    clip.keys("bag", "scale", [(15, 1), (22, (1.1, 0.9)), (30, 1)], SMOOTH)
    clip.key("bag", "pos", 20, BAG, "sineIn")
    clip.key("bag", "pos", 50, BAG_AWAY)
    return 60
