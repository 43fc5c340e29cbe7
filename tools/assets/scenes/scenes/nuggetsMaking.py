"""nuggetsMaking.csb: the nuggets kitchen, the pizza kitchen's counter, wall and curtains
(pizza_Curtains.csb) with one girl behind the counter (party_girl2.csb). Off screen wait the
washing corner (its tub, the tap and the raw chicken on a tray), a plate, the knife, the mixing
bowl, the flour, two salts, the vinegar and the sauce, the fridge and the deep fryer with its
basket of nuggets and the tongs ("chimta"); the step animations bring them in one after the other.

The animations are one story (scenelib.story) in the order the level plays them; each ends within
the wait the level keeps after it. The hit areas the level asks for: the tap ("tabDummy") under
(460, 460), the chicken in the tub under (475, 275), the oven button under (373, 138) and the
fridge's door around the position of "fridgeDummy"."""
from nuggets_art import BOWL, BOWL_IN_FRIDGE, BOWL_IN_FRIDGE_SCALE, CHICKEN_IN_TUB, CHICKEN_ON_TRAY
from scenelib import Scene, instance, node, particle, sprite
from scenelib import story as kitchen
from scenelib.story import back, pour, pulse, settle, shake, shift, tell

SCREEN = (960, 640)
GIRL = (845, 60)
WASH_DROP = 540  # the washing corner waits this far below its place
WASHING = ("washingBg", "tapKnob", "tub", "waterStream", "tubWater", "washBubbles", "tubFront", "tray")
PLATE_ON_PANEL = (680, 232)
PLATE = (480, 170)
ON_PLATE = 43  # the chicken's centre above the plate's
KNIFE_AWAY = (1150, 240)
KNIFE_READY = (690, 205)
PLACES = {"flour": (175, 215), "salt1": (320, 195), "salt2": (650, 195), "vinegar": (300, 232), "sauce": (680, 222)}
FRIDGE_IN = 500  # how far the fridge comes in from the left
FRIDGE = ("fridge", "fridgeDoor")
DOOR_OPEN = (-0.55, 1)
FRYER_IN = 700  # how far the fryer comes in from the right
FRYER = ("fryerBack", "fryerBasket", "fryer", "fryerLight", "ovenBtn")
BASKET_UP = (450, 360)
BASKET_IN_OIL = (450, 300)
TONGS_REST = (700, 185)
TONGS_OVER_OIL = (490, 430)
TONGS_IN_OIL = (490, 405)
TONGS_TIP = 105  # from the tongs' centre down to their tips


def picture(name):
    return f"nuggets/{name}.png"


def pizza(name):
    return f"pizza/{name}.png"


def away(place, dx=0, dy=0):
    x, y = place
    return (x + dx, y + dy)


def moved(part, dx=0, dy=0):
    """A part placed where it waits, away from the place its step brings it to."""
    part.props["pos"] = list(away(part.props["pos"], dx, dy))


