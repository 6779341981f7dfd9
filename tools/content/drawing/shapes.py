"""Flat shapes. Each takes a fill (None for none) and optionally `stroke` (a colour or None),
`width` and `opacity`. Shapes are outlined in ink unless told otherwise."""

from drawing import geometry
from drawing.palette import INK
from drawing.vector import LINE, Drawing, Shape


def _shape(contour, fill, **style):
    return Drawing([Shape((contour, ), fill, **style)])


def group(*parts):
    """Joins drawings, and lists of them, back to front. None and False are skipped."""
    shapes = []
    for part in parts:
        if part:
            shapes += (part if isinstance(part, Drawing) else group(*part)).shapes
    return Drawing(shapes)


def polygon(points, fill, r=0, **style):
    """`r` rounds the corners: one radius, or one for each corner."""
    return _shape(geometry.rounded(list(points), r), fill, **style)


def rect(x, y, w, h, fill, r=0, **style):
    if not isinstance(r, tuple):
        r = min(r, abs(w) / 2, abs(h) / 2)
    return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill, r, **style)


def circle(x, y, radius, fill, **style):
    return _shape((geometry.arc_segments(x, y, radius, 0, 360), True), fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return circle(0, 0, 1, fill, **style).transform(rx, 0, 0, ry, x, y)


def path(data, fill, **style):
    """A shape from SVG path data, without arcs. A contour inside another is a hole."""
    return Drawing([Shape(geometry.parse_path(data), fill, **style)])


def star(x, y, radius, fill, points=5, inner=0.5, r=0, **style):
    corners = [
        geometry.polar(x, y, radius * (inner if i % 2 else 1), i * 180 / points - 90)
        for i in range(2 * points)]
    return polygon(corners, fill, r, **style)


def sector(x, y, radius, start, end, fill, **style):
    """A slice of a circle. Angles run clockwise from three o'clock."""
    return _shape((geometry.arc_segments(x, y, radius, start, end) + (((x, y), ), ), True), fill,
                  **style)


def line(points, color=INK, width=None, r=0, **style):
    """A line with round ends through the points."""
    return _shape(geometry.rounded(list(points), r, False), None, stroke=color, width=width,
                  **style)


def stroke(data, color=INK, width=None, **style):
    """A line along SVG path data."""
    return path(data, None, stroke=color, width=width, **style)


def arc(x, y, radius, start, end, color=INK, width=None, **style):
    return _shape((geometry.arc_segments(x, y, radius, start, end), False), None, stroke=color,
                  width=width, **style)


def union(*parts, width=LINE, color=INK):
    """Melts shapes into one, with an outline around the whole only."""
    shapes = [
        shape._replace(stroke=None) if shape.fill else shape for shape in group(*parts).shapes]
    return Drawing(shapes).outlined(width, color)


def clip(drawing, window):
    """The part of a drawing that lies inside a convex shape."""
    edge = geometry.hull(point for shape in window.shapes for segments, _ in shape.contours
                         for point in geometry.flatten(segments))
    shapes = []
    for shape in group(drawing).shapes:
        contours = []
        for segments, closed in shape.contours:
            points = geometry.cut(geometry.flatten(segments), edge, closed)
            if len(points) > 1:
                contours.append(geometry.polyline(points, closed))
        if contours:
            shapes.append(shape._replace(contours=tuple(contours)))
    return Drawing(shapes)
