"""The board's loop of 32 squares: where each lies, and the pictures of its kinds."""

from drawing import circle, group, line, polygon, rect, star
from drawing.color import shade, tint
from drawing.palette import CLOSE, COIN, GO, PURPLE, TEAL, WHITE

SQUARES = 32
# The loop's legs, in steps of one square (world units): up to the left corner (6), up and then
# down to the right corner (22), and back to the start.
LEGS = [(6, (-1.05, 0.6)), (8, (1.05, 0.6)), (8, (1.05, -0.6)), (10, (-1.05, -0.36))]

KINDS = {"Origin": CLOSE, "Money": COIN, "Event": PURPLE, "MiniGame": TEAL}


def positions():
    x, y = 0.0, 0.0
    points = []
    for steps, (dx, dy) in LEGS:
        for _ in range(steps):
            points.append((round(x, 3), round(y, 3)))
            x, y = x + dx, y + dy
    assert len(points) == SQUARES and abs(x) < 1e-6 and abs(y) < 1e-6
    return points


def centre():
    points = positions()
    return (sum(p[0] for p in points) / SQUARES, sum(p[1] for p in points) / SQUARES)


def _top(w=92, h=54):
    return [(0, -h), (w, 0), (0, h), (-w, 0)]


def tile(color):
    """A slab seen from above and to the left: a lit top, and a darker right-hand side."""
    side = polygon([(0, 54), (92, 0), (92, 18), (0, 72)], shade(color, 0.7))
    front = polygon([(-92, 0), (0, 54), (0, 72), (-92, 18)], shade(color, 0.82))
    top = polygon(_top(), color)
    shine = polygon(_top(70, 40), tint(color, 0.25), stroke=None)
    return group(front, side, top, shine)


def mark(kind):
    """What stands on the top of each kind."""
    if kind == "Origin":
        return group(rect(-4, -70, 8, 74, WHITE), polygon([(4, -70), (48, -56), (4, -42)], GO))
    if kind == "Event":
        return star(0, -6, 22, WHITE, r=3)
    if kind == "MiniGame":
        return group(circle(-14, -4, 12, WHITE), circle(14, -4, 12, WHITE))
    return group()  # its coins are written on it


def square(kind):
    return group(tile(KINDS[kind]), mark(kind))


def highlight():
    points = _top(104, 62)
    return line(points + points[:1], WHITE, 10)


def build(out):
    for kind in KINDS:
        out.picture(f"Chess/Squares/{kind}", square(kind))
    out.picture("Chess/Squares/High", highlight())
