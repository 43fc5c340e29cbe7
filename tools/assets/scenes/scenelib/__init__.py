"""Builds scene files (docs/scene-format.md) from readable Python: node trees, timelines made of
reusable animation snippets, and the pictures a builder draws from SVG templates."""
from .nodes import Node, bone, instance, node, particle, sprite
from .scene import Scene
from .timeline import Clip, Timeline

__all__ = ["Clip", "Node", "Scene", "Timeline", "bone", "instance", "node", "particle", "sprite"]
