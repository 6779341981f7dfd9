"""The table rows and the texts of the rooms of Neon Heights and their furniture.

`write(out)` adds them; the district's scene calls it (see district2/__init__.py).
"""

from district1.homes import remarks
from district2.homes import economy, names
from district2.homes.catalogue import BY_ID, HOMES, SUPPLY_ROOMS
from districts.kinds import KINDS, MACHINE_GRADES
from districts.pricing import rounded

DISTRICT = 2  # Its BigScene row.
ROOMS_TO_A_BLOCK = 8
PRICING = economy.PRICING
ABOUT_WATER = ("为整个新城供水。", "Supplies the whole city centre with water.")
# The pieces that a room would rather start with.
ESSENTIALS = ("BED1", "TOILET1", "DESK1", "KITCHEN1", "TV", "Wardrobe", "SHOWER1", "Basin")


def furniture_id(home, item, level):
    return home.id * 10000 + KINDS[item.kind].number * 10 + level


def _pieces(home):
    """Each item with its first level, in the order of the room's panel."""
    if home in SUPPLY_ROOMS:
        items, standing = sorted(home.items, key=lambda item: KINDS[item.kind].number), 1
    else:
        items = sorted(home.items, key=lambda item: (*ESSENTIALS, item.kind).index(item.kind))
        standing = PRICING.starting_pieces
    return [(item, int(place < standing)) for place, item in enumerate(items)]


def _room(home):
    row = {"id": home.id, "Name": f"Room_{home.id}", "Scene": DISTRICT, "Zone": home.zone,
           "BalanceType": 1,
           "FurnitureList": "|".join(str(furniture_id(home, *piece)) for piece in _pieces(home))}
    if home in SUPPLY_ROOMS:
        return row | {"Description": list(ABOUT_WATER), "RoomType": 6, "OpenTime": -1,
                      "NeedProsperityLv": -1}
    zone = [other.id for other in HOMES if other.zone == home.zone]
    level = PRICING.room_prosperity(home)
    return row | {
        "Description": f"Room_About{home.places}", "RoomType": home.places,
        "RenterLimit": home.places, "BuildUnit": 1 + zone.index(home.id) // ROOMS_TO_A_BLOCK,
        "NeedProsperityLv": level if level > min(PRICING.zone_prosperity.values()) else -1,
        "OpenTime": PRICING.room_build_seconds(home), "OpenMoney": PRICING.room_price(home),
        "OpenWater": PRICING.supply_use[home.zone], "OpenElectric": PRICING.supply_use[home.zone]}


def _name(item):
    """The key of a piece's name without its grade."""
    return f"Furniture_{item.piece if item.piece in names.CITY_PIECES else item.kind}"


def _furniture(home, item, level):
    shown = max(level, 1)  # What is not built yet is listed as what it will be.
    return {
        "id": furniture_id(home, item, level), "Level": level,
        "NextLevel": furniture_id(home, item, level + 1) if level < home.levels else 0,
        "NeedProsperityLv": (economy.MACHINE_PROSPERITY[shown - 1] if home in SUPPLY_ROOMS
                             else PRICING.furniture_prosperity(home, level)),
        "FurnitureType": KINDS[item.kind].number, "FurnitureTypeName": _name(item),
        "Name": f"City_{item.piece}_{shown}", "Describe": f"{_name(item)}_About",
        "PrefabName": home.look(item, level) if level else "null",
        "FurnitureIcon": home.icon(item, shown), "FurnitureIconScaler": 100, "ImageIcon": item.kind,
        "CommentRate": economy.PRAISE[shown - 1], **remarks.pools()}


def _level_up(home, place, item, level):
    identity = furniture_id(home, item, level)
    row = {"id": identity, "RoomID": home.id, "FurnitureID": identity}
    if level == 0:
        return row
    if home in SUPPLY_ROOMS:
        supply = economy.OTHER_SUPPLY if place else economy.MAIN_SUPPLY
        price = economy.MACHINE_PRICE[level - 1] * economy.MACHINE_PRICE_FACTOR[place]
        return row | {"NeedCoin": rounded(price), "SupplyWaterOrElectric": supply[level - 1]}
    return row | {"NeedCoin": PRICING.furniture_price(home, item, level),
                  "CoinEarnings": 10 * round(10 * PRICING.earning(home, item, level))}


def _texts(out):
    for home in BY_ID.values():
        out.text(f"Room_{home.id}", *home.name)
    for piece, (chinese, english, about_chinese, about_english) in names.CITY_PIECES.items():
        out.text(f"Furniture_{piece}", chinese, english)
        out.text(f"Furniture_{piece}_About", about_chinese, about_english)
    items = {item.piece: item for home in BY_ID.values() for item in home.items}
    for piece, item in sorted(items.items()):
        kind = KINDS[item.kind]
        chinese, english = names.CITY_PIECES[piece][:2] if piece in names.CITY_PIECES else kind[1:3]
        for level, grade in enumerate(MACHINE_GRADES if kind.number >= 100 else names.GRADES, 1):
            out.text(f"City_{piece}_{level}", grade[0] + chinese, f"{grade[1]} {english}")


def levels():
    """Every piece's every level, from the first that a room is given."""
    return [(home, place, item, level) for home in BY_ID.values()
            for place, (item, first) in enumerate(_pieces(home))
            for level in range(first, home.levels + 1)]


def write(out):
    out.rows("Room", map(_room, BY_ID.values()))
    out.rows("Furniture", (_furniture(home, item, level) for home, _, item, level in levels()))
    out.rows("FurnitureLevelUp", (_level_up(*level) for level in levels()))
    _texts(out)
