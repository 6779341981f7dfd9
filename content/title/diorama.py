"""A square of land that floats by itself, for the title and the districts' postcards."""

from drawing import Iso, group, project, rect, shade
from drawing.palette import GRASS, ROAD, WHITE, WOOD


def at(x, y, drawing, z=0):
    """A drawing with its pivot on a point of the plan."""
    return drawing.move(*project(x, y, z))


def plinth(side, top=GRASS, soil=WOOD):
    s = Iso()
    with s.together():
        s.box(0.25, 0.25, -1.3, side - 0.5, side - 0.5, 1, shade(soil, 0.95), r=1.4)
        s.box(0, 0, -0.35, side, side, 0.35, top, r=1.5)
    return s.drawing()


def standing(*things):
    """Things given as (x, y, drawing), the farthest painted first."""
    return group(at(*thing) for thing in sorted(things, key=lambda thing: thing[0] + thing[1]))


def flat(*shapes):
    """Shapes laid on the ground, in cells."""
    s = Iso()
    s.floor(0, *shapes)
    return s.drawing()


def road(side):
    """A road with its dashes, across the near half of a plinth of that side."""
    return flat(rect(0, 15.5, side, 4.5, ROAD),
                [rect(x, 17.65, 1.3, 0.2, WHITE, stroke=None) for x in range(1, side - 1, 3)])
