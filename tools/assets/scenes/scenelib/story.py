"""A kitchen's story: the animations of one timeline written as one story, in the order a level
plays them, so whichever plays finds every part where the one before left it. Each snippet gets
the Story at its clip and writes keys from where a part is at that point to where it goes next.

    tell(scene, [("knifeCome", knife_come), ("knifeAni1", pulse("knife")), ...])

A pulse (looped) starts and ends at rest, and every step starts from where the pulse began."""
from .timeline import key_value

SMOOTH = "sineInOut"


def tell(scene, steps):
    """Adds the (name, snippet) steps to the scene's timeline, one after the other."""
    story = Story(scene.root)
    for name, snippet in steps:
        scene.timeline.add(name, lambda clip, snippet=snippet: snippet(story.at(clip)))


class Story:
    """Keys written from where each part is at that point of the story to where it goes next."""

    def __init__(self, root):
        self.root = root
        self.now = {}

    def at(self, clip):
        self.clip = clip
        self.changed = set()
        return self

    def value(self, part, prop):
        if (part, prop) not in self.now:
            self.now[(part, prop)] = key_value(prop, self.root.find(part).rest(prop))
        return self.now[(part, prop)]

    def key(self, part, prop, frame, value, curve=None):
        """One key; a second key on the same frame with the same value only sets the curve on."""
        track = self.clip.timeline.tracks.get((self.clip.path(part), prop), {})
        at = self.clip.start + frame
        if at in track and track[at][0] == key_value(prop, value):
            track[at] = (track[at][0], curve or track[at][1])
        else:
            self.clip.key(part, prop, frame, value, curve)
        self.now[(part, prop)] = key_value(prop, value)

    def to(self, part, prop, start, end, value, curve=SMOOTH):
        self.key(part, prop, start, self.value(part, prop), curve)
        self.key(part, prop, end, value)

    def path(self, part, prop, stops, curve=SMOOTH):
        """Through (frame, value) stops."""
        for frame, value in stops:
            self.key(part, prop, frame, value, curve)

    def hold(self, part, prop, frame=0):
        self.key(part, prop, frame, self.value(part, prop))

    def set(self, part, prop, frame, value):
        """A stepwise change (visible, picture), with the value it had kept until then."""
        if (part, prop) not in self.changed:
            self.hold(part, prop, 0)
            self.changed.add((part, prop))
        self.key(part, prop, frame, value)

    def scaled(self, part, factor):
        x, y = self.value(part, "scale")
        return [x * factor, y * factor]


def pulse(part, length=40, swell=1.12):
    """The armed item swells and settles, and swells again as long as it waits."""
    def snippet(story):
        rest = story.value(part, "scale")
        story.path(part, "scale", [(0, rest), (length // 2, story.scaled(part, swell)), (length, rest)])
        return length
    return snippet


def settle(story, *parts):
    """A step begins with its item at rest, wherever its pulse was."""
    for part in parts:
        story.hold(part, "scale")


def tip(story, part, over, tilt, length=40):
    """The item, at rest, goes over its spot and tips over it."""
    settle(story, part)
    story.to(part, "pos", 0, length, over)
    story.to(part, "rot", 0, length, tilt)


def back(story, part, start, end, place, curve=SMOOTH):
    """The item rights itself on its way to a place."""
    story.to(part, "pos", start, end, place, curve)
    story.to(part, "rot", start, end, 0)


def pour(part, over, tilt, stream, fill, length, pour_from=40, pour_until=170):
    """The item goes over the bowl, tips, pours for a while (filling the bowl) and goes back."""
    def snippet(story):
        home = story.value(part, "pos")
        tip(story, part, over, tilt, pour_from)
        story.set(stream, "visible", pour_from, True)
        story.path(stream, "scale", [(pour_from, (1, 0)), (pour_from + 15, 1)])
        wobble = [(at, tilt + (6 if (at // 20) % 2 else 0)) for at in range(pour_from, pour_until, 20)]
        story.path(part, "rot", wobble + [(pour_until, tilt)])
        story.to(fill, "scale", pour_from + 10, pour_until, 1)
        story.set(stream, "visible", pour_until, False)
        back(story, part, pour_until, length, home)
        return length
    return snippet


def shake(part, over, grains, fill=None, tip_length=30, until=180, length=200):
    """A shaker goes upside down over its spot, shakes its grains out until `until` (into `fill`,
    which grows) and goes back."""
    def snippet(story):
        home = story.value(part, "pos")
        tip(story, part, over, 180, tip_length)
        story.set(grains, "visible", tip_length, True)
        if fill:
            story.to(fill, "scale", tip_length + 10, until, 1)
        x, y = over
        story.path(part, "pos", [(tip_length, over)] + [(at + d, (x, y + dy)) for at in range(tip_length, until, 15)
                                                        for d, dy in ((7, 14), (15, 0))])
        story.set(grains, "visible", until, False)
        back(story, part, until, length, home)
        return length
    return snippet


def shift(story, parts, start, end, offset, curve=SMOOTH):
    """Parts that belong together move by one offset, as one piece."""
    dx, dy = offset
    for part in parts:
        x, y = story.value(part, "pos")
        story.to(part, "pos", start, end, (x + dx, y + dy), curve)


def chop(story, knife, over, rest, start, end, food, cut_picture):
    """The knife moves over the food and chops it until end; half way it falls apart."""
    x, y = over
    story.to(knife, "pos", 0, start, over)
    strokes = [(start, over)]
    for at in range(start, end - 24, 25):
        strokes += [(at + 10, (x - 10, y - 35)), (at + 25, over)]
    story.path(knife, "pos", strokes, "sineIn")
    story.path(knife, "rot", [(start, 0)] + [(at + d, r) for at in range(start, end - 24, 25)
                                              for d, r in ((10, -8), (25, 0))])
    story.set(food, "picture", (start + end) // 2, cut_picture)
    story.to(knife, "pos", end, end + 12, rest)
    return end + 12
