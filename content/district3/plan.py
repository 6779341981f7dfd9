"""The site plan of Sunset Bay, the third district: where everything stands.

The parts are those of every district (districts/plan.py). Its three zones climb the hill from the
sea, one above another, each behind a canal that winds where the other districts have a street;
boats, not cars, come down the canals. Each zone has a terrace of eight cottages and its shops, the
first the water and electric rooms, and the beach and the open sea lie before the first canal.
"""

from typing import NamedTuple

from districts import town
from districts.plan import Block, Plot, RoomSite

DISTRICT = 3  # Its BigScene row, which every row that belongs to it names.

ZONES = town.zones((7, 8, 9))

# The rich man's boat moors along the first canal's quay past the landlord, clear of the ferries'
# stop and of the footbridges, and he steps out onto the boardwalk beside it.
RICH_MAN_STOP = ZONES[0].stop + 28
RICH_MAN_BOAT = ZONES[0].street_at(RICH_MAN_STOP, -2)
RICH_MAN_HOME = ZONES[0].street_at(RICH_MAN_STOP, -6)


class Terrace(NamedTuple):
    """A block of cottages under pitched roofs, with a boathouse gable behind, and its colours."""

    block: Block
    roof: str
    shutters: str
    flag: str  # The pennant on its gable.


BLOCKS = (
    Block("TerraceA", 7, 70000, (22, -10), "#F6E7CF", "#3F8FA8"),
    Block("TerraceB", 8, 70008, (24, 48), "#DDEFE6", "#E07A5F"),
    Block("TerraceC", 9, 70016, (-28, 106), "#F9DDD2", "#2E7D8C"),
)
TERRACES = (
    Terrace(BLOCKS[0], "#C8553D", "#4FA3B8", "#F2C14E"),
    Terrace(BLOCKS[1], "#2F6E8F", "#F08A6C", "#FFFFFF"),
    Terrace(BLOCKS[2], "#D9824B", "#3C9AA8", "#E85D75"),
)

ROOMS = tuple(room for block in BLOCKS for room in block.rooms)
WATER_ROOM = RoomSite(70104, 7, (45, -27), 8, 8)
ELECTRIC_ROOM = RoomSite(70105, 7, (-40, -20), 8, 8)

# Slots: shops 1 to 6, amenities 1 to 3, one to a zone.
SHOPS = town.plots(ZONES, ("PetShop", "DogBathing", "PetCakeShop", "PhotoStudio", "LuxuryStore"),
                   town.SHOP_LOTS) | {"Spa": Plot(6, 9, (44, 90), 16)}
AMENITIES = town.plots(ZONES, ("FishingWharf", "OutdoorCafe", "SeagullPark"), town.AMENITY_LOTS)
# Where a pet waits beside its tenant at every point of a venue, in cells from the tenant's spot.
PET_PLACE = (1, 0)
# The public service that each amenity's slot is built with.
AMENITY_IDS = {"FishingWharf": 10008, "OutdoorCafe": 10009, "SeagullPark": 10010}

PATHS, WALKS = town.PATHS, town.WALKS
# Squares of decking with a pattern of planks, by far corner, width and depth in cells.
PLAZAS = (((-4, -36), 14, 10), ((40, 30), 14, 12), ((-46, 84), 14, 12))
# The shore: the sand reaches this far down the screen, and the sea lies below it.
SHORE = -60
