"""Districts, prosperity and deliveries."""

from tables.rules import none_of, rule


@rule("BigScene")
def amenity_slots(district, db):
    """PublicServiceSlotInfoList holds pairs of a slot and a PublicService"""
    entries = district.PublicServiceSlotInfoList
    return len(entries) % 2 == 0 and none_of(
        service for service in entries[1::2] if service not in db.PublicService)


@rule("ProsperityLevel")
def zones_rise_by_one(level, db):
    """zones never fall and rise by one, and the first two levels share zone 1"""
    if level.id <= 2:
        return level.ConditionLockZoneID == 1
    return level.ConditionLockZoneID - level.previous.ConditionLockZoneID in (0, 1)


@rule("ProsperityLevel")
def zone_in_district(level, db):
    """its zone is one of its district's"""
    return level.ConditionLockZoneID in db.BigScene[level.BelongBigScene].ZoneIdList


@rule("ProsperityLevel")
def early_unlocks(level, db):
    """level 6 and the decoration unlock fall inside district 1"""
    decoration = db.enum("ESystemType")["BuildingSystem"]
    is_early = level.id == 6 or decoration in level.ContentNewSystemTypeList
    return not is_early or level.BelongBigScene == 1


@rule("ProsperityLevel")
def a_zone_starts_free(level, db):
    """a zone's first level asks for no rooms and no completion"""
    if level.previous and level.previous.ConditionLockZoneID == level.ConditionLockZoneID:
        return True
    return level.ConditionLockRoomCount == 0 and level.ConditionAverageCompletion == 0


@rule("ProsperityLevel")
def enough_rooms(level, db):
    """it asks for more rooms than the level before allows"""
    allowed = [room for room in db.Room if room.Zone == level.ConditionLockZoneID
               and room.RenterLimit > 0 and room.NeedProsperityLv < level.id]
    return len(allowed) >= level.ConditionLockRoomCount


@rule("ProsperityLevel")
def needs_fresh_work(level, db):
    """within a zone, it asks for more rooms, completion or praise than the level before"""
    before = level.previous
    if not before or before.ConditionLockZoneID != level.ConditionLockZoneID:
        return True
    return any(getattr(level, name) > getattr(before, name) for name in (
        "ConditionLockRoomCount", "ConditionAverageCompletion", "ConditionPetPositiveComment"))


@rule("DeliveryCenter")
def couriers_are_priced(centre, db):
    """EmployeeMoney has a price for each of StaffMaxCount couriers"""
    return len(centre.EmployeeMoney) >= centre.StaffMaxCount


def _output(parts, db):
    return sum(db.PowerSystemFurniture[part].ElectricCount for part in parts
               if part in db.PowerSystemFurniture)


def _top_parts(parts, db):
    """each part followed up its levels to the last"""
    for part in parts:
        seen = set()
        while part in db.PowerSystemFurniture and db.PowerSystemFurniture[part].NextLevel > 0:
            if part in seen:
                break
            seen.add(part)
            part = db.PowerSystemFurniture[part].NextLevel
        yield part


@rule("PowerSystem")
def upgrade_gives_more(machine, db):
    """the model it upgrades to gives more power as it comes than it gives with every part at the
    top: an upgrade that gave less would only cost"""
    if machine.NextLevel <= 0:
        return True
    if machine.NextLevel not in db.PowerSystem:
        return False
    top = _output(_top_parts(machine.FurnitureList, db), db)
    return _output(db.PowerSystem[machine.NextLevel].FurnitureList, db) > top


def _district_of_zone(zone, db):
    return next((district for district in db.BigScene if zone in district.ZoneIdList), None)


@rule("BigScene")
def stocks_what_it_delivers(district, db):
    """each shop type that it delivers has a row in each of its zones, all naming one goods (an
    order takes its type's first row's goods, and a depot stocks only its own zone's rows)"""
    shops = [shop for shop in db.Facility if shop.SceneId == district.id]
    delivered = {shop.FType for shop in shops if shop.DeliveryGoods != -1}
    return none_of(kind for kind in delivered
                   if len({shop.DeliveryGoods for shop in shops if shop.FType == kind}) != 1
                   or not set(district.ZoneIdList)
                   <= {shop.ZoneLevel for shop in shops if shop.FType == kind})


@rule("BigScene")
def a_depot_in_every_zone(district, db):
    """a district whose shops deliver has a depot in each of its zones"""
    if not any(shop.SceneId == district.id and shop.DeliveryGoods != -1 for shop in db.Facility):
        return True
    zones = {centre.ZoneLevel for centre in db.DeliveryCenter}
    return all(zone in zones for zone in district.ZoneIdList)


@rule("DeliveryCenter")
def one_centre_a_zone(centre, db):
    """no other centre serves its zone"""
    return sum(other.ZoneLevel == centre.ZoneLevel for other in db.DeliveryCenter) == 1
