"""The ground of the first district: streets, paving and gardens, as flat shapes.

Nearly everything here is a rectangle of the drawing kit's grid, so the same list gives the picture and
the points that can be walked to.
"""

import random
from typing import NamedTuple

from district1 import plan
from districts.plan import BAY, grid_point
from drawing import shade, tint, to_world
from drawing.palette import GRASS, PAVING, ROAD, STONE, WHITE
from markup import Element
from tilemap import points_attribute

PAVEMENT = 4  # Cells on each side of a street.
MARGIN = 4  # Cells of paving around a plot.
GARDEN = 4  # Cells of lawn before a block: a passer-by's head must not reach its rooms.


class Area(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def at(position, width, depth):
        x, y = grid_point(position)
        return Area(x, y, x + width, y + depth)

    @staticmethod
    def between(a, b):
        return Area(min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1]))

    def grown(self, by):
        return Area(self.left - by, self.top - by, self.right + by, self.bottom + by)

    def points(self):
        """The whole-numbered points in it, edges included."""
        return {(x, y) for x in range(self.left, self.right + 1)
                for y in range(self.top, self.bottom + 1)}

    def corners(self):
        return [to_world(x, y) for x, y in ((self.left, self.top), (self.right, self.top),
                                            (self.right, self.bottom), (self.left, self.bottom))]


def points_of(areas):
    return set().union(*(area.points() for area in areas))


def _legs(zone):
    bends = [grid_point(zone.street_at(plan.BEND * i)) for i in range(-3, 4)]
    return [Area.between(a, b) for a, b in zip(bends, bends[1:])]


def _along(leg, start, end, near, far):
    """Part of a street's leg: cells along it, and cells to either side of its middle."""
    if leg.top == leg.bottom:
        return Area(leg.left + start, leg.top + near, leg.left + end, leg.top + far)
    return Area(leg.left + near, leg.top + start, leg.left + far, leg.top + end)


def _footpaths():
    for path in plan.PATHS:
        points = [grid_point(position) for position in path]
        for a, b in zip(points, points[1:]):
            turn = b[0], a[1]
            yield from (Area.between(a, turn).grown(2), Area.between(turn, b).grown(2))


class Walk(NamedTuple):
    """Paving that runs straight up the screen, across the grid."""

    x: float
    start: float
    end: float
    half_width: float

    def grown(self, by):
        return self._replace(half_width=self.half_width + by / 2)

    def points(self):
        reach = int(self.half_width * 2)
        return {grid_point((self.x + i / 2, j / 4)) for i in range(-reach, reach + 1)
                for j in range(int(self.start * 4), int(self.end * 4) + 1)
                if (2 * self.x + i + j) % 2 == 0}

    def corners(self):
        left, right = self.x - self.half_width, self.x + self.half_width
        return [(left, self.start), (right, self.start), (right, self.end), (left, self.end)]


def _slivers(cells, widest=3):
    """The strips of lawn between paved cells that are too narrow to look meant."""
    for dx, dy in ((1, 0), (0, 1)):
        for x, y in sorted(cells):
            gaps = (n for n in range(widest + 1) if (x + dx * (n + 1), y + dy * (n + 1)) in cells)
            if gap := next(gaps, 0):
                yield Area(x + dx, y + dy, x + 1 + dx * gap, y + 1 + dy * gap)


HALF = plan.STREET_WIDTH // 2
LEGS = [leg for zone in plan.ZONES for leg in _legs(zone)]
STREETS = [leg.grown(HALF) for leg in LEGS]
# One on each side of every street's middle bend.
CROSSED = [(leg, start) for zone in plan.ZONES for leg, start in zip(_legs(zone)[2:4], (34, 34))]
CROSSINGS = [_along(leg, start, start + 4, -HALF - 1, HALF + 1) for leg, start in CROSSED]

PLOTS = [Area.at(plot.origin, plot.size, plot.size)
         for plot in (*plan.SHOPS, *plan.AMENITIES.values())]
SUPPLY_ROOMS = [Area.at(site.origin, site.width, site.depth)
                for site in (plan.WATER_ROOM, plan.ELECTRIC_ROOM)]
STATIONS = [Area.at(corner, 4, 5) for zone in plan.ZONES for corner in zone.stations]
FOUNTAINS = [Area.at(centre, 0, 0).grown(3) for centre in plan.FOUNTAINS]
PONDS = [Area.at(*pond) for pond in plan.PONDS]

