"""The site plan of Neon Heights, the second district: where everything stands.

The parts are those of every district (districts/plan.py). Its three zones lie one above another,
each behind a street, far enough apart that a tower never hides the next street; each has one tower of eight rooms and its shops, and the first holds the
water room and the power plant. A tram runs along the first zone's street, and the railway passes
behind the last.
"""

from typing import NamedTuple

from districts import town
from districts.plan import STREET_WIDTH, Block, RoomSite, moved

DISTRICT = 2  # Its BigScene row, which every row that belongs to it names.
# The tram's far track runs down the westward lane of the first street, so cars pull up there in a
# lay-by let into the far pavement, clear of both tracks.
LAY_BY = -STREET_WIDTH / 2 - 0.4

ZONES = town.zones((4, 5, 6), bottom=-58, kerb=LAY_BY)

# The rich man's car waits in a lay-by of the first street past the landlord and the tram stop, clear
# of the taxis' and of the crossings, and he steps out onto the pavement beside it.
RICH_MAN_STOP = ZONES[0].stop + 24
RICH_MAN_CAR = ZONES[0].street_at(RICH_MAN_STOP, ZONES[0].kerb)
RICH_MAN_HOME = ZONES[0].street_at(RICH_MAN_STOP, -6)


class Tower(NamedTuple):
    """A block of rooms with a tower rising behind it, and the colours that it is built in."""

    block: Block
    height: float  # World units of tower above its top floor of rooms.
    glass: str
    neon: str
    sign: str  # Its name on the roof, as drawn letters.


BLOCKS = (
    Block("TowerA", 4, 20000, (22, -10), "#DCE3EE", "#5A6DA8"),
    Block("TowerB", 5, 20008, (24, 48), "#E9E1F2", "#8A5FB8"),
    Block("TowerC", 6, 20016, (-28, 106), "#E2EEEC", "#2F8F8A"),
)
TOWERS = (
    Tower(BLOCKS[0], 12, "#7FA6D8", "#FF5FA2", "HOTEL"),
    Tower(BLOCKS[1], 16, "#9C86D6", "#40E0FF", "SKY"),
    Tower(BLOCKS[2], 20, "#6FC2C0", "#FFD23F", "NEON"),
)

ROOMS = tuple(room for block in BLOCKS for room in block.rooms)
WATER_ROOM = RoomSite(20104, 4, (45, -27), 8, 8)


class Plant(NamedTuple):
    """The power plant: a fenced yard with a pad for each machine, in slot order."""

    zone: int
    origin: tuple  # Its far corner.
    width: int
    depth: int
    pads: tuple  # Each pad's middle, in cells from the far corner.

    def at(self, x, y, z=0):
        return moved(self.origin, x, y, z)


POWER_PLANT = Plant(4, (-44, -18), 24, 10, ((8, 5), (14, 5), (20, 5)))

# Slots: shops 1 to 5, amenities 1 to 3, one to a zone.
SHOPS = town.plots(ZONES, ("BBQ", "ConvenienceStore", "EsportNetBar", "KTV", "Club"),
                   town.SHOP_LOTS)
AMENITIES = town.plots(ZONES, ("Cinema", "OutdoorConcert", "SecretBase"), town.AMENITY_LOTS)
# The public service that each amenity's slot is built with.
AMENITY_IDS = {"Cinema": 10005, "OutdoorConcert": 10006, "SecretBase": 10007}

PATHS, WALKS = town.PATHS, town.WALKS
# Plazas: squares of paving with a pattern, by far corner, width and depth in cells.
PLAZAS = (((-4, -36), 14, 10), ((40, 30), 14, 12), ((-46, 84), 14, 12), ((44, 90), 12, 12))
# The railway runs behind the last zone, along the grid's x: its y in cells, and its width.
RAILWAY = (-278, 6)
