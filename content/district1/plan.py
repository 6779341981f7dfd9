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
                                  floor_of(bay), 3 + 2 * (bay[0] - bay[1] + 2 >> 1), bool(strip)))
        return sites

    @property
    def entrance(self):
        """Where the path to its stairs meets the pavement."""
        return moved(self.origin, BAY + 11, 11)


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


class Zone(NamedTuple):
    id: int
    street: float  # The y of its street's near bends, at x = 0 and every second bend from there.
    back: float  # The y up to which it is paved.
    stop: float  # The x at which cars pull up.
    view: tuple  # The camera's bounds once it is open: left, bottom, right, top.
    focus: tuple


BEND = 24  # World units across from one bend of a street to the next.
STREET_WIDTH = 8  # Cells.

ZONES = (
    Zone(1, street=-50, back=-10, stop=-12, view=(-58, -62, 58, 20), focus=(-16, -14)),
    Zone(2, street=8, back=36, stop=-12, view=(-58, -62, 58, 62), focus=(-14, 36)),
    Zone(3, street=54, back=82, stop=12, view=(-58, -62, 58, 108), focus=(14, 80)),
)

BLOCKS = (
    Block("BlockA", 1, 10000, (-22, -10), "#FFF3DC", "#EF8F6B"),
    Block("BlockB", 1, 10008, (22, -10), "#FFF0C9", "#6FB7A0"),
    Block("BlockC", 2, 10016, (-24, 36), "#EAF2FA", "#6C9FD8"),
    Block("BlockD", 3, 10024, (28, 82), "#FFE9E6", "#B58FD6"),
)

ROOMS = tuple(room for block in BLOCKS for room in block.rooms)
WATER_ROOM = RoomSite(10104, 1, (-45, -24), 8, 8)
ELECTRIC_ROOM = RoomSite(10105, 1, (-36, -21), 8, 8)

SHOPS = (
    Plot(1, 1, (-3, -24), 16),
    Plot(2, 1, (16, -27), 16),
    Plot(3, 2, (9, 33), 20),
    Plot(4, 2, (32, 31), 16),
    Plot(5, 2, (0, 20), 16),
    Plot(6, 3, (-26, 78), 16),
    Plot(7, 3, (-44, 71), 16),
)

AMENITIES = {
    "SquareDance": Plot(1, 1, (0, -38), 16),
    "Park": Plot(2, 1, (43, -30), 20),
    "Gym": Plot(3, 2, (48, 21), 16),
    "Pool": Plot(4, 3, (-3, 78), 20),
}
