"""indication.csb: the hints of the levels that share it, all out of sight as it loads and at
frame 0: level 1's combing, a finger drawing the comb back and forth over the second girl's hair
("indication3", looped), level 8's (cleaning_art.hints: "indication4".."indication9") and
level 5's (nuggets_art.hints: "indication10", "indication11")."""
from cleaning_art import hints as cleaning_hints
from nuggets_art import hints as nuggets_hints
from party_art import GIRL2_CLOSE, head
from scenelib import Scene, node, sprite

HEAD = head(GIRL2_CLOSE)
SMOOTH = "sineInOut"


def build():
    x, y = HEAD
    root = node("indication",
                sprite("combGhost", "party/comb.png", pos=(x, y + 70), opacity=170, visible=False),
                # The hand's fingertip is its top-left corner.
                sprite("hand", "hand-XS.png", pos=(x, y + 70), anchor=(0.07, 0.93), visible=False),
                *cleaning_hints.hint_parts(), *nuggets_hints.hint_parts())
    scene = Scene(root)
    for part in ("combGhost", "hand"):
        scene.timeline.key(part, "visible", 0, False)
    _, end = scene.timeline.add("indication3", rub, start=10)
    cleaning_hints.add_hints(scene.timeline, end + 10)
    nuggets_hints.add_hints(scene.timeline)
    return scene


def rub(clip):
    """Shown at once; the finger and the comb stroke across the hair three times a loop."""
    x, y = HEAD
    strokes = [(0, (x - 70, y + 80)), (20, (x + 70, y + 60)), (40, (x - 70, y + 40)), (60, (x + 70, y + 60)),
               (80, (x - 70, y + 80))]
    for part, lift in (("combGhost", 0), ("hand", 6)):
        clip.key(part, "visible", 0, True)
        for frame, (px, py) in strokes:
            clip.key(part, "pos", frame, (px, py + lift), SMOOTH)
    clip.keys("combGhost", "rot", [(0, 0), (20, -10), (40, 0), (60, 10), (80, 0)], SMOOTH)
    return 80
