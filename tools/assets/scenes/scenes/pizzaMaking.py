"""pizzaMaking.csb: the pizza kitchen. Two girls (pizza_girl1.csb, pizza_girl2.csb) behind the
counter, the window with its curtains (pizza_Curtains.csb), a cutting board with a tomato, and off
screen the knife, the onion and the potato, the flour, oil, salt, three bowls (the spoon stands
in "bowl2"), the rolling pin and the oven, which the step animations bring in one after the other.

The animations are one story (scenelib.story) in the order the level plays them. Each step ends
before the level plays the next one. "bowl2" is never
moved before the dough is poured out of it, so the spoon's hit area is wherever the bowl stands."""
from scenelib import Scene, instance, node, particle, sprite
from scenelib import story as kitchen
from scenelib.story import back, pour, pulse, settle, shake, shift, tell, tip

SCREEN = (960, 640)
BOARD = (470, 160)
ON_BOARD = (470, 200)
KNIFE_AWAY = (1150, 235)
KNIFE_READY = (600, 235)
ABOVE_BOWL = (490, 230)  # the mixing bowl's mouth, where everything is poured
PIZZA_SPOT = (480, 175)
OVEN = (865, 300)  # the start button at (869, 368) lies on its control panel
OVEN_AWAY = (1100, 300)
IN_OVEN = (865, 250)
PLACES = {"flour": (175, 215), "oil": (265, 225), "salt": (345, 195), "bowl1": (665, 185)}


def picture(name):
    return f"pizza/{name}.png"


def build():
    bowl2 = sprite("bowl2", picture("bowl2"), pos=(490, 195), scale=0, z=4)
    bowl2.add(sprite("flourHeap", picture("flour_heap"), pos=(95, 84), anchor=(0.5, 0.1), scale=0),
              sprite("oilPool", picture("oil_pool"), pos=(95, 96), scale=0),
              sprite("cheeseHeap", picture("cheese"), pos=(95, 94), anchor=(0.5, 0.1), scale=0),
              sprite("doughInBowl", picture("dough"), pos=(95, 84), anchor=(0.5, 0.15), scale=0),
              sprite("spoon", picture("spoon"), pos=(135, 64), anchor=(0.5, 0.15), rot=20, z=1))
    bowl1 = sprite("bowl1", picture("bowl1"), pos=(1100, 185), z=4)
    bowl1.add(sprite("cheese", picture("cheese"), pos=(70, 64), anchor=(0.5, 0.1)))
    bowl3 = sprite("bowl3", picture("bowl3"), pos=(1100, 190), z=4)
    bowl3.add(sprite("vegetables", picture("toppings"), pos=(80, 70), anchor=(0.5, 0.2), scale=0.62))
    pizza = sprite("pizza", picture("dough"), pos=PIZZA_SPOT, scale=0, z=7)
    pizza.add(sprite("toppings", picture("toppings"), pos=(120, 50), scale=0))
    root = node("pizzaMaking",
                sprite("bg", picture("bg"), pos=(480, 320)),
                instance("curtains", "pizza_Curtains.csb", pos=(480, 600)),
                instance("girl1", "pizza_girl1.csb", pos=(-150, 60), scale=1.15),
                instance("girl2", "pizza_girl2.csb", pos=(1110, 60), scale=1.15),
                sprite("counter", picture("counter"), pos=(480, 95), z=2),
                sprite("board", picture("board"), pos=BOARD, z=3),
                sprite("tomato", picture("tomato"), pos=ON_BOARD, z=4),
                sprite("onion", picture("onion"), pos=(-80, 200), z=4),
                sprite("potato", picture("potato"), pos=(-80, 195), z=4),
                sprite("flour", picture("flour"), pos=(-150, 215), z=4),
                sprite("oil", picture("oil"), pos=(-150, 225), z=4),
                sprite("salt", picture("salt"), pos=(-150, 195), z=4),
                bowl1, bowl2, bowl3,
                sprite("flourStream", picture("flour_stream"), pos=(495, 370), anchor=(0.5, 1), visible=False, z=3),
                sprite("oilStream", picture("oil_stream"), pos=(509, 352), anchor=(0.5, 1), visible=False, z=3),
                sprite("saltGrains", picture("salt_grains"), pos=(495, 318), anchor=(0.5, 1), visible=False, z=3),
                sprite("cheeseFall", picture("cheese_fall"), pos=(455, 310), anchor=(0.5, 1), visible=False, z=3),
                sprite("oven", picture("oven"), pos=OVEN_AWAY, z=5),
                pizza,
                sprite("ovenGlow", picture("oven_glow"), pos=(OVEN_AWAY[0], 273), opacity=0, z=8),
                sprite("ovenDoor", picture("oven_door"), pos=(OVEN_AWAY[0], 203), anchor=(0.5, 0), z=9),
                sprite("roller", picture("roller"), pos=(1150, 240), z=10),
                sprite("knife", picture("knife"), pos=KNIFE_AWAY, z=10),
                particle("pizzaParticle", "particles/endScene.plist", pos=(480, 200), z=12),
                size=SCREEN)
    scene = Scene(root)
    tell(scene, STEPS)
    return scene


