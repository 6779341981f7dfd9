"""Careers, names and pets."""

from tables.forms import weighted_names, windows
from tables.rules import none_of, rule

DAY = 24 * 60
SCHEDULES = ("SleepTime", "OutHouseTime", "OutPublicServiceTime", "WorkTime", "OffWorkTime",
             "InHourseTime")
HOME_ACTIVITIES = """toilet computer kitchen sofa mirror shower wander wardrobe bookcase livingRoom
    diningTable washingMachine sideCabinet bedTable basin refrigerator TV barcounter dressingTable
    window featureWall plant photography fineart shoecabinet music astronomy design shelf""".split()


def _numbered(skins):
    return skins == [str(number) for number in range(1, len(skins) + 1)]


@rule("Profession")
def is_a_renter_type(career, db):
    """the id is a RenterType"""
    types = db.enum("RenterType")
    return career.id in types.values() and career.id not in (types["None"], types["Max"])


@rule("Profession")
def day_is_covered(career, db):
    """the schedules must cover all 24 hours, and leave a gap at"""
    covered = set()
    for name in SCHEDULES:
        for begin, end in windows(getattr(career, name)):
            covered.update(minute % DAY for minute in range(begin, end + DAY * (end < begin)))
    gaps = [minute for minute in range(DAY) if minute not in covered]
    return none_of(f"{minute // 60:02}:{minute % 60:02}" for minute in gaps[:1])


@rule("Profession")
def a_shop_for_each_outing(career, db):
    """OutHourseActWeight has one entry for each window of OutHouseTime"""
    return len(career.OutHourseActWeight) == len(windows(career.OutHouseTime))


@rule("Profession")
def shops_open_when_visited(career, db):
    """an outing begins while its district's shops of that type are open"""
    names = {number: name for name, number in db.enum("EFacilityType").items()}
    closed = []
    for (begin, _), kind in zip(windows(career.OutHouseTime), career.OutHourseActWeight):
        for shop in db.Facility:
            if shop.FType == kind and shop.SceneId == career.SceneRestrict:
                [(opens, closes)] = windows(shop.BusinessTime)
                if not opens <= begin < closes:
                    closed.append(f"{names[kind]} at {begin // 60:02}:{begin % 60:02}")
    return none_of(dict.fromkeys(closed))


@rule("Profession")
def known_activities(career, db):
    """InHourseActWeight names only home activities"""
    return none_of(name for name in weighted_names(career.InHourseActWeight)
                   if name not in HOME_ACTIVITIES)


@rule("Profession")
def something_left_to_do(career, db):
    """a tenant needs more home activities than room-mates"""
    places = max((room.RenterLimit for room in db.Room if room.Zone in career.ZoneRestrict),
                 default=1)
    return sum(weight > 0 for weight in weighted_names(career.InHourseActWeight).values()) >= places


@rule("Profession")
def career_skins(career, db):
    """skins are named "1" to "n", in order"""
    return _numbered(career.SkinName)


@rule("Pet")
def pet_skins(pet, db):
    """skins are named "1" to "n", in order"""
    return _numbered(pet.PetSkins)


@rule("Global")
def enough_classes_to_chat_with(settings, db):
    """the board game's chat needs careers of seven ClassesId values, with three topics each"""
    if not settings.ChessPrologue1:
        return True
    return (len({career.ClassesId for career in db.Profession}) >= 7
            and none_of(career.id for career in db.Profession if len(career.ChessEnjoyTopic) < 3))


@rule("RenterName")
def two_halves(name, db):
    """the table needs an even count: the female half, then the male"""
    return name.next is not None or len(db.RenterName) % 2 == 0
