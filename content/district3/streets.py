"""What dresses Sunset Bay's boardwalks: lanterns on driftwood posts, benches, dinghies moored along
the quays, the ferry stops; the beach with its umbrellas, huts and lifeguard; buoys and gulls on the
sea; and cottages, palms and beach grass on the hillside between the zones."""

import math
import random

from district3 import ground, pictures, plan
from district3.ground import Area
from districts import streets
from districts.plan import BAY, BAYS, grid_point, moved
from districts.streets import free, glowing, thing, under_blocks
from markup import Element

_FAR = -ground.HALF - ground.PAVEMENT + 0.5  # Cells from a canal's middle: its far boardwalk.
_NEAR = ground.HALF + ground.PAVEMENT - 0.8
_MOORING = ground.HALF - 1  # In the water, along the near quay.
_QUAY = ground.HALF + 0.4  # Cells from a canal's middle: the edge of its quays.
_POTS = ("PotPink", "PotRed", "PotWhite", "Agave")
_GEAR = ("FishCrates", "Barrels", "LobsterPots")
# What lies about on the beach between the umbrellas.
_BEACH_LIFE = ("TowelRed", "TowelTeal", "TowelSun", "DeckChair", "DeckChairCoral", "Sandcastle",
               "BeachBall", "Kayak", "KayakTeal", "Shells", "Shells", "Sunbather",
               "SunbatherTeal", "Sunbather")


def _thing(name, position, **more):
    return thing(pictures.PREFIX, name, position, **more)


def _glowing(name, light, position, **more):
    return glowing(pictures.PREFIX, name, light, position, **more)


_WATER = ground.points_of(ground.STREETS)


def _ashore(position, back=2):
    """Whether a thing stands on a boardwalk, so many cells back from the water."""
    return grid_point(position) in ground.PAVED_POINTS and free(position, _WATER, back)


def _street_things(zone, taken):
    """Lanterns along the far boardwalk, benches between them, and dinghies at the near quay."""
    chance = random.Random(zone.id)
    lamps, things = [], []
    for i, x in enumerate(range(-54, 55, 12)):
        lamps.append(_glowing("Lantern", pictures.LAMP_LIGHT, zone.street_at(x, _FAR)))
        # A bench halfway to the next lantern, or a pot off the bend that lies there.
        between = zone.street_at(x + (6 if i % 2 else 3), _FAR)
        if not free(between, taken, 2) or not _ashore(between, 3):
            continue
        if i % 2:
            things.append(_thing("Bench", between, sortOffset=-0.4))
        else:
            things.append(_thing(chance.choice(_POTS), between))
        taken |= Area.at(between, 0, 0).grown(2).points()
    # The fishers' gear and planters along the near boardwalk, and mooring posts along both
    # quays, clear of the ferry's stop and of the footbridges.
    bridges = ground.points_of(ground.CROSSINGS)
    # Lanterns on the near boardwalk too, halfway along each stretch between two bends.
    for x in range(-60, 61, 24):
        near = zone.street_at(x, _NEAR - 0.3)
        if abs(x - zone.stop) > 3 and _ashore(near) and free(near, taken, 1) and free(
                near, bridges, 3):
            lamps.append(_glowing("Lantern", pictures.LAMP_LIGHT, near))
            taken |= Area.at(near, 0, 0).grown(2).points()
    for j, x in enumerate(zone.stop + 6.5 * k for k in range(-12, 13)):
        near = zone.street_at(x + chance.uniform(-0.8, 0.8), _NEAR - 0.6)
        # A plant leans out further over the water behind it than a crate does.
        if abs(x) < 66 and abs(x - zone.stop) > 4 and _ashore(near, 2 if j % 3 else 3) and free(
                near, taken, 2) and free(near, bridges, 4):
            things.append(_thing(chance.choice(_GEAR if j % 3 else _POTS), near,
                                 sortOffset=-0.3))
            taken |= Area.at(near, 0, 0).grown(3).points()
    for x in range(-62, 63, 6):
        for cells in (_QUAY, -_QUAY):
            post = zone.street_at(x, cells)
            if abs(x - zone.stop) > 4 and free(post, bridges, 3):
                things.append(_thing("MooringPost", post))
    for j, x in enumerate(range(-51, 52, 17)):
        moored = zone.street_at(x, _MOORING)
        if abs(x - zone.stop) > 8 and free(moored, ground.points_of(ground.CROSSINGS), 4):
            things.append(_thing(chance.choice(["Dinghy", "DinghyRed"]), moored,
                                 layer="Ground", order=200))
    for x in (-30, 30):
        stop = zone.street_at(zone.stop + x / 10, _NEAR)
        if free(stop, taken, 1):
            things.append(_thing("Stop", stop))
            taken |= Area.at(stop, 0, 0).grown(2).points()
            break
    return lamps, things


