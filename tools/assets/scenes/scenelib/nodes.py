"""Nodes of a scene file's tree, built with one call per node and written without default values."""
from dataclasses import dataclass, field
from pathlib import Path

from .values import colour, number, numbers, pair

# Key order of the written file; every key a node may have.
KEYS = ("kind", "name", "file", "rect", "pos", "anchor", "size", "scale", "rot", "visible", "opacity",
        "color", "z", "gz", "tag", "children")
# What a node is when its file says nothing; such values are left out.
DEFAULTS = {"pos": [0, 0], "scale": [1, 1], "rot": 0, "visible": True, "opacity": 255, "color": [255, 255, 255],
            "z": 0, "tag": -1}
FILE_KINDS = ("sprite", "particle", "file")


@dataclass(frozen=True)
class Picture:
    """A picture drawn for a scene: an SVG template (palette names and parameters as in
    tools/assets/pictures) rendered to assets/<folder>/<name>. Used wherever a picture name goes."""
    folder: str
    name: str
    template: Path
    params: tuple = ()  # (parameter, value) pairs

    @property
    def output(self):
        return f"{self.folder}/{self.name}"

    def __str__(self):
        return self.name


def normalised(key, value):
    if key in ("pos", "anchor", "size", "scale"):
        return pair(value)
    if key == "rect":
        if len(value) != 4:
            raise ValueError(f"rect must be [x, y, width, height]: {value}")
        return numbers(value)
    if key in ("rot", "gz"):
        return number(value)
    if key == "color":
        return colour(value)
    if key in ("opacity", "z", "tag"):
        return int(value)
    if key == "visible":
        return bool(value)
    raise ValueError(f"unknown node property {key}")


@dataclass
class Node:
    kind: str
    name: str
    file: object = None  # str or Picture
    props: dict = field(default_factory=dict)
    children: list = field(default_factory=list)

    def add(self, *children):
        self.children.extend(children)
        return self

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def trail(self, name):
        """The nodes from a child down to the one of that name (which must be unique below this node)."""
        found = [trail for child in self.children for trail in child._trails(name)]
        if len(found) != 1:
            raise KeyError(f"{len(found)} nodes named {name!r} below {self.name!r}")
        return found[0]

    def _trails(self, name):
        if self.name == name:
            yield [self]
        for child in self.children:
            for trail in child._trails(name):
                yield [self] + trail

    def find(self, name):
        return self.trail(name)[-1]

    def has(self, name):
        return any(n.name == name for n in self.walk() if n is not self)

    def path(self, name):
        """The path of child names from this node to the one named, as timelines address it."""
        return "/".join(n.name for n in self.trail(name))

    def default(self, key):
        """What the engine gives a property the file leaves out."""
        if key == "anchor":
            return [0.5, 0.5] if self.kind == "sprite" else [0, 0]
        return DEFAULTS.get(key)

    def rest(self, key):
        """The value a property has as the file is loaded."""
        return self.file if key == "picture" else self.props.get(key, self.default(key))

    def to_json(self):
        data = {}
        if self.kind != "node":
            data["kind"] = self.kind
        if self.name:
            data["name"] = self.name
        if self.file is not None:
            data["file"] = str(self.file)
        for key in KEYS[3:-1]:
            value = self.props.get(key)
            if value is not None and value != self.default(key):
                data[key] = value[0] if key == "scale" and value[0] == value[1] else value
        if self.children:
            data["children"] = [child.to_json() for child in self.children]
        return data


def make(kind, name, file=None, children=(), **props):
    if (kind in FILE_KINDS) != (file is not None):
        raise ValueError(f"{name}: sprites, particles and instances name a file, other nodes do not")
    if "rect" in props and kind != "sprite":
        raise ValueError(f"{name}: only sprites have a rect")
    unknown = set(props) - set(KEYS)
    if unknown:
        raise ValueError(f"{name}: unknown properties {sorted(unknown)}")
    return Node(kind, name, file, {key: normalised(key, value) for key, value in props.items()}, list(children))


def node(name="", *children, **props):
    """A plain node; give it a size to make it a hit area."""
    return make("node", name, None, children, **props)


def bone(name, *children, **props):
    return make("bone", name, None, children, **props)


def sprite(name, picture, **props):
    return make("sprite", name, picture, (), **props)


def particle(name, file, **props):
    return make("particle", name, file, (), **props)


def instance(name, file, *children, **props):
    """Another scene file placed here; the properties given are set over its own."""
    return make("file", name, file, children, **props)
