"""The ground of Neon Heights: asphalt streets with zebra crossings, grey pavements of square slabs,
paved plazas, planted beds before the towers, tram rails down the first street, the deck of the
raised roads of the other two, and the railway behind the last zone."""

import random

from art import city
from district2 import plan
from districts.ground import (Area, Walk, along, filled, footpaths, ground_object as flat_ground,
                              joints, legs, points_of)
from districts.plan import BAY, BAYS, BEND, STREET_WIDTH, grid_point
from drawing import shade, tint
from drawing.palette import WHITE, YELLOW

PAVEMENT = 4  # Cells on each side of a street.
MARGIN = 4  # Cells of paving around a plot.
GARDEN = 4  # Cells of planted bed before a block: a passer-by's head must not reach its rooms.
HALF = STREET_WIDTH // 2
DECK = 0.35  # World units of a raised road's deck below its edge,
CLEARANCE = 1.1  # and of its columns below that.

PAVING = "#D6D4D0"
PLAZA = "#E8DCCB"
BED = "#6FA65A"
RAIL = "#8E95A3"

LEGS = {zone.id: legs(zone) for zone in plan.ZONES}
STREETS = [leg.grown(HALF) for zone_legs in LEGS.values() for leg in zone_legs]
RAISED = [leg.grown(HALF) for zone in plan.ZONES[1:] for leg in LEGS[zone.id]]
# A crossing on each side of every street's middle bend, and one more at its ends.
CROSSED = [(leg, start) for zone_legs in LEGS.values()
           for leg, start in zip(zone_legs[1:5], (30, 34, 34, 10))]
CROSSINGS = [along(leg, start, start + 4, -HALF - 1, HALF + 1) for leg, start in CROSSED]
LAY_BY_LENGTH = 10  # Cells along the kerb: a car's length and room to pull in.


def _lay_by(zone, x, depth):
    """Asphalt let into the far pavement, so many cells deep, where a car pulls up off a lane that
    it cannot stop in."""
    middle = grid_point(zone.street_at(x))
    leg = next(leg for leg in LEGS[zone.id]
               if leg.left <= middle[0] <= leg.right and leg.top <= middle[1] <= leg.bottom)
    # A step across the street moves as far along it, so the middle is taken at the kerb.
    along_at = [round(value + zone.kerb) for value in middle]
    kerb = -HALF - depth
    if leg.top == leg.bottom:
        start = along_at[0] - LAY_BY_LENGTH // 2
        return Area(start, leg.top + kerb, start + LAY_BY_LENGTH, leg.top - HALF)
    start = along_at[1] - LAY_BY_LENGTH // 2
    return Area(leg.left + kerb, start, leg.left - HALF, start + LAY_BY_LENGTH)


_STOPS = (plan.ZONES[0].stop, plan.RICH_MAN_STOP)
LAY_BYS = [_lay_by(plan.ZONES[0], x, 1.8) for x in _STOPS]
# Where nobody walks: its whole cells, so that the pavement's edge beside it stays free to step out on.
_DRIVEN = [_lay_by(plan.ZONES[0], x, 1) for x in _STOPS]

PLOTS = [Area.at(plot.origin, plot.size, plot.size)
         for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())]
SUPPLY_ROOMS = [Area.at(plan.WATER_ROOM.origin, plan.WATER_ROOM.width, plan.WATER_ROOM.depth)]
PLANT = Area.at(plan.POWER_PLANT.origin, plan.POWER_PLANT.width, plan.POWER_PLANT.depth)
STATIONS = [Area.at(corner, 4, 5) for zone in plan.ZONES for corner in zone.stations]
PLAZAS = [Area.at(*plaza) for plaza in plan.PLAZAS]

_FRONT_BAYS = [block.bay_origin(bay) for block in plan.BLOCKS for bay in BAYS[:3]]
GARDENS = [Area.at(origin, BAY + GARDEN, BAY + GARDEN) for origin in _FRONT_BAYS]
ENTRANCES = [Walk(x, y + 0.4, y + 3, 1) for x, y in (block.entrance for block in plan.BLOCKS)]

PAVED = filled([
    *(leg.grown(HALF + PAVEMENT) for zone_legs in LEGS.values() for leg in zone_legs),
    *(area.grown(MARGIN) for area in PLOTS + STATIONS + PLAZAS + [PLANT]),
    *(area.grown(2) for area in SUPPLY_ROOMS),
    *(Area.at(origin, BAY + GARDEN + 6, BAY + GARDEN + 6) for origin in _FRONT_BAYS),
    *footpaths(plan.PATHS),
    *(Walk(*walk, 1.5) for walk in plan.WALKS),
], widest=10)  # A city centre leaves no scraps of bare ground between its pavements.
PAVED_POINTS = points_of(PAVED)

