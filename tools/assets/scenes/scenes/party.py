"""party.csb: level 1's room. The two girls (party_girl1.csb, party_girl2.csb), the window with its
curtains (party_Curtains.csb), the TV (party_tv.csb) and the task shelf (party_Btns.csb) stand in
a cosy room; the phone, the party planner and the perfume wait on the cabinet, the comb on its
stool. The room's timeline plays every task: the phone call, writing in the planner with the pen,
packing four things into the bag (frames 670, 770, 870 and 970 hold item 1 ... 4 waiting to be
packed), stepping up to the second girl and spraying her perfume. "headDummy" lies over the
second girl's head with her combed hair, nearly transparent until she is combed."""
from party_art import GIRL1, GIRL1_ASIDE, GIRL2, GIRL2_CLOSE, SCREEN, head
from scenelib import Scene, instance, node, particle, sprite

SMOOTH = "sineInOut"
MOBILE = ((636, 350), 0.5)
MOBILE_CLOSE = ((752, 262), 1.6)
PERFUME = ((683, 354), 0.65)
PERFUME_CLOSE = (640, 296)
BOOK = ((725, 350), 0.7)
BOOK_OPEN = (470, 330)
PEN_WAITING = (640, 300)  # where the nib rests beside the open planner
WRITING = ((360, 332), (494, 332))  # the left ends of the lines on each page
BAG = (450, 262)
BAG_MOUTH = (450, 330)
BAG_PACKED = ((300, 96), 0.4)
ITEMS = ((643.49, 250.88), (859.66, 110.49), (666.64, 65.57), (757.1, 159.76))
ITEM_SCALES = (1, 0.9, 0.9, 0.9)
COMB = (84.89, 170.86)
ITEM_FRAMES = (670, 770, 870, 970)  # each item's pulse starts at its resting frame; its packing follows


def build():
    (g1, s1), (g2, s2) = GIRL1, GIRL2
    root = node("party",
                sprite("room", "party/room.png", pos=(SCREEN[0] / 2, SCREEN[1] / 2)),
                instance("curtains", "party_Curtains.csb", pos=(560, 482), scale=0.85),
                instance("tv", "party_tv.csb", pos=(852, 398), scale=0.8),
                instance("girl1", "party_girl1.csb", pos=g1, scale=s1),
                instance("girl2", "party_girl2.csb", pos=g2, scale=s2),
                node("headDummy", sprite("neatHair", "party/neatHair.png", pos=(90, 90)),
                     pos=head(GIRL2), size=(180, 180), anchor=(0.5, 0.5), scale=s2, opacity=4),
                sprite("book", "party/bookClosed.png", pos=BOOK[0], scale=BOOK[1]),
                sprite("perfume", "party/perfume.png", pos=PERFUME[0], scale=PERFUME[1]).add(
                    sprite("mist", "party/mist.png", pos=(52, 78), anchor=(0, 0.5), visible=False)),
                sprite("mobile", "party/mobile.png", pos=MOBILE[0], scale=MOBILE[1]).add(
                    sprite("mobileScreen", "party/mobileCall.png", pos=(32, 58), visible=False),
                    sprite("waves", "party/waves.png", pos=(86, 80), scale=0.7, visible=False)),
                sprite("bookOpen", "party/bookOpen.png", pos=BOOK_OPEN, scale=1.2, visible=False),
                *[sprite(f"writing{i + 1}", "party/writing.png", pos=p, anchor=(0, 0.5), scale=(0, 1), visible=False)
                  for i, p in enumerate(WRITING)],
                sprite("pen", "party/pen.png", pos=PEN_WAITING, anchor=(0.5, 0.02), visible=False),
                sprite("bag", "party/bag.png", pos=(BAG[0], 800), visible=False),
                *[sprite(f"item{i + 1}", f"party/item{i + 1}.png", pos=p, scale=ITEM_SCALES[i], visible=False)
                  for i, p in enumerate(ITEMS)],
                sprite("comb", "party/comb.png", pos=COMB, scale=0.7, visible=False),
                particle("hairParticle", "particles/dressExp.plist", pos=head(GIRL2_CLOSE)),
                particle("shineStar", "particles/endScene.plist", pos=head(GIRL2_CLOSE)),
                instance("btns", "party_Btns.csb", pos=(240, 586)),
                size=SCREEN)
    scene = Scene(root)
    t = scene.timeline
    t.add("mobileZoomInCome", mobile_zoom_in_come, start=0)
    t.add("calling", calling, start=50)
    t.add("comeToHome", come_to_home, start=120)
    t.add("callEnd", call_end, start=170)
    t.add("bookCome", book_come, start=220)
    t.add("penAni1", pen_waits, start=280)
    t.add("penWrite1", pen_writes, start=330, page=0)
    t.add("penAni2", pen_waits, start=410)
    t.add("penWrite2", pen_writes, start=460, page=1)
    t.add("penDone", pen_done, start=540)
    t.add("bagCome", bag_come, start=590)
    for i, frame in enumerate(ITEM_FRAMES):
        t.add(f"itemAni{i + 1}", item_waits, start=frame, index=i)
        t.add(f"itemMve{i + 1}", item_goes_in, start=frame + 50, index=i)
    t.add("bagDone", bag_done, start=1070)
    t.add("girlZoomIn", girl_zoom_in, start=1130)
    t.add("perfumeMove", perfume_move, start=1200)
    return scene


