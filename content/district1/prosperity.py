"""The first district's prosperity levels.

Only rooms and their furniture raise the level. What a level unlocks is said by the rooms, shops and
careers themselves, each in its own NeedProsperityLv.
"""

from district1.homes import economy
from district1.homes.catalogue import HOMES

# A level asks for every room of its zone that could be built before it, furnished to so many per
# cent of what is allowed. By zone: at its second level, and at its last.
COMPLETION = {1: (40, 70), 2: (55, 80), 3: (60, 90)}
# The district's last level asks for nearly everything: the top pieces of zone 3 are its last hour,
# and no mission waits on that level.
LAST_COMPLETION = 98
# Tenants confide in the landlord from the first day, so the tree hole comes with the first level.
SYSTEMS = {1: ["Mission", "TreeHole"], 5: ["BuildingSystem"], 6: ["Leader"]}


def _conditions():
    """Each level's zone, rooms and completion."""
    for zone, (easiest, hardest) in COMPLETION.items():
        start = economy.ZONE_PROSPERITY[zone]
        levels = range(start + 1, economy.ZONE_PROSPERITY.get(zone + 1, economy.TOP_PROSPERITY + 1))
        yield zone, 0, 0
        for step, level in enumerate(levels):
            # The level whose panel opens the next zone asks for no room more than the level
            # before it, so that furnishing, never a build, is what reaches it.
            opens_zone = level == levels[-1] and zone + 1 in economy.ZONE_PROSPERITY
            counted = level - 1 if opens_zone else level
            rooms = sum(home.zone == zone and economy.prosperity(home) < counted for home in HOMES)
            completion = round(easiest + (hardest - easiest) * step / (len(levels) - 1))
            yield zone, rooms, LAST_COMPLETION if level == economy.TOP_PROSPERITY else completion


def build(out):
    out.rows("ProsperityLevel", [
        dict(id=level, BelongBigScene=1, ConditionLockZoneID=zone, ConditionLockRoomCount=rooms,
             ConditionAverageCompletion=completion, ContentNewSystemTypeList=SYSTEMS.get(level, []))
        for level, (zone, rooms, completion) in enumerate(_conditions(), 1)])
