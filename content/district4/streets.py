"""What dresses Winter Valley's lanes: iron lanterns along the far pavement, benches under snow,
the bus stops, snowmen, log piles and sledges by the blocks; skaters' sheen on the frozen lake; and
pines and chalets on the slopes between the zones."""

import random

from district4 import ground, pictures, plan
from district4.ground import Area
from districts.plan import BAY, BAYS, STREET_ORDER, grid_point, moved
from markup import Element

_FAR = -ground.HALF - ground.PAVEMENT + 0.5  # Cells from a lane's middle: its far pavement.
_NEAR = ground.HALF + ground.PAVEMENT - 0.8


def _thing(name, position, **more):
    look = {"layer": "Floor0", "order": STREET_ORDER, **more}
    return Element("SpriteRenderer", name=name, sprite=f"{pictures.PREFIX}/{name}",
                   position=position, **look)


def _glowing(name, light, position, **more):
    """A thing with a light of its own, lit at night by a Lamp."""
    thing = _thing(name, position, with_="Lamp", **more)
    thing.add("SpriteRenderer", name="Light", sprite=f"{pictures.PREFIX}/{light}", layer="Floor0",
              order=STREET_ORDER + 1, lit=False, active=False)
    return thing


def _free(position, taken, reach=1):
    x, y = grid_point(position)
    return not Area(x, y, x, y).grown(reach).points() & taken


def _street_things(zone, taken):
    """Lanterns along the far pavement, benches between them, and the bus stop's post."""
    lamps, things = [], []
    for i, x in enumerate(range(-54, 55, 12)):
        lamps.append(_glowing("Lantern", pictures.LAMP_LIGHT, zone.street_at(x, _FAR)))
        between = zone.street_at(x + 6, _FAR)
        if _free(between, taken, 2) and i % 2:
            things.append(_thing("Bench", between, sortOffset=-0.4))
            taken |= Area.at(between, 0, 0).grown(2).points()
    for x in (-30, 30):
        stop = zone.street_at(zone.stop + x / 10, _NEAR)
        if _free(stop, taken, 1):
            things.append(_thing("Stop", stop))
            taken |= Area.at(stop, 0, 0).grown(2).points()
            break
    return lamps, things


def lamps_object(taken):
    """The lanterns, benches and stops, a group for each zone, so that a closed zone's stay dark."""
    lamps = Element("Object", name="Lamps")
    for zone in plan.ZONES:
        zone_lamps, things = _street_things(zone, taken)
        lamps.add("Object", zone_lamps, things, name=f"Zone{zone.id}")
    return lamps


def _lakeside(chance):
    """Between the first lane and the ice: pines, snowmen, sledges, log piles and drifts."""
    first = plan.ZONES[0]
    kinds = ["Snowman", "SnowmanBlue", "Sledge", "SledgeBlue", "PineSmall", "Pine", "PineTall",
             "Drift", "LogPile", "SkiRack", "Pine", "PineSmall"]
    for x in range(-58, 59, 5):
        top = first.street_at(x, _NEAR + 3)[1]
        for _ in range(2):
            if top - plan.SHORE < 4:
                break
            y = chance.uniform(plan.SHORE + 2, top - 1)
            yield chance.choice(kinds), (round(x + chance.uniform(-2, 2), 2), round(y, 2))


def _lake(chance):
    for _ in range(5):
        yield "Sheen", (chance.uniform(-50, 50), chance.uniform(plan.SHORE - 14, plan.SHORE - 4))


def _hillside(chance, solid, keep_clear):
    """Chalets and pines on the ground that nothing else uses."""
    left, bottom, right, top = plan.ZONES[-1].view
    for _ in range(700):
        name, width, depth, count, *_ = chance.choice(pictures.HILLSIDE)
        position = chance.uniform(left - 6, right + 6), chance.uniform(-40, top + 10)
        x, y = grid_point(position)
        foot = Area(x, y, x + width, y + depth)
        rise = 3 * count * 2 + 10
        crown = Area(x - rise, y - rise, x + width, y + depth)
        if foot.grown(2).points() & solid or crown.points() & keep_clear:
            continue
        solid |= foot.grown(3).points()
        yield f"House{name}", (round(position[0], 2), round(position[1], 2))
    greens = ["Pine", "PineTall", "PineSmall", "Pine", "Drift"]
    for _ in range(900):
        position = chance.uniform(left - 1, right + 1), chance.uniform(-44, top)
        x, y = grid_point(position)
        spot = Area(x, y, x + 2, y + 2)
        if spot.grown(2).points() & solid or Area(x - 9, y - 9, x, y).points() & keep_clear:
            continue
        solid |= spot.grown(3).points()
        yield chance.choice(greens), (round(position[0], 2), round(position[1], 2))


def _under_blocks():
    return ground.points_of(
        Area.at(moved(block.origin, bay[0] * BAY, bay[1] * BAY), BAY, BAY)
        for block in plan.BLOCKS for bay in BAYS) | ground.points_of(
        Area.at(block.bay_origin(bay), BAY, BAY) for block in plan.BLOCKS
        for bay in BAYS)


def taken_points():
    """What the street's own things may not stand on."""
    return set(ground.points_of(ground.STREETS + ground.PLOTS + ground.STATIONS + ground.LOTS
                                + ground.CROSSINGS + ground.PLAZAS)) | {
        point for area in ground.SUPPLY_ROOMS for point in area.grown(2).points()}


def scenery_object():
    root = Element("Object", name="Scenery")
    for zone in plan.ZONES:
        root.append(_thing("Station", corner, sortOffset=-1.2) for corner in zone.stations)
        root.append(_thing("Bin", moved(corner, 5, 1)) for corner in zone.stations)
    for area in ground.PLAZAS:
        left, top, right, bottom = area
        for x, y in ((left + 1, top + 1), (right - 3, bottom - 3)):
            root.append(_thing("PineSmall", Area(x, y, x, y).corners()[0]))
        root.append(_thing("Snowman", Area(left + 5, top + 1, 0, 0).corners()[0]))

    built = ground.PLOTS + ground.SUPPLY_ROOMS + ground.STATIONS + ground.LOTS
    solid = ground.PAVED_POINTS | ground.points_of(built) | _under_blocks()
    keep_clear = ground.points_of(built + ground.STREETS + ground.PLAZAS) | _under_blocks()
    chance = random.Random(13)
    root.append(_thing(*each, sortOffset=-0.5) for each in _lakeside(chance))
    root.append(_thing(*each, layer="Ground", order=60) for each in _lake(chance))
    root.append(_thing(*each, sortOffset=-1.5) for each in _hillside(chance, solid, keep_clear))
    return root
