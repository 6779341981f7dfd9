"""The grids that people and cars walk, with the tiles that set their sorting on the way: what every
district's walk grid is made of. A district's own walk_grid.py puts them together."""

from districts import blocks
from districts.ground import Area
from districts.plan import BAY, BAYS, DOOR_X, GALLERY_ORDER, STAIR_BAYS, STOREY, STREET_ORDER
from districts.plan import floor_of, grid_point, moved
from markup import Element
from tilemap import cell_to_world, tilemap_attributes

PLAIN = "Path"


def sorting(floor, order):
    return f"Sort Layer=Floor{floor} SortInLayer={order}"


STREET = sorting(0, STREET_ORDER)


def room_tiles(site, blocked):
    """A room's floor inside walls of missing points, and the sorting on both sides of its door."""
    tiles = {grid_point(site.at(x, y)): PLAIN for x in range(1, site.width)
             for y in range(1, site.depth) if (x, y) not in blocked}
    tiles[grid_point(site.at(DOOR_X, site.depth))] = PLAIN
    for x in (DOOR_X - 1, DOOR_X, DOOR_X + 1):
        tiles[grid_point(site.at(x, site.depth - 1))] = sorting(site.floor, site.offset * 20 + 20)
        tiles[grid_point(site.at(x, site.depth + 1))] = sorting(site.floor, GALLERY_ORDER)
    return tiles


def _staircase(origin, floor):
    (x0, y0), (x1, y1) = (grid_point(moved(origin, x, 1, z))
                          for x, z in ((blocks.FOOT, 0), (blocks.TOP, STOREY)))
    tiles = {(x0 + 1, y0): sorting(floor, GALLERY_ORDER)}
    tiles |= dict.fromkeys([(x1 - 1, y1), (x1 - 1, y1 - 1)], sorting(floor + 1, GALLERY_ORDER))
    low, high = sorting(floor, blocks.STAIR_ORDER), sorting(floor + 1, blocks.UPPER_STAIR_ORDER)
    for x in range(x1, x0 + 1):
        share = (x0 - x) / (x0 - x1)
        tiles[x, round(y0 + (y1 - y0) * share)] = low if share < blocks.HEADROOM else high
    return tiles


def block_tiles(block):
    """A block's galleries, landings and stairs."""
    tiles = {}
    for bay in BAYS:
        points = [point for i in range(1, BAY) for point in ((i, BAY - 1), (BAY - 1, i))]
        if blocks.has_bridge(bay):
            points += [(BAY, 1), (BAY + 1, 1), (BAY + 1, 0)]
        tiles |= {grid_point(moved(block.bay_origin(bay), *point)): PLAIN for point in points}
    for bay in STAIR_BAYS:
        tiles |= _staircase(block.bay_origin(bay), floor_of(bay))
    # A head reaches the first floor's deck long before the feet do.
    for step in range(2, 8):
        tiles[grid_point(moved(block.origin, BAY + step, step))] = sorting(1, GALLERY_ORDER)
    return tiles


def entered_by(tiles, block):
    """Clears the street before a block but for its entrance, so that nobody misses its tiles."""
    for point in Area.at(moved(block.origin, BAY, 0), 6, 6).points():
        tiles.pop(point, None)
    tiles |= dict.fromkeys(Area.at(block.entrance, 0, 0).grown(1).points() & tiles.keys(), STREET)
    tiles |= block_tiles(block)


def lane_tiles(zones):
    """The car grid: both lanes of each zone's street."""
    tiles = {}
    for zone in zones:
        for westward in (False, True):
            corners = [grid_point(corner) for corner in zone.lane(westward)]
            for a, b in zip(corners, corners[1:]):
                tiles |= dict.fromkeys(Area.between(a, b).points(), PLAIN)
            # A car switches its headlights on where it comes into the district.
            for end, tile in ((corners[0], f"{STREET} LightOnType=1"), (corners[-1], STREET)):
                tiles |= dict.fromkeys(Area(*end, *end).grown(2).points() & tiles.keys(), tile)
    return tiles


def people_tiles(ground, plan, blocked_points):
    """A district's walking grid by grid point, from its `ground` and `plan` modules: its streets,
    the steps out of cars and workplaces, its blocks' ways in and its rooms."""
    tiles = dict.fromkeys(ground.street_points(), PLAIN)
    # Those who have just come from a car or from work are not yet sorted with the street.
    for zone in plan.ZONES:
        for position in (zone.spawn_point, *zone.work_exits):
            tiles |= dict.fromkeys(Area.at(position, 0, 0).grown(1).points() & tiles.keys(), STREET)
    for block in plan.BLOCKS:
        entered_by(tiles, block)
    for site in plan.ROOMS:
        tiles |= room_tiles(site, set(blocked_points(site)))
    return tiles


def stroll_points(plan, zone):
    """Places worth walking to: the fronts of the zone's plots and blocks, and its street's bend."""
    plots = [plot for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())
             if plot.zone == zone.id]
    fronts = [moved(block.bay_origin(bay), BAY + 7, BAY + 7) for block in plan.BLOCKS
              if block.zone == zone.id for bay in BAYS[:3]]
    return [plot.at(plot.size + 3, plot.size + 3) for plot in plots] + fronts + [
        zone.street_at(0, -6)]


def grid_object(name, tiles):
    """A tile map of grid points, with markers on its first and last cells."""
    cells = {(-y, -x): tile for (x, y), tile in tiles.items()}
    grid = Element("GameMap", name=name, **tilemap_attributes(cells))
    for marker, pick in (("MinTile", min), ("MaxTile", max)):
        x, y = (pick(cell[axis] for cell in cells) for axis in (0, 1))
        grid.add("Object", name=marker, position=cell_to_world(x + 0.5, y + 0.5))
    return grid


def check_reachable(tiles, places):
    """Fails the build unless all the named world positions can be walked to from the first."""
    points = {name: grid_point(position) for name, position in places.items()}
    seen, edge = set(), [next(iter(points.values()))]
    while edge:
        x, y = point = edge.pop()
        if point in tiles and point not in seen:
            seen.add(point)
            edge += [(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)]
    if lost := [f"{name} {places[name]}" for name, point in points.items() if point not in seen]:
        raise ValueError("no way to walk to " + ", ".join(lost))
