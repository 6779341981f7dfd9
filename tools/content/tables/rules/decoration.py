"""Decoration furniture and commissions."""

from tables.rules import distinct, none_of, rule


@rule("BuildingMission")
def friends_exist(mission, db):
    """FriendList names BuildingSystemFurniture rows"""
    return none_of(friend.Id for friend in mission.FriendList
                   if friend.Id not in db.BuildingSystemFurniture)


@rule("BuildingMission")
def types_exist(mission, db):
    """BaseFuniture names BuildingSystemFurnitureType rows, each once"""
    types = [need.Id for need in mission.BaseFuniture]
    return distinct(types) and none_of(
        kind for kind in types if kind not in db.BuildingSystemFurnitureType)


@rule("BuildingMission")
def has_its_days(mission, db):
    """a festival's commission needs a MissionTime"""
    return mission.IsDailyMission == 1 or bool(mission.MissionTime)


@rule("BuildingMissionDialog")
def can_be_refused(line, db):
    """a last line needs two answers: accept and refuse"""
    return line.NextDialog > 0 or len(line.Respone) == 2


@rule("Global")
def groups_have_commissions(settings, db):
    """every group of BuilingMissionGroupLoopCount needs a daily commission"""
    groups = {mission.MissionGroup for mission in db.BuildingMission if mission.IsDailyMission == 1}
    return none_of(turn.Id for turn in settings.BuilingMissionGroupLoopCount
                   if turn.Id not in groups)


@rule("BuildingSystemFurniture")
def coverings_bought_once(piece, db):
    """a Base covering, or a piece with ExitEditMode other than 0, has BuyCount 1: laying one after
    another and the brush copy it, and a counted piece would run out of stock halfway"""
    is_base = piece.ClassType == db.enum("EBackpackFurnitureType")["Base"]
    return piece.BuyCount == 1 or not (is_base or piece.ExitEditMode != 0)


@rule("BuildingMission")
def brief_within_reach(mission, db):
    """its needs fit its LimitCount, and each type it needs is sold in the house's shop for
    decoration coins from the level that opens the house, when the first commission comes"""
    decoration = db.enum("ESystemType")["BuildingSystem"]
    house = min((level.id for level in db.ProsperityLevel
                 if decoration in level.ContentNewSystemTypeList), default=0)
    sold = {piece.FurnitureType for piece in db.BuildingSystemFurniture
            if piece.NeedDecorationCoins > 0 and not piece.ThemeType
            and piece.NeedProsperityLv <= house}
    needs = sum(need.Count for need in mission.BaseFuniture)
    return needs <= mission.LimitCount and none_of(
        need.Id for need in mission.BaseFuniture if need.Id not in sold)