def build():
    bowl = sprite("bowl", picture("bowl"), pos=(-150, BOWL[1]), z=5)
    bowl.add(sprite("piecesInBowl", picture("pieces_in_bowl"), pos=(100, 86), anchor=(0.5, 0.2), scale=0),
             sprite("flourCoat", pizza("flour_heap"), pos=(100, 90), anchor=(0.5, 0.1), scale=0),
             sprite("saltSpeckles", picture("speckles"), pos=(92, 100), scale=0),
             sprite("spiceSpeckles", picture("speckles"), pos=(108, 96), color="orange", scale=0),
             sprite("marinade", picture("marinade"), pos=(100, 88), scale=0),
             sprite("sauceCoat", picture("sauce_coat"), pos=(100, 100), scale=0))
    washing = [
        sprite("washingBg", picture("washing_bg"), pos=(480, 294), z=6),
        sprite("tapKnob", picture("tap_knob"), pos=(460, 462), z=7),
        sprite("tub", picture("tub"), pos=(475, 238), z=7),
        sprite("waterStream", picture("water_stream"), pos=(506, 399), anchor=(0.5, 1), visible=False, z=8),
        sprite("tray", picture("tray"), pos=(285, 235), z=8),
        sprite("tubWater", picture("tub_water"), pos=(475, 270), opacity=0, z=10),
        sprite("washBubbles", picture("wash_bubbles"), pos=(475, 292), scale=0, z=10),
        sprite("tubFront", picture("tub_front"), pos=(475, 238), z=11),
    ]
    for part in washing:
        moved(part, dy=-WASH_DROP)
    fryer = [
        sprite("fryerBack", picture("fryer_back"), pos=(450, 312), z=5),
        sprite("fryerBasket", picture("fryer_basket_raw"), pos=BASKET_UP, z=6),
        sprite("fryer", picture("fryer"), pos=(450, 215), z=7),
        sprite("fryerLight", picture("fryer_light"), pos=(425, 138), opacity=0, z=8),
        sprite("ovenBtn", picture("oven_btn"), pos=(373, 138), z=8),
    ]
    for part in fryer:
        moved(part, dx=FRYER_IN)
    root = node("nuggetsMaking",
                sprite("bg", pizza("bg"), pos=(480, 320)),
                instance("curtains", "pizza_Curtains.csb", pos=(480, 600)),
                instance("girl2", "party_girl2.csb", pos=(1110, GIRL[1]), scale=1.15, z=1),
                sprite("counter", pizza("counter"), pos=(480, 95), z=2),
                *washing,
                sprite("chicken", picture("chicken"), pos=away(CHICKEN_ON_TRAY, dy=-WASH_DROP), z=9),
                node("tabDummy", pos=(460, 460), size=(110, 90), anchor=(0.5, 0.5)),
                sprite("plate", picture("plate"), pos=(1100, PLATE[1]), z=8),
                sprite("knife", pizza("knife"), pos=KNIFE_AWAY, z=12),
                bowl,
                sprite("flour", pizza("flour"), pos=(-150, 215), z=6),
                sprite("salt1", pizza("salt"), pos=(-150, 195), z=6),
                sprite("salt2", picture("salt2"), pos=(1100, 195), z=6),
                sprite("vinegar", picture("vinegar"), pos=(-150, 232), z=6),
                sprite("sauce", picture("sauce"), pos=(1100, 222), z=6),
                sprite("flourStream", pizza("flour_stream"), pos=(495, 370), anchor=(0.5, 1), visible=False, z=4),
                sprite("saltGrains", pizza("salt_grains"), pos=(495, 318), anchor=(0.5, 1), visible=False, z=4),
                sprite("spiceGrains", pizza("salt_grains"), pos=(495, 318), anchor=(0.5, 1), color="orange",
                       visible=False, z=4),
                sprite("vinegarStream", picture("vinegar_stream"), pos=(509, 352), anchor=(0.5, 1), visible=False,
                       z=4),
                sprite("sauceStream", picture("sauce_stream"), pos=(497, 359), anchor=(0.5, 1), visible=False, z=4),
                sprite("fridge", picture("fridge"), pos=(250 - FRIDGE_IN, 255), z=3),
                sprite("fridgeDoor", picture("fridge_door"), pos=(134 - FRIDGE_IN, 255), anchor=(0, 0.5), z=6),
                node("fridgeDummy", pos=(250, 255), size=(220, 370), anchor=(0.5, 0.5)),
                *fryer,
                particle("fryBubbles", "particles/fryBubbles.plist", pos=(450, 318), visible=False, z=8),
                sprite("liftedNugget", picture("nugget"), pos=(490, 300), visible=False, z=9),
                sprite("chimta", picture("tongs"), pos=away(TONGS_REST, dx=450), rot=75, z=10),
                size=SCREEN)
    scene = Scene(root)
    tell(scene, STEPS)
    return scene


