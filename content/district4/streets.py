"""What dresses Winter Valley's lanes: iron lanterns along the far pavement, benches under snow,
the bus stops, snowmen, log piles and sledges by the blocks; skaters' sheen on the frozen lake; and
pines and chalets on the slopes between the zones."""

import random

from district4 import ground, landmark_slots, pictures, plan
from district4.ground import Area
from districts import streets
from districts.plan import BAY, BAYS, grid_point, moved
from markup import Element

_FAR = -ground.HALF - ground.PAVEMENT + 0.5  # Cells from a lane's middle: its far pavement.
_NEAR = ground.HALF + ground.PAVEMENT - 0.8


# Where the landmarks stand: no lantern rises before or behind one.
_LANDMARKS = {grid_point(foot) for _, foot in landmark_slots.SLOTS.values()}


def _thing(name, position, **more):
    return streets.thing(pictures.PREFIX, name, position, **more)


def _glowing(name, light, position, **more):
    return streets.glowing(pictures.PREFIX, name, light, position, **more)


def _street_things(zone, taken):
    """Lanterns along the far pavement, benches between them, more lanterns along the near one
    where the blocks leave room, and the bus stop's post."""
    lamps, things = [], []
    for i, x in enumerate(range(-54, 55, 12)):
        if streets.free(zone.street_at(x, _FAR), _LANDMARKS, 6):
            lamps.append(_glowing("Lantern", pictures.LAMP_LIGHT, zone.street_at(x, _FAR)))
        between = zone.street_at(x + 6, _FAR)
        if streets.free(between, taken, 2) and i % 2:
            things.append(_thing("Bench", between, sortOffset=-0.4))
            taken |= Area.at(between, 0, 0).grown(2).points()
    for x in range(-48, 49, 16):
        near = zone.street_at(x, _NEAR)
        if streets.free(near, taken, 2):
            lamps.append(_glowing("Lantern", pictures.LAMP_LIGHT, near))
            taken |= Area.at(near, 0, 0).grown(2).points()
    for x in (-30, 30):
        stop = zone.street_at(zone.stop + x / 10, _NEAR)
        if streets.free(stop, taken, 1):
            things.append(_thing("Stop", stop))
            taken |= Area.at(stop, 0, 0).grown(2).points()
            break
    return lamps, things


def lamps_object(taken):
    """The lanterns, benches and stops."""
    return streets.zone_lamps(plan.ZONES, _street_things, taken)


# Where the valley's people are out in the snow between the first lane and the ice.
_GATHERINGS = {-48: "Brazier", -23: "SnowballFight", 2: "Sledgers", 27: "Brazier",
               52: "SnowballFight"}


def _lakeside(chance):
    """Between the first lane and the ice: pines, snowmen, sledges, log piles and drifts, and
    every so often neighbours round a brazier, children sledging or at a snowball fight."""
    first = plan.ZONES[0]
    kinds = ["Snowman", "SnowmanBlue", "Sledge", "SledgeBlue", "PineSmall", "Pine", "PineTall",
             "Drift", "LogPile", "SkiRack", "Pine", "PineSmall", "FenceLeft", "FenceRight"]
    for x in range(-58, 59, 5):
        top = first.street_at(x, _NEAR + 3)[1]
        if x in _GATHERINGS and top - plan.SHORE >= 8:
            yield _GATHERINGS[x], (x, round((top + plan.SHORE) / 2, 2))
            continue
        for _ in range(2):
            if top - plan.SHORE < 4:
                break
            y = chance.uniform(plan.SHORE + 2, top - 1)
            yield chance.choice(kinds), (round(x + chance.uniform(-2, 2), 2), round(y, 2))


def _lake(chance):
    for _ in range(5):
        yield "Sheen", (chance.uniform(-50, 50), chance.uniform(plan.SHORE - 14, plan.SHORE - 4))


def _skaters(chance):
    """Skaters out on the ice, in pairs and alone."""
    for i, x in enumerate(range(-50, 51, 20)):
        name = "Skaters" if i % 2 else "LoneSkater"
        yield name, (x + chance.uniform(-4, 4), chance.uniform(plan.SHORE - 7, plan.SHORE - 3))


def _puddles(chance, solid):
    """Frozen puddles on the snow where nothing stands."""
    for zone in plan.ZONES:
        left, bottom, right, top = zone.view
        for _ in range(60):
            position = chance.uniform(left, right), chance.uniform(bottom, top)
            x, y = grid_point(position)
            if position[1] > plan.SHORE + 1 and not Area(x, y, x, y).grown(2).points() & solid:
                solid |= Area(x, y, x, y).grown(4).points()
                yield "Puddle", (round(position[0], 2), round(position[1], 2))


# What stands on the swept paving before a chalet's beds, in turn along each face.
_FRONT_THINGS = ("Planter", "SkiRack", "Sledge", "Planter", "LogPile", "SledgeBlue", "Snowman",
                 "Planter", "SkiRack", "Drift")


