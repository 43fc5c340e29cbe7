"""Cards that come into view over a dimmed screen and leave again: the exit panels, the
advertisement and the privacy window. Each snippet writes one animation and returns its length."""
from .nodes import sprite

SHADE_OPACITY = 150
SCREEN_MIDDLE = (480, 320)


def shade(name="shade"):
    """A black veil over the whole screen; hidden until a card arrives."""
    return sprite(name, "black.png", pos=SCREEN_MIDDLE, scale=(7.6, 10.2), opacity=SHADE_OPACITY)


def arrive(clip, part, away, home, length=30, veil="shade", fades=False):
    """From `away` (out of sight) to `home` with a little overshoot, the veil darkening meanwhile."""
    clip.key(part, "pos", 0, away, "backOut")
    clip.key(part, "pos", length, home)
    clip.key(veil, "opacity", 0, 0, "sineOut")
    clip.key(veil, "opacity", length * 2 // 3, SHADE_OPACITY)
    if fades:
        clip.key(part, "opacity", 0, 0, "sineOut")
        clip.key(part, "opacity", length // 3, 255)
    return length


def leave(clip, part, home, away, length=24, veil="shade", fades=False):
    """Back from `home` to `away`, pulling back before it goes; the veil lifts."""
    clip.key(part, "pos", 0, home, "backIn")
    clip.key(part, "pos", length, away)
    clip.key(veil, "opacity", 0, SHADE_OPACITY, "sineIn")
    clip.key(veil, "opacity", length, 0)
    if fades:
        clip.key(part, "opacity", length // 2, 255, "sineIn")
        clip.key(part, "opacity", length, 0)
    return length
