"""party_Btns.csb: the shelf of level 1's five task buttons (phone, book, bag, perfume, comb),
each "btn" + 0 ... 4 with its icon "item" (hidden until the level shows it). As it loads the
shelf waits above the screen; "moveIn" brings it down, frame 55 is its resting pose, and
"btnAni1" ... "btnAni5" pulse the button of the task to do next."""
from scenelib import Scene, node, sprite

SIZE = (440, 100)
ABOVE = 170  # how far above its place the shelf waits
ICONS = (("party/mobile.png", 0.45, 0), ("party/bookClosed.png", 0.6, 0), ("party/bag.png", 0.27, 0),
         ("party/perfume.png", 0.55, 0), ("party/comb.png", 0.48, -25))
SMOOTH = "sineInOut"


def button_place(index):
    return (44 + 88 * index, 50)


def button(index):
    picture, scale, rot = ICONS[index]
    x, y = button_place(index)
    return sprite(f"btn{index}", "party/taskButton.png", pos=(x, y + ABOVE), scale=0.9).add(
        sprite("item", picture, pos=(45, 50), scale=scale, rot=rot, visible=False))


def build():
    root = node("btns", sprite("bar", "party/bar.png", pos=(220, 50 + ABOVE), scale=(0.93, 1)),
                *[button(i) for i in range(5)], size=SIZE, anchor=(0.5, 0.5))
    scene = Scene(root)
    scene.timeline.add("moveIn", move_in, start=0)
    for i in range(5):
        scene.timeline.add(f"btnAni{i + 1}", pulse, start=60 + 50 * i, index=i)
    return scene


def move_in(clip):
    """The shelf drops into place with a bounce, the buttons a little after it, one by one."""
    clip.key("bar", "pos", 0, (220, 50 + ABOVE), "bounceOut")
    clip.key("bar", "pos", 30, (220, 50))
    for i in range(5):
        x, y = button_place(i)
        clip.key(f"btn{i}", "pos", 0, (x, y + ABOVE))
        clip.key(f"btn{i}", "pos", 4 + 4 * i, (x, y + ABOVE), "backOut")
        clip.key(f"btn{i}", "pos", 30 + 4 * i, (x, y))
    return 50


def pulse(clip, index):
    """The button swells twice and wiggles, asking to be pressed."""
    clip.keys(f"btn{index}", "scale", [(0, 1), (10, 1.18), (20, 1), (30, 1.18), (40, 1)], SMOOTH)
    clip.keys(f"btn{index}", "rot", [(0, 0), (10, -8), (20, 0), (30, 8), (40, 0)], SMOOTH)
    return 40
