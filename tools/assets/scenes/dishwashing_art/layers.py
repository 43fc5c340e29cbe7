"""What lies on a dish or in the sink, drawn as SVG elements in the palette's colours: soap foam,
left-over food and water drops, spread over an ellipse with a seeded generator so that every run
draws the same picture."""
import math
import random

from scenelib.values import PALETTE, number


def colour(name):
    return PALETTE[name]


def scatter(seed, spread, count, margin=0.0):
    """count points spread at random over an ellipse, each with the generator that placed it
    (which then sizes and turns what is drawn there)."""
    rng = random.Random(seed)
    (cx, cy), (rx, ry) = spread
    points = []
    while len(points) < count:
        x, y = rng.uniform(-1, 1), rng.uniform(-1, 1)
        if x * x + y * y <= (1 - margin) ** 2:
            points.append((cx + x * rx, cy + y * ry, rng))
    return points


def f(value):
    return str(number(value))


def blob(x, y, radius, rng, corners=7):
    """A lumpy round shape through points at varying distances, closed with smooth curves."""
    points = []
    for k in range(corners):
        angle = 2 * math.pi * k / corners + rng.uniform(-0.15, 0.15)
        r = radius * rng.uniform(0.75, 1.1)
        points.append((x + r * math.cos(angle), y + r * math.sin(angle)))
    # Catmull-Rom through the points, as cubic curves.
    path = f"M{f(points[0][0])} {f(points[0][1])}"
    for k in range(corners):
        p0, p1, p2, p3 = (points[(k + d) % corners] for d in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        path += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return path + " Z"


def foam(seed, spread, count):
    """Soap foam: soft white puffs under one shared outline, a bluish shade, round bubbles with a
    gleam on top."""
    puffs = [(x, y, rng.uniform(13, 22)) for x, y, rng in scatter(seed, spread, count)]
    rim = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 2.5)}"/>' for x, y, r in puffs)
    body = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in puffs)
    shade = "".join(f'<circle cx="{f(x + r * 0.3)}" cy="{f(y + r * 0.35)}" r="{f(r * 0.55)}"/>' for x, y, r in puffs)
    bubbles = ""
    for x, y, rng in scatter(seed + 2, spread, count // 2, 0.05):
        r = rng.uniform(4, 9)
        bubbles += (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>'
                    f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.28)}" fill="{colour("white")}"'
                    ' stroke="none"/>')
    return (f'<g fill="{colour("outline")}" fill-opacity="0.3">{rim}</g>'
            f'<g fill="{colour("white")}">{body}</g>'
            f'<g fill="{colour("sky_light")}">{shade}</g>'
            f'<g fill="{colour("sky_light")}" fill-opacity="0.8" stroke="{colour("blue")}" stroke-opacity="0.5"'
            f' stroke-width="1.5">{bubbles}</g>')


def dirt(seed, spread, count):
    """Left-over food: a greasy stain, brown smudges, a splash of red sauce, crumbs and green bits
    of herbs."""
    (cx, cy), (rx, ry) = spread
    stain = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx * 0.8)}" ry="{f(ry * 0.7)}"/>'
    smudges = "".join(f'<path d="{blob(x, y, rng.uniform(9, 16), rng, 9)}"/>'
                      for x, y, rng in scatter(seed, spread, count))
    sauce = "".join(f'<path d="{blob(x, y, rng.uniform(7, 12), rng, 8)}"/>'
                    for x, y, rng in scatter(seed + 1, spread, max(2, count // 3), 0.2))
    crumbs = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(2, 4.5))}"/>'
                     for x, y, rng in scatter(seed + 2, spread, count * 2, 0.05))
    herbs = "".join(f'<rect x="{f(x)}" y="{f(y)}" width="7" height="4" rx="2" '
                    f'transform="rotate({f(rng.uniform(0, 180))} {f(x)} {f(y)})"/>'
                    for x, y, rng in scatter(seed + 3, spread, count // 2 + 1, 0.15))
    return (f'<g fill="{colour("brown")}" fill-opacity="0.3">{stain}</g>'
            f'<g fill="{colour("brown")}" fill-opacity="0.8" stroke="{colour("brown_dark")}" stroke-opacity="0.5"'
            f' stroke-width="2" stroke-linejoin="round">{smudges}</g>'
            f'<g fill="{colour("red_dark")}" fill-opacity="0.75">{sauce}</g>'
            f'<g fill="{colour("brown_dark")}">{crumbs}</g>'
            f'<g fill="{colour("green_dark")}">{herbs}</g>')


def drops(seed, spread, count):
    """Water left after rinsing: clear drops with a gleam, and a wet shine across the dish."""
    (cx, cy), (rx, ry) = spread
    shine = (f'<path d="M{f(cx - rx * 0.7)} {f(cy - ry * 0.2)} Q{f(cx - rx * 0.2)} {f(cy - ry * 0.8)} '
             f'{f(cx + rx * 0.4)} {f(cy - ry * 0.6)}" fill="none" stroke="{colour("white")}" stroke-opacity="0.7"'
             ' stroke-width="6" stroke-linecap="round"/>')
    shapes = ""
    for x, y, rng in scatter(seed, spread, count, 0.1):
        r = rng.uniform(4, 7.5)
        shapes += (f'<path d="M{f(x)} {f(y - r * 1.7)} C{f(x + r * 0.9)} {f(y - r * 0.5)} {f(x + r)} {f(y + r)} '
                   f'{f(x)} {f(y + r)} C{f(x - r)} {f(y + r)} {f(x - r * 0.9)} {f(y - r * 0.5)} {f(x)} '
                   f'{f(y - r * 1.7)} Z"/>'
                   f'<circle cx="{f(x - r * 0.35)}" cy="{f(y)}" r="{f(r * 0.3)}" fill="{colour("white")}"'
                   ' stroke="none"/>')
    return (shine + f'<g fill="{colour("sky")}" fill-opacity="0.9" stroke="{colour("blue_dark")}"'
            f' stroke-width="1.8">{shapes}</g>')


LAYERS = {"bubble": foam, "dust": dirt, "waterDrop": drops}
AMOUNTS = {"bubble": 1.3, "dust": 0.5, "waterDrop": 0.8}  # per 1000 square points of the spread


def layer(name, seed, spread):
    """The foam ("bubble"), dirt ("dust") or drops ("waterDrop") for a dish of that spread."""
    _, (rx, ry) = spread
    count = max(4, round(AMOUNTS[name] * math.pi * rx * ry / 1000))
    return LAYERS[name](seed, spread, count)
