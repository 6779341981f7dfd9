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
