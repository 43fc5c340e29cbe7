"""A scene file: its node tree and its timeline, written as compact JSON."""
import json

from .nodes import Picture
from .timeline import Timeline


class Scene:
    def __init__(self, root):
        self.root = root
        self.timeline = Timeline(root)
        self.code_pictures = []

    def shows_by_code(self, *pictures):
        """Pictures the game puts on this file's sprites itself; no node or key names them, but
        they are drawn with the file's other pictures."""
        self.code_pictures.extend(pictures)

    def pictures(self):
        """Every picture the file's builders draw, each once."""
        drawn = [n.file for n in self.root.walk() if isinstance(n.file, Picture)] + self.timeline.pictures()
        drawn += self.code_pictures
        return list(dict.fromkeys(drawn))

    def text(self):
        document = {"version": 1, "root": self.root.to_json()}
        timeline = self.timeline.to_json()
        if timeline:
            document["timeline"] = timeline
        return json.dumps(document, separators=(",", ":"), ensure_ascii=False) + "\n"
