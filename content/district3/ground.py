"""The ground of Sunset Bay: sand, the canals that wind where other districts have streets, with
stone quays and wooden footbridges, boardwalks of planks along them, decks of planks before the
venues, beds of beach grass before the cottages, and the beach and the open sea below the first
canal."""

import math
import random
from functools import cache

from art import bay
from district3 import plan
from districts.ground import (Area, Walk, along, filled, footpaths, ground_object as flat_ground,
                              joints, legs, points_of)
from districts.plan import BAY, BAYS, BEND, STREET_WIDTH, grid_point
from drawing import shade, tint

PAVEMENT = 4  # Cells of boardwalk on each side of a canal.
MARGIN = 4  # Cells of decking around a plot.
GARDEN = 4  # Cells of beach grass before a block: a passer-by's head must not reach its rooms.
HALF = STREET_WIDTH // 2

PAVING = "#E3C99E"  # Bleached planks.
PLAZA = "#EBD7B4"
BED = "#9CC07A"
QUAY = "#B9AFA0"
WATER = "#4DB3CF"

LEGS = {zone.id: legs(zone) for zone in plan.ZONES}
STREETS = [leg.grown(HALF) for zone_legs in LEGS.values() for leg in zone_legs]
# A footbridge on each side of every canal's middle bend, and one more at its ends.
CROSSED = [(leg, start) for zone_legs in LEGS.values()
           for leg, start in zip(zone_legs[1:5], (30, 34, 34, 10))]
CROSSINGS = [along(leg, start, start + 4, -HALF - 1, HALF + 1) for leg, start in CROSSED]

PLOTS = [Area.at(plot.origin, plot.size, plot.size)
         for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())]
SUPPLY_ROOMS = [Area.at(site.origin, site.width, site.depth)
                for site in (plan.WATER_ROOM, plan.ELECTRIC_ROOM)]
STATIONS = [Area.at(corner, 4, 5) for zone in plan.ZONES for corner in zone.stations]
PLAZAS = [Area.at(*plaza) for plaza in plan.PLAZAS]
PLANT = Area(0, 0, 0, 0)  # The bay has no power plant.

_FRONT_BAYS = [block.bay_origin(bay) for block in plan.BLOCKS for bay in BAYS[:3]]
GARDENS = [Area.at(origin, BAY + GARDEN, BAY + GARDEN) for origin in _FRONT_BAYS]
ENTRANCES = [Walk(x, y + 0.4, y + 3, 1) for x, y in (block.entrance for block in plan.BLOCKS)]

PAVED = filled([
    *(leg.grown(HALF + PAVEMENT) for zone_legs in LEGS.values() for leg in zone_legs),
    *(area.grown(MARGIN) for area in PLOTS + STATIONS + PLAZAS),
    *(area.grown(2) for area in SUPPLY_ROOMS),
    *(Area.at(origin, BAY + GARDEN + 6, BAY + GARDEN + 6) for origin in _FRONT_BAYS),
    *footpaths(plan.PATHS),
    *(Walk(*walk, 1.5) for walk in plan.WALKS),
], widest=6)
PAVED_POINTS = points_of(PAVED)


def street_points():
    """Where people walk outdoors. Plots are left out: what is built on one brings its own."""
    inside = {(x, y) for x, y in PAVED_POINTS
              if all((x + i, y + j) in PAVED_POINTS for i in (-1, 1) for j in (-1, 1))}
    beside_supply = [area._replace(right=area.right + 5, bottom=area.bottom + 5)
                     for area in SUPPLY_ROOMS]
    taken = points_of(STREETS + PLOTS + STATIONS + GARDENS + beside_supply)
    return inside - taken | points_of(CROSSINGS)


class _Shape:
    """Corners given outright, for the layers that take areas."""

    def __init__(self, corners):
        self._corners = corners

    def corners(self):
        return self._corners


SHORE_LEFT, SHORE_RIGHT, LAND_TOP = -140, 140, 400
SHORE_PIECE = 5  # Waves of a shore's edge in one piece of its band.


