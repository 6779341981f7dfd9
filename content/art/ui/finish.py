"""The glossy finish that icons and buttons share."""

from drawing import circle, clip, group, shade, stroke, tint
from drawing.palette import WHITE


def lit(shape, depth=8):
    """A convex shape with a crescent of shadow towards its lower right."""
    plain = shape.styled(stroke=None)
    return group(plain.recolor(lambda color: shade(color, 0.88)),
                 clip(plain.move(-0.6 * depth, -depth), shape), shape.styled(fill=None))


def shine(data, width=6):
    return stroke(data, WHITE, width, opacity=0.7)


def sparkle(x, y, size, color=WHITE):
    quarters = "M0 -1Q.14 -.14 1 0Q.14 .14 0 1Q-.14 .14 -1 0Q-.14 -.14 0 -1Z"
    return stroke(quarters).styled(fill=color, stroke=None).scale(size).move(x, y)


def token(color, sign=None):
    """A round button 108 across, around the origin, with a glyph on it."""
    return group(lit(circle(0, 0, 54, color)),
                 stroke("M-42 -14Q-35 -36 -14 -43", tint(color, 0.6), 6),
                 sign and sign.scale(0.72).move(0, 3).recolor(lambda _: shade(color, 0.72)),
                 sign and sign.scale(0.72).move(0, -1))