def _chalet_fronts(chance):
    """Before each block, on the two open faces of its front rooms: snow-heaped shrubs along the
    beds, and on the paving beyond them a tub of little firs, a ski rack, a sledge or a log pile
    here and there, as a mountain street keeps them by its doors, clear of the ways in and of one
    another."""
    bed = BAY + ground.GARDEN / 2  # Cells from a front bay's far corner: the middle of its bed.
    edge = BAY + ground.GARDEN + 2.5  # The paving beyond the bed.
    blocked = ground.points_of(ground.ENTRANCES + ground.PLOTS + ground.STATIONS + ground.STREETS
                               + ground.SUPPLY_ROOMS + ground.LOTS)
    under = streets.under_blocks(plan.BLOCKS)
    placed, things = set(), set()
    turn = 0
    for block in plan.BLOCKS:
        for bay in BAYS[:3]:
            origin = block.bay_origin(bay)
            for along in (1.5, 4, 6.5, 9, 11.5):
                for spot in (moved(origin, bed, along), moved(origin, along, bed)):
                    if streets.free(spot, blocked | placed, 1) and streets.free(spot, under, 0):
                        yield ("Shrub" if chance.random() < 0.7 else "ShrubSmall"), spot
                        x, y = grid_point(spot)
                        placed |= Area(x, y, x, y).grown(1).points()
    for block in plan.BLOCKS:
        for bay in BAYS[:3]:
            origin = block.bay_origin(bay)
            for along in (3, 9.5):
                for spot in (moved(origin, edge, along), moved(origin, along, edge)):
                    if (streets.free(spot, blocked | placed, 2) and streets.free(spot, under, 1)
                            and streets.free(spot, things, 3)):
                        yield _FRONT_THINGS[turn % len(_FRONT_THINGS)], spot
                        turn += 1
                        x, y = grid_point(spot)
                        things |= Area(x, y, x, y).grown(1).points()


def _front_lanterns():
    """A lantern at the outer corner of each front room's paving, where the two faces meet."""
    corner = BAY + ground.GARDEN + 2.5
    blocked = ground.points_of(ground.ENTRANCES + ground.PLOTS + ground.STATIONS + ground.STREETS
                               + ground.SUPPLY_ROOMS + ground.LOTS)
    for block in plan.BLOCKS:
        for bay in BAYS[:3]:
            spot = moved(block.bay_origin(bay), corner, corner)
            if (streets.free(spot, blocked, 2)
                    and streets.free(spot, streets.under_blocks(plan.BLOCKS), 1)
                    and streets.free(spot, _LANDMARKS, 6)):
                yield spot


def taken_points():
    """What the street's own things may not stand on."""
    return streets.taken_points(ground.STREETS + ground.PLOTS + ground.STATIONS + ground.LOTS
                                + ground.CROSSINGS + ground.PLAZAS, ground.SUPPLY_ROOMS)


def scenery_object():
    root = Element("Object", name="Scenery")
    root.append(streets.stations(plan.ZONES, _thing))
    for area in ground.PLAZAS:
        left, top, right, bottom = area
        root.append(_thing("Snowman", Area(left + 5, top + 1, 0, 0).corners()[0]))
        # Neighbours round a brazier in the middle, a lantern behind them at the far corner and a
        # small pine at the near one, low enough not to hide them: the two side corners are the
        # landmarks'.
        middle = Area((left + right) // 2, (top + bottom) // 2, 0, 0).corners()[0]
        root.append(_glowing("Brazier", pictures.GLOWS["Brazier"], middle, sortOffset=-0.5))
        far, near = Area(left + 1, top + 1, 0, 0), Area(right - 1, bottom - 1, 0, 0)
        root.append(_glowing("Lantern", pictures.LAMP_LIGHT, far.corners()[0]))
        root.append(_thing("PineSmall", near.corners()[0]))

    built = ground.PLOTS + ground.SUPPLY_ROOMS + ground.STATIONS + ground.LOTS
    under = streets.under_blocks(plan.BLOCKS)
    solid = ground.PAVED_POINTS | ground.points_of(built) | under
    keep_clear = ground.points_of(built + ground.STREETS + ground.PLAZAS) | under
    chance = random.Random(13)
    root.append(_glowing(name, pictures.GLOWS[name], position, sortOffset=-0.5)
                if name in pictures.GLOWS else _thing(name, position, sortOffset=-0.5)
                for name, position in _lakeside(chance))
    root.append(_thing(*each, layer="Ground", order=60) for each in _lake(chance))
    root.append(_thing(*each, sortOffset=-0.5) for each in _skaters(chance))
    # Chalets, a chapel and pines up the slopes.
    slopes = list(streets.hillside(chance, solid, keep_clear, plan.ZONES[-1].view,
                                   pictures.HILLSIDE, ["Pine", "PineTall", "PineSmall", "Pine",
                                                       "Drift"], clearance=9))
    # The first lodge is the valley's chapel.
    lodge = next(i for i, (name, _) in enumerate(slopes) if name == "HouseLodge")
    slopes[lodge] = "HouseChapel", slopes[lodge][1]
    root.append(_thing(*each, sortOffset=-1.5) for each in slopes)
    root.append(_thing(*each, sortOffset=-0.3) for each in _chalet_fronts(random.Random(17)))
    root.append(_glowing("Lantern", pictures.LAMP_LIGHT, spot) for spot in _front_lanterns())
    lanes = ground.points_of(ground.STREETS + ground.PLAZAS)
    root.append(_thing(*each, layer="Ground", order=60) for each in _puddles(chance, solid | lanes))
    return root


def house_lights(scenery):
    """The lit windows of the chalets and chapels up the slopes."""
    return streets.house_lights(
        scenery, lambda name, i: f"{pictures.PREFIX}/{pictures.house_light(name, i)}")
