"""Level 5's hints in indication.csb ("indication10", "indication11", looped): a finger taps the
raw chicken, then the bowl; a ring opens where it taps and a ghost of the thing floats to where
the tap sends it (the tub, the fridge) and fades. Out of sight at frame 0."""
from nuggets_art import BOWL, BOWL_IN_FRIDGE, BOWL_IN_FRIDGE_SCALE, CHICKEN_IN_TUB, CHICKEN_ON_TRAY
from scenelib import sprite

SMOOTH = "sineInOut"
TAPS = {  # item: its picture, where it waits, where the tap sends it and its scale there
    "chicken": ("nuggets/chicken.png", CHICKEN_ON_TRAY, CHICKEN_IN_TUB, 1),
    "bowl": ("nuggets/bowl.png", BOWL, BOWL_IN_FRIDGE, BOWL_IN_FRIDGE_SCALE),
}


def parts(item):
    return item + "Ghost", item + "Ring", item + "Hand"


def hint_parts():
    made = []
    for item, (picture, at, _, _) in TAPS.items():
        ghost, ring, hand = parts(item)
        made += [sprite(ghost, picture, pos=at, opacity=0, visible=False),
                 sprite(ring, "nuggets/tap_ring.png", pos=at, scale=0.3, visible=False),
                 # The hand's fingertip is its top-left corner.
                 sprite(hand, "hand-XS.png", pos=at, anchor=(0.07, 0.93), visible=False)]
    return made


def add_hints(timeline):
    """Writes the two animations after the timeline's last one."""
    for item in TAPS:
        for part in parts(item):
            timeline.key(part, "visible", 0, False)
    timeline.add("indication10", tap, item="chicken")
    timeline.add("indication11", tap, item="bowl")


def tap(clip, item):
    """The finger comes down on the item, a ring opens where it taps, and a ghost of the item
    floats from there to where the tap sends it; then the finger waits a moment."""
    _, at, to, scale = TAPS[item]
    ghost, ring, hand = parts(item)
    for part in (ghost, ring, hand):
        clip.key(part, "visible", 0, True)
    clip.keys(hand, "pos", [(0, (40, -40)), (16, (0, 0)), (22, (0, -6)), (30, (0, 0)), (80, (0, 0)), (100, (40, -40))],
              SMOOTH)
    clip.keys(hand, "opacity", [(0, 0), (12, 255), (86, 255), (100, 0)])
    clip.keys(ring, "scale", [(0, 1), (20, 1), (44, 4.5)], "sineOut")
    clip.keys(ring, "opacity", [(0, 0), (20, 255), (44, 0)])
    clip.key(ghost, "pos", 30, at, SMOOTH)
    clip.key(ghost, "pos", 80, to)
    clip.keys(ghost, "scale", [(30, 1), (80, scale)], SMOOTH)
    clip.keys(ghost, "opacity", [(0, 0), (30, 150), (70, 120), (80, 0)])
    return 100