# --- the knife and the vegetables --------------------------------------------------------------

def girls_come(story):
    story.to("girl1", "pos", 0, 60, (250, 60), "sineOut")
    story.to("girl2", "pos", 6, 60, (650, 60), "sineOut")
    return 60


def knife_come(story):
    story.to("knife", "pos", 0, 40, KNIFE_READY, "backOut")
    story.path("knife", "rot", [(0, 0), (20, -12), (50, 0)])
    return 50


def chop(story, vegetable, start, end, cut_picture):
    return kitchen.chop(story, "knife", (540, 225), KNIFE_READY, start, end, vegetable, picture(cut_picture))


def cut1(story):
    settle(story, "knife")
    return chop(story, "tomato", 60, 210, "tomato_cut")


def onion_come(story):
    story.to("tomato", "pos", 0, 40, (335, 180))
    story.to("tomato", "scale", 0, 40, 0.7)
    story.to("onion", "pos", 0, 45, ON_BOARD, "backOut")
    return 50


def cut2(story):
    settle(story, "knife")
    return chop(story, "onion", 20, 170, "onion_cut")


def potato_come(story):
    story.to("onion", "pos", 0, 40, (365, 150))
    story.to("onion", "scale", 0, 40, 0.7)
    story.to("potato", "pos", 0, 45, (470, 195), "backOut")
    return 50


def cut3(story):
    settle(story, "knife")
    return chop(story, "potato", 60, 210, "potato_cut")


def cutting_done(story):
    story.to("knife", "pos", 0, 30, (1150, 260), "sineIn")
    story.to("potato", "pos", 0, 20, (395, 185))
    story.to("potato", "scale", 0, 20, 0.7)
    for part in ("board", "tomato", "onion", "potato"):
        x, y = story.value(part, "pos")
        story.to(part, "pos", 20, 55, (x - 760, y), "sineIn")
    return 55


# --- flour, oil, salt and cheese into the bowl ---------------------------------------------------

def items_come(story):
    for i, (part, place) in enumerate(PLACES.items()):
        story.to(part, "pos", 4 * i, 40 + 4 * i, place, "backOut")
    story.to("bowl2", "scale", 10, 40, 1, "backOut")
    return 55


def cheese_drop(story):
    home = story.value("bowl1", "pos")
    tip(story, "bowl1", (420, 330), 130)
    story.set("cheeseFall", "visible", 40, True)
    story.set("cheese", "visible", 60, False)
    story.to("cheeseHeap", "scale", 45, 100, 1)
    story.set("cheeseFall", "visible", 100, False)
    back(story, "bowl1", 100, 140, home)
    return 150


def items_go(story):
    for i, part in enumerate(("flour", "oil", "salt")):
        x, y = story.value(part, "pos")
        story.to(part, "pos", 4 * i, 40 + 4 * i, (-150, y), "sineIn")
    story.to("bowl1", "pos", 0, 40, (1100, 185), "sineIn")
    return 50


# --- the dough ---------------------------------------------------------------------------------

def spoon_wiggle(story):
    story.path("spoon", "rot", [(0, 20), (12, 10), (36, 30), (50, 20)])
    return 50


def spoon_move(story):
    story.hold("spoon", "rot")
    stirs = []
    for at in range(0, 200, 50):
        stirs += [(at + 12, (95, 58)), (at + 25, (60, 66)), (at + 37, (95, 74)), (at + 50, (135, 64))]
    story.path("spoon", "pos", [(0, (135, 64))] + stirs)
    story.path("spoon", "rot", [(0, 20)] + [(at + d, r) for at in range(0, 200, 50) for d, r in ((25, -15), (50, 20))])
    for part in ("flourHeap", "oilPool", "cheeseHeap"):
        story.to(part, "scale", 30, 190, 0)
    story.to("doughInBowl", "scale", 40, 200, 1)
    return 220


def put_four(story):
    tip(story, "bowl2", (600, 300), -110)
    story.to("doughInBowl", "scale", 40, 50, 0)
    story.path("pizza", "pos", [(40, (540, 260)), (64, PIZZA_SPOT)], "bounceOut")
    story.to("pizza", "scale", 40, 52, 1)
    back(story, "bowl2", 70, 100, (1100, 300), "sineIn")
    return 100


