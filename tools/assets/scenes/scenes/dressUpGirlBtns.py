"""dressUpGirlBtns.csb: the rail of level 3's five category buttons, "btn0" ... "btn4" from the top
(earrings, dress, hair clip, necklace, shoes), each showing its first piece. As it loads the rail
waits off the right edge; "moveIn" slides it in and then, round after round for some 15 s (the
level's interstitial may cover the first few), hops each button in turn to ask for a press. Frame
55 is its resting pose, everything in place and still; the level holds it at the first press."""
from dressup_art import SMALL, SMOOTH, art, category_button
from scenelib import Scene, node, sprite

SIZE = (112, 500)
AWAY = 220  # how far right of its place the rail waits
ICON_SCALES = (0.62, 0.5, 0.6, 0.6, 0.62)
REST = 55
HOP = 18  # frames of one button's hop
ROUNDS = 6
ROUND = 5 * HOP + 60  # the five hops, then a breath of stillness


def button_place(index):
    return (56, 440 - 95 * index)


def button(index):
    x, y = button_place(index)
    icon = SMALL[index](1)
    return sprite(f"btn{index}", category_button(index), pos=(x + AWAY, y)).add(
        sprite("icon", icon, pos=(45, 50), scale=ICON_SCALES[index]))


def build():
    root = node("btns", sprite("bar", art("bar"), pos=(SIZE[0] / 2 + AWAY, SIZE[1] / 2)),
                *[button(i) for i in range(5)], size=SIZE, anchor=(0.5, 0.5))
    scene = Scene(root)
    scene.timeline.add("moveIn", move_in, start=0)
    return scene


def move_in(clip):
    """The rail slides in with a little overshoot, the buttons one after another; from the resting
    frame on, each button hops and swells in turn, round after round."""
    clip.keys("bar", "pos", [(0, (0, 0), "backOut"), (30, (-AWAY, 0))])
    for i in range(5):
        clip.keys(f"btn{i}", "pos", [(0, (0, 0)), (6 + 5 * i, (0, 0), "backOut"), (30 + 5 * i, (-AWAY, 0)),
                                     (REST, (-AWAY, 0))])
        scale, rot = [(0, 1)], [(0, 0)]
        for round_start in range(REST, REST + ROUNDS * ROUND, ROUND):
            hop = round_start + HOP * i
            scale += [(hop, 1), (hop + HOP // 2, 1.18), (hop + HOP, 1)]
            rot += [(hop, 0), (hop + HOP // 3, -10), (hop + 2 * HOP // 3, 10), (hop + HOP, 0)]
        clip.keys(f"btn{i}", "scale", scale, SMOOTH)
        clip.keys(f"btn{i}", "rot", rot, SMOOTH)
    return REST + ROUNDS * ROUND
