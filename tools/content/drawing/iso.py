"""Isometric scenes.

x runs towards the lower right and y towards the lower left, both in cells; z is up, in world units.
A cell is 1 x 0.5 world units on the screen, and a world unit is 100 picture units.
"""

import math
from contextlib import contextmanager

from drawing import geometry
from drawing.color import mix, shade, tint
from drawing.depth import Part, back_to_front
from drawing.palette import INK
from drawing.shapes import circle, clip, ellipse, group, line, polygon, rect

CELL = 56  # The length of a cell's edge, in picture units.
TOP, LEFT, RIGHT = 1, 0.92, 0.82  # The share of the light that each face gets.

# Where a thing's own x and y axes point. Things are drawn with their front towards +y, the left.
FACINGS = {"left": (1, 0, 0, 1), "right": (0, 1, 1, 0),
           "back_right": (1, 0, 0, -1), "back_left": (0, 1, -1, 0)}


def project(x, y, z=0):
    """A point of the scene in picture units, y down."""
    return (x - y) * 50, (x + y) * 25 - z * 100


def to_world(x, y, z=0):
    """A point of the scene in world units, y up."""
    return (x - y) * 0.5, z - (x + y) * 0.25


def _middle(points):
    return tuple(sum(axis) / len(points) for axis in zip(*points))


def _outward_normal(face, centre):
    normal = [0, 0, 0]
    for p, q in zip(face, face[1:] + face[:1]):
        for i in range(3):
            normal[i] += (p[i - 2] - q[i - 2]) * (p[i - 1] + q[i - 1])
    outward = sum(n * (m - c) for n, m, c in zip(normal, _middle(face), centre))
    return normal if outward >= 0 else [-n for n in normal]


def _light(normal):
    """How well a face is lit, or None if it is turned away."""
    x, y, z = normal
    if x + y + z / 2 <= 1e-9:
        return None
    z *= CELL / 100
    side = RIGHT if x > y else LEFT
    slope = max(z, 0)**2 / (x * x + y * y + z * z)
    return round(side + (TOP - side) * slope, 2)


def _outline(x, y, w, d, r):
    return geometry.flatten(rect(x, y, w, d, None, r).shapes[0].contours[0][0], 4)


