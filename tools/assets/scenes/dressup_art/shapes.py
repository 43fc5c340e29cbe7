"""Outlines of the little shapes the dress-up pieces are made of (charms, bows, pendants, dress
motifs), as SVG path data around a centre (x, y) with a size r (about the shape's half width).
SVG's y axis points down. Each is one closed path; several joined with a space make a motif."""
from math import cos, pi, sin


def _n(value):
    return f"{round(value, 1):g}"


def _at(x, y):
    return f"{_n(x)} {_n(y)}"


def _polygon(points):
    return "M" + " L".join(_at(px, py) for px, py in points) + " Z"


def _around(x, y, radii, count, turn=-pi / 2):
    """Points at alternating radii around a centre, the first straight up."""
    step = 2 * pi / (count * len(radii))
    return [(x + radii[i % len(radii)] * cos(turn + i * step), y + radii[i % len(radii)] * sin(turn + i * step))
            for i in range(count * len(radii))]


def circle(x, y, r):
    return f"M{_at(x - r, y)} A{_n(r)} {_n(r)} 0 1 0 {_at(x + r, y)} A{_n(r)} {_n(r)} 0 1 0 {_at(x - r, y)} Z"


def heart(x, y, r):
    return (f"M{_at(x, y + r)} C{_at(x - 1.5 * r, y + 0.1 * r)} {_at(x - 1.0 * r, y - 1.1 * r)} {_at(x, y - 0.45 * r)} "
            f"C{_at(x + 1.0 * r, y - 1.1 * r)} {_at(x + 1.5 * r, y + 0.1 * r)} {_at(x, y + r)} Z")


def star(x, y, r):
    return _polygon(_around(x, y, (r, 0.48 * r), 5))


def flower(x, y, r):
    """Five round petals."""
    inner = _around(x, y, (0.4 * r,), 5, -pi / 2 - pi / 5)
    parts = [f"M{_at(*inner[0])}"]
    for i in range(5):
        a, b = inner[i], inner[(i + 1) % 5]
        mid = -pi / 2 + i * 2 * pi / 5
        # Two control points out beyond the petal's tip make it round.
        c1 = (x + 1.25 * r * cos(mid - 0.55), y + 1.25 * r * sin(mid - 0.55))
        c2 = (x + 1.25 * r * cos(mid + 0.55), y + 1.25 * r * sin(mid + 0.55))
        parts.append(f"C{_at(*c1)} {_at(*c2)} {_at(*b)}")
    return " ".join(parts) + " Z"


def drop(x, y, r):
    """A tear-shaped gem, pointed at the top."""
    return (f"M{_at(x, y - 1.25 * r)} C{_at(x + 0.4 * r, y - 0.6 * r)} {_at(x + r, y - 0.1 * r)} {_at(x + r, y + 0.35 * r)} "
            f"A{_n(r)} {_n(r)} 0 0 1 {_at(x - r, y + 0.35 * r)} "
            f"C{_at(x - r, y - 0.1 * r)} {_at(x - 0.4 * r, y - 0.6 * r)} {_at(x, y - 1.25 * r)} Z")


def hoop(x, y, r):
    """A ring (fill it even-odd)."""
    return circle(x, y, r) + " " + circle(x, y, 0.55 * r)


def moon(x, y, r):
    """A crescent: the disc less a disc shifted up and to the right."""
    d, r2, ux, uy = 0.5 * r, 0.8 * r, cos(-pi / 4), sin(-pi / 4)
    a = (d * d + r * r - r2 * r2) / (2 * d)
    h = (r * r - a * a) ** 0.5
    p1 = (x + a * ux - h * uy, y + a * uy + h * ux)
    p2 = (x + a * ux + h * uy, y + a * uy - h * ux)
    return f"M{_at(*p1)} A{_n(r)} {_n(r)} 0 1 1 {_at(*p2)} A{_n(r2)} {_n(r2)} 0 0 0 {_at(*p1)} Z"


def gem(x, y, r):
    """A cut jewel: a flat top and a point below."""
    return _polygon([(x - 0.5 * r, y - 0.8 * r), (x + 0.5 * r, y - 0.8 * r), (x + r, y - 0.2 * r), (x, y + r),
                     (x - r, y - 0.2 * r)])


def bow(x, y, r):
    """Two loops and a knot, with two short ribbon ends."""
    loops = (f"M{_at(x, y)} C{_at(x - 0.5 * r, y - 0.9 * r)} {_at(x - 1.3 * r, y - 0.9 * r)} {_at(x - 1.2 * r, y)} "
             f"C{_at(x - 1.3 * r, y + 0.9 * r)} {_at(x - 0.5 * r, y + 0.9 * r)} {_at(x, y)} Z "
             f"M{_at(x, y)} C{_at(x + 0.5 * r, y - 0.9 * r)} {_at(x + 1.3 * r, y - 0.9 * r)} {_at(x + 1.2 * r, y)} "
             f"C{_at(x + 1.3 * r, y + 0.9 * r)} {_at(x + 0.5 * r, y + 0.9 * r)} {_at(x, y)} Z")
    ends = _polygon([(x - 0.15 * r, y), (x - 0.6 * r, y + 1.1 * r), (x - 0.2 * r, y + 0.95 * r)]) + " " + \
        _polygon([(x + 0.15 * r, y), (x + 0.6 * r, y + 1.1 * r), (x + 0.2 * r, y + 0.95 * r)])
    return ends + " " + loops + " " + circle(x, y, 0.3 * r)


def butterfly(x, y, r):
    wings = []
    for side in (-1, 1):
        wings.append(f"M{_at(x, y)} C{_at(x + side * 0.4 * r, y - 1.3 * r)} {_at(x + side * 1.4 * r, y - 1.1 * r)} "
                     f"{_at(x + side * 1.1 * r, y - 0.1 * r)} C{_at(x + side * 1.3 * r, y + 0.9 * r)} "
                     f"{_at(x + side * 0.4 * r, y + 1.0 * r)} {_at(x, y)} Z")
    body = (f"M{_at(x - 0.16 * r, y - 0.7 * r)} A{_n(0.16 * r)} {_n(0.7 * r)} 0 1 0 {_at(x + 0.16 * r, y - 0.7 * r)} "
            f"A{_n(0.16 * r)} {_n(0.7 * r)} 0 1 0 {_at(x - 0.16 * r, y - 0.7 * r)} Z")
    return " ".join(wings) + " " + body


def crown(x, y, r):
    return _polygon([(x - r, y + 0.7 * r), (x - r, y - 0.6 * r), (x - 0.5 * r, y), (x, y - r), (x + 0.5 * r, y),
                     (x + r, y - 0.6 * r), (x + r, y + 0.7 * r)])


SHAPES = {"circle": circle, "heart": heart, "star": star, "flower": flower, "drop": drop, "hoop": hoop, "moon": moon,
          "gem": gem, "bow": bow, "butterfly": butterfly, "crown": crown}


def shape(name, x, y, r):
    return SHAPES[name](x, y, r)


def scattered(name, spots, r):
    """The same shape at several spots, one path."""
    return " ".join(shape(name, x, y, r) for x, y in spots)
