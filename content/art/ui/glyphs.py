"""Bold one-colour signs for buttons. Each is about 80 units across, around the origin."""

from drawing import arc, circle, group, line, polygon, stroke
from drawing.palette import WHITE


def cross(color=WHITE):
    return line([(-26, -26), (26, 26)], color, 20).paired()


def minus(color=WHITE):
    return line([(-31, 0), (31, 0)], color, 21)


def plus(color=WHITE):
    return minus(color) + minus(color).rotate(90)


def tick(color=WHITE):
    return line([(-31, 2), (-10, 24), (32, -24)], color, 21)


def chevron(color=WHITE):
    """Points right."""
    return line([(-11, -29), (17, 0), (-11, 29)], color, 20)


def question(color=WHITE):
    return group(stroke("M-19 -18C-19 -41 20 -41 20 -18C20 -4 0 -4 0 9", color, 16),
                 circle(0, 34, 9.5, color, stroke=None))


def exclamation(color=WHITE):
    return line([(0, -31), (0, 5)], color, 19) + circle(0, 32, 10.5, color, stroke=None)


def play(color=WHITE):
    return polygon([(-24, -38), (40, 0), (-24, 38)], color, 12, stroke=None)


def arrow(color=WHITE):
    """Points up."""
    return polygon([(0, -48), (44, 4), (19, 4), (19, 42), (-19, 42), (-19, 4), (-44, 4)], color,
                   (9, 9, 0, 7, 7, 0, 9), stroke=None)


def refresh(color=WHITE):
    half = arc(0, 0, 31, 195, 305, color, 14) + polygon([(36, -46), (41, -7), (4, -13)], color, 5,
                                                        stroke=None)
    return half + half.rotate(180)
