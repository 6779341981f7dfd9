"""The site plan of the first district: where everything stands.

Positions are world units. Walkers stand on the corners of the grid's cells, so inside a room or a
plot the whole-numbered (x, y) of the drawing kit, counted from its far corner, are the points that
can be walked to. The three zones lie one above another, each behind a zigzag street.
"""

from typing import NamedTuple

from drawing import to_world

STOREY = 3  # World units from floor to floor.
BAY = 13  # Cells: a room, and the gallery along its two open sides.
ROOM = 11
DOOR_X = 8  # The middle of a room's doorway, which is in its open side y = depth.

# Sorting. People in the street are on Floor0, and sort by y with whatever else has their order.
STREET_ORDER = 3
GALLERY_ORDER = 300  # Above every room of the same floor.


def moved(origin, x, y, z=0):
    """The world position of a point of the drawing kit, counted from a world position."""
    dx, dy = to_world(x, y, z)
    return origin[0] + dx, origin[1] + dy


def grid_point(position):
    """The drawing kit's (x, y) of a world position, counted from the world's origin."""
    x, y = position
    return round(x - 2 * y), round(-x - 2 * y)


class RoomSite(NamedTuple):
    id: int
    zone: int
    origin: tuple  # The far corner of its floor.
    width: int
    depth: int
    floor: int = 1
    offset: int = 1  # Its sorting orders start at 20 times this; its tenants stand 20 higher.
    beside_stairs: bool = False  # The side of a staircase, low at x = width, is its right wall.

    @property
    def layer(self):
        return f"Floor{self.floor}"

    def at(self, x, y, z=0):
        return moved(self.origin, x, y, z)


# The bays of a block in the order in which its rooms are built: (steps along x, steps along y) from
# the middle of the ground floor. Each floor stands on the back walls of the one in front.
BAYS = ((0, 0), (1, -1), (-1, 1), (0, -1), (-1, 0), (-1, -1), (0, -2), (-2, 0))
STAIR_BAYS = ((0, 0), (-1, 0))


def floor_of(bay):
    return 1 - sum(bay)


class Block(NamedTuple):
    """A building of eight rooms on three floors."""

    name: str
    zone: int
    first_room: int
    origin: tuple  # The far corner of the middle bay of its ground floor.
    wall: str
    trim: str

    def bay_origin(self, bay):
        return moved(self.origin, bay[0] * BAY, bay[1] * BAY, (floor_of(bay) - 1) * STOREY)

    @property
    def rooms(self):
        sites = []
        for i, bay in enumerate(BAYS):
            strip = 2 * (bay in STAIR_BAYS)
            sites.append(RoomSite(self.first_room + i, self.zone,
                                  moved(self.bay_origin(bay), 0, strip), ROOM, ROOM - strip,
                                  floor_of(bay), 3 + 2 * ((bay[0] - bay[1] + 2) // 2), bool(strip)))
        return sites

    @property
    def entrance(self):
        """Where the path to its stairs meets the pavement."""
        return moved(self.origin, BAY + 7, 7)


class Plot(NamedTuple):
    """A square for a shop or an amenity, with pavement all round it."""

    id: int  # The slot's.
    zone: int
    centre: tuple
    size: int  # Cells along each side.

    @property
    def origin(self):
        """Its far corner."""
        return moved(self.centre, -self.size / 2, -self.size / 2)

    def at(self, x, y, z=0):
        return moved(self.origin, x, y, z)


BEND = 24  # World units across from one bend of a street to the next.
STREET_WIDTH = 8  # Cells.


class Zone(NamedTuple):
    id: int
    street: int  # The y of its street's near bends, at x = 0 and every second bend from there.
    stop: int  # The x at which cars pull up.
    stations: tuple  # The far corners of the two metro entrances by which tenants go to work.
    view: tuple  # The camera's bounds once it is open: left, bottom, right, top.
    focus: tuple

    def street_at(self, x, cells=0):
        """A point of the street's middle, or so many cells nearer the viewer."""
        return x, self.street + (BEND - abs(x % (2 * BEND) - BEND) - cells) / 2

    def lane(self, westward):
        """The corners of a lane in driving order, from out of view to out of view."""
        corners = [self.street_at(BEND * i, -2 if westward else 2) for i in range(-3, 4)]
        return corners[::-1] if westward else corners

    @property
    def vehicle_point(self):
        """Where a car pulls up, in the westward lane."""
        return self.street_at(self.stop, -2)

    @property
    def spawn_point(self):
        """The pavement beside it."""
        return self.street_at(self.stop, -6)

    @property
    def work_exits(self):
        return tuple(moved(corner, 2, 6) for corner in self.stations)


ZONES = (
    Zone(1, -50, -16, ((-26, -28), (14, -37)), view=(-58, -58, 58, 18), focus=(-22, -12)),
    Zone(2, 8, -14, ((-40, 24), (19, 26)), view=(-58, -58, 58, 62), focus=(-18, 36)),
    Zone(3, 54, 14, ((-10, 68), (42, 70)), view=(-58, -58, 58, 106), focus=(22, 82)),
)

BLOCKS = (
    Block("BlockA", 1, 10000, (-22, -10), "#FFF3DC", "#EF8F6B"),
    Block("BlockB", 1, 10008, (22, -10), "#FFF0C9", "#6FB7A0"),
    Block("BlockC", 2, 10016, (-24, 36), "#EAF2FA", "#6C9FD8"),
    Block("BlockD", 3, 10024, (28, 82), "#FFE9E6", "#B58FD6"),
)

ROOMS = tuple(room for block in BLOCKS for room in block.rooms)
WATER_ROOM = RoomSite(10104, 1, (-45, -27), 8, 8)
ELECTRIC_ROOM = RoomSite(10105, 1, (-34, -24), 8, 8)

SHOPS = (
    Plot(1, 1, (-3, -24), 16),
    Plot(2, 1, (17, -26), 16),
    Plot(3, 2, (9, 33), 20),
    Plot(4, 2, (32, 31), 16),
    Plot(5, 2, (0, 20), 16),
    Plot(6, 3, (-26, 78), 16),
    Plot(7, 3, (-44, 71), 16),
)

AMENITIES = {
    "SquareDance": Plot(1, 1, (0, -38), 16),
    "Park": Plot(2, 1, (38, -28), 20),
    "Gym": Plot(3, 2, (22, 44), 16),
    "Pool": Plot(4, 3, (-3, 78), 20),
}

# Footpaths, each through world positions. Between two of them a path makes one square turn.
PATHS = (
    ((-16, -18), (-15, -27), (-16, -38)),
    ((-34, -18), (-28, -26), (-28, -35)),
    ((-14, -31), (-4, -32), (8, -32), (12, -40)),
    ((-9, -20), (0, -17), (9, -19)),
    ((28, -18), (28, -24), (26, -34)),
    ((-18, 28), (-14, 19)),
    ((-11, 27), (2, 27), (22, 31), (24, 38)),
    ((-26, 72), (-24, 70)),
    ((-44, 66), (-40, 61)),
    ((-38, 73), (-30, 75)),
    ((-16, 78), (-10, 78)),
    ((-3, 72), (2, 66), (4, 60)),
    ((2, 74), (14, 73)),
)

# Garden walks that lead straight up the screen from one zone to the next: x, from y, to y.
WALKS = ((0, -18, 5), (0, 34, 51))
FOUNTAINS = ((-15, -27), (0, 63), (46, 20))
PONDS = (((-47, -37), 11, 8), ((44, 46), 14, 10), ((-20, 96), 14, 9))
