"""What the street shows: the traffic's cars, their headlights, a road block and bunting."""

from art import vehicles
from drawing import Gradient, Iso, ellipse, group, line, polygon, rect, tint
from drawing.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW

# The two kinds of car, each in three paints; the skins are named "1" to "3".
CARS = {
    "Car1": (vehicles.car, (RED, BLUE, "#F3F1EA")),
    "Car2": (vehicles.van, (GREEN, ORANGE, PURPLE)),
}
_BEAM = "#FFF6C2"


def headlight():
    """Two soft beams thrown ahead and to the left, the way an unmirrored car drives."""
    glow = Gradient(_BEAM, _BEAM, True, 0)
    return group(ellipse(-150, 70, 120, 46, glow, stroke=None, opacity=0.55),
                 ellipse(-150, 70, 70, 26, _BEAM, stroke=None, opacity=0.35))


def road_block():
    """A striped barrier on two trestles, with a cone at each end: the road goes no further yet."""
    s = Iso("left")
    s.shadow(-0.2, -0.2, 4.4, 1.2)
    with s.together():
        for x in (0.3, 3.3):
            s.box(x, 0.35, 0, 0.16, 0.16, 0.9, STEEL)
        s.box(0, 0.3, 0.75, 3.8, 0.26, 0.32, WHITE, 0.05)
        s.front(0.56, [rect(0.15 + 0.75 * i, 0.77, 0.38, 0.28, RED, stroke=None) for i in range(5)])
    for x in (-0.6, 4.4):
        s.cylinder(x, 0.4, 0, 0.32, 0.1, tint(ORANGE, 0.1))
        s.cylinder(x, 0.4, 0.1, 0.22, 0.7, ORANGE, top_radius=0.05)
    return s.drawing()


def bunting(width=900, sag=70, colors=(RED, YELLOW, BLUE, PINK, TEAL)):
    """Flags on a string between two poles, for a street that has just opened."""
    count = 11
    poles = [rect(x - 6, -40, 12, 300, "#8D6E58", 4) for x in (0, width)]
    string = line([(i * width / 20, 20 + sag * (1 - ((i - 10) / 10) ** 2)) for i in range(21)],
                  width=3)
    flags = []
    for i in range(count):
        x = (i + 0.5) * width / count
        y = 20 + sag * (1 - ((x - width / 2) / (width / 2)) ** 2)
        flags.append(polygon([(x - 26, y), (x + 26, y), (x, y + 56)], colors[i % len(colors)], 3))
    return group(poles, string, flags).move(-width / 2, -260)


def car_pictures(kind, heading, paint):
    draw, _ = CARS[kind]
    return draw(heading, paint)
