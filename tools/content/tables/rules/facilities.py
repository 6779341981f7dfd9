"""Shops, amenities and their queues."""

from tables.forms import windows
from tables.rules import distinct, none_of, rule

INCOME, QUEUE, SPEED = 1, 2, 3


def pieces_of(owner, db):
    """Each piece of a shop or an amenity, as the rows of its levels."""
    return [db.tables[owner.table + "Furniture"].chain(first) for first in owner.FurnitureList]


def steps_of(owner, db):
    return [step for first in owner.InteractionRegularList
            for step in db.CommonQueueInteractionRegular.chain(first, "NextId")]


def _point_count(kind, db):
    return len(db.CommonQueueConsume[kind].ConsumUnlockCost)


def stands_in(shop):
    """A row on no plot that names the goods of its type in a zone without that shop: a depot
    stocks its own zone's rows. It is never built."""
    return shop.SlotId == 0 and shop.DeliveryGoods != -1


@rule("Facility")
def can_be_reached(shop, db):
    """a shop is built directly (MinSlotTyps Medium or Big), or only by upgrading another
    (MinSlotTyps Small and NeedProsperityLv -1), or never when it stands on no plot (SlotId 0)"""
    if stands_in(shop) or any(other.NextLevel == shop.id for other in db.Facility):
        return shop.MinSlotTyps == 0 and shop.NeedProsperityLv == -1
    return shop.MinSlotTyps > 0


@rule("Facility")
def upgrade_is_never_free(shop, db):
    """its next level costs more than the most that is refunded for it"""
    refund = shop.NeedMoney + 100 * sum(level.NeedCoin for levels in pieces_of(shop, db)
                                        for level in levels)
    return shop.NextLevel <= 0 or db.Facility[shop.NextLevel].NeedMoney > refund


@rule("Facility")
def closes_by_midnight(shop, db):
    """opening hours never pass midnight"""
    [(opens, closes)] = windows(shop.BusinessTime)
    return opens < closes


@rule("Facility")
def piece_ids(shop, db):
    """a piece's id is (facility - 10000) x 10000 + type x 100 + level; a row on no plot has the
    pieces of its type's shop on a plot"""
    if stands_in(shop):
        return any(other.FType == shop.FType and other.SceneId == shop.SceneId and other.SlotId
                   and other.FurnitureList == shop.FurnitureList for other in db.Facility)
    base = (shop.id - 10000) * 10000
    return none_of(level.id for levels in pieces_of(shop, db) for level in levels
                   if level.id != base + level.FacilityUpgradeType * 100 + level.Level)


@rule("Facility")
def first_levels_are_free(shop, db):
    """first levels cost nothing"""
    return none_of(levels[0].id for levels in pieces_of(shop, db) if levels[0].NeedCoin)


@rule("Facility", "PublicService")
def one_piece_per_type(owner, db):
    """there is one piece of each upgrade type"""
    field = "FacilityUpgradeType" if owner.table == "Facility" else "ServiceUpgradeType"
    return distinct(getattr(levels[0], field) for levels in pieces_of(owner, db))


@rule("Facility", "PublicService")
def opens_with_its_zone(owner, db):
    """it unlocks at one of its zone's prosperity levels, and its pieces at levels that exist"""
    if not db.ProsperityLevel:
        return True
    zones = {level.id: level.ConditionLockZoneID for level in db.ProsperityLevel}
    needs = {level.NeedProsperityLv for levels in pieces_of(owner, db) for level in levels}
    return max(needs) <= max(zones) and (owner.NeedProsperityLv < 1
                                         or zones.get(owner.NeedProsperityLv) == owner.ZoneLevel)


@rule("Facility", "PublicService")
def has_a_queue(owner, db):
    """the first levels give at least one place in the queue"""
    return sum(levels[0].QueueCount for levels in pieces_of(owner, db)) >= 1


@rule("Facility", "PublicService")
def queue_animations(owner, db):
    """QueueAnimList is empty or covers the longest queue"""
    longest = sum(max(level.QueueCount for level in levels) for levels in pieces_of(owner, db))
    return not owner.QueueAnimList or len(owner.QueueAnimList) >= longest


@rule("Facility")
def one_step_charges(shop, db):
    """exactly one step charges (NeedConsumeCoin is 1 unless written)"""
    return sum(step.NeedConsumeCoin == 1 for step in steps_of(shop, db)) == 1


@rule("Facility")
def service_takes_time(shop, db):
    """a step that is timed has FacilityUpgradeType 3"""
    return any(db.CommonQueueInteractionRegular[first].FacilityUpgradeType == SPEED
               for first in shop.InteractionRegularList)


