"""What every district keeps to, so that districts written side by side fit together.

A district is built once it has rooms; one that has none yet is shown locked, and only its zones
and its facts need be known.
"""

from tables.rules import none_of, rule


def _is_built(district, db):
    return any(room.Scene == district.id for room in db.Room)


def _services(district, db):
    return [db.PublicService[service] for service in district.PublicServiceSlotInfoList[1::2]
            if service in db.PublicService]


@rule("BigScene")
def zones_follow_on(district, db):
    """its zones are numbered on from those of the districts before it, one after another"""
    earlier = [zone for other in db.BigScene if other.id < district.id for zone in other.ZoneIdList]
    first = max(earlier, default=0) + 1
    return district.ZoneIdList == list(range(first, first + len(district.ZoneIdList)))


@rule("BigScene")
def lists_filled(district, db):
    """a built district lists its zones, its shops' slots and its amenities, and a power plant's
    slots if it has one"""
    lists = [district.ZoneIdList, district.FacilitySlotIdList, district.PublicServiceSlotInfoList]
    if district.HasPowerPlant:
        lists.append(district.PowerSystemSlotIdList)
    return not _is_built(district, db) or all(lists)


@rule("BigScene")
def zones_are_written(district, db):
    """a built district's zones are Scene rows"""
    return not _is_built(district, db) or none_of(
        zone for zone in district.ZoneIdList if zone not in db.Scene)


@rule("BigScene")
def lists_its_shops(district, db):
    """FacilitySlotIdList holds the slot of each of its shops"""
    # A row on no plot (SlotId 0) only names goods for a depot: see facilities.stands_in.
    return none_of(shop.id for shop in db.Facility
                   if shop.SceneId == district.id and shop.SlotId
                   and shop.SlotId not in district.FacilitySlotIdList)


@rule("BigScene")
def an_amenity_in_every_zone(district, db):
    """a built district has an amenity in every zone"""
    zones = {service.ZoneLevel for service in _services(district, db)}
    return not _is_built(district, db) or none_of(
        zone for zone in district.ZoneIdList if zone not in zones)


@rule("BigScene")
def amenities_in_its_zones(district, db):
    """its amenities stand in its own zones"""
    return none_of(service.id for service in _services(district, db)
                   if service.ZoneLevel not in district.ZoneIdList)


@rule("BigScene")
def supply_rooms_are_its_own(district, db):
    """WaterRoomId and ElectricRoomId, where given, name its own water and electric rooms"""
    if not _is_built(district, db):
        return True
    wanted = ((district.WaterRoomId, 6), (district.ElectricRoomId, 7))
    return none_of(room for room, room_type in wanted
                   if room > 0 and (room not in db.Room or db.Room[room].Scene != district.id
                   or db.Room[room].RoomType != room_type))


@rule("Scene")
def zone_of_a_district(zone, db):
    """the zone is one district's"""
    return sum(zone.id in district.ZoneIdList for district in db.BigScene) == 1


@rule("ProsperityLevel")
def levels_go_through_the_districts(level, db):
    """the levels go through the districts in order, from the first, and never skip one"""
    if not level.previous:
        return level.BelongBigScene == next(iter(db.BigScene)).id
    return level.BelongBigScene - level.previous.BelongBigScene in (0, 1)


def _apart(row, district_of, table):
    """Whether a row's id lies above those of every district before its own, and below those of
    every district after it."""
    own = district_of(row)
    return none_of(other.id for other in table
                   if (district_of(other) < own) != (other.id < row.id) and district_of(other) != own)


@rule("Room")
def room_ids_by_district(room, db):
    """its id lies between the rooms of the districts before and after its own"""
    return _apart(room, lambda row: row.Scene, db.Room)


@rule("Facility")
def shop_ids_by_district(shop, db):
    """its id lies between the shops of the districts before and after its own"""
    return _apart(shop, lambda row: row.SceneId, db.Facility)


@rule("BigScene")
def guided_repair_fits(district, db):
    """its first machine's repair, with every room let, costs no more than its starting coins:
    the power tutorial counts a refused repair as made"""
    if not district.HasPowerPlant or not district.PowerMachineIdList:
        return True
    if district.PowerMachineIdList[0] not in db.PowerSystem:
        return False
    machine = db.PowerSystem[district.PowerMachineIdList[0]]
    fee = sum(db.PowerSystemFurniture[part].RepairPrice for part in machine.FurnitureList
              if part in db.PowerSystemFurniture)
    rooms = sum(room.Scene == district.id and room.RenterLimit > 0 for room in db.Room)
    return fee * rooms <= district.StartingCoin


@rule("LandMark")
def landmark_in_its_zones_district(landmark, db):
    """its district is its zone's, and its slot is one of that district's LandMarkSlotIdList"""
    if landmark.BelongSceneId not in db.BigScene:
        return False
    district = db.BigScene[landmark.BelongSceneId]
    return (landmark.BelongZoneId in district.ZoneIdList
            and landmark.BelongSlotId in district.LandMarkSlotIdList)


@rule("Scene")
def landmark_thresholds_rise(zone, db):
    """its RenterExpReward thresholds rise, and each grants a landmark of the zone"""
    steps = zone.RenterExpReward
    needs = [step.NeedExp for step in steps]
    return needs == sorted(set(needs)) and all(
        step.LandMarkId in db.LandMark and db.LandMark[step.LandMarkId].BelongZoneId == zone.id
        for step in steps)
