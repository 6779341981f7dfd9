"""What people say, and the troubles of the tree hole."""

from tables.checks import placeholders
from tables.rules import none_of, rule

_AT_A_SERVICE = {"facility", "PetName"}
_LET_DOWN = {"facility", "type"}

# The remark pools of Global, and the placeholders that their speakers fill.
TENANT_POOLS = {
    "unBuilt": {"type"}, "closed": _LET_DOWN, "queue": _LET_DOWN, "NoEmployeeState": _LET_DOWN,
    "NotEnoughStock": _LET_DOWN | {"delivery"}, "NotEnoughStaff": _LET_DOWN | {"delivery"},
    "unBuiltPublicService": {"publicservice"}, "queuePublicService": {"publicservice"},
    "PowerCut": set(), "ScrollComment": set(), "KeepGazeInfo": set(),
    "DeliverySuccess": {"delivery", "facility"},
}
LANDLORD_POOLS = {
    "ClickLandlord": set(), "VipLandlord": set(), "CrowdedLandlord": {"facility"},
    "NoworkerLandlord": {"facility"}, "UnrentedLandlord": {"room"},
}


def _unfillable(db, row, pools):
    """The remarks of a row's pools that hold a placeholder beyond those allowed there."""
    for name, allowed in pools.items():
        table = row.record.fields[name].attributes["ref"]
        for remark in getattr(row, name):
            if placeholders(db.wordings(db.tables[table][remark].Comment)[0]) - allowed:
                yield f"{name}: {table} {remark}"


def _all_pools(row, allowed):
    return {name: allowed for name, field in row.record.fields.items()
            if field.attributes.get("ref", "").endswith("Comment")}


@rule("Global")
def pools_are_filled(settings, db):
    """once a speaker has pooled remarks, each of its pools needs some"""
    pools = [name for names in (TENANT_POOLS, LANDLORD_POOLS) for name in names
             if any(getattr(settings, other) for other in names)]
    return none_of(name for name in pools if not getattr(settings, name))


@rule("Global")
def pooled_placeholders(settings, db):
    """a remark holds a placeholder that its speaker cannot fill"""
    return none_of(_unfillable(db, settings, TENANT_POOLS | LANDLORD_POOLS))


_FILLED_FOR = {
    "Furniture": {"furniture"}, "FacilityFurniture": _AT_A_SERVICE,
    "PublicServiceFurniture": _AT_A_SERVICE, "PetFurniture": {"PetName"},
    "PetFurnitureNagativeComment": {"PetName"}, "Leader": {"leadername"},
}


@rule(*_FILLED_FOR)
def listed_placeholders(row, db):
    """a remark holds a placeholder that its speaker cannot fill"""
    return none_of(_unfillable(db, row, _all_pools(row, _FILLED_FOR[row.table])))


def _best_score(db, step, path=()):
    """The most points that a talk can give from this step on, or None if it can go in circles."""
    if step <= 0:
        return 0
    if step in path:
        return None
    answers = db.TreeHoleStoryDialog[step].ResponeArray
    rests = [_best_score(db, answer.NextDialogId, (*path, step)) for answer in answers]
    if None in rests:
        return None
    return max(answer.Point + rest for answer, rest in zip(answers, rests))


@rule("TreeHole")
def talk_ends(trouble, db):
    """its dialogue must end, whatever the answers"""
    return _best_score(db, trouble.FirstDialogId) is not None


@rule("TreeHole")
def endings_cover_the_answers(trouble, db):
    """endings ascend by MaxPoint, and the last covers the best answers"""
    points = [ending.MaxPoint for ending in trouble.EndingArray]
    best = _best_score(db, trouble.FirstDialogId) or 0
    return points == sorted(set(points)) and points[-1] >= best


@rule("TreeHole")
def some_room_fits(trouble, db):
    """no room of its district can hold exactly these tenants"""
    if not any(room.Scene == trouble.Scene for room in db.Room):
        return True  # A district whose rooms are still to be written is not sold.
    careers = [db.Profession[career] for career in trouble.ProfessionCondition]
    genders_exist = all(gender in career.HeadIconGender
                        for career, gender in zip(careers, trouble.GenderCondition))
    return genders_exist and any(
        room.Scene == trouble.Scene and room.RenterLimit >= len(careers)
        and all(room.Zone in career.ZoneRestrict for career in careers) for room in db.Room)
