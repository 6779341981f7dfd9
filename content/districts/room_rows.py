"""The Room, Furniture and FurnitureLevelUp rows of a district's homes and supply rooms.

A furniture level's id is the room x 10000 + the type x 10 + the level.
"""

from typing import Callable, NamedTuple

from districts.homes import STANDS_FOR
from districts.kinds import KINDS, machine_icon
from districts.pricing import rounded

# The pieces that a room would rather start with.
ESSENTIALS = ("BED1", "TOILET1", "DESK1", "KITCHEN1", "TV", "Wardrobe", "SHOWER1", "Basin")


def furniture_id(home, item, level):
    return home.id * 10000 + KINDS[item.kind].number * 10 + level


def type_icon(item):
    """A piece drawn in a district's own style is shown by itself, not by the type it stands for:
    a neon sign and a surfboard are both picture walls to tenants, but look nothing alike."""
    return item.piece if item.piece in STANDS_FOR else item.kind


class RoomRows(NamedTuple):
    district: int
    homes: tuple
    supply: dict  # Of each supply room: its RoomType and what it says of itself.
    economy: object  # Its PRICING, PRAISE and the supply machines' figures.
    build_unit: Callable  # Of a home: its block, counted from 1 within its zone.
    name: Callable  # Of an item and a level: the key of the piece's name at that level.
    type_name: Callable  # Of an item: the key of its name without a grade.
    remarks: dict  # The comment lists of every piece.
    # Of a home: the prosperity level that opens each of its pet furniture slots; none without pets.
    pet_slots: Callable = None
    # Of an item: the key of the line about it; by default its name's key and "_About".
    about: Callable = None

    def pieces(self, home):
        """Each item with its first level, in the order of the room's panel."""
        if home in self.supply:
            items, standing = sorted(home.items, key=lambda item: KINDS[item.kind].number), 1
        else:
            items = sorted(home.items, key=lambda item: (*ESSENTIALS, item.kind).index(item.kind))
            standing = self.economy.PRICING.starting_pieces
        return [(item, int(place < standing)) for place, item in enumerate(items)]

    def levels(self):
        """Every piece's every level, from the first that a room is given."""
        return [(home, place, item, level) for home in (*self.homes, *self.supply)
                for place, (item, first) in enumerate(self.pieces(home))
                for level in range(first, home.levels + 1)]

    def room(self, home):
        pricing = self.economy.PRICING
        row = {"id": home.id, "Name": f"Room_{home.id}", "Scene": self.district, "Zone": home.zone,
               "BalanceType": 1, "FurnitureList": "|".join(
                   str(furniture_id(home, *piece)) for piece in self.pieces(home))}
        if home in self.supply:
            room_type, about = self.supply[home]
            return row | {"Description": list(about), "RoomType": room_type, "OpenTime": -1,
                          "NeedProsperityLv": -1}
        level = pricing.room_prosperity(home)
        return row | {
            "Description": f"Room_About{home.places}", "RoomType": home.places,
            "RenterLimit": home.places, "BuildUnit": self.build_unit(home),
            "NeedProsperityLv": level if level > min(pricing.zone_prosperity.values()) else -1,
            "OpenTime": pricing.room_build_seconds(home), "OpenMoney": pricing.room_price(home),
            "OpenWater": pricing.supply_use[home.zone], "OpenElectric": pricing.supply_use[home.zone],
            **({"PetFunitureSlot": self.pet_slots(home)} if self.pet_slots else {})}

    def furniture(self, home, item, level):
        economy = self.economy
        shown = max(level, 1)  # What is not built yet is listed as what it will be.
        return {
            "id": furniture_id(home, item, level), "Level": level,
            "NextLevel": furniture_id(home, item, level + 1) if level < home.levels else 0,
            "NeedProsperityLv": (economy.MACHINE_PROSPERITY[shown - 1] if home in self.supply
                                 else economy.PRICING.furniture_prosperity(home, level)),
            "FurnitureType": KINDS[item.kind].number, "FurnitureTypeName": self.type_name(item),
            "Name": self.name(item, shown), "Describe": self.about(item) if self.about else f"{self.type_name(item)}_About",
            "PrefabName": home.look(item, level) if level else "null",
            "FurnitureIcon": home.icon(item, shown), "FurnitureIconScaler": 100,
            "ImageIcon": machine_icon(item.kind, shown) if home in self.supply else type_icon(item),
            "CommentRate": economy.PRAISE[shown - 1], **self.remarks}

    def level_up(self, home, place, item, level):
        economy = self.economy
        identity = furniture_id(home, item, level)
        row = {"id": identity, "RoomID": home.id, "FurnitureID": identity}
        if level == 0:
            return row
        if home in self.supply:
            supply = economy.OTHER_SUPPLY if place else economy.MAIN_SUPPLY
            price = economy.MACHINE_PRICE[level - 1] * economy.MACHINE_PRICE_FACTOR[place]
            return row | {"NeedCoin": rounded(price), "SupplyWaterOrElectric": supply[level - 1]}
        return row | {"NeedCoin": economy.PRICING.furniture_price(home, item, level),
                      "CoinEarnings": 10 * round(10 * economy.PRICING.earning(home, item, level))}

    def write(self, out):
        levels = self.levels()
        out.rows("Room", map(self.room, (*self.homes, *self.supply)))
        out.rows("Furniture", (self.furniture(home, item, level) for home, _, item, level in levels))
        out.rows("FurnitureLevelUp", (self.level_up(*level) for level in levels))
