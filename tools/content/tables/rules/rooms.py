"""Rooms, their furniture, and what tenants do at it."""

from functools import cache

from tables.forms import ids
from tables.rules import distinct, none_of, rule

BED = 0
TRIPLE = 3
MACHINES = {6: range(100, 104), 7: range(104, 108)}  # Furniture types, by room type.


def pieces_of(room, db):
    """Each piece of a room, as the rows of its levels."""
    return [db.Furniture.chain(first) for first in ids(room.FurnitureList) if first in db.Furniture]


@cache
def _costs(db):
    """The FurnitureLevelUp rows of each (room, furniture level)."""
    costs = {}
    for row in db.FurnitureLevelUp:
        costs.setdefault((row.RoomID, row.FurnitureID), []).append(row)
    return costs


@rule("Room")
def open_time(room, db):
    """OpenTime is -1 or above 0"""
    return room.OpenTime == -1 or room.OpenTime > 0


@rule("Room", "Facility", "PublicService")
def plain_name(row, db):
    """the name holds no {0}"""
    return not any("{0}" in text for text in db.wordings(row.Name))


@rule("Room")
def zone_in_district(room, db):
    """its zone is one of its district's"""
    return room.Zone in db.BigScene[room.Scene].ZoneIdList


@rule("Room")
def furniture_exists(room, db):
    """FurnitureList names Furniture rows"""
    return none_of(first for first in ids(room.FurnitureList) if first not in db.Furniture)


@rule("Room")
def one_piece_per_type(room, db):
    """a room has one piece of each furniture type"""
    return distinct(levels[0].FurnitureType for levels in pieces_of(room, db))


@rule("Room")
def every_level_is_priced(room, db):
    """each furniture level needs exactly one FurnitureLevelUp row for this room"""
    return none_of(level.id for levels in pieces_of(room, db) for level in levels
                   if len(_costs(db).get((room.id, level.id), [])) != 1)


@rule("Furniture")
def keeps_its_type(level, db):
    """the next level is a higher one of the same type"""
    if level.NextLevel <= 0:
        return True
    following = db.Furniture[level.NextLevel]
    return following.FurnitureType == level.FurnitureType and following.Level > level.Level


@rule("FurnitureLevelUp")
def what_earns_is_seen(row, db):
    """a level that earns or supplies needs a template"""
    is_seen = db.Furniture[row.FurnitureID].PrefabName not in ("", "null")
    return is_seen or not (row.CoinEarnings or row.SupplyWaterOrElectric)


@rule("FurnitureAnimInfo")
def a_place_in_bed_for_all(info, db):
    """a bed needs an offset for each of the room's places"""
    return info.FurnitureType != BED or none_of(
        room for room in info.RoomIdList if db.Room[room].RenterLimit > len(info.NormalAnimOffset))


@rule("FurnitureAnimInfo")
def special_offsets(info, db):
    """special animations need as many offsets as the normal ones"""
    return not info.SpecialAnimIdList or len(info.SpecialAnimOffset) >= len(info.NormalAnimOffset)


@rule("Room")
def places_match_its_kind(room, db):
    """a single, double or triple room has that many places, and a supply room none"""
    return room.RenterLimit == (room.RoomType if room.RoomType <= TRIPLE else 0)


@rule("Room")
def machines_only_in_supply_rooms(room, db):
    """water machines stand in water rooms, electric ones in electric rooms, and nothing else does"""
    return none_of(levels[0].id for levels in pieces_of(room, db)
                   if levels[0].FurnitureType not in MACHINES.get(room.RoomType, range(100)))


@rule("Room")
def has_a_bed(room, db):
    """a room to let starts with a bed, and has a FurnitureAnimInfo row for it"""
    return room.RoomType > TRIPLE or (
        any(levels[0].FurnitureType == BED and levels[0].Level > 0 for levels in pieces_of(room, db))
        and any(info.FurnitureType == BED and room.id in info.RoomIdList
                for info in db.FurnitureAnimInfo))


@rule("Room")
def upgrades_are_worth_it(room, db):
    """each furniture level earns or supplies more than the one before"""
    def gives(level):
        return sum(row.CoinEarnings + row.SupplyWaterOrElectric
                   for row in _costs(db).get((room.id, level.id), []))

    return none_of(after.id for levels in pieces_of(room, db)
                   for before, after in zip(levels, levels[1:]) if gives(after) <= gives(before))