def lamps_object(taken):
    """The lanterns, benches and boats."""
    return streets.zone_lamps(plan.ZONES, _street_things, taken)


def _beach(chance):
    """Between the first boardwalk and the sea: umbrellas, huts, a lifeguard and palms."""
    first = plan.ZONES[0]
    for x in range(-56, 57, 8):
        top = first.street_at(x, _NEAR + 3)[1]
        y = chance.uniform(plan.SHORE + 2, top - 1)
        if top - plan.SHORE < 4:
            continue
        kind = chance.choice(["UmbrellaRed", "UmbrellaTeal", "UmbrellaSun", "Palm", "PalmLeft",
                              "Grass"])
        yield kind, (x + chance.uniform(-2, 2), round(y, 2))
    fixed = [(name, (x, first.street_at(x, _NEAR + 2)[1] - 1.6))
             for x, name in ((-44, "HutCoral"), (-38, "HutMint"), (-32, "HutSky"),
                             (36, "HutButter"))]
    fixed += [("Lifeguard", (8, plan.SHORE + 1.2)), ("VolleyballNet", (-20, plan.SHORE + 6)),
              ("Surfboards", (14, plan.SHORE + 2.2)), ("Bonfire", (26, plan.SHORE + 5)),
              ("NetRack", (-8, plan.SHORE + 3)), ("Kite", (-30, plan.SHORE + 4)),
              ("KiteBlue", (40, plan.SHORE + 7))]
    yield from fixed
    for x in range(-54, 55, 4):
        top = first.street_at(x, _NEAR + 3)[1]
        if top - plan.SHORE < 6:
            continue
        middle = (plan.SHORE + 2.5 + top - 2) / 2
        for low, high in ((plan.SHORE + 2.5, middle), (middle, top - 2)):
            at = x + chance.uniform(-1.2, 1.2), round(chance.uniform(low, high), 2)
            kind = chance.choice(_BEACH_LIFE)
            # Kites fly high above the sand, so nothing keeps clear of them.
            if all(math.dist(at, there) > 3.5 for name, there in fixed if "Kite" not in name):
                yield kind, at


def _sea(chance):
    for x in range(-54, 55, 13):
        yield chance.choice(["Buoy", "BuoyYellow"]), (x + chance.uniform(-3, 3),
                                                       chance.uniform(plan.SHORE - 12,
                                                                      plan.SHORE - 4))
    for _ in range(7):
        yield "Gull", (chance.uniform(-56, 56), chance.uniform(plan.SHORE - 14, plan.SHORE - 2))
    yield "Reflection", (0, plan.SHORE - 9)
    for x in (-26, -21, 18, 31):  # Swimmers in the shallows, off the lifeguard's tower.
        yield chance.choice(["Swimmer", "SwimmerYellow"]), (x + chance.uniform(-1, 1),
                                                             plan.SHORE - chance.uniform(2, 4))