def _shore(y, wobble, top, step=4):
    """The land above a wavy line across the whole district, up to `top`, where the band above
    covers it. In pieces a few waves wide, so that a frame draws again only those about what
    changed in it, where one shape as wide as the district was drawn in every box of every frame."""
    edge = [(x, y + wobble * ((x // step) % 3 - 1) * 0.4)
            for x in range(SHORE_LEFT, SHORE_RIGHT + 1, step)]
    for start in range(0, len(edge) - 1, SHORE_PIECE):
        piece = edge[start:start + SHORE_PIECE + 1]
        yield _Shape([(piece[0][0], top), *piece, (piece[-1][0], top)])


def _land(bottom):
    """The sand above the shore's bands, as one plain shape."""
    return _Shape([(SHORE_LEFT, LAND_TOP), (SHORE_LEFT, bottom), (SHORE_RIGHT, bottom),
                   (SHORE_RIGHT, LAND_TOP)])


def _ripples():
    """Foam crests on the open sea, scattered but fixed."""
    chance = random.Random(3)
    for _ in range(160):
        x, y = chance.uniform(-130, 130), chance.uniform(-150, plan.SHORE - 4)
        length = chance.uniform(1.5, 3.5)
        yield [(x - length, y), (x - length / 2, y + 0.18), (x, y), (x + length / 2, y - 0.18),
               (x + length, y)]


def _canal_ripples():
    """Short lines along each canal's legs, a little off its middle."""
    for zone_legs in LEGS.values():
        for leg in zone_legs:
            for start in range(2, 2 * BEND - 2, 5):
                yield along(leg, start, start + 1.8, -0.9, -0.8)
                yield along(leg, start + 2.5, start + 3.6, 1.2, 1.3)


def _patches(seed, count, size, bottom=plan.SHORE + 5):
    """Soft patches on the open sand, each an oval of world units across, clear of what is paved,
    planted or built: darker dune sand, or beach grass."""
    chance = random.Random(seed)
    solid = PAVED_POINTS | points_of(GARDENS + PLOTS + SUPPLY_ROOMS)
    left, _, right, top = plan.ZONES[-1].view
    placed = 0
    for _ in range(count * 6):
        x, y = chance.uniform(left - 4, right + 4), chance.uniform(bottom, top + 6)
        rx = chance.uniform(*size)
        ry = rx * chance.uniform(0.35, 0.5)
        gx, gy = grid_point((x, y))
        reach = round(rx * 2) + 2
        if any((gx + i, gy + j) in solid for i in range(-reach, reach + 1, 2)
               for j in range(-reach, reach + 1, 2)):
            continue
        wobble = [chance.uniform(0.8, 1.15) for _ in range(10)]
        yield _Shape([(x + rx * w * math.cos(i * math.pi / 5),
                       y + ry * w * math.sin(i * math.pi / 5)) for i, w in enumerate(wobble)])
        placed += 1
        if placed == count:
            return


def _bridges():
    """Each footbridge's deck of planks, with a rail along both sides."""
    for leg, at in CROSSED:
        yield from (along(leg, at, at + 4, i - 0.4, i + 0.4) for i in range(-HALF - 1, HALF + 1))


def _bridge_rails():
    for leg, at in CROSSED:
        yield along(leg, at - 0.15, at + 0.15, -HALF - 1, HALF + 1)
        yield along(leg, at + 3.85, at + 4.15, -HALF - 1, HALF + 1)


def _plaza_rings():
    for area in PLAZAS:
        yield from (area.grown(-step) for step in (1, 3))


SPACING = 2  # Between the ground's layers' orders, for the boats that pass under the bridges.


@cache
def _layers():
    chance = random.Random(2)
    boards = [Area(x, y, x + 2, y + 1) for x, y in sorted(PAVED_POINTS)
              if x % 2 == 0 and chance.random() < 0.05
              and Area(x, y, x + 2, y + 1).points() <= PAVED_POINTS]
    layers = (
        # Each band reaches a little above the highest wave of the next, which covers the rest.
        ("Shallows", list(_shore(plan.SHORE - 3, 2, plan.SHORE + 0.5)), tint(bay.SEA, 0.3)),
        ("Surf", list(_shore(plan.SHORE - 0.8, 1.6, plan.SHORE + 1)), bay.FOAM),
        ("WetSand", list(_shore(plan.SHORE - 0.2, 1.2, plan.SHORE + 3)), bay.WET_SAND),
        ("Sand", [*_shore(plan.SHORE + 2, 1, plan.SHORE + 4), _land(plan.SHORE + 3.5)], bay.SAND),
        ("Dunes", list(_patches(5, 50, (2.5, 5))), shade(bay.SAND, 0.93)),
        # Beach grass grows up the hill, above the first canal.
        ("Grassland", list(_patches(6, 45, (1.5, 3.5), plan.ZONES[0].street + 8)),
         tint(BED, 0.2)),
        ("Waves", list(_ripples()), bay.FOAM, 0.08),
        ("Kerbs", [area.grown(0.14) for area in PAVED], shade(PAVING, 0.78)),
        ("Boardwalk", PAVED, PAVING),
        ("Boards", boards, shade(PAVING, 0.94)),
        ("Joints", list(joints(PAVED)), shade(PAVING, 0.86), 0.02),
        ("PlazaKerbs", [area.grown(0.2) for area in PLAZAS], shade(PLAZA, 0.8)),
        ("Plazas", PLAZAS, PLAZA),
        ("PlazaRings", list(_plaza_rings()), bay.DRIFTWOOD),
        ("PlazaInsides", [area.grown(-step - 0.3) for area in PLAZAS for step in (1, 3)], PLAZA),
        ("BedKerbs", [area.grown(0.25) for area in GARDENS], bay.DRIFTWOOD),
        ("Beds", GARDENS, BED),
        ("Entrances", ENTRANCES, PAVING),
        ("Quays", [area.grown(0.45) for area in STREETS], QUAY),
        ("QuayEdges", [area.grown(0.12) for area in STREETS], shade(QUAY, 0.7)),
        ("Canals", STREETS, WATER),
        ("CanalDeep", [area.grown(-1.5) for area in STREETS], shade(WATER, 0.9)),
        ("Ripples", list(_canal_ripples()), bay.FOAM),
        ("BridgeRails", list(_bridge_rails()), shade(bay.DRIFTWOOD, 0.85)),
        ("Bridges", list(_bridges()), bay.PLANK),
    )
    return layers


def layer_order(name):
    """The order of one of the ground's layers."""
    return [layer[0] for layer in _layers()].index(name) * SPACING


def ground_object():
    return flat_ground(_layers(), spacing=SPACING)
