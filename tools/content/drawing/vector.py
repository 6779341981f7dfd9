"""Drawings: lists of painted shapes that can be joined, moved and recoloured."""

import math
from typing import NamedTuple

from drawing.color import Gradient
from drawing.geometry import flatten
from drawing.palette import INK

LINE = 3  # The usual outline, in picture units.


class Shape(NamedTuple):
    contours: tuple
    fill: object = None
    stroke: object = INK
    width: object = None  # None takes the picture's outline width, whatever the scale.
    opacity: float = 1


class Drawing:
    """Shapes in painting order. A drawing never changes: every method returns a new one."""

    def __init__(self, shapes=()):
        self.shapes = tuple(shapes)

    def __add__(self, other):
        return self if other is None else Drawing(self.shapes + other.shapes)

    def transform(self, a, b, c, d, e=0, f=0, widths=1):
        """Maps (x, y) to (ax + cy + e, bx + dy + f), and multiplies given line widths."""
        def mapped(segments):
            return tuple(tuple((a * x + c * y + e, b * x + d * y + f) for x, y in segment)
                         for segment in segments)

        return Drawing(
            Shape(tuple((mapped(segments), closed) for segments, closed in shape.contours),
                  shape.fill, shape.stroke, shape.width and shape.width * widths, shape.opacity)
            for shape in self.shapes)

    def move(self, x, y):
        return self.transform(1, 0, 0, 1, x, y)

    def scale(self, x, y=None, about=(0, 0)):
        y = x if y is None else y
        return self.transform(x, 0, 0, y, about[0] * (1 - x), about[1] * (1 - y), abs(x * y)**0.5)

    def rotate(self, degrees, about=(0, 0)):
        """Turns clockwise."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        x, y = about
        return self.transform(cos, sin, -sin, cos, x - cos * x + sin * y, y - sin * x - cos * y)

    def flip(self, x=0):
        """Mirrors left and right about a vertical line."""
        return self.scale(-1, 1, (x, 0))

    def paired(self, x=0):
        """This drawing and its mirror image."""
        return self + self.flip(x)

    def fit(self, x, y, width, height):
        """Scales to fit a rectangle, in its middle."""
        left, top, right, bottom = self.bounds(0)
        factor = min(width / (right - left), height / (bottom - top))
        centred = self.move(-(left + right) / 2, -(top + bottom) / 2)
        return centred.scale(factor).move(x + width / 2, y + height / 2)

    def styled(self, **style):
        """Sets fill, stroke, width or opacity on every shape."""
        return Drawing(shape._replace(**style) for shape in self.shapes)

    def fade(self, opacity):
        return Drawing(shape._replace(opacity=shape.opacity * opacity) for shape in self.shapes)

    def recolor(self, change):
        """Passes every colour through a function or a dictionary."""
        def paint(color):
            if isinstance(color, Gradient):
                return color._replace(start=paint(color.start), end=paint(color.end))
            return color and (change(color) if callable(change) else change.get(color, color))

        return Drawing(shape._replace(fill=paint(shape.fill), stroke=paint(shape.stroke))
                       for shape in self.shapes)

    def outlined(self, width, color=INK):
        """Puts a border around the silhouette of the opaque shapes."""
        border = [Shape(shape.contours, None, color,
                        2 * width + ((shape.width or 0) if shape.stroke else 0))
                  for shape in self.shapes if shape.opacity == 1]
        return Drawing(border) + self

    def bounds(self, line=LINE):
        """(left, top, right, bottom), with the outlines."""
        xs, ys = [], []
        for shape in self.shapes:
            reach = (shape.width or line) / 2 if shape.stroke else 0
            for segments, _ in shape.contours:
                x, y = zip(*flatten(segments))
                xs += min(x) - reach, max(x) + reach
                ys += min(y) - reach, max(y) + reach
        if not xs:
            raise ValueError("the drawing is empty")
        return min(xs), min(ys), max(xs), max(ys)

    def svg(self):
        """As a picture cropped to the drawing, with its pivot at the drawing's origin."""
        from drawing.svg import Picture

        return Picture(self).svg()