def mobile_zoom_in_come(clip):
    """The phone lifts off the cabinet and comes up close, big enough to tap."""
    (rest, small), (close, big) = MOBILE, MOBILE_CLOSE
    clip.key("mobile", "pos", 0, rest, "backOut")
    clip.key("mobile", "pos", 40, close)
    clip.key("mobile", "scale", 0, small, "backOut")
    clip.key("mobile", "scale", 40, big)
    return 40


def calling(clip):
    """A call: the friend's face on the screen, the phone buzzing and ringing waves beside it."""
    close, big = MOBILE_CLOSE
    clip.key("mobile", "pos", 0, close)
    clip.key("mobile", "pos", 60, close)
    clip.keys("mobile", "rot", [(0, 0), (5, -6), (10, 6), (15, -6), (20, 6), (25, 0), (60, 0)])
    clip.key("mobileScreen", "visible", 0, True)
    clip.key("waves", "visible", 0, True)
    clip.key("waves", "scale", 0, 0.5, SMOOTH)
    clip.key("waves", "scale", 30, 0.8, SMOOTH)
    clip.key("waves", "scale", 60, 0.5)
    return 60


def come_to_home(clip):
    """The phone goes back to its place on the cabinet, the friend still on the screen."""
    (rest, small), (close, big) = MOBILE, MOBILE_CLOSE
    clip.key("waves", "visible", 0, False)
    clip.key("mobile", "pos", 0, close, SMOOTH)
    clip.key("mobile", "pos", 40, rest)
    clip.key("mobile", "scale", 0, big, SMOOTH)
    clip.key("mobile", "scale", 40, small)
    return 40


def call_end(clip):
    """The call is over: the screen goes dark and the phone gives a little hop."""
    rest, small = MOBILE
    clip.key("mobileScreen", "visible", 10, False)
    clip.key("mobile", "scale", 0, small, SMOOTH)
    clip.key("mobile", "scale", 10, small * 1.25, SMOOTH)
    clip.key("mobile", "scale", 20, small)
    clip.key("mobile", "pos", 0, rest, "sineOut")
    clip.key("mobile", "pos", 10, (rest[0], rest[1] + 14), "sineIn")
    clip.key("mobile", "pos", 20, rest)
    return 40


def book_come(clip):
    """The planner flies to the middle and falls open; the pen stands beside it."""
    rest, small = BOOK
    clip.key("book", "visible", 0, True)
    clip.key("book", "pos", 0, rest, SMOOTH)
    clip.key("book", "pos", 30, BOOK_OPEN)
    clip.key("book", "scale", 0, small, SMOOTH)
    clip.key("book", "scale", 30, 2.4)
    clip.key("book", "visible", 30, False)
    clip.key("bookOpen", "visible", 30, True)
    clip.key("bookOpen", "scale", 30, (0.4, 1.2), "backOut")
    clip.key("bookOpen", "scale", 45, 1.2)
    clip.key("pen", "visible", 40, True)
    clip.key("pen", "scale", 40, 0, "backOut")
    clip.key("pen", "scale", 50, 1)
    return 50


def pen_waits(clip):
    """The pen bobs and sways beside the planner: tap me."""
    x, y = PEN_WAITING
    clip.key("pen", "pos", 0, PEN_WAITING, SMOOTH)
    clip.key("pen", "pos", 20, (x, y + 16), SMOOTH)
    clip.key("pen", "pos", 40, PEN_WAITING)
    clip.keys("pen", "rot", [(0, 0), (10, -10), (30, 10), (40, 0)], SMOOTH)
    return 40


def pen_writes(clip, page):
    """The pen writes three lines across one page, the writing appearing behind its nib, then
    goes back to its place."""
    x, y = WRITING[page]
    writing = f"writing{page + 1}"
    clip.key("pen", "pos", 0, PEN_WAITING, SMOOTH)
    lines = [(10, (x, y + 30)), (24, (x + 90, y + 30)), (28, (x, y + 4)), (42, (x + 78, y + 4)), (46, (x, y - 22)),
             (56, (x + 50, y - 22))]
    for frame, place in lines:
        clip.key("pen", "pos", frame, place)
    clip.key("pen", "pos", 70, PEN_WAITING)
    clip.keys("pen", "rot", [(0, 0), (10, 20), (56, 20), (70, 0)])
    clip.key(writing, "visible", 0, True)
    clip.key(writing, "scale", 10, (0, 1))
    clip.key(writing, "scale", 56, 1)
    return 70


