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

