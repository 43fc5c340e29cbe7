"""Pictures drawn from one template at several sizes: the template's root takes width="{{w}}",
height="{{h}}" and viewBox="{{box}}", and its drawing fills a fixed canvas. A screen that shows an
item both as a small grid button and at full size draws both from one source."""
from .nodes import Picture


def sized(folder, name, template, canvas, size=None, crop=None, **params):
    """The template drawn at `size` (default: the canvas) into assets/<folder>/<name>. `crop`,
    (x, y, width, height) of the canvas, is the part shown (default: all of it); a size of
    another shape shows that part whole, centred."""
    x, y, width, height = crop or (0, 0, *canvas)
    shown_w, shown_h = size or (width, height)
    scale = max(width / shown_w, height / shown_h)
    box_w, box_h = shown_w * scale, shown_h * scale
    box = f"{x + (width - box_w) / 2:g} {y + (height - box_h) / 2:g} {box_w:g} {box_h:g}"
    values = dict(params, w=f"{shown_w:g}", h=f"{shown_h:g}", box=box)
    return Picture(folder, name, template, tuple(sorted(values.items())))
