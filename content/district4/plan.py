"""The site plan of Winter Valley, the fourth district: where everything stands.

The parts are those of every district (districts/plan.py). Its three zones climb the valley one
above another, each behind a lane of packed snow; each has a block of eight chalet rooms and its
shops, the first the water and electric rooms, and a frozen lake lies below the first lane.
"""

from typing import NamedTuple

from districts import town
from districts.plan import Block, RoomSite

DISTRICT = 4  # Its BigScene row, which every row that belongs to it names.

ZONES = town.zones((10, 11, 12))

# The rich man comes on foot: he sets out from the first lane's pavement towards its east end, out
# past the bus stop, and walks up to his place beside the landlord.
RICH_MAN_HOME = ZONES[0].street_at(ZONES[0].stop + 36, -6)


class Chalet(NamedTuple):
    """A block of rooms built as a timber chalet, and its colours."""

    block: Block
    shutters: str
    gable: str  # The tall chalet that rises behind it.


BLOCKS = (
    Block("ChaletA", 10, 100000, (22, -10), "#8A5A3C", "#F4F8FC"),
    Block("ChaletB", 11, 100008, (24, 48), "#A0674A", "#F4F8FC"),
    Block("ChaletC", 12, 100016, (-28, 106), "#6E4A36", "#F4F8FC"),
)
CHALETS = (
    Chalet(BLOCKS[0], "#2F6B52", "#B5533C"),
    Chalet(BLOCKS[1], "#B5533C", "#2F6B52"),
    Chalet(BLOCKS[2], "#2E5E8C", "#8A5A3C"),
)

ROOMS = tuple(room for block in BLOCKS for room in block.rooms)
WATER_ROOM = RoomSite(100104, 10, (45, -27), 8, 8)
ELECTRIC_ROOM = RoomSite(100105, 10, (-40, -20), 8, 8)

# Slots: shops 1 to 5, amenities 1 to 3, one to a zone.
SHOPS = town.plots(ZONES, ("MilkTea", "Noodles", "ConvenienceStore", "BookStore", "Grocery"),
                   town.SHOP_LOTS)
AMENITIES = town.plots(ZONES, ("SeagullPark", "Park", "SquareDance"), town.AMENITY_LOTS)
# The public service that each amenity's slot is built with.
AMENITY_IDS = {"SeagullPark": 10011, "Park": 10012, "SquareDance": 10013}

# Where each zone's delivery centre stands: a lot of swept flagstones by its lane, by far corner,
# width and depth in cells, in zone order.
DELIVERY_LOTS = (((-4, -36), 14, 10), ((14, 23), 14, 10), ((-14, 81), 14, 10))

PATHS, WALKS = town.PATHS, town.WALKS
# Squares of flagstones swept clear of snow, by far corner, width and depth in cells.
# The two after the first hold the landmarks of the first and second zones.
PLAZAS = (((44, 90), 12, 12), ((39, -20), 12, 12), ((-46, 35), 12, 12))
# The lake: the snowfield reaches this far down the screen, and the ice lies below it.
SHORE = -60
