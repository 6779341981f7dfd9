"""A district's prosperity levels, from its zones and homes.

Only rooms and their furniture raise the level. A zone's first level asks for nothing; each level
after it asks for the rooms of its zone that could be built before it, furnished to a share of what
is allowed that rises from the zone's second level to its last.
"""

from typing import Callable, NamedTuple


class Ladder(NamedTuple):
    district: int
    first_levels: dict  # By zone, in order: the level at which it opens.
    top: int  # The district's last level.
    completion: dict  # By zone: per cent asked at its second level, and at its last.
    last_completion: int  # Asked at the district's last level.
    systems: dict  # By level: the ESystemType names that it unlocks.
    homes: tuple
    prosperity: Callable  # The level from which a home can be built.


def _conditions(ladder):
    """Each level's zone, rooms and completion."""
    zones = ladder.first_levels
    for zone, (easiest, hardest) in ladder.completion.items():
        start = zones[zone]
        levels = range(start + 1, zones.get(zone + 1, ladder.top + 1))
        yield start, zone, 0, 0
        for step, level in enumerate(levels):
            # The level whose panel opens the next zone asks for no room more than the level
            # before it, so that furnishing, never a build, is what reaches it.
            opens_zone = level == levels[-1] and zone + 1 in zones
            counted = level - 1 if opens_zone else level
            rooms = sum(home.zone == zone and ladder.prosperity(home) < counted
                        for home in ladder.homes)
            completion = round(easiest + (hardest - easiest) * step / (len(levels) - 1))
            yield level, zone, rooms, (ladder.last_completion if level == ladder.top
                                       else completion)


def level_rows(ladder):
    return [dict(id=level, BelongBigScene=ladder.district, ConditionLockZoneID=zone,
                 ConditionLockRoomCount=rooms, ConditionAverageCompletion=completion,
                 ContentNewSystemTypeList=ladder.systems.get(level, []))
            for level, zone, rooms, completion in _conditions(ladder)]
