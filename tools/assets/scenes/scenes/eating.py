"""eating.csb: the party. Two girls (eating_girl1.csb, eating_girl2.csb) stand behind a long table
with eight dishes ("food1" to "food8", each a plate or a glass with its "meal" on it); the music
system waits off screen to the left, three guests (eating_girl1_sitting.csb, eating_girl2_sitting.csb
twice) and three chairs wait off screen, and the congratulation bubble "popUp" has no size.

The animations are one story in the order the level plays them: "indication10" swells the first
dish as long as it waits; "eat1" to "eat8" eat one dish each, bite by bite; "musicSystem" brings
the music system in; "sit1" brings the chairs up and the guests dancing in around them until they
sit; "chairsGo" stands them up and takes a chair away; "sit2" dances them round the two chairs
left until two sit and one stays standing; "popUpCome" and "popUpGo" show and hide the bubble."""
from menu_art.lettering import word
from scenelib import Scene, instance, node, particle, sprite

SCREEN = (960, 640)
SMOOTH = "sineInOut"
# Where each dish stands: the hint hand's fingertip (its top-left corner) is on its middle.
DISHES = (("cake", (349, 252)), ("burger", (425, 232)), ("pizza", (620, 273)), ("donut", (143, 223)),
          ("cupcake", (535, 360)), ("fries", (643, 399)), ("juice", (794, 385)), ("shake", (863, 317)))
DRINKS = ("juice", "shake")
DISH_SIZE = (120, 110)
MUSIC_HOME = (184, 353)
MUSIC_AWAY = (-160, 353)
CHAIRS = (300, 480, 660)
CHAIR_AWAY_Y = -220
CHAIR_Y = 10
SEATED_Y = 30
DANCE_Y = 44
GUESTS = (("girl1Sitting", "eating_girl1_sitting.csb", -160), ("girl2Sitting", "eating_girl2_sitting.csb", 1120),
          ("girl2Sitting_0", "eating_girl2_sitting.csb", 1230))
GUEST_SCALE = 0.8


def picture(name):
    return f"eating/{name}.png"


def dish(number, meal, where):
    if meal in DRINKS:
        holder = sprite("glass", picture("glass"), pos=(DISH_SIZE[0] / 2, 55))
        food = sprite(f"meal{number}", picture(meal), pos=(DISH_SIZE[0] / 2 - 0.5, 6), anchor=(0.5, 0), z=-1)
    else:
        holder = sprite("plate", picture("plate"), pos=(DISH_SIZE[0] / 2, 26))
        food = sprite(f"meal{number}", picture(meal), pos=(DISH_SIZE[0] / 2, 30), anchor=(0.5, 0.08), z=1)
    return node(f"food{number}", holder, food, pos=where, size=DISH_SIZE, anchor=(0.5, 0.5), z=3)


def build():
    bubble = sprite("popUp", picture("bubble"), pos=(500, 500), scale=0, z=9)
    bubble.add(sprite("popUpText", word("eating/congratulations", "CONGRATULATIONS!", "pink", 38), pos=(220, 78)))
    root = node("eating",
                sprite("bg", picture("bg"), pos=(480, 320)),
                instance("girl1", "eating_girl1.csb", pos=(300, 318), z=1),
                instance("girl2", "eating_girl2.csb", pos=(680, 318), z=1),
                sprite("table", picture("table"), pos=(480, 90), anchor=(0.5, 0), z=2),
                *[dish(i, meal, where) for i, (meal, where) in enumerate(DISHES, 1)],
                sprite("musicSystem", picture("music_system"), pos=MUSIC_AWAY, z=4),
                particle("musicParticle1", "particles/tinySound.plist", pos=(MUSIC_HOME[0] - 42, MUSIC_HOME[1] + 20), z=6),
                particle("musicaParticle2", "particles/tinySound.plist", pos=(MUSIC_HOME[0] + 42, MUSIC_HOME[1] + 20), z=6),
                *[sprite(f"chair{i}", picture("chair"), pos=(x, CHAIR_AWAY_Y), anchor=(0.5, 0), z=5)
                  for i, x in enumerate(CHAIRS, 1)],
                *[instance(name, file, pos=(x, DANCE_Y), scale=GUEST_SCALE, z=7) for name, file, x in GUESTS],
                bubble,
                size=SCREEN)
    scene = Scene(root)
    scene.timeline.add("indication10", swell_first_dish, start=0)
    for i in range(1, len(DISHES) + 1):
        scene.timeline.add(f"eat{i}", lambda clip, i=i: eat(clip, i))
    scene.timeline.add("musicSystem", bring_music_system)
    scene.timeline.add("sit1", first_round)
    scene.timeline.add("chairsGo", take_a_chair_away)
    scene.timeline.add("sit2", second_round)
    scene.timeline.add("popUpCome", lambda clip: pop(clip, 0, 1, "backOut"))
    scene.timeline.add("popUpGo", lambda clip: pop(clip, 1, 0, "backIn"))
    return scene