def roller_come(story):
    story.to("roller", "pos", 0, 45, (480, 215), "backOut")
    return 55


def roller_move(story):
    settle(story, "roller")
    strokes = [(0, (480, 215))]
    for i, at in enumerate(range(0, 160, 40)):
        strokes += [(at + 20, (390, 205 - 3 * i)), (at + 40, (570, 203 - 3 * i))]
    story.path("roller", "pos", strokes)
    story.set("pizza", "picture", 40, picture("dough_flat"))
    story.path("pizza", "scale", [(0, 1), (38, (1.2, 0.8)), (40, (0.55, 0.9)), (170, 1)])
    story.to("roller", "pos", 165, 200, (1150, 230), "sineIn")
    return 200


def knife_screencome(story):
    story.path("knife", "pos", [(0, (1150, 260)), (18, (650, 190)), (40, (320, 190)), (55, (-200, 250))])
    story.path("knife", "rot", [(0, 0), (18, -20), (40, -20), (55, 0)])
    story.set("pizza", "picture", 30, picture("pizza_base"))
    return 55


def bowl_come3(story):
    story.to("bowl3", "pos", 0, 45, (690, 190), "backOut")
    return 50


def put_vegetables(story):
    tip(story, "bowl3", (580, 300), -120)
    story.to("vegetables", "scale", 40, 80, 0)
    story.to("toppings", "scale", 40, 90, 1, "backOut")
    back(story, "bowl3", 100, 140, (1100, 200), "sineIn")
    return 150


# --- the oven ----------------------------------------------------------------------------------

def oven_door(story, start, end, opened):
    story.to("ovenDoor", "scale", start, end, (1, 0.12) if opened else 1)


def oven_come(story):
    shift(story, ("oven", "ovenGlow", "ovenDoor"), 0, 50, (OVEN[0] - OVEN_AWAY[0], 0), "sineOut")
    oven_door(story, 55, 75, True)
    story.to("pizza", "pos", 80, 130, IN_OVEN)
    story.to("pizza", "scale", 80, 130, 0.55)
    oven_door(story, 140, 160, False)
    return 170


def oven_on(story):
    story.path("ovenGlow", "opacity", [(0, 0), (30, 210)] + [(at + d, o) for at in range(30, 270, 60)
                                                                for d, o in ((30, 140), (60, 210))])
    story.path("oven", "scale", [(0, 1)] + [(at + d, s) for at in range(0, 280, 20) for d, s in ((10, 1.015), (20, 1))])
    story.set("pizza", "picture", 240, picture("pizza_baked"))
    story.set("toppings", "visible", 240, False)
    story.to("ovenGlow", "opacity", 270, 300, 0)
    return 300


def piza_baked(story):
    oven_door(story, 0, 20, True)
    story.to("pizza", "pos", 20, 70, (480, 190))
    story.to("pizza", "scale", 20, 70, 1.1, "backOut")
    oven_door(story, 70, 90, False)
    return 90


STEPS = [
    ("girlsCome", girls_come),
    ("knifeCome", knife_come),
    ("knifeAni1", pulse("knife")),
    ("cut1", cut1),
    ("onionCome", onion_come),
    ("knifeAni2", pulse("knife")),
    ("cut2", cut2),
    ("potatoCome", potato_come),
    ("knifeAni3", pulse("knife")),
    ("cut3", cut3),
    ("cuttingDone", cutting_done),
    ("itemsCome", items_come),
    ("floorAni", pulse("flour")),
    ("floorMve", pour("flour", (430, 400), 110, "flourStream", "flourHeap", 210)),
    ("oilAni", pulse("oil")),
    ("oilMove", pour("oil", (440, 390), 120, "oilStream", "oilPool", 210)),
    ("saltAni", pulse("salt")),
    ("saltMove", shake("salt", (495, 365), "saltGrains")),
    ("bowlAni1", pulse("bowl1")),
    ("cheeseDrop", cheese_drop),
    ("itemsGo", items_go),
    ("spoonAni", spoon_wiggle),
    ("spoonMove", spoon_move),
    ("bowlAni2", pulse("bowl2", swell=1.08)),
    ("putFour", put_four),
    ("rollerCome", roller_come),
    ("rollerAni", pulse("roller", swell=1.1)),
    ("rollerMove", roller_move),
    ("knifeScreencome", knife_screencome),
    ("bowlCome3", bowl_come3),
    ("biwlAni3", pulse("bowl3")),
    ("utVegetables", put_vegetables),
    ("ovenCome", oven_come),
    ("ovenOn", oven_on),
    ("pizaBaked", piza_baked),
]
