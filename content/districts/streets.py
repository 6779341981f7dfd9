"""What a district's streets are dressed with: things standing on the street's floor, things with
a light of their own for the night, and where there is room for them."""

from districts.ground import Area, points_of
from districts.plan import BAY, BAYS, STREET_ORDER, grid_point, moved
from markup import Element


def thing(prefix, name, position, **more):
    """A picture of the district's street things (`prefix`), standing where people walk."""
    look = {"layer": "Floor0", "order": STREET_ORDER, **more}
    return Element("SpriteRenderer", name=name, sprite=f"{prefix}/{name}", position=position,
                   **look)


def glowing(prefix, name, light, position, **more):
    """A thing with a light of its own, lit at night by a Lamp."""
    found = thing(prefix, name, position, with_="Lamp", **more)
    found.add("SpriteRenderer", name="Light", sprite=f"{prefix}/{light}", layer="Floor0",
              order=STREET_ORDER + 1, lit=False, active=False)
    return found


def free(position, taken, reach=1):
    """Whether nothing taken lies within so many cells of a position."""
    x, y = grid_point(position)
    return not Area(x, y, x, y).grown(reach).points() & taken


def under_blocks(plan):
    """The grid points under the blocks' bays, and under the floors of those behind."""
    return points_of(Area.at(moved(block.origin, bay[0] * BAY, bay[1] * BAY), BAY, BAY)
                     for block in plan.BLOCKS for bay in BAYS) | points_of(
        Area.at(block.bay_origin(bay), BAY, BAY) for block in plan.BLOCKS for bay in BAYS)
