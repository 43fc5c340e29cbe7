"""Level 8's hints in indication.csb: while a brush or the sponge is held, a ghost of it and the
finger scrub over the dirt it is for ("indication4", "indication5", "indication7",
"indication8", looped); while a thing is held, a ring and a bouncing arrow mark where it goes
("indication9" the bin, "indication6" the shelf, once, ending in view). Every one of them
starts by hiding the parts it does not use, and all are out of sight at frame 0."""
from cleaning_art import BASKET, DUST, FRIDGE_STAIN, GLASS, SHELF_AREA, WATER, offset
from scenelib import sprite

SMOOTH = "sineInOut"
HAND, BRUSH, SPONGE, RING, ARROW = "cleaningHand", "brushGhost", "spongeGhost", "targetRing", "targetArrow"
PARTS = (HAND, BRUSH, SPONGE, RING, ARROW)
STROKE = 80


def hint_parts():
    return [sprite(BRUSH, "cleaning/brush.png", opacity=170, visible=False),
            sprite(SPONGE, "cleaning/sponge.png", opacity=170, visible=False),
            sprite(RING, "cleaning/target_ring.png", visible=False),
            sprite(ARROW, "cleaning/target_arrow.png", anchor=(0.5, 0), visible=False),
            # The hand's fingertip is its top-left corner.
            sprite(HAND, "hand-XS.png", anchor=(0.07, 0.93), visible=False)]


def add_hints(timeline, after):
    """Writes the six animations from frame `after` on."""
    for part in PARTS:
        timeline.key(part, "visible", 0, False)
    glass, _ = GLASS
    shelf, (width, height) = SHELF_AREA
    at = after
    for name, snippet, options in (
            ("indication4", scrub, dict(tool=BRUSH, dirt=DUST)),
            ("indication5", scrub, dict(tool=BRUSH, dirt=WATER)),
            ("indication6", mark, dict(target=shelf, ring=(width / 180, height / 125))),
            ("indication7", scrub, dict(tool=SPONGE, dirt=FRIDGE_STAIN)),
            ("indication8", scrub, dict(tool=SPONGE, dirt=glass, upright=True)),
            ("indication9", mark, dict(target=BASKET, ring=(0.9, 0.9)))):
        _, end = timeline.add(name, snippet, start=at, **options)
        at = end + 10


def shown(clip, *parts):
    for part in PARTS:
        clip.key(part, "visible", 0, part in parts)


def scrub(clip, tool, dirt, upright=False):
    """The ghost of the tool, with the finger on it, rubs to and fro over the dirt."""
    shown(clip, tool, HAND)
    reach = (0, 55) if upright else (55, 0)
    strokes = [(0, -1), (20, 1), (40, -1), (60, 1), (STROKE, -1)]
    for part, lift in ((tool, (0, 0)), (HAND, (-12, 14))):
        for frame, side in strokes:
            x, y = offset(dirt, side * reach[0], side * reach[1])
            clip.key(part, "pos", frame, offset((x, y), *lift), SMOOTH)
    clip.keys(tool, "rot", [(0, 0), (20, -8), (40, 0), (60, 8), (STROKE, 0)], SMOOTH)
    return STROKE


def mark(clip, target, ring):
    """A ring pops up round the target and an arrow bounces into it three times, then both stay."""
    shown(clip, RING, ARROW)
    # Held to the end: the next hint's keys must not pull it away meanwhile.
    clip.key(RING, "pos", 0, target)
    clip.key(RING, "pos", 80, target)
    clip.key(RING, "scale", 0, 0, "backOut")
    clip.key(RING, "scale", 12, ring)
    clip.key(RING, "scale", 80, ring)
    above = offset(target, 0, 40)
    clip.key(ARROW, "pos", 0, offset(above, 0, 40))
    for bounce in range(3):
        at = 12 + 20 * bounce
        clip.key(ARROW, "pos", at, offset(above, 0, 40), "sineIn")
        clip.key(ARROW, "pos", at + 10, above, "sineOut")
    clip.key(ARROW, "pos", 72, offset(above, 0, 40), SMOOTH)
    clip.key(ARROW, "pos", 80, offset(above, 0, 20))
    return 80