def hop(story, part, start, over, end, to):
    """The part jumps over a point and lands with a little squash."""
    story.to(part, "pos", start, (start + end) // 2, over, "sineOut")
    story.to(part, "pos", (start + end) // 2, end, to, "sineIn")
    story.path(part, "scale", [(end, 1), (end + 5, (1.1, 0.88)), (end + 12, 1)])
    return end + 12


# --- washing the chicken -----------------------------------------------------------------------

def girls_come(story):
    story.to("girl2", "pos", 0, 60, GIRL, "sineOut")
    return 60


def washing_bg_come(story):
    shift(story, WASHING + ("chicken",), 0, 55, (0, WASH_DROP), "sineOut")
    return 60


def chicken_move_to_tub(story):
    story.path("chicken", "rot", [(0, 0), (16, -15), (32, 0)])
    return hop(story, "chicken", 0, (380, 400), 32, CHICKEN_IN_TUB)


def tab_on(story):
    """The handle turns, water runs into the tub for 7 s and the chicken is scrubbed in foam."""
    story.path("tapKnob", "rot", [(0, 0), (20, -90), (440, -90), (460, 0)])
    story.set("waterStream", "visible", 18, True)
    story.path("waterStream", "scale", [(18, (1, 0))] + [(at, (1.12 if (at // 20) % 2 else 1, 1))
                                                           for at in range(32, 420, 20)] + [(420, 1), (432, (1, 0))])
    story.set("waterStream", "visible", 432, False)
    story.to("tubWater", "opacity", 30, 150, 230)
    story.to("washBubbles", "scale", 80, 130, 1, "backOut")
    story.path("washBubbles", "scale", [(at, 1.08 if (at // 40) % 2 else 1) for at in range(170, 420, 40)] +
               [(420, 1), (455, 0)])
    x, y = CHICKEN_IN_TUB
    scrub = [(at, (x + (8 if (at // 30) % 2 else -8), y + (4 if (at // 15) % 2 else 0))) for at in range(40, 420, 15)]
    story.path("chicken", "pos", [(0, CHICKEN_IN_TUB)] + scrub + [(430, CHICKEN_IN_TUB)])
    story.path("chicken", "rot", [(0, 0)] + [(at, 8 if (at // 30) % 2 else -8) for at in range(40, 420, 30)] +
               [(430, 0)])
    return 460


def chicken_move_to_plate(story):
    story.to("plate", "pos", 0, 40, PLATE_ON_PANEL, "backOut")
    story.to("tubWater", "opacity", 40, 80, 120)
    return hop(story, "chicken", 30, (580, 420), 70, away(PLATE_ON_PANEL, dy=ON_PLATE))


def washing_bg_go(story):
    shift(story, WASHING, 0, 50, (0, -WASH_DROP), "sineIn")
    story.to("plate", "pos", 30, 75, PLATE)
    story.to("chicken", "pos", 30, 75, away(PLATE, dy=ON_PLATE))
    story.to("knife", "pos", 45, 85, KNIFE_READY, "backOut")
    return 90


# --- cutting and seasoning -------------------------------------------------------------------

def cut(story):
    settle(story, "knife")
    return kitchen.chop(story, "knife", (540, 245), KNIFE_READY, 6, 126, "chicken", picture("chicken_pieces"))


def ingredients_come1(story):
    """The knife goes, the plate tips the pieces into the bowl, and the flour and salts come."""
    story.to("knife", "pos", 0, 25, KNIFE_AWAY, "sineIn")
    lifted = (560, 340)
    story.to("plate", "pos", 0, 30, lifted)
    story.to("chicken", "pos", 0, 30, away(lifted, dy=ON_PLATE))
    story.to("bowl", "pos", 5, 40, BOWL, "sineOut")
    story.to("plate", "rot", 35, 55, -60)
    story.to("chicken", "pos", 40, 65, away(BOWL, dy=45), "sineIn")
    story.to("chicken", "scale", 40, 65, 0.6)
    story.set("chicken", "visible", 65, False)
    story.to("piecesInBowl", "scale", 50, 72, 1, "backOut")
    back(story, "plate", 60, 90, (1100, PLATE[1]), "sineIn")
    for i, part in enumerate(("flour", "salt1", "salt2")):
        story.to(part, "pos", 60 + 5 * i, 95 + 5 * i, PLACES[part], "backOut")
    return 110


def ingredients_come2(story):
    story.to("flour", "pos", 0, 35, (-150, 215), "sineIn")
    story.to("salt1", "pos", 4, 39, (-150, 195), "sineIn")
    story.to("salt2", "pos", 0, 35, (1100, 195), "sineIn")
    story.to("vinegar", "pos", 20, 58, PLACES["vinegar"], "backOut")
    story.to("sauce", "pos", 22, 60, PLACES["sauce"], "backOut")
    return 60


# --- the fridge --------------------------------------------------------------------------------

def fridge_come(story):
    story.to("vinegar", "pos", 0, 30, (-150, 232), "sineIn")
    story.to("sauce", "pos", 0, 30, (1100, 222), "sineIn")
    shift(story, FRIDGE, 20, 75, (FRIDGE_IN, 0), "sineOut")
    return 85


def swing_door(story, start, opened):
    """The door turns on its hinge: edge on half way, then the other side shows."""
    middle = start + 15
    story.to("fridgeDoor", "scale", start, middle, (0, 1), "sineIn")
    story.set("fridgeDoor", "picture", middle, picture("fridge_door_inside" if opened else "fridge_door"))
    story.to("fridgeDoor", "scale", middle, middle + 18, DOOR_OPEN if opened else 1, "sineOut")
    return middle + 18


def open_door(story):
    return swing_door(story, 0, True) + 6


def bowl_move_to_fridge(story):
    settle(story, "bowl")
    story.path("bowl", "pos", [(0, BOWL), (30, (380, 340)), (60, BOWL_IN_FRIDGE)])
    story.to("bowl", "scale", 0, 60, BOWL_IN_FRIDGE_SCALE)
    return swing_door(story, 72, False) + 4


def fridge_move_out(story):
    shift(story, FRIDGE + ("bowl",), 0, 60, (-FRIDGE_IN, 0), "sineIn")
    return 62


# --- frying ------------------------------------------------------------------------------------

def oven_come(story):
    shift(story, FRYER, 0, 55, (-FRYER_IN, 0), "sineOut")
    story.to("chimta", "pos", 25, 75, TONGS_REST, "backOut")
    return 80


def press(story, part, start=0):
    story.path(part, "scale", [(start, 1), (start + 6, 0.85), (start + 14, 1)])


def oven_on(story):
    press(story, "ovenBtn")
    story.to("fryerLight", "opacity", 6, 16, 255)
    story.to("fryerBasket", "pos", 20, 70, BASKET_IN_OIL)
    story.set("fryBubbles", "visible", 60, True)
    return 90


def tongs_working(story):
    """The tongs dip into the oil, lift a nugget, turn it over and put it back."""
    settle(story, "chimta")
    story.to("chimta", "pos", 0, 35, TONGS_OVER_OIL)
    story.to("chimta", "rot", 0, 35, 0)
    story.to("chimta", "pos", 35, 55, TONGS_IN_OIL)
    story.to("chimta", "scale", 55, 65, (0.75, 1))
    held = (TONGS_IN_OIL[0], TONGS_IN_OIL[1] - TONGS_TIP)
    story.set("liftedNugget", "visible", 65, True)
    story.key("liftedNugget", "pos", 65, held)
    story.to("chimta", "pos", 65, 90, away(TONGS_IN_OIL, dy=65))
    story.to("liftedNugget", "pos", 65, 90, away(held, dy=65))
    story.path("liftedNugget", "rot", [(90, 0), (120, 180)])
    story.to("chimta", "pos", 120, 140, TONGS_IN_OIL)
    story.to("liftedNugget", "pos", 120, 140, held)
    story.to("chimta", "scale", 140, 148, 1)
    story.set("liftedNugget", "visible", 146, False)
    story.to("chimta", "pos", 148, 188, TONGS_REST)
    story.to("chimta", "rot", 148, 188, 75)
    return 190


def oven_off(story):
    press(story, "ovenBtn")
    story.to("fryerLight", "opacity", 6, 16, 0)
    story.set("fryBubbles", "visible", 12, False)
    story.set("fryerBasket", "picture", 20, picture("fryer_basket_golden"))
    story.to("fryerBasket", "pos", 20, 60, away(BASKET_UP, dy=10), "backOut")
    x, y = away(BASKET_UP, dy=10)
    story.path("fryerBasket", "pos", [(60, (x, y))] + [(at, (x, y - 6 if (at // 10) % 2 else y))
                                                      for at in range(70, 110, 10)] + [(110, (x, y))])
    return 110


STEPS = [
    ("girlsCome", girls_come),
    ("washingBgCome", washing_bg_come),
    ("chickenMoveToTub", chicken_move_to_tub),
    ("tabOn", tab_on),
    ("chickenMoveToPlate", chicken_move_to_plate),
    ("washingBgGo", washing_bg_go),
    ("knifeAni", pulse("knife")),
    ("cut", cut),
    ("ingriedentsCome1", ingredients_come1),
    ("flourAni", pulse("flour")),
    ("flourMove", pour("flour", (430, 400), 110, "flourStream", "flourCoat", 210)),
    ("saltAni1", pulse("salt1")),
    ("saltMove1", shake("salt1", (495, 365), "saltGrains", fill="saltSpeckles")),
    ("saltAni2", pulse("salt2")),
    ("saltMove2", shake("salt2", (495, 365), "spiceGrains", fill="spiceSpeckles")),
    ("ingriedentsCome2", ingredients_come2),
    ("inegarAni", pulse("vinegar")),
    ("vinegarMove", pour("vinegar", (440, 390), 120, "vinegarStream", "marinade", 210)),
    ("sauceAni", pulse("sauce")),
    ("sauceMove", pour("sauce", (560, 395), -120, "sauceStream", "sauceCoat", 210)),
    ("fridgeCome", fridge_come),
    ("opendoor", open_door),
    ("bowlMoveToFridge", bowl_move_to_fridge),
    ("fridgeMoveOiut", fridge_move_out),
    ("oevnCome", oven_come),
    ("ovenOn", oven_on),
    ("chimptaWorking", tongs_working),
    ("ovenOff", oven_off),
]