_RAIL_Y, _RAIL_WIDTH = plan.RAILWAY
RAILWAY = Area(-400, _RAIL_Y - _RAIL_WIDTH // 2, 400, _RAIL_Y + _RAIL_WIDTH // 2)


def street_points():
    """Where people walk outdoors. Plots are left out: what is built on one brings its own."""
    inside = {(x, y) for x, y in PAVED_POINTS
              if all((x + i, y + j) in PAVED_POINTS for i in (-1, 1) for j in (-1, 1))}
    beside_supply = [area._replace(right=area.right + 5, bottom=area.bottom + 5)
                     for area in SUPPLY_ROOMS]
    taken = points_of(STREETS + _DRIVEN + PLOTS + STATIONS + GARDENS + beside_supply +
                      [PLANT.grown(1)])
    return inside - taken | points_of(CROSSINGS)


def _lowered(area, by):
    """The corners of an area moved down the screen, as the side of a deck."""
    return [(x, y - by) for x, y in area.corners()]


class _Shape:
    """Corners given outright, for the layers that take areas."""

    def __init__(self, corners):
        self._corners = corners

    def corners(self):
        return self._corners


def _columns():
    """The columns under the near edge of each raised road, a front face each."""
    for zone in plan.ZONES[1:]:
        for x in range(-60, 61, 6):
            edge_x, edge_y = zone.street_at(x, HALF + 0.35)
            top, bottom = edge_y - DECK + 0.05, edge_y - DECK - CLEARANCE
            yield _Shape([(edge_x - 0.22, top), (edge_x + 0.22, top), (edge_x + 0.22, bottom),
                          (edge_x - 0.22, bottom)])


def _markings():
    for zone_legs in LEGS.values():
        for leg in zone_legs:
            crossing = [start for crossed, start in CROSSED if crossed == leg]
            for start in range(HALF + 1, 2 * BEND - HALF - 1, 3):
                if all(abs(start - 1 - at) > 4 for at in crossing):
                    yield along(leg, start, start + 1.5, -0.1, 0.1)


def _zebras():
    for leg, at in CROSSED:
        yield from (along(leg, at, at + 4, i - 0.35, i + 0.35) for i in range(1 - HALF, HALF))


def _edge_lines():
    """Solid lines a cell in from each kerb."""
    for zone_legs in LEGS.values():
        for leg in zone_legs:
            for side in (-HALF + 0.8, HALF - 0.8):
                yield along(leg, 0, 2 * BEND, side - 0.06, side + 0.06)


def _rails():
    """Two tracks down the middle of the first street."""
    for leg in LEGS[plan.ZONES[0].id]:
        for middle in (-1.6, 1.6):
            for rail in (-0.55, 0.55):
                yield along(leg, -HALF, 2 * BEND + HALF, middle + rail - 0.07,
                            middle + rail + 0.07)


def _sleepers():
    for leg in LEGS[plan.ZONES[0].id]:
        for at in range(-HALF, 2 * BEND + HALF, 1):
            for middle in (-1.6, 1.6):
                yield along(leg, at + 0.35, at + 0.65, middle - 0.8, middle + 0.8)


def _railway():
    left, top, right, bottom = RAILWAY
    yield RAILWAY
    for middle in (top + 1.5, bottom - 1.5):
        yield from (Area(left, middle + rail - 0.08, right, middle + rail + 0.08)
                    for rail in (-0.6, 0.6))


def _railway_sleepers():
    left, top, right, bottom = RAILWAY
    for x in range(int(left), int(right)):
        for middle in (top + 1.5, bottom - 1.5):
            yield Area(x + 0.3, middle - 0.95, x + 0.7, middle + 0.95)


def _plaza_rings():
    for area in PLAZAS:
        yield from (area.grown(-step) for step in (1, 3))


def ground_object():
    chance = random.Random(2)
    slabs = [Area(x, y, x + 2, y + 2) for x, y in sorted(PAVED_POINTS)
             if x % 2 == y % 2 == 0 and chance.random() < 0.06
             and Area(x, y, x + 2, y + 2).points() <= PAVED_POINTS]
    railway = list(_railway())
    layers = (
        ("Ballast", [RAILWAY.grown(0.3)], "#8C8577"),
        ("Kerbs", [area.grown(0.14) for area in PAVED], shade(PAVING, 0.72)),
        ("Paving", PAVED, PAVING),
        ("Slabs", slabs, tint(PAVING, 0.35)),
        ("Joints", list(joints(PAVED)), shade(PAVING, 0.9), 0.02),
        ("PlazaKerbs", [area.grown(0.2) for area in PLAZAS], shade(PLAZA, 0.8)),
        ("Plazas", PLAZAS, PLAZA),
        ("PlazaRings", list(_plaza_rings()), "#D9A86B"),
        ("PlazaInsides", [area.grown(-step - 0.3) for area in PLAZAS for step in (1, 3)], PLAZA),
        ("BedKerbs", [area.grown(0.25) for area in GARDENS], "#9A9CA4"),
        ("Beds", GARDENS, BED),
        ("Entrances", ENTRANCES, PAVING),
        ("Columns", list(_columns()), "#9A9FAE"),
        ("Decks", [_Shape(_lowered(area.grown(0.35), DECK)) for area in RAISED], "#7B8092"),
        ("StreetKerbs", [area.grown(0.35) for area in STREETS + LAY_BYS], "#A7ABB6"),
        ("Gutters", [area.grown(0.08) for area in STREETS + LAY_BYS], shade(city.ASPHALT, 0.8)),
        ("Streets", STREETS + LAY_BYS, city.ASPHALT),
        ("Sleepers", list(_sleepers()), shade(city.ASPHALT, 0.82)),
        ("Rails", list(_rails()), RAIL),
        ("EdgeLines", list(_edge_lines()), tint(city.ASPHALT, 0.45)),
        ("Markings", list(_markings()), YELLOW),
        ("Crossings", list(_zebras()), WHITE),
        ("Track", railway[:1], "#77706A"),
        ("TrackSleepers", list(_railway_sleepers()), "#6A5546"),
        ("TrackRails", railway[1:], "#C3CBD4"),
    )
    return flat_ground(layers)
