"""Timelines: key frames per node path and property, named animations and frame events, written
with only the keys that change something."""
from .nodes import Picture
from .values import colour, number, pair

CURVES = {"linear", "sineIn", "sineOut", "sineInOut", "cubicIn", "cubicOut", "cubicInOut", "backIn", "backOut",
          "backInOut", "bounceIn", "bounceOut", "bounceInOut"}
STEPWISE = {"visible", "picture", "z"}


def key_value(prop, value):
    if prop in ("pos", "scale"):
        return pair(value)
    if prop == "rot":
        return number(value)
    if prop == "opacity":
        if not 0 <= round(value) <= 255:
            raise ValueError(f"opacity out of range: {value}")
        return int(round(value))
    if prop == "color":
        return colour(value)
    if prop == "visible":
        return bool(value)
    if prop == "picture":
        return value if isinstance(value, Picture) else str(value)
    if prop == "z":
        return int(value)
    raise ValueError(f"unknown timeline property {prop}")


def written(prop, value):
    if prop == "scale" and value[0] == value[1]:
        return value[0]
    return str(value) if prop == "picture" else value


class Timeline:
    def __init__(self, root):
        self.root = root  # the node the timeline runs on; snippets find parts by name below it
        self.tracks = {}  # (path, prop) -> {frame: (value, curve)}, in the order first written
        self.animations = []  # (name, start, end)
        self.events = []  # (frame, name)

    def key(self, path, prop, frame, value, curve=None):
        if curve is not None and curve not in CURVES:
            raise ValueError(f"unknown curve {curve}")
        if frame < 0 or frame != int(frame):
            raise ValueError(f"{path} {prop}: frame {frame} is not a whole number from 0")
        keys = self.tracks.setdefault((path, prop), {})
        entry = (key_value(prop, value), curve)
        if keys.get(frame, entry) != entry:
            raise ValueError(f"{path} {prop}: two different keys at frame {frame}")
        keys[int(frame)] = entry

    def animation(self, name, start, end):
        if any(existing == name for existing, _, _ in self.animations):
            raise ValueError(f"a second animation {name!r}")
        if not 0 <= start <= end:
            raise ValueError(f"animation {name!r}: {start}-{end} is not a frame range")
        self.animations.append((name, start, end))

    def add(self, name, snippet, parts=None, start=None, prefix="", gap=10, **options):
        """Writes a snippet as the animation `name` and returns its (start, end).

        The snippet is called as snippet(clip, **options) and returns its length in frames. Its
        parts are found by name below `parts` (default: the node the timeline runs on) and addressed
        through `prefix` (the path from that node down to `parts`). Without `start` the animation
        begins `gap` frames after the last one ends."""
        if start is None:
            start = max((end for _, _, end in self.animations), default=-gap) + gap
        length = snippet(Clip(self, start, parts or self.root, prefix), **options)
        self.animation(name, start, start + length)
        return start, start + length

    def event(self, frame, name):
        self.events.append((int(frame), name))

    def pictures(self):
        return [value for keys in self.tracks.values() for value, _ in keys.values() if isinstance(value, Picture)]

    def to_json(self):
        data = {}
        if self.animations:
            data["animations"] = [{"name": n, "start": s, "end": e} for n, s, e in self.animations]
        tracks = []
        for (path, prop), keys in self.tracks.items():
            track = {"node": path} if path else {}
            track.update(prop=prop, keys=[compact_key(prop, key) for key in needed_keys(keys)])
            tracks.append(track)
        if tracks:
            data["tracks"] = tracks
        if self.events:
            data["events"] = [[frame, name] for frame, name in sorted(self.events)]
        return data


def needed_keys(keys):
    """The keys by frame without those that only repeat a value held on both sides of them.

    First and last keys stay, so every animation that had a key of the track still touches it."""
    ordered = sorted(keys.items())
    kept = []
    for index, (frame, (value, curve)) in enumerate(ordered):
        inner = 0 < index < len(ordered) - 1
        if inner and ordered[index - 1][1][0] == value == ordered[index + 1][1][0]:
            continue
        kept.append((frame, value, curve))
    # A curve shapes the way to the next key: none after the last one, none where nothing changes.
    return [(frame, value, curve if following and following[1] != value else None)
            for (frame, value, curve), following in zip(kept, kept[1:] + [None])]


def compact_key(prop, key):
    frame, value, curve = key
    entry = [frame, written(prop, value)]
    if curve and curve != "linear" and prop not in STEPWISE:
        entry.append(curve)
    return entry


class Clip:
    """Where a snippet writes: frames counted from its animation's start, parts found by name.

    `keys` takes values relative to a part's pose as the file loads it (added to pos and rot,
    multiplying scale), so one snippet fits every rig and every placement; `key` takes them as
    they are."""

    def __init__(self, timeline, start, parts, prefix=""):
        self.timeline, self.start, self.parts, self.prefix = timeline, start, parts, prefix

    def later(self, frames):
        """The same clip starting `frames` later, for a snippet played inside another."""
        return Clip(self.timeline, self.start + frames, self.parts, self.prefix)

    def has(self, part):
        return self.parts.has(part)

    def path(self, part):
        below = self.parts.path(part) if part else ""
        return "/".join(p for p in (self.prefix, below) if p)

    def node(self, part):
        return self.parts.find(part) if part else self.parts

    def key(self, part, prop, frame, value, curve=None):
        self.timeline.key(self.path(part), prop, self.start + frame, value, curve)

    def keys(self, part, prop, frames, curve=None):
        """frames: (frame, value) or (frame, value, curve) entries; values relative to the rest pose."""
        rest = self.node(part).rest(prop)
        for entry in frames:
            frame, value, own_curve = (tuple(entry) + (curve,))[:3]
            self.key(part, prop, frame, relative(prop, rest, value), own_curve)

    def event(self, frame, name):
        self.timeline.event(self.start + frame, name)


def relative(prop, rest, value):
    if prop == "pos":
        dx, dy = pair(value)
        return [rest[0] + dx, rest[1] + dy]
    if prop == "rot":
        return rest + value
    if prop == "scale":
        fx, fy = pair(value)
        return [rest[0] * fx, rest[1] * fy]
    return value
