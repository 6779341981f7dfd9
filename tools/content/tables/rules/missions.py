"""Main missions, activities, festivals and collection seasons."""

from tables.rules import none_of, rule

# The pieces of a mission's Param, by its Type: a table's id, an enumerator's name, or a number.
MISSION_PARAMS = {
    "UpgradeRoom": ("Room", "type", "level"),
    "UnlockRoom": ("Room",),
    "Recruit": ("Profession", "count"),
    "Reception": ("EFacilityType", "count"),
    "UpgradeFacility": ("EFacilityType", "type", "level"),
    "UnlockFacility": ("EFacilityType",),
    "FacilityRecruit": ("EFacilityType", "count"),
    "UpgradeWater": ("type", "level"),
    "UpgradeElectric": ("type", "level"),
    "UpgradePublicService": ("EPublicServiceType", "type", "level"),
    "UnlockPublicService": ("EPublicServiceType",),
    "UpgradeSleeplessCityPower": ("PowerSystem", "part", "level"),
}

# The same for an activity's task, whose entries are all numbers. Other types take a target alone.
TASK_PARAMS = {
    "None": (),
    "RenterInRoomBehaviour": ("zone", "unit", "hour", "state"),
    "PublicServiceReception": ("PublicService", "-1", "target"),
    "FacilityPositiveComment": ("Facility", "target"),
    "FacilityReception": ("Facility", "Profession", "target"),
    "FindSceneObj": ("object", "target"),
    "GazeRenter": ("Profession", "target"),
    "RoomComplete": ("Room", "target"),
}


def _name(db, enum, value):
    return next(name for name, number in db.enum(enum).items() if number == value)


def _piece_fits(db, kind, piece):
    if kind in db.schema.enums:
        return piece in db.enum(kind)
    return piece.removeprefix("-").isdigit() and (kind not in db.tables
                                                  or int(piece) in db.tables[kind])


def _misfits(db, kinds, pieces):
    fits = len(kinds) == len(pieces) and all(
        _piece_fits(db, kind, str(piece)) for kind, piece in zip(kinds, pieces))
    return none_of([] if fits else ["|".join(kinds)])


def _before(mission):
    """The previous mission of the same district, if any."""
    before = mission.previous
    return before if before and before.id // 10000 == mission.id // 10000 else None


@rule("Mission")
def numbering(mission, db):
    """ids run from district x 10000 + 1 with no gaps"""
    before = _before(mission)
    return mission.id == before.id + 1 if before else mission.id % 10000 == 1


@rule("Mission")
def zone_in_district(mission, db):
    """its zone is one of its district's"""
    district = mission.id // 10000
    return district in db.BigScene and mission.MissionBelongZone in db.BigScene[district].ZoneIdList


@rule("Mission")
def never_falls(mission, db):
    """the zone and UpdateFlag never fall as ids rise, and no zone is skipped"""
    before = _before(mission)
    return not before or (mission.MissionBelongZone - before.MissionBelongZone in (0, 1)
                          and mission.UpdateFlag >= before.UpdateFlag)


@rule("Mission")
def three_to_start_with(mission, db):
    """a district's first zone needs at least three missions"""
    third = mission.id + 2
    return bool(_before(mission)) or (
        third in db.Mission and db.Mission[third].MissionBelongZone == mission.MissionBelongZone)


@rule("Mission")
def mission_goal(mission, db):
    """Param does not hold what its Type takes"""
    kinds = MISSION_PARAMS[_name(db, "MissionType", mission.Type)]
    return _misfits(db, kinds, mission.Param.split("|"))


@rule("ActivityMission")
def task_goal(task, db):
    """Param does not hold what its Type takes"""
    kinds = TASK_PARAMS.get(_name(db, "ActivityMissionType", task.Type), ("target",))
    return _misfits(db, kinds, task.Param)


@rule("FestivalChessExchangeShop", "ChristmasActivityShop")
def can_be_bought(good, db):
    """BuyCount is -1 or above 0"""
    return good.BuyCount != 0


@rule("FestivalChessExchangeShop", "ChristmasActivityShop")
def names_its_furniture(good, db):
    """a furniture good names its piece"""
    furniture = 2 if good.table == "ChristmasActivityShop" else 3
    return good.ItemType != furniture or good.BuildingSystemFurnitureId > 0


@rule("CollectionActivity")
def pack_chances(season, db):
    """PackRatio has each star once, with chances that sum to 100"""
    return (sorted(pack.Star for pack in season.PackRatio) == [1, 2, 3, 4, 5]
            and all(sum(pack.Ratios) == 100 for pack in season.PackRatio))


@rule("CollectionActivity")
def all_five_stars(season, db):
    """its fragments take all five stars"""
    return len({star for card in season.ImageArr
                for star in db.CollectionCards[card.CardIndex].StarArr}) == 5


