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