class Iso:
    """A scene of solids and flat decorations. Add them in any order: they are sorted by depth, and
    only those that run into one another are painted in the order in which they were added."""

    def __init__(self, facing="left"):
        self._parts = []
        self._axes = FACINGS[facing]
        self._origin = (0, 0, 0)

    def at(self, x=0, y=0, z=0, facing="left", scale=1):
        """A view for adding to this scene, with its origin moved and its plan turned."""
        view = Iso()
        view._parts = self._parts
        view._origin = self.point(x, y, z)
        a, b, c, d = self._axes
        p, q, r, s = (scale * value for value in FACINGS[facing])
        view._axes = a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s
        return view

    def point(self, x, y, z=0):
        """A point of this view in the scene's own coordinates."""
        a, b, c, d = self._axes
        ox, oy, oz = self._origin
        return ox + a * x + c * y, oy + b * x + d * y, oz + z * self._scale()

    def drawing(self):
        return group(part.drawing for part in back_to_front(self._parts))

    def svg(self):
        return self.drawing().svg()

    @contextmanager
    def together(self):
        """What is added inside this block is painted in that very order, and sorted as one part."""
        start = len(self._parts)
        yield self
        parts = self._parts[start:]
        del self._parts[start:]
        if parts:
            self._add([corner for part in parts for corner in (part.low, part.high)],
                      group(part.drawing for part in parts))

    # Solids. `top` colours the upper face apart; `stroke=None` leaves out the outline.

    def box(self, x, y, z, w, d, h, color, r=0, **style):
        """A box from its far lower corner. `r` rounds its plan."""
        self.prism(_outline(x, y, w, d, r), z, h, color, **style)

    def slab(self, x, y, z, w, d, h, color, r=0.25, **style):
        """A standing box whose front has rounded upper corners: a headboard, a chair's back."""
        outline = _outline(x, z / 0.56, w, h / 0.56, (0, 0, r, r))
        self.extrude([(u, v * 0.56) for u, v in outline], y, d, color, **style)

    def prism(self, plan, z, h, color, **style):
        """A convex plan of (x, y) points, raised."""
        self.loft([(x, y, z) for x, y in plan], [(x, y, z + h) for x, y in plan], color, **style)

    def extrude(self, profile, y, d, color, **style):
        """A convex profile of (x, z) points, drawn out along y."""
        self.loft([(x, y, z) for x, z in profile], [(x, y + d, z) for x, z in profile], color,
                  **style)

    def cylinder(self, x, y, z, radius, h, color, top_radius=None, **style):
        """An upright cylinder, or with `top_radius` a pot, a lampshade or a cone."""
        step = 15 if max(radius, top_radius or 0) < 0.8 else 5

        def ring(r, height):
            return [(*geometry.polar(x, y, r, angle), height) for angle in range(0, 360, step)]

        self.loft(ring(radius, z), ring(radius if top_radius is None else top_radius, z + h), color,
                  **style)

    def roof(self, x, y, z, w, d, h, color, hip=0, **style):
        """A roof with its ridge along x. `hip` draws the ridge in from both ends."""
        near, far = (x + hip, y + d / 2, z + h), (x + w - hip, y + d / 2, z + h)
        self.loft([(x, y, z), (x + w, y, z), (x + w, y + d, z), (x, y + d, z)],
                  [near, far, far, near], color, **style)

    def loft(self, first, second, color, top=None, stroke=INK, opacity=1):
        """The convex solid between two rings of (x, y, z) points."""
        first, second = ([self.point(*point) for point in ring] for ring in (first, second))
        centre = _middle(first + second)
        faces = {}  # Sides that catch the same light are painted as one.
        for i in range(len(first)):
            face = [first[i - 1], first[i], second[i], second[i - 1]]
            if light := _light(_outward_normal(face, centre)):
                faces.setdefault(light, []).extend(face)
        silhouette = geometry.hull(project(*point) for point in first + second)
        paint = [polygon(silhouette, shade(color, LEFT), stroke=None)] if opacity == 1 else []
        for light, points in faces.items():
            if light != LEFT or opacity != 1:
                paint.append(self._side(points, shade(color, light)))
        crease = stroke and mix(shade(color, 0.7), stroke, 0.35)
        for cap, fill in ((first, color), (second, top or color)):
            if light := _light(_outward_normal(cap, centre)):
                paint.append(polygon([project(*point) for point in cap], shade(fill, light),
                                     stroke=crease, width=1.3))
        edge = stroke and polygon(silhouette, None, stroke=stroke, width=None)
        self._add(first + second, group(group(paint).fade(opacity), edge))

    def ball(self, x, y, z, radius, color):
        """A sphere around a point; its radius is in world units."""
        r = radius * 100
        body = circle(0, 0, r, shade(color, 0.88), stroke=None)
        self.sprite(x, y, z, group(
            body, clip(circle(-0.16 * r, -0.2 * r, 0.92 * r, color, stroke=None), body),
            ellipse(-0.35 * r, -0.42 * r, 0.24 * r, 0.16 * r, tint(color, 0.55), stroke=None),
            circle(0, 0, r, None)))

    def rod(self, points, color, width=5, r=0, stroke=INK):
        """A tube through (x, y, z) points; its width is in picture units."""
        points = [self.point(*point) for point in points]
        tube = line([project(*point) for point in points], color, width * self._scale(), r)
        self._add(points, tube.outlined(1.8, stroke) if stroke else tube)

    # Flat things. Those on a face that is turned away are left out.

    def floor(self, z, *shapes):
        """Lays shapes, drawn in (x, y), on a level plane."""
        self._plane((0, 0, z), (1, 0, 0), (0, 1, 0), None, group(shapes))

    def front(self, y, *shapes):
        """Puts shapes, drawn in (x, z), on a face that looks towards +y."""
        self._plane((0, y, 0), (1, 0, 0), (0, 0, 1), (0, 1), group(shapes))

    def back(self, y, *shapes):
        self._plane((0, y, 0), (1, 0, 0), (0, 0, 1), (0, -1), group(shapes))

    def side(self, x, *shapes):
        """Puts shapes, drawn in (y, z), on a face that looks towards +x."""
        self._plane((x, 0, 0), (0, 1, 0), (0, 0, 1), (1, 0), group(shapes))

    def hang(self, x, y, z, *shapes):
        """Hangs an ordinary drawing, undistorted and never mirrored, on a face towards +y."""
        across = math.copysign(1 / CELL, self._axes[0] - self._axes[1])
        self._plane((x, y, z), (across, 0, 0), (0, 0, -0.01), (0, 1), group(shapes))

    def sheet(self, points, color, r=0, **style):
        """A flat polygon through any (x, y, z) points, seen from both sides."""
        points = [self.point(*point) for point in points]
        self._add(points, polygon([project(*point) for point in points], color, r, **style))

    def sprite(self, x, y, z, *shapes):
        """Stands an ordinary drawing at a point, facing the viewer."""
        drawing = group(shapes).scale(self._scale())
        px, py, pz = self.point(x, y, z)
        left, top, right, bottom = drawing.bounds()
        self._add([(px + min(left, 0) / 100, py - max(right, 0) / 100, pz - min(bottom, 0) / 100),
                   (px + max(right, 0) / 100, py - min(left, 0) / 100, pz - top / 100)],
                  drawing.move(*project(px, py, pz)))

    def shadow(self, x, y, w, d, r=0.3):
        """A soft patch on the ground, under everything."""
        self.floor(0, rect(x, y, w, d, INK, r, stroke=None, opacity=0.14))

    def _scale(self):
        return abs(self._axes[0] + self._axes[1])

    @staticmethod
    def _side(corners, color):
        """Joins neighbouring quadrilaterals, each given by four corners in turn, into strips."""
        strips = []
        for i in range(0, len(corners), 4):
            a, b, c, d = corners[i:i + 4]
            if strips and (strips[-1][0][-1], strips[-1][1][-1]) == (a, d):
                strips[-1][0].append(b)
                strips[-1][1].append(c)
            else:
                strips.append(([a, b], [d, c]))
        return group(polygon([project(*point) for point in one + other[::-1]], color, stroke=color,
                             width=0.4) for one, other in strips)

    def _plane(self, origin, u, v, normal, drawing):
        a, b, c, d = self._axes
        if not drawing.shapes or normal and (a + b) * normal[0] + (c + d) * normal[1] <= 0:
            return

        def place(s, t):
            return self.point(*(o + s * i + t * j for o, i, j in zip(origin, u, v)))

        (ox, oy), (ux, uy), (vx, vy) = (project(*place(*st)) for st in ((0, 0), (1, 0), (0, 1)))
        left, top, right, bottom = drawing.styled(stroke=None).bounds()
        self._add([place(left, top), place(right, bottom)],
                  drawing.transform(ux - ox, uy - oy, vx - ox, vy - oy, ox, oy, self._scale()))

    def _add(self, points, drawing):
        axes = list(zip(*points))
        self._parts.append(Part(tuple(map(min, axes)), tuple(map(max, axes)), drawing))
