"""The table rows and the texts of the rooms and their furniture."""

from district1 import plan
from district1.homes import economy, remarks
from district1.homes.catalogue import ELECTRIC_ROOM, HOMES, SUPPLY_ROOMS, WATER_ROOM
from district1.homes.kinds import GRADES, KINDS, MACHINE_GRADES

# By the number of places.
ABOUT_HOME = {1: ("一个人住，刚刚好。", "Just right for one."),
              2: ("两个人住，有个伴。", "Room for two, and good company."),
              3: ("三个人住，热热闹闹。", "A lively home for three.")}
SUPPLY = {WATER_ROOM: (6, ("为整个小区供水。", "Supplies the whole district with water.")),
          ELECTRIC_ROOM: (7, ("为整个小区供电。", "Supplies the whole district with power."))}
# The pieces that a room would rather start with.
ESSENTIALS = ("BED1", "TOILET1", "DESK1", "KITCHEN1", "TV", "Wardrobe", "SHOWER1", "Basin")


def furniture_id(home, item, level):
    return home.id * 10000 + KINDS[item.kind].number * 10 + level


def _pieces(home):
    """Each item with its first level, in the order of the room's panel."""
    if home in SUPPLY:
        items, standing = sorted(home.items, key=lambda item: KINDS[item.kind].number), 1
    else:
        items = sorted(home.items, key=lambda item: (*ESSENTIALS, item.kind).index(item.kind))
        standing = economy.STARTING_PIECES
    return [(item, int(place < standing)) for place, item in enumerate(items)]


def _room(home):
    row = {"id": home.id, "Name": f"Room_{home.id}", "Scene": plan.DISTRICT, "Zone": home.zone, "BalanceType": 1,
           "FurnitureList": "|".join(str(furniture_id(home, *piece)) for piece in _pieces(home))}
    if home in SUPPLY:
        room_type, about = SUPPLY[home]
        return row | {"Description": list(about), "RoomType": room_type, "OpenTime": -1,
                      "NeedProsperityLv": -1}
    blocks = [block for block in plan.BLOCKS if block.zone == home.zone]
    level = economy.prosperity(home)
    return row | {
        "Description": f"Room_About{home.places}", "RoomType": home.places, "RenterLimit": home.places,
        "BuildUnit": sum(block.first_room <= home.id for block in blocks),
        "NeedProsperityLv": level if level > 1 else -1, "OpenTime": economy.build_seconds(home),
        "OpenMoney": economy.price(home), "OpenWater": economy.SUPPLY_USE[home.zone],
        "OpenElectric": economy.SUPPLY_USE[home.zone]}


def _furniture(home, item, level):
    shown = max(level, 1)  # What is not built yet is listed as what it will be.
    return {
        "id": furniture_id(home, item, level), "Level": level,
        "NextLevel": furniture_id(home, item, level + 1) if level < home.levels else 0,
        "NeedProsperityLv": (economy.MACHINE_PROSPERITY[shown - 1] if home in SUPPLY
                             else economy.furniture_prosperity(home, level)),
        "FurnitureType": KINDS[item.kind].number, "FurnitureTypeName": f"Furniture_{item.kind}",
        "Name": f"Furniture_{item.kind}_{shown}", "Describe": f"Furniture_{item.kind}_About",
        "PrefabName": home.look(item, level) if level else "null",
        "FurnitureIcon": home.icon(item, shown), "FurnitureIconScaler": 100, "ImageIcon": item.kind,
        "CommentRate": economy.PRAISE[shown - 1], **remarks.pools()}


def _level_up(home, place, item, level):
    identity = furniture_id(home, item, level)
    row = {"id": identity, "RoomID": home.id, "FurnitureID": identity}
    if level == 0:
        return row
    if home in SUPPLY:
        supply = economy.OTHER_SUPPLY if place else economy.MAIN_SUPPLY
        price = economy.MACHINE_PRICE[level - 1] * economy.MACHINE_PRICE_FACTOR[place]
        return row | {"NeedCoin": economy.rounded(price), "SupplyWaterOrElectric": supply[level - 1]}
    return row | {"NeedCoin": economy.furniture_price(home, item, level),
                  "CoinEarnings": 10 * round(10 * economy.earning(home, item, level))}


def _texts(out):
    for home in HOMES + SUPPLY_ROOMS:
        out.text(f"Room_{home.id}", *home.name)
    for places, about in ABOUT_HOME.items():
        out.text(f"Room_About{places}", *about)
    for name, kind in KINDS.items():
        out.text(f"Furniture_{name}", kind.chinese, kind.english)
        out.text(f"Furniture_{name}_About", kind.about_chinese, kind.about_english)
        for level, grade in enumerate(MACHINE_GRADES if kind.number >= 100 else GRADES, 1):
            out.text(f"Furniture_{name}_{level}", grade[0] + kind.chinese, f"{grade[1]} {kind.english}")


def build(out):
    homes = HOMES + SUPPLY_ROOMS
    levels = [(home, place, item, level) for home in homes
              for place, (item, first) in enumerate(_pieces(home))
              for level in range(first, home.levels + 1)]
    out.rows("Room", map(_room, homes))
    out.rows("Furniture", (_furniture(home, item, level) for home, _, item, level in levels))
    out.rows("FurnitureLevelUp", (_level_up(*level) for level in levels))
    out.rows("RenterComment", remarks.COMMENT_ROWS)
    _texts(out)
