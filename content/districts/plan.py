"""The parts of a district's site plan: rooms, blocks of rooms, plots and zones with their streets.

Positions are world units. Walkers stand on the corners of the grid's cells, so inside a room or a
plot the whole-numbered (x, y) of the drawing kit, counted from its far corner, are the points that
can be walked to. A district's own plan says where each part stands.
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
LANE = -2  # Cells from a street's middle to its westward lane's.


class Zone(NamedTuple):
    id: int
    street: int  # The y of its street's near bends, at x = 0 and every second bend from there.
    stop: int  # The x at which cars pull up.
    stations: tuple  # The far corners of the two metro entrances by which tenants go to work.
    view: tuple  # The camera's bounds once it is open: left, bottom, right, top.
    focus: tuple
    kerb: float = LANE  # Cells from the street's middle to where cars pull up: a lay-by, or the lane.

    def street_at(self, x, cells=0):
        """A point of the street's middle, or so many cells nearer the viewer."""
        return x, self.street + (BEND - abs(x % (2 * BEND) - BEND) - cells) / 2

    def lane(self, westward):
        """The corners of a lane in driving order, from out of view to out of view."""
        corners = [self.street_at(BEND * i, LANE if westward else -LANE) for i in range(-3, 4)]
        return corners[::-1] if westward else corners

    @property
    def vehicle_point(self):
        """Where a car pulls up, off the westward lane."""
        return self.street_at(self.stop, self.kerb)

    @property
    def spawn_point(self):
        """The pavement beside it."""
        return self.street_at(self.stop, -6)

    @property
    def work_exits(self):
        return tuple(moved(corner, 2, 6) for corner in self.stations)
