"""SVG templates: palette colours by name and shared parts pulled in by element."""
import json
import re
from pathlib import Path

PLACEHOLDER = re.compile(r"\{\{\s*([A-Za-z_][\w-]*)\s*\}\}")
PART = re.compile(r"<part\s+([^>]*?)/>")
ATTRIBUTE = re.compile(r'([A-Za-z_][\w-]*)\s*=\s*"([^"]*)"')


class TemplateError(Exception):
    pass


def load_palette(path):
    palette = json.loads(Path(path).read_text())
    for name, colour in palette.items():
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
            raise TemplateError(f"{path}: colour {name} is not #rrggbb: {colour}")
    return palette


def expand(text, palette, parts_dir, origin, params=None, depth=0):
    """Returns the SVG text with every <part .../> inlined and every {{name}} resolved.

    {{name}} is a parameter of the enclosing part (its value may itself be a palette name)
    or a palette name."""
    params = params or {}
    if depth > 8:
        raise TemplateError(f"{origin}: parts nest too deeply")

    def resolve(match):
        name = match.group(1)
        value = params.get(name, name)
        if value in palette:
            return palette[value]
        if name in params:
            return value
        raise TemplateError(f"{origin}: unknown colour or parameter {{{{{name}}}}}")

    def inline_part(match):
        attributes = {key: PLACEHOLDER.sub(resolve, value)
                      for key, value in ATTRIBUTE.findall(match.group(1))}
        name = attributes.pop("name", None)
        if not name:
            raise TemplateError(f"{origin}: <part> without a name")
        part_path = Path(parts_dir) / f"{name}.svg"
        if not part_path.is_file():
            raise TemplateError(f"{origin}: no part named {name} in {parts_dir}")
        return expand(part_path.read_text(), palette, parts_dir, part_path, attributes, depth + 1)

    return PLACEHOLDER.sub(resolve, PART.sub(inline_part, text))
