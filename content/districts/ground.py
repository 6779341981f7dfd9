"""The flat ground of a district: streets, paving and lawns as rectangles of the drawing kit's grid.

Nearly everything is a rectangle of cells, so the same list gives the picture and the points that
can be walked to. A district's own ground.py says which rectangles it has and how they are coloured.
"""

from typing import NamedTuple

from districts.plan import BAY, BAYS, BEND, STREET_WIDTH, grid_point
from drawing import to_world
from markup import Element
from tilemap import points_attribute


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


def legs(zone):
    """The straight stretches of a zone's street, between its bends."""
    bends = [grid_point(zone.street_at(BEND * i)) for i in range(-3, 4)]
    return [Area.between(a, b) for a, b in zip(bends, bends[1:])]


def along(leg, start, end, near, far):
    """Part of a street's leg: cells along it, and cells to either side of its middle."""
    if leg.top == leg.bottom:
        return Area(leg.left + start, leg.top + near, leg.left + end, leg.top + far)
    return Area(leg.left + near, leg.top + start, leg.left + far, leg.top + end)


def footpaths(paths):
    """Paving along paths of world positions; between two of them a path makes one square turn."""
    for path in paths:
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


def slivers(cells, widest=3):
    """The strips of lawn between paved cells that are too narrow to look meant."""
    for dx, dy in ((1, 0), (0, 1)):
        for x, y in sorted(cells):
            gaps = (n for n in range(widest + 1) if (x + dx * (n + 1), y + dy * (n + 1)) in cells)
            if gap := next(gaps, 0):
                yield Area(x + dx, y + dy, x + 1 + dx * gap, y + 1 + dy * gap)


def filled(paved, rounds=2, widest=3):
    """Paving with the slivers between its rectangles, up to so many cells wide, paved too."""
    paved = list(paved)
    for _ in range(rounds):  # Filling one sliver can leave another.
        paved += slivers({(x, y) for area in paved if isinstance(area, Area)
                          for x in range(area.left, area.right) for y in range(area.top, area.bottom)},
                         widest)
    return paved


def joints(areas, step=2):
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


def ground_object(layers, name="Ground", spacing=1):
    """The ground as flat shapes, from the bottom up: (name, areas, colour) for filled ones, and
    (name, lines, colour, width) for lines. With a spacing, there is room between two layers'
    orders for what lies between them."""
    ground = Element("Object", name=name)
    for order, (layer_name, shapes, color, *width) in enumerate(layers):
        layer = ground.add("PolygonRenderer", name=layer_name, layer="Ground",
                           order=order * spacing)
        if width:
            layer.set(points=points_attribute(*shapes), outline=color, outlineWidth=width[0])
        else:
            layer.set(points=points_attribute(*(area.corners() for area in shapes)), color=color)
    return ground


class Site:
    """The areas of a district whose zones each lie behind a street, as every district's plan has
    them: the streets and their crossings, the plots, supply rooms, stations and plazas, the beds
    before the blocks and the ways into them, and the paving that joins them all. `lots` are more
    squares (far corner, width, depth) to pave round, as plazas are."""

    def __init__(self, plan, pavement=4, margin=4, garden=4, lots=()):
        half = STREET_WIDTH // 2
        self.legs = {zone.id: legs(zone) for zone in plan.ZONES}
        self.streets = [leg.grown(half) for zone_legs in self.legs.values() for leg in zone_legs]
        # A crossing on each side of every street's middle bend, and one more at its ends.
        self.crossed = [(leg, start) for zone_legs in self.legs.values()
                        for leg, start in zip(zone_legs[1:5], (30, 34, 34, 10))]
        self.crossings = [along(leg, start, start + 4, -half - 1, half + 1)
                          for leg, start in self.crossed]
        self.plots = [Area.at(plot.origin, plot.size, plot.size)
                      for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())]
        self.supply_rooms = [Area.at(site.origin, site.width, site.depth)
                             for site in (plan.WATER_ROOM, plan.ELECTRIC_ROOM)]
        self.stations = [Area.at(corner, 4, 5) for zone in plan.ZONES for corner in zone.stations]
        self.plazas = [Area.at(*plaza) for plaza in plan.PLAZAS]
        self.lots = [Area.at(*lot) for lot in lots]
        front_bays = [block.bay_origin(bay) for block in plan.BLOCKS for bay in BAYS[:3]]
        self.gardens = [Area.at(origin, BAY + garden, BAY + garden) for origin in front_bays]
        self.entrances = [Walk(x, y + 0.4, y + 3, 1)
                          for x, y in (block.entrance for block in plan.BLOCKS)]
        self.paved = filled([
            *(leg.grown(half + pavement) for zone_legs in self.legs.values() for leg in zone_legs),
            *(area.grown(margin)
              for area in self.plots + self.stations + self.plazas + self.lots),
            *(area.grown(2) for area in self.supply_rooms),
            *(Area.at(origin, BAY + garden + 6, BAY + garden + 6) for origin in front_bays),
            *footpaths(plan.PATHS),
            *(Walk(*walk, 1.5) for walk in plan.WALKS),
        ], widest=6)
        self.paved_points = points_of(self.paved)

    def street_points(self):
        """Where people walk outdoors. Plots are left out: what is built on one brings its own."""
        paved = self.paved_points
        inside = {(x, y) for x, y in paved
                  if all((x + i, y + j) in paved for i in (-1, 1) for j in (-1, 1))}
        beside_supply = [area._replace(right=area.right + 5, bottom=area.bottom + 5)
                         for area in self.supply_rooms]
        taken = points_of(self.streets + self.plots + self.stations + self.gardens + beside_supply)
        return inside - taken | points_of(self.crossings)


class Shape:
    """Corners given outright, for the layers that take areas."""

    def __init__(self, corners):
        self._corners = corners

    def corners(self):
        return self._corners