def pen_done(clip):
    """The planner shuts and goes back to the cabinet with the pen put away."""
    rest, small = BOOK
    clip.key("pen", "visible", 0, False)
    clip.key("bookOpen", "scale", 0, 1.2, SMOOTH)
    clip.key("bookOpen", "scale", 10, (0.3, 1.2))
    for part in ("bookOpen", "writing1", "writing2"):
        clip.key(part, "visible", 10, False)
    clip.key("book", "visible", 10, True)
    clip.key("book", "pos", 10, BOOK_OPEN, SMOOTH)
    clip.key("book", "pos", 40, rest)
    clip.key("book", "scale", 10, 2.4, SMOOTH)
    clip.key("book", "scale", 40, small)
    return 40


def bag_come(clip):
    """The party bag drops into the room and the four things to pack pop up around it."""
    clip.key("bag", "visible", 0, True)
    clip.key("bag", "pos", 0, (BAG[0], 800), "bounceOut")
    clip.key("bag", "pos", 30, BAG)
    clip.key("bag", "scale", 0, 1)
    for i, place in enumerate(ITEMS):
        item, at = f"item{i + 1}", 20 + 8 * i
        clip.key(item, "visible", at, True)
        clip.key(item, "pos", at, place)
        clip.key(item, "scale", at, 0, "backOut")
        clip.key(item, "scale", at + 12, ITEM_SCALES[i])
        clip.key(item, "opacity", at, 255)
    return 50


def item_waits(clip, index):
    """The next thing to pack swells and shrinks at its place."""
    item, scale = f"item{index + 1}", ITEM_SCALES[index]
    clip.key(item, "pos", 0, ITEMS[index])
    clip.key(item, "pos", 40, ITEMS[index])
    clip.key(item, "scale", 0, scale, SMOOTH)
    clip.key(item, "scale", 20, scale * 1.2, SMOOTH)
    clip.key(item, "scale", 40, scale)
    return 40


def item_goes_in(clip, index):
    """The thing drops into the bag and disappears in it; the bag bounces."""
    item, scale = f"item{index + 1}", ITEM_SCALES[index]
    clip.key(item, "pos", 0, BAG_MOUTH, "sineIn")
    clip.key(item, "pos", 20, (BAG_MOUTH[0], BAG_MOUTH[1] - 50))
    clip.key(item, "scale", 0, scale)
    clip.key(item, "scale", 20, scale * 0.3)
    clip.key(item, "opacity", 10, 255)
    clip.key(item, "opacity", 20, 0)
    clip.key("bag", "scale", 18, 1, SMOOTH)
    clip.key("bag", "scale", 26, (1.1, 0.92), SMOOTH)
    clip.key("bag", "scale", 36, 1)
    clip.key("bag", "pos", 0, BAG)
    return 40


def bag_done(clip):
    """The packed bag hops and goes to stand beside the first girl."""
    (place, scale) = BAG_PACKED
    clip.key("bag", "scale", 0, 1, SMOOTH)
    clip.key("bag", "scale", 10, 1.15, SMOOTH)
    clip.key("bag", "scale", 20, 1, SMOOTH)
    clip.key("bag", "scale", 50, scale)
    clip.key("bag", "pos", 20, BAG, SMOOTH)
    clip.key("bag", "pos", 50, place)
    return 50


def girl_zoom_in(clip):
    """The first girl steps aside and her friend comes forward, close up, for her make-over."""
    (g1, _), (g2, s2), (close, big) = GIRL1, GIRL2, GIRL2_CLOSE
    clip.key("girl1", "pos", 0, g1, SMOOTH)
    clip.key("girl1", "pos", 40, GIRL1_ASIDE)
    for part, start, end in (("girl2", g2, close), ("headDummy", head(GIRL2), head(GIRL2_CLOSE))):
        clip.key(part, "pos", 0, start, SMOOTH)
        clip.key(part, "pos", 60, end)
        clip.key(part, "scale", 0, s2, SMOOTH)
        clip.key(part, "scale", 60, big)
    return 60


def perfume_move(clip):
    """The perfume flies to the second girl, turns its nozzle to her and sprays three puffs, then
    goes back to the cabinet."""
    rest, small = PERFUME
    clip.key("perfume", "pos", 0, rest, SMOOTH)
    clip.key("perfume", "pos", 30, PERFUME_CLOSE)
    clip.key("perfume", "pos", 240, PERFUME_CLOSE, SMOOTH)
    clip.key("perfume", "pos", 290, rest)
    clip.key("perfume", "scale", 0, small, SMOOTH)
    clip.key("perfume", "scale", 30, (-1.2, 1.2))
    clip.key("perfume", "scale", 240, (-1.2, 1.2), SMOOTH)
    clip.key("perfume", "scale", 290, small)
    clip.keys("perfume", "rot", [(0, 0), (30, -10), (240, -10), (290, 0)], SMOOTH)
    for puff in range(3):
        at = 50 + 65 * puff
        clip.key("mist", "visible", at, True)
        clip.key("mist", "scale", at, 0.2, "sineOut")
        clip.key("mist", "scale", at + 30, 1.1)
        clip.key("mist", "opacity", at, 255)
        clip.key("mist", "opacity", at + 20, 255, "sineIn")
        clip.key("mist", "opacity", at + 40, 0)
        clip.key("mist", "visible", at + 45, False)
    return 300