_FRONT_BAYS = [block.bay_origin(bay) for block in plan.BLOCKS for bay in plan.BAYS[:3]]
GARDENS = [Area.at(origin, BAY + GARDEN, BAY + GARDEN) for origin in _FRONT_BAYS]
ENTRANCES = [Walk(x, y + 0.4, y + 3, 1) for x, y in (block.entrance for block in plan.BLOCKS)]

PAVED = [
    *(leg.grown(HALF + PAVEMENT) for leg in LEGS),
    *(area.grown(MARGIN) for area in PLOTS + STATIONS + FOUNTAINS),
    *(area.grown(2) for area in SUPPLY_ROOMS),
    *(Area.at(origin, BAY + GARDEN + 6, BAY + GARDEN + 6) for origin in _FRONT_BAYS),
    *_footpaths(),
    *(Walk(*walk, 1.5) for walk in plan.WALKS),
]
for _ in range(2):  # Filling one sliver can leave another.
    PAVED += _slivers({(x, y) for area in PAVED if isinstance(area, Area)
                       for x in range(area.left, area.right) for y in range(area.top, area.bottom)})
PAVED_POINTS = points_of(PAVED)


def street_points():
    """Where people walk outdoors. Plots are left out: what is built on one brings its own."""
    inside = {(x, y) for x, y in PAVED_POINTS
              if all((x + i, y + j) in PAVED_POINTS for i in (-1, 1) for j in (-1, 1))}
    beside_supply = [area._replace(right=area.right + 5, bottom=area.bottom + 5)
                     for area in SUPPLY_ROOMS]
    taken = points_of(STREETS + PLOTS + STATIONS + FOUNTAINS + GARDENS + beside_supply)
    return inside - taken | points_of(CROSSINGS)


def _joints(areas, step=2):
    """The lines between flagstones, each as long as the paving lets it be."""
    points = points_of(areas)
    for dx, dy in ((1, 0), (0, 1)):
        for x, y in sorted(points):
            if (x * dy + y * dx) % step or (x - dx, y - dy) in points:
                continue
            length = 0
            while (x + dx * (length + 1), y + dy * (length + 1)) in points:
                length += 1
            if length:
                yield [to_world(x, y), to_world(x + dx * length, y + dy * length)]


def _markings():
    for leg in LEGS:
        crossing = [start for crossed, start in CROSSED if crossed == leg]
        for start in range(HALF + 1, 2 * plan.BEND - HALF - 1, 4):
            if all(abs(start - 1 - at) > 4 for at in crossing):
                yield _along(leg, start, start + 2, -0.12, 0.12)
        for at in crossing:
            yield from (_along(leg, at, at + 4, i - 0.3, i + 0.3) for i in range(1 - HALF, HALF))


def ground_object():
    chance = random.Random(1)
    flags = [Area(x, y, x + 2, y + 2) for x, y in sorted(PAVED_POINTS)
             if x % 2 == y % 2 == 0 and chance.random() < 0.1
             and Area(x, y, x + 2, y + 2).points() <= PAVED_POINTS]
    layers = (
        ("Kerbs", [area.grown(0.14) for area in PAVED], shade(PAVING, 0.76)),
        ("Paving", PAVED, PAVING),
        ("Flagstones", flags, tint(PAVING, 0.3)),
        ("Joints", None, shade(PAVING, 0.95)),
        ("GardenKerbs", [area.grown(0.2) for area in GARDENS], shade(STONE, 0.9)),
        ("Gardens", GARDENS, GRASS),
        ("Entrances", ENTRANCES, PAVING),
        ("StreetKerbs", [area.grown(0.35) for area in STREETS], tint(STONE, 0.5)),
        ("Gutters", [area.grown(0.08) for area in STREETS], shade(ROAD, 0.75)),
        ("Streets", STREETS, ROAD),
        ("Markings", list(_markings()), WHITE),
    )
    ground = Element("Object", name="Ground")
    for order, (name, areas, color) in enumerate(layers):
        layer = ground.add("PolygonRenderer", name=name, layer="Ground", order=order)
        if areas is None:
            layer.set(points=points_attribute(*_joints(PAVED)), outline=color, outlineWidth=0.02)
        else:
            layer.set(points=points_attribute(*(area.corners() for area in areas)), color=color)
    return ground