@rule("Facility", "PublicService")
def steps_use_its_points(owner, db):
    """every step is served at a kind of point in ConsumeList"""
    return none_of(step.id for step in steps_of(owner, db)
                   if step.ConsumeId not in owner.ConsumeList)


@rule("Facility")
def distinct_groups(shop, db):
    """its kinds of staff, and its kinds of point, need distinct Groups"""
    return (distinct(db.CommonQueueEmployee[kind].Group for kind in shop.EmployeeList)
            and distinct(db.CommonQueueConsume[kind].Group for kind in shop.ConsumeList))


@rule("Facility")
def staff_keep_its_hours(shop, db):
    """staff keep the shop's hours"""
    hours = [int(time) for time in shop.BusinessTime.split()]
    staff = [db.CommonQueueEmployee[kind] for kind in shop.EmployeeList]
    return none_of(kind.id for kind in staff if min(kind.WorkBeginTime, kind.WorkEndTime) > 0
                   and [kind.WorkBeginTime, kind.WorkEndTime] != hours)


@rule("FacilityFurniture")
def one_effect(level, db):
    """only type 1 has CoinPerPeson, and only type 2 QueueCount"""
    kind = level.FacilityUpgradeType
    return (kind == INCOME or not level.CoinPerPeson) and (kind == QUEUE or not level.QueueCount)


@rule("FacilityFurniture")
def customers_can_comment(level, db):
    """type 1 needs three CommentRate entries, and a remark in each of its six lists"""
    pools = [getattr(level, f"{mood}Comment_{demand}") for mood in ("Positive", "Negative")
             for demand in ("Low", "Middle", "High")]
    return level.FacilityUpgradeType != INCOME or (len(level.CommentRate) == 3 and all(pools))


@rule("PublicService")
def room_to_grow(service, db):
    """it starts below half of its top levels"""
    pieces = pieces_of(service, db)
    return 2 * sum(levels[0].Level for levels in pieces) < sum(levels[-1].Level for levels in pieces)


@rule("PublicService")
def comes_staffed(service, db):
    """its serving staff come with it (NeedUnlock 0), from stage 1"""
    staff = [db.CommonQueueEmployee[kind] for kind in service.EmployeeList]
    return none_of(kind.id for kind in staff if kind.IsServer == 1
                   and (kind.NeedUnlock != 0 or min(kind.unlockStage, default=1) > 1))


@rule("CommonQueueInteractionRegular")
def covers_its_points(step, db):
    """InteractionRegularInfoID has one entry for each point of ConsumeId"""
    return len(step.InteractionRegularInfoID) == _point_count(step.ConsumeId, db)


@rule("CommonQueueInteractionRegular")
def side_trip_covers_its_points(step, db):
    """RandomEvent.rndRenterAnim has one entry for each point of its consumeId"""
    trip = step.RandomEvent
    if not trip or trip.consumeId <= 0:
        return True
    return len(trip.rndRenterAnim) == _point_count(trip.consumeId, db)


@rule("CommonQueueEmployee")
def lists_cover_the_staff(kind, db):
    """these lists are empty or as long as EmployeeMoney"""
    return none_of(name for name in ("unlockStage", "WorkOrder")
                   if len(getattr(kind, name)) not in (0, len(kind.EmployeeMoney)))


@rule("CommonRegularConsumeInfo")
def staff_exist(info, db):
    """EmployeeIdx is below the most staff that its kind can have"""
    return none_of(
        need.EmployeeId for need in [info.NeedServerEmployee, *info.NeedMoodEmployee]
        if need and need.EmployeeId > 0
        and need.EmployeeIdx >= len(db.CommonQueueEmployee[need.EmployeeId].EmployeeMoney))


@rule("LeaderShop")
def sells_somebody(good, db):
    """a shopkeeper good names its shopkeeper"""
    return good.ItemType != 0 or good.LeaderId > 0


# The most that the next hand or place of a kind may cost beside the one before: a second that
# costs six times the first is a wall, not a step.
MOST_STEP = 3


def _steep_steps(prices):
    return none_of([f"{before} to {after}" for before, after in zip(prices, prices[1:])
                    if before > 0 and not before <= after <= MOST_STEP * before])


@rule("CommonQueueEmployee")
def hires_climb_smoothly(staff, db):
    """each hire of a kind costs no less than the one before and at most three times it"""
    return _steep_steps(list(staff.EmployeeMoney))


@rule("CommonQueueConsume")
def places_climb_smoothly(point, db):
    """each place of a kind costs no less than the one before and at most three times it"""
    return _steep_steps(list(point.ConsumUnlockCost))