def _hillside(chance, solid, keep_clear):
    """Cottages, palms and beach grass on the ground that nothing else uses."""
    left, bottom, right, top = plan.ZONES[-1].view
    houses = pictures.HILLSIDE
    for _ in range(700):
        name, width, depth, count, *_ = chance.choice(houses)
        position = chance.uniform(left - 6, right + 6), chance.uniform(-40, top + 10)
        x, y = grid_point(position)
        foot = Area(x, y, x + width, y + depth)
        rise = 3 * count * 2 + 10
        crown = Area(x - rise, y - rise, x + width, y + depth)
        if foot.grown(2).points() & solid or crown.points() & keep_clear:
            continue
        solid |= foot.grown(3).points()
        yield f"House{name}", (round(position[0], 2), round(position[1], 2))
    greens = ["Palm", "PalmLeft", "PalmSmall", "Grass", "Grass", "GrassPatch", "Hibiscus",
              "Agave", "PotPink", "Rock"]
    for _ in range(2400):
        position = chance.uniform(left - 1, right + 1), chance.uniform(-44, top)
        x, y = grid_point(position)
        spot = Area(x, y, x + 2, y + 2)
        if spot.grown(2).points() & solid or Area(x - 7, y - 7, x, y).points() & keep_clear:
            continue
        solid |= spot.grown(2).points()
        yield chance.choice(greens), (round(position[0], 2), round(position[1], 2))


def _terrace_fronts(chance):
    """Pots of flowers and agaves along the boardwalk before each terrace's garden, clear of its
    way in and of whatever else stands there."""
    edge = BAY + ground.GARDEN + 2.5  # Cells from a front bay's far corner.
    blocked = ground.points_of(ground.ENTRANCES + ground.PLOTS + ground.STATIONS + ground.STREETS
                               + ground.SUPPLY_ROOMS)
    for block in plan.BLOCKS:
        for bay in BAYS[:3]:
            origin = block.bay_origin(bay)
            for along in (2.5, 7.5):
                for spot in (moved(origin, edge, along), moved(origin, along, edge)):
                    if free(spot, blocked, 3) and not _covered_by_bays(spot):
                        yield chance.choice(_POTS + ("Hibiscus",)), spot


def _covered_by_bays(spot):
    return not free(spot, _under_blocks(), 2)


def _under_blocks():
    return under_blocks(plan.BLOCKS)


def taken_points():
    """What the street's own things may not stand on."""
    return streets.taken_points(ground.STREETS + ground.PLOTS + ground.STATIONS + ground.CROSSINGS
                                + ground.PLAZAS, ground.SUPPLY_ROOMS)


def scenery_object():
    root = Element("Object", name="Scenery")
    root.append(streets.stations(plan.ZONES, _thing))
    for area in ground.PLAZAS:
        left, top, right, bottom = area
        for x, y in ((left + 1, top + 1), (right - 3, bottom - 3)):
            root.append(_thing("PalmSmall", Area(x, y, x, y).corners()[0]))
        root.append(_thing("Bench", Area(left + 5, top + 1, 0, 0).corners()[0], sortOffset=-0.4))

    built = ground.PLOTS + ground.SUPPLY_ROOMS + ground.STATIONS
    solid = ground.PAVED_POINTS | ground.points_of(built) | _under_blocks()
    keep_clear = ground.points_of(built + ground.STREETS + ground.PLAZAS) | _under_blocks()
    chance = random.Random(11)
    root.append(_glowing(name, pictures.GLOWS[name], position, sortOffset=-0.5)
                if name in pictures.GLOWS else _thing(name, position, sortOffset=-0.5)
                for name, position in _beach(chance))
    root.append(_thing(*each, layer="Ground", order=60) for each in _sea(chance))
    root.append(_thing(*each, sortOffset=-1.5) for each in _hillside(chance, solid, keep_clear))
    root.append(_thing(*each) for each in _terrace_fronts(chance))
    return root


def house_lights(scenery):
    """The lit windows of the houses up the hill."""
    return streets.house_lights(
        scenery, lambda name, i: f"{pictures.PREFIX}/{name}Lights{i % pictures.HOUSE_LIGHTS}")
