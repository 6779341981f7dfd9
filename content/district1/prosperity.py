"""The first district's prosperity levels.

Only rooms and their furniture raise the level. What a level unlocks is said by the rooms, shops and
careers themselves, each in its own NeedProsperityLv.
"""

# By zone: the rooms to have built for each level after the one that opening the zone gives.
ROOMS = {1: (5, 6, 8, 10, 12, 14), 2: (3, 4, 5, 6, 7), 3: (3, 4, 5, 6, 7, 8)}
# How far they must be furnished, in per cent of what is allowed: at a zone's start, and at its end.
COMPLETION = {1: (50, 75), 2: (55, 80), 3: (60, 90)}
SYSTEMS = {1: ["Mission"], 3: ["TreeHole"], 5: ["BuildingSystem"], 6: ["Leader"]}


def _conditions():
    for zone, counts in ROOMS.items():
        yield zone, 0, 0
        first, last = COMPLETION[zone]
        for step, count in enumerate(counts):
            yield zone, count, 5 * round((first + (last - first) * step / (len(counts) - 1)) / 5)


def build(out):
    out.rows("ProsperityLevel", [
        dict(id=level, BelongBigScene=1, ConditionLockZoneID=zone, ConditionLockRoomCount=rooms,
             ConditionAverageCompletion=completion, ContentNewSystemTypeList=SYSTEMS.get(level, []))
        for level, (zone, rooms, completion) in enumerate(_conditions(), 1)])
