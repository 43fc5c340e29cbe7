"""Pictures: SVG templates expanded with the palette and parts, rendered by rsvg-convert."""
import subprocess

from . import png
from .templates import expand


class PictureError(Exception):
    pass


def render(svg_path, palette, parts_dir, origin, params=None):
    """params: values for the template's own {{parameters}}, as a part's attributes are."""
    svg = expand(svg_path.read_text(), palette, parts_dir, origin, params)
    result = subprocess.run(["rsvg-convert", "--format", "png"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise PictureError(f"{origin}: rsvg-convert failed: {result.stderr.decode(errors='replace').strip()}")
    return png.minimise(result.stdout)