@rule("Mission")
def early_experience(mission, db):
    """one of a district's first three missions pays tenant experience"""
    early = [db.Mission[mission.id + n] for n in range(3) if mission.id + n in db.Mission]
    return bool(_before(mission)) or any(row.RewardRenterExp > 0 for row in early)


@rule("Mission")
def staff_to_be_had(mission, db):
    """a hire mission asks for no more staff than its district's shop of that kind can take"""
    if _name(db, "MissionType", mission.Type) != "FacilityRecruit":
        return True
    kind, count = mission.Param.split("|")
    district = mission.id // 10000
    most = [sum(len(db.CommonQueueEmployee[staff].EmployeeMoney) for staff in shop.EmployeeList)
            for shop in db.Facility
            if shop.SceneId == district and shop.FType == db.enum("EFacilityType")[kind]]
    return not most or int(count) <= max(most)


@rule("Activity")
def one_of_a_type_at_a_time(activity, db):
    """rows of one type never overlap in time"""
    def days(row):
        first, last = row.ActivityTime.split(" ")
        return first, last
    if not activity.ActivityTime:
        return none_of([row.id for row in db.tables["Activity"] if row is not activity
                        and row.ActivityType == activity.ActivityType])
    first, last = days(activity)
    return none_of([row.id for row in db.tables["Activity"]
                    if row is not activity and row.ActivityType == activity.ActivityType
                    and (not row.ActivityTime or (days(row)[0] <= last and first <= days(row)[1]))])


# Kinds that the sign-in's day has no way to pay yet: the dice, the shopkeepers' two currencies and
# the festival's coins.
SIGN_UNPAID_KINDS = (3, 5, 6, 7)


@rule("FestivalSign")
def sign_pays(day, db):
    """ItemType is a kind that a sign-in day can pay"""
    return day.ItemType not in SIGN_UNPAID_KINDS


@rule("FestivalSign")
def sign_furniture(day, db):
    """a furniture day names a piece of BuildingSystemFurniture"""
    return day.ItemType != 8 or day.ItemNum in db.BuildingSystemFurniture


@rule("Festival")
def gift_pieces_exist(festival, db):
    """each piece of BonusFurniture is a BuildingSystemFurniture row"""
    pieces = [entry.split(" ")[0] for entry in festival.BonusFurniture.split("|") if entry]
    return none_of([piece for piece in pieces if int(piece) not in db.BuildingSystemFurniture])


# The table-driven week's days: the form gives "kind:count"; a count of nothing would pay nothing,
# and a furniture day's count is the piece's id.
def _seven_sign_count(day):
    return int(day.RewardItem.partition(":")[2])


@rule("ActivitySevenSign")
def seven_sign_pays(day, db):
    """RewardItem pays a count above 0"""
    return _seven_sign_count(day) > 0


@rule("ActivitySevenSign")
def seven_sign_furniture(day, db):
    """a furniture day names a piece of BuildingSystemFurniture"""
    return (not day.RewardItem.startswith("furniture:")
            or _seven_sign_count(day) in db.BuildingSystemFurniture)


# What a finished picture of the jigsaw may give: the reward panel pays these three.
PUZZLE_REWARDS = ("Furniture", "DecorationCoin", "SkipAds")


@rule("ActivityPuzzle")
def puzzle_pieces(puzzle, db):
    """a picture has exactly six tasks, six piece names and its four seams"""
    return (len(puzzle.PieceMissions) == 6 and len(puzzle.PieceNames) == 6
            and len(puzzle.ConnectionNames) == 4)


@rule("ActivityPuzzle")
def puzzle_reward(puzzle, db):
    """RewardType is Furniture, DecorationCoin or SkipAds, and a furniture reward names a piece"""
    kind = _name(db, "BonusType", puzzle.RewardType)
    return kind in PUZZLE_REWARDS and (kind != "Furniture"
                                       or puzzle.RewardParams[0] in db.BuildingSystemFurniture)


@rule("ActivityPuzzle")
def puzzle_tasks_once(puzzle, db):
    """no task stands behind two pieces"""
    seen = [task for row in db.tables["ActivityPuzzle"] if row is not puzzle
            for task in row.PieceMissions]
    return none_of(sorted({task for task in puzzle.PieceMissions if task in seen}
                          | {task for task in puzzle.PieceMissions
                             if puzzle.PieceMissions.count(task) > 1}))


@rule("Activity")
def puzzle_chests(activity, db):
    """the jigsaw's CustomParams holds a whole number of diamonds for every picture's chest"""
    if _name(db, "ActivityUniqueId", activity.ActivityType) != "Puzzle":
        return True
    amounts = activity.CustomParams.split("|") if activity.CustomParams else []
    return (len(amounts) >= len(db.tables["ActivityPuzzle"])
            and all(amount.isdigit() for amount in amounts))


