"""The ground of Winter Valley: a snowfield, lanes of packed snow with ruts and drifts along their
edges, swept flagstone pavements and plazas, the lots of the delivery centres, beds of snow-heaped
shrubs before the chalets, and the frozen lake below the first lane, with its skating rings."""

import math
import random

from art import valley
from district4 import plan
from districts.ground import Area, Shape, Site, along, joints, points_of
from districts.ground import ground_object as flat_ground
from districts.plan import BEND, STREET_WIDTH
from drawing import shade, tint

PAVEMENT = 4  # Cells of pavement on each side of a lane.
MARGIN = 4  # Cells of pavement around a plot.
GARDEN = 4  # Cells of snowy beds before a block: a passer-by's head must not reach its rooms.
HALF = STREET_WIDTH // 2

PAVING = "#C9CDD3"  # Swept granite setts.
PLAZA = "#D6D9DE"
BED = "#E6EEF5"
LOT = "#BFC5CC"

SITE = Site(plan, PAVEMENT, MARGIN, GARDEN, plan.DELIVERY_LOTS)
LEGS, STREETS, CROSSED, CROSSINGS = SITE.legs, SITE.streets, SITE.crossed, SITE.crossings
PLOTS, SUPPLY_ROOMS, STATIONS, PLAZAS = SITE.plots, SITE.supply_rooms, SITE.stations, SITE.plazas
LOTS, GARDENS, ENTRANCES = SITE.lots, SITE.gardens, SITE.entrances
PAVED, PAVED_POINTS = SITE.paved, SITE.paved_points
street_points = SITE.street_points


def _shore(y, wobble, step=5):
    """The land above a wavy line across the whole district, as one shape."""
    left, right = -140, 140
    edge = [(x, y + wobble * ((x // step) % 4 - 1.5) * 0.3) for x in range(left, right + 1, step)]
    return Shape([(left, 400), *edge, (right, 400)])


def _skating_rings():
    """Pale loops scored into the ice where skaters go round, fixed by a seed."""
    chance = random.Random(4)
    for _ in range(26):
        x, y = chance.uniform(-110, 110), chance.uniform(-140, plan.SHORE - 8)
        length = chance.uniform(3, 8)
        yield [(x - length, y), (x - length / 2, y + 0.5), (x + length / 2, y + 0.5),
               (x + length, y)]


def _cracks():
    chance = random.Random(6)
    for _ in range(40):
        x, y = chance.uniform(-120, 120), chance.uniform(-150, plan.SHORE - 5)
        yield [(x, y), (x + chance.uniform(-2, 2), y + 0.7), (x + chance.uniform(-3, 3), y + 1.4)]


def _ruts():
    """Two wheel tracks along each lane, a little either side of its middle."""
    for zone_legs in LEGS.values():
        for leg in zone_legs:
            yield along(leg, 0, 2 * BEND, -1.6, -1.3)
            yield along(leg, 0, 2 * BEND, 1.3, 1.6)


def _drifts():
    """Banked snow along both kerbs of every lane, broken at the zebras."""
    for zone_legs in LEGS.values():
        for leg in zone_legs:
            yield along(leg, 0, 2 * BEND, -HALF, -HALF + 0.6)
            yield along(leg, 0, 2 * BEND, HALF - 0.6, HALF)


def _stripes():
    for leg, at in CROSSED:
        yield from (along(leg, at + 0.5, at + 3.5, i - 0.35, i + 0.35)
                    for i in range(-HALF + 1, HALF, 2))


def _lot_marks():
    """Each delivery lot's painted bays."""
    for area in LOTS:
        corners = list(area.grown(-1).corners())
        yield corners + corners[:1]


def _trodden():
    """Paths of packed snow from the first lane down to the ice, where people go to skate."""
    first = plan.ZONES[0]
    for x in (-36, -8, 16, 40):
        top = first.street_at(x, HALF + PAVEMENT)[1]
        steps = max(2, int(top - plan.SHORE))
        middle = [(x + 0.7 * math.sin(i * 0.45), top - (top - plan.SHORE + 1) * i / steps)
                  for i in range(steps + 1)]
        yield Shape([(u - 0.8, v) for u, v in middle] + [(u + 0.8, v) for u, v in middle[::-1]])


def _hollows():
    """Soft hollows in the snowfield, so that it is not one flat white."""
    chance = random.Random(8)
    for _ in range(90):
        x, y = chance.uniform(-70, 70), chance.uniform(plan.SHORE + 2, 150)
        w, d = chance.uniform(1.5, 4), chance.uniform(0.6, 1.4)
        yield Shape([(x + w * math.cos(a * math.pi / 8), y + d * math.sin(a * math.pi / 8))
                     for a in range(16)])


def ground_object():
    chance = random.Random(5)
    setts = [Area(x, y, x + 1, y + 1) for x, y in sorted(PAVED_POINTS)
             if chance.random() < 0.04 and Area(x, y, x + 1, y + 1).points() <= PAVED_POINTS]
    layers = (
        ("Ice", [_shore(plan.SHORE - 2.5, 2)], valley.ICE),
        ("IceDeep", [_shore(plan.SHORE - 14, 3)], tint(valley.ICE_DEEP, 0.1)),
        ("Rings", list(_skating_rings()), valley.SNOW, 0.12),
        ("Cracks", list(_cracks()), shade(valley.ICE_DEEP, 0.9), 0.05),
        ("LakeEdge", [_shore(plan.SHORE - 0.4, 1.4)], valley.SNOW_SHADE),
        ("Snowfield", [_shore(plan.SHORE + 1, 1)], valley.SNOW),
        ("Hollows", list(_hollows()), tint(valley.SNOW_SHADE, 0.6)),
        ("Trodden", list(_trodden()), tint(valley.ROAD, 0.6)),
        ("Kerbs", [area.grown(0.14) for area in PAVED], shade(PAVING, 0.8)),
        ("Pavements", PAVED, PAVING),
        ("Setts", setts, shade(PAVING, 0.93)),
        ("Joints", list(joints(PAVED)), shade(PAVING, 0.88), 0.02),
        ("PlazaKerbs", [area.grown(0.2) for area in PLAZAS + LOTS], shade(PLAZA, 0.8)),
        ("Plazas", PLAZAS, PLAZA),
        ("Lots", LOTS, LOT),
        ("LotMarks", list(_lot_marks()), valley.POST_BUS, 0.03),
        ("LotInsides", [area.grown(-1.2) for area in LOTS], LOT),
        ("BedKerbs", [area.grown(0.25) for area in GARDENS], valley.STONE),
        ("Beds", GARDENS, BED),
        ("Entrances", ENTRANCES, PAVING),
        ("Lanes", STREETS, valley.ROAD),
        ("Drifts", list(_drifts()), valley.SNOW),
        ("Ruts", list(_ruts()), shade(valley.ROAD, 0.88)),
        ("Zebras", list(_stripes()), valley.SNOW),
    )
    return flat_ground(layers)
