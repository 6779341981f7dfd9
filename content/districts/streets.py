"""What every district's street dressing is made of: things standing on the ground, some with a
light of their own, set where nothing else is."""

from districts.ground import Area, points_of
from districts.plan import BAY, BAYS, STREET_ORDER, grid_point, moved
from markup import Element


def thing(folder, name, position, **more):
    """A picture of folder standing on the street."""
    look = {"layer": "Floor0", "order": STREET_ORDER, **more}
    return Element("SpriteRenderer", name=name, sprite=f"{folder}/{name}", position=position,
                   **look)


def glowing(folder, name, light, position, **more):
    """A thing with a light of its own, lit at night by a Lamp."""
    lit = thing(folder, name, position, with_="Lamp", **more)
    lit.add("SpriteRenderer", name="Light", sprite=f"{folder}/{light}", layer="Floor0",
            order=STREET_ORDER + 1, lit=False, active=False)
    return lit


def free(position, taken, reach=1):
    """Whether nothing taken lies within reach cells of position."""
    x, y = grid_point(position)
    return not Area(x, y, x, y).grown(reach).points() & taken


def under_blocks(blocks):
    """The ground that blocks of rooms stand on or over."""
    return points_of(
        Area.at(moved(block.origin, bay[0] * BAY, bay[1] * BAY), BAY, BAY)
        for block in blocks for bay in BAYS) | points_of(
        Area.at(block.bay_origin(bay), BAY, BAY) for block in blocks
        for bay in BAYS)


def taken_points(areas, supply_rooms):
    """What the street's own things may not stand on: the areas, and the ground round the supply
    rooms."""
    return set(points_of(areas)) | {point for area in supply_rooms
                                    for point in area.grown(2).points()}


def hillside(chance, solid, keep_clear, view, houses, greens, clearance=7):
    """Houses, then trees and such, on the ground that nothing else uses, as far as the view
    reaches: (picture, position) pairs. `houses` are (name, width, depth, storeys, ...); a house
    keeps its roof's rise clear of `keep_clear`, a green thing `clearance` cells. `solid` grows
    with what is placed."""
    left, bottom, right, top = view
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
    for _ in range(900):
        position = chance.uniform(left - 1, right + 1), chance.uniform(-44, top)
        x, y = grid_point(position)
        spot = Area(x, y, x + 2, y + 2)
        near = Area(x - clearance, y - clearance, x, y)
        if spot.grown(2).points() & solid or near.points() & keep_clear:
            continue
        solid |= spot.grown(3).points()
        yield chance.choice(greens), (round(position[0], 2), round(position[1], 2))



def zone_lamps(zones, street_things, taken):
    """The street's lamps and things, a group for each zone, so that a closed zone's stay dark.
    `street_things(zone, taken)` gives a zone's (lamps, things) and grows `taken`."""
    lamps = Element("Object", name="Lamps")
    for zone in zones:
        zone_lamps, things = street_things(zone, taken)
        lamps.add("Object", zone_lamps, things, name=f"Zone{zone.id}")
    return lamps


def stations(zones, thing):
    """Each zone's stops, zone by zone, and a bin beside each: `thing(name, position, **more)`
    draws them in the district's look."""
    for zone in zones:
        yield from (thing("Station", corner, sortOffset=-1.2) for corner in zone.stations)
        yield from (thing("Bin", moved(corner, 5, 1)) for corner in zone.stations)


def house_lights(scenery, sprite):
    """The lit windows of the scenery's houses, as lamps beside each house: `sprite(name, i)` is
    the picture of the i-th house's lights."""
    lights = Element("Object", name="Windows")
    houses = [each for each in scenery.children
              if each.attributes.get("name", "").startswith("House")]
    for i, house in enumerate(houses):
        name = house.attributes["name"]
        light = Element("SpriteRenderer", name="Light", sprite=sprite(name, i),
                        # Just in front of its house, which sorts with -1.5.
                        layer="Floor0", order=STREET_ORDER, sortOffset=-1.51, lit=False,
                        active=False)
        lights.add("Object", light, name=name, with_="Lamp", position=house.attributes["position"])
    return lights
