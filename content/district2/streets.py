"""What dresses Neon Heights' streets: lamps, neon signs, billboards, food carts, bike racks,
planters, the metro and tram stops, and the skyline of towers that fills the ground between."""

import random

from district2 import ground, plan, pictures
from district2.ground import Area
from districts import streets
from districts.plan import STREET_ORDER, grid_point
from districts.streets import free, glowing, thing, under_blocks
from markup import Element

_FAR = -ground.HALF - ground.PAVEMENT + 0.5  # Cells from a street's middle: its far pavement.
_NEAR = ground.HALF + ground.PAVEMENT - 0.8


def _thing(name, position, **more):
    return thing(pictures.PREFIX, name, position, **more)


def _glowing(name, light, position, **more):
    return glowing(pictures.PREFIX, name, light, position, **more)


def _street_things(zone, taken):
    """Lamps along the far pavement, and between them neon signs, billboards and carts."""
    chance = random.Random(zone.id)
    lamps, things = [], []
    for i, x in enumerate(range(-54, 55, 12)):
        lamps.append(_glowing("Lamp", pictures.LAMP_LIGHT, zone.street_at(x, _FAR)))
        between = zone.street_at(x + 6, _FAR)
        if not free(between, taken, 2):
            continue
        if i % 3 != 1:
            name, _, _ = pictures.SIGNS[(i + zone.id) % len(pictures.SIGNS)]
            things.append(_glowing(f"Sign{name}", f"Sign{name}Glow", between))
        elif i % 2:
            name = list(pictures.BILLBOARDS)[(i + zone.id) % len(pictures.BILLBOARDS)]
            things.append(_glowing(f"Billboard{name}", "BillboardGlow", between, sortOffset=-0.4))
        else:
            cart = chance.choice(list(pictures.CARTS))
            things.append(_glowing(f"Cart{cart}", f"Cart{cart}Glow", between))
        taken |= Area.at(between, 0, 0).grown(2).points()
    for j, x in enumerate(range(-48, 49, 12)):
        near = zone.street_at(x + 3, _NEAR)
        if not free(near, taken, 2):
            continue
        if j % 2:
            cart = chance.choice(list(pictures.CARTS))
            things.append(_glowing(f"Cart{cart}", f"Cart{cart}Glow", near))
        else:
            things.append(_thing("BikeRack", near))
        taken |= Area.at(near, 0, 0).grown(3).points()
    return lamps, things


def lamps_object(taken):
    """The street lamps, signs and carts, with the other lights of the street."""
    return streets.zone_lamps(plan.ZONES, _street_things, taken)


def _skyline(chance, solid, keep_clear):
    """Towers on the ground that nothing else uses, none hiding a street, a plot or a block."""
    left, bottom, right, top = plan.ZONES[-1].view
    kinds = pictures.SKYLINE
    for _ in range(900):
        name, width, depth, height, *_ = chance.choice(kinds)
        position = chance.uniform(left - 6, right + 6), chance.uniform(bottom + 4, top + 10)
        x, y = grid_point(position)
        foot = Area(x, y, x + width, y + depth)
        rise = int(height * 2) + 12  # Cells up the screen that its top reaches, and a margin.
        crown = Area(x - rise, y - rise, x + width, y + depth)
        if foot.grown(2).points() & solid or crown.points() & keep_clear:
            continue
        solid |= foot.grown(2).points()
        yield f"Tower{name}", (round(position[0], 2), round(position[1], 2))


def _lawns(chance, solid):
    """Patches of grass on the ground between the towers."""
    left, bottom, right, top = plan.ZONES[-1].view
    for _ in range(500):
        position = chance.uniform(left - 1, right + 1), chance.uniform(bottom - 3, top)
        x, y = grid_point(position)
        if Area(x - 6, y - 6, x + 10, y + 10).points() & solid:
            continue
        solid |= Area(x, y, x + 2, y + 2).grown(8).points()
        yield chance.choice(["Lawn", "LawnDark"]), (round(position[0], 2), round(position[1], 2))
    for _ in range(800):  # Then smaller ones in the gaps that are left.
        position = chance.uniform(left - 1, right + 1), chance.uniform(bottom - 3, top)
        x, y = grid_point(position)
        if Area(x - 3, y - 3, x + 5, y + 5).points() & solid:
            continue
        solid |= Area(x, y, x + 1, y + 1).grown(4).points()
        yield "LawnSmall", (round(position[0], 2), round(position[1], 2))


def _greenery(chance, solid, keep_clear):
    names = ["Planter", "PlanterPink", "PlanterDark", "Tree", "Tree", "Bush"]
    left, bottom, right, top = plan.ZONES[-1].view
    for _ in range(700):
        position = chance.uniform(left - 1, right + 1), chance.uniform(bottom - 3, top)
        x, y = grid_point(position)
        spot = Area(x, y, x + 2, y + 2)
        if spot.grown(2).points() & solid or Area(x - 7, y - 7, x, y).points() & keep_clear:
            continue
        solid |= spot.grown(3).points()
        yield chance.choice(names), (round(position[0], 2), round(position[1], 2))


def _under_blocks():
    return under_blocks(plan.BLOCKS)


def taken_points():
    """What the street's own things may not stand on."""
    return streets.taken_points(ground.STREETS + ground.PLOTS + ground.STATIONS + ground.CROSSINGS
                                + ground.PLAZAS + [ground.PLANT], ground.SUPPLY_ROOMS)


def scenery_object():
    root = Element("Object", name="Scenery")
    root.append(streets.stations(plan.ZONES, _thing))
    first = plan.ZONES[0]
    root.append(_thing("TramStop", first.street_at(x, _FAR - 1), sortOffset=-0.6)
                for x in (-30, 30))
    for area in ground.PLAZAS:
        left, top, right, bottom = area
        for x, y in ((left + 1, top + 1), (right - 3, top + 1), (left + 1, bottom - 3),
                     (right - 3, bottom - 3)):
            root.append(_thing("Planter", Area(x, y, x, y).corners()[0]))
        root.append(_thing("Bench", Area(left + 5, top + 1, 0, 0).corners()[0], sortOffset=-0.4))
    root.append(_thing("Plant", plan.POWER_PLANT.origin, sortOffset=-2, layer="Floor0"))

    built = ground.PLOTS + ground.SUPPLY_ROOMS + ground.STATIONS + [ground.PLANT]
    solid = ground.PAVED_POINTS | ground.points_of(built) | _under_blocks() | ground.RAILWAY.grown(
        2).points()
    keep_clear = ground.points_of(built + ground.STREETS + ground.PLAZAS) | _under_blocks()
    chance = random.Random(11)
    root.append(_thing(*each, sortOffset=-1.5) for each in _skyline(chance, solid, keep_clear))
    root.append(_thing(*each) for each in _greenery(chance, solid, keep_clear))
    root.append(_thing(*each, layer="Ground", order=-1) for each in _lawns(chance, set(solid)))
    return root


def skyline_lights(scenery):
    """The lit windows of the skyline's towers, as lamps beside each tower."""
    lights = Element("Object", name="Skyline")
    for each in scenery.children:
        name = each.attributes.get("name", "")
        if name.startswith("Tower"):
            # Just in front of its tower, which sorts with -1.5.
            light = Element("SpriteRenderer", name="Light", sprite=f"{pictures.PREFIX}/{name}Lights",
                            layer="Floor0", order=STREET_ORDER, sortOffset=-1.51, lit=False,
                            active=False)
            lights.add("Object", light, name=name, with_="Lamp",
                       position=each.attributes["position"])
    return lights