@rule("ActivityMission")
def hidden_things(task, db):
    """a FindSceneObj task hunts kind 1 or 3, and no other task hunts the same kind"""
    if _name(db, "ActivityMissionType", task.Type) != "FindSceneObj":
        return True
    others = [row.id for row in db.tables["ActivityMission"] if row is not task
              and _name(db, "ActivityMissionType", row.Type) == "FindSceneObj"
              and row.Param[0] == task.Param[0]]
    return task.Param[0] in (1, 3) and not others


# What a square of the dice track may pay.
DICE_SQUARE_KINDS = ("Diamond", "SkipAds", "Furniture", "ChessDice", "None")
DICE_MOST_SQUARES = 96


@rule("ActivityRichMan")
def dice_square_pays(square, db):
    """a square pays Diamond, SkipAds, Furniture, ChessDice or nothing, and a piece exists"""
    kind = _name(db, "BonusType", square.BonusType)
    return kind in DICE_SQUARE_KINDS and (kind != "Furniture"
                                          or square.BonusParam in db.BuildingSystemFurniture)


@rule("ActivityRichMan")
def dice_square_moves(square, db):
    """a ChessDice square moves a non-zero count that stays on the track, and is not the last"""
    if _name(db, "BonusType", square.BonusType) != "ChessDice":
        return True
    squares = list(db.tables["ActivityRichMan"])
    step = squares.index(square) + 1
    return (step < len(squares) and square.BonusParam != 0
            and step + max(square.BonusParam, 0) <= len(squares))


@rule("ActivityRichMan")
def dice_track_length(square, db):
    """the track has at most 96 squares"""
    return len(db.tables["ActivityRichMan"]) <= DICE_MOST_SQUARES


# The prosperity level from which a mission can be done, as far as what it asks for tells: the
# level that opens its room, piece, shop, amenity or career. A goal that names none says 0.
def _first_at(rows, first_ids, kind_field, kind, level):
    for first in first_ids:
        chain = rows.chain(first)
        if getattr(chain[0], kind_field) == kind:
            return next((row.NeedProsperityLv for row in chain if row.Level >= level), 0)
    return 0


def _venues(db, table, kind_field, kind, district):
    zones = db.BigScene[district].ZoneIdList if district in db.BigScene else []
    return [row for row in db.tables[table] if getattr(row, kind_field) == kind
            and row.ZoneLevel in zones and row.NeedProsperityLv >= 0]


def _goal_level(mission, db):
    kind = _name(db, "MissionType", mission.Type)
    params = mission.Param.split("|")
    district = mission.id // 10000
    if kind == "Recruit":
        return db.Profession[int(params[0])].NeedProsperityLv
    if kind in ("UnlockRoom", "UpgradeRoom"):
        room = db.Room[int(params[0])]
        if kind == "UnlockRoom":
            return room.NeedProsperityLv
        firsts = [int(piece) for piece in room.FurnitureList.split("|") if piece.isdigit()]
        return max(room.NeedProsperityLv, _first_at(db.Furniture, firsts, "FurnitureType",
                                                    int(params[1]), int(params[2])))
    shop = params[0] in db.enum("EFacilityType") and kind in (
        "Reception", "UnlockFacility", "UpgradeFacility", "FacilityRecruit")
    amenity = kind in ("UnlockPublicService", "UpgradePublicService")
    if not (shop or amenity):
        return 0
    venues = (_venues(db, "Facility", "FType", db.enum("EFacilityType")[params[0]], district)
              if shop else
              _venues(db, "PublicService", "PSType", db.enum("EPublicServiceType")[params[0]],
                      district))
    if not venues:
        return 0
    first = min(venues, key=lambda venue: venue.NeedProsperityLv)
    if kind == "UpgradeFacility":
        return max(first.NeedProsperityLv, _first_at(db.FacilityFurniture, first.FurnitureList,
                                                     "FacilityUpgradeType", int(params[1]),
                                                     int(params[2])))
    if kind == "UpgradePublicService":
        return max(first.NeedProsperityLv, _first_at(db.PublicServiceFurniture,
                                                     first.FurnitureList, "ServiceUpgradeType",
                                                     int(params[1]), int(params[2])))
    return first.NeedProsperityLv


def _zone_opens(db, zone):
    return min((level.id for level in db.ProsperityLevel if level.ConditionLockZoneID == zone),
               default=0)


@rule("Mission")
def career_open_when_asked(mission, db):
    """a recruit mission comes no earlier than its career: its zone, or a mission before it in the
    district, asks for the level that opens the career"""
    if _name(db, "MissionType", mission.Type) != "Recruit":
        return True
    reached = _zone_opens(db, mission.MissionBelongZone)
    before = _before(mission)
    while before:
        reached = max(reached, _goal_level(before, db))
        before = _before(before)
    return _goal_level(mission, db) <= reached