def swell_first_dish(clip):
    clip.keys("food1", "scale", [(0, 1), (20, 1.14), (40, 1)], SMOOTH)
    return 40


def eat(clip, number):
    """Bite by bite the meal gets smaller; a drink goes down in its glass."""
    meal = f"meal{number}"
    drink = DISHES[number - 1][0] in DRINKS
    clip.keys(f"food{number}", "scale", [(0, 1)])
    for at, left in ((0, 1.0), (50, 0.7), (95, 0.4), (140, 0.15), (170, 0.0)):
        clip.key(meal, "scale", at, [1, left] if drink else [left, left], "sineOut")
    return 180


def bring_music_system(clip):
    clip.key("musicSystem", "pos", 0, MUSIC_AWAY, "backOut")
    clip.key("musicSystem", "pos", 36, MUSIC_HOME)
    clip.keys("musicSystem", "scale", [(36, 1), (44, (1.1, 0.92)), (52, (0.96, 1.05)), (60, 1)], SMOOTH)
    return 60


def hops(start, end, base_y, xs):
    """(frame, position) stops of a dancing walk: through the xs in turn, a hop every 15 frames."""
    stops = []
    count = max(1, (end - start) // 15)
    for step in range(count + 1):
        at = start + step * (end - start) // count
        leg = step * (len(xs) - 1) / count
        i = min(int(leg), len(xs) - 2)
        x = xs[i] + (xs[i + 1] - xs[i]) * (leg - i)
        stops.append((at, [round(x, 1), base_y + (14 if step % 2 else 0)]))
    return stops


def dance(clip, name, start, end, xs, seat=None, from_y=DANCE_Y):
    """A guest dances through the xs, then sits on the seat's chair (or stands where she ended)."""
    stops = hops(start, end, DANCE_Y, xs)
    stops[0] = (stops[0][0], [xs[0], from_y])
    for at, where in stops:
        clip.key(name, "pos", at, where, SMOOTH)
    if seat is not None:
        clip.key(name, "pos", end + 30, [seat, SEATED_Y], "sineOut")


def first_round(clip):
    for i, x in enumerate(CHAIRS, 1):
        clip.key(f"chair{i}", "pos", 0, [x, CHAIR_AWAY_Y], "backOut")
        clip.key(f"chair{i}", "pos", 40 + 6 * i, [x, CHAIR_Y])
    dance(clip, "girl1Sitting", 0, 220, [-160, 200, 760, 120, 260], seat=CHAIRS[0])
    dance(clip, "girl2Sitting", 0, 220, [1120, 760, 200, 820, 480], seat=CHAIRS[1])
    dance(clip, "girl2Sitting_0", 0, 220, [1230, 860, 160, 700, 640], seat=CHAIRS[2])
    return 280


def take_a_chair_away(clip):
    for name, seat in (("girl1Sitting", 0), ("girl2Sitting", 1), ("girl2Sitting_0", 2)):
        clip.key(name, "pos", 0, [CHAIRS[seat], SEATED_Y], "backOut")
        clip.key(name, "pos", 24, [CHAIRS[seat] + (-60 if seat != 1 else 40), DANCE_Y + 20], SMOOTH)
        clip.key(name, "pos", 90, [CHAIRS[seat] + (-60 if seat != 1 else 40), DANCE_Y])
    clip.key("chair3", "pos", 10, [CHAIRS[2], CHAIR_Y], "sineIn")
    clip.key("chair3", "pos", 70, [1140, CHAIR_Y])
    return 90


def second_round(clip):
    dance(clip, "girl1Sitting", 0, 170, [CHAIRS[0] - 60, 620, 160, 360], seat=CHAIRS[0])
    dance(clip, "girl2Sitting", 0, 170, [CHAIRS[1] + 40, 180, 700, 470], seat=CHAIRS[1])
    dance(clip, "girl2Sitting_0", 0, 170, [CHAIRS[2] - 60, 280, 820, 700])
    clip.key("girl2Sitting_0", "pos", 200, [720, DANCE_Y], "sineOut")
    return 210


def pop(clip, before, after, curve):
    clip.key("popUp", "scale", 0, before, curve)
    clip.key("popUp", "scale", 30, after)
    return 30
