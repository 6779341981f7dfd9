"""The ground of the first district: streets, paving and gardens, as flat shapes.

Its rectangles are those of every district (districts/ground.py).
"""

import random

from district1 import plan
from districts.ground import (Area, Walk, along, filled, footpaths, ground_object as flat_ground,
                              joints, legs, points_of)
from districts.plan import BAY
from drawing import shade, tint
from drawing.palette import GRASS, PAVING, ROAD, STONE, WHITE

PAVEMENT = 4  # Cells on each side of a street.
MARGIN = 4  # Cells of paving around a plot.
GARDEN = 4  # Cells of lawn before a block: a passer-by's head must not reach its rooms.


HALF = plan.STREET_WIDTH // 2
LEGS = [leg for zone in plan.ZONES for leg in legs(zone)]
STREETS = [leg.grown(HALF) for leg in LEGS]
# One on each side of every street's middle bend.
CROSSED = [(leg, start) for zone in plan.ZONES for leg, start in zip(legs(zone)[2:4], (34, 34))]
CROSSINGS = [along(leg, start, start + 4, -HALF - 1, HALF + 1) for leg, start in CROSSED]

PLOTS = [Area.at(plot.origin, plot.size, plot.size)
         for plot in (*plan.SHOPS, *plan.AMENITIES.values())]
SUPPLY_ROOMS = [Area.at(site.origin, site.width, site.depth)
                for site in (plan.WATER_ROOM, plan.ELECTRIC_ROOM)]
STATIONS = [Area.at(corner, 4, 5) for zone in plan.ZONES for corner in zone.stations]
FOUNTAINS = [Area.at(centre, 0, 0).grown(3) for centre in plan.FOUNTAINS]
PONDS = [Area.at(*pond) for pond in plan.PONDS]
SQUARES = [Area.at(*square) for square in plan.LANDMARK_SQUARES]

_FRONT_BAYS = [block.bay_origin(bay) for block in plan.BLOCKS for bay in plan.BAYS[:3]]
GARDENS = [Area.at(origin, BAY + GARDEN, BAY + GARDEN) for origin in _FRONT_BAYS]
ENTRANCES = [Walk(x, y + 0.4, y + 3, 1) for x, y in (block.entrance for block in plan.BLOCKS)]

PAVED = filled([
    *(leg.grown(HALF + PAVEMENT) for leg in LEGS),
    *(area.grown(MARGIN) for area in PLOTS + STATIONS + FOUNTAINS),
    *(area.grown(2) for area in SUPPLY_ROOMS + SQUARES),
    *(Area.at(origin, BAY + GARDEN + 6, BAY + GARDEN + 6) for origin in _FRONT_BAYS),
    *footpaths(plan.PATHS),
    *(Walk(*walk, 1.5) for walk in plan.WALKS),
])
PAVED_POINTS = points_of(PAVED)


def street_points():
    """Where people walk outdoors. Plots are left out: what is built on one brings its own."""
    inside = {(x, y) for x, y in PAVED_POINTS
              if all((x + i, y + j) in PAVED_POINTS for i in (-1, 1) for j in (-1, 1))}
    beside_supply = [area._replace(right=area.right + 5, bottom=area.bottom + 5)
                     for area in SUPPLY_ROOMS]
    taken = points_of(STREETS + PLOTS + STATIONS + FOUNTAINS + GARDENS + beside_supply)
    return inside - taken | points_of(CROSSINGS)


def _markings():
    for leg in LEGS:
        crossing = [start for crossed, start in CROSSED if crossed == leg]
        for start in range(HALF + 1, 2 * plan.BEND - HALF - 1, 4):
            if all(abs(start - 1 - at) > 4 for at in crossing):
                yield along(leg, start, start + 2, -0.12, 0.12)
        for at in crossing:
            yield from (along(leg, at, at + 4, i - 0.3, i + 0.3) for i in range(1 - HALF, HALF))


def ground_object():
    chance = random.Random(1)
    flags = [Area(x, y, x + 2, y + 2) for x, y in sorted(PAVED_POINTS)
             if x % 2 == y % 2 == 0 and chance.random() < 0.1
             and Area(x, y, x + 2, y + 2).points() <= PAVED_POINTS]
    layers = (
        ("Kerbs", [area.grown(0.14) for area in PAVED], shade(PAVING, 0.76)),
        ("Paving", PAVED, PAVING),
        ("Flagstones", flags, tint(PAVING, 0.3)),
        ("Joints", list(joints(PAVED)), shade(PAVING, 0.95), 0.02),
        ("GardenKerbs", [area.grown(0.2) for area in GARDENS], shade(STONE, 0.9)),
        ("Gardens", GARDENS, GRASS),
        ("Entrances", ENTRANCES, PAVING),
        ("StreetKerbs", [area.grown(0.35) for area in STREETS], tint(STONE, 0.5)),
        ("Gutters", [area.grown(0.08) for area in STREETS], shade(ROAD, 0.75)),
        ("Streets", STREETS, ROAD),
        ("Markings", list(_markings()), WHITE),
    )
    return flat_ground(layers)
