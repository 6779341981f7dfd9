"""The first district's prosperity levels.

What a level unlocks is said by the rooms, shops and careers themselves, each in its own
NeedProsperityLv.
"""

from district1 import plan
from district1.homes import economy
from district1.homes.catalogue import HOMES
from districts.prosperity import Ladder, level_rows

# A level asks for every room of its zone that could be built before it, furnished to so many per
# cent of what is allowed. By zone: at its second level, and at its last.
COMPLETION = {1: (40, 70), 2: (55, 80), 3: (60, 90)}
# The district's last level asks for nearly everything: the top pieces of zone 3 are its last hour,
# and no mission waits on that level.
LAST_COMPLETION = 99
# Tenants confide in the landlord from the first day, so the tree hole comes with the first level.
SYSTEMS = {1: ["Mission", "TreeHole"], 5: ["BuildingSystem"], 6: ["Leader"]}


def build(out):
    out.rows("ProsperityLevel", level_rows(Ladder(
        plan.DISTRICT, economy.ZONE_PROSPERITY, economy.TOP_PROSPERITY, COMPLETION, LAST_COMPLETION, SYSTEMS,
        HOMES, economy.prosperity)))
