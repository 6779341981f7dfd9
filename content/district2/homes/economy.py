"""What the rooms of Neon Heights cost and earn. docs/balance.md compares them with the first
district's.

The player arrives from a finished first district, so the zones are priced as its zones are, on a
larger scale, and a little slower: the district's last level comes in six to ten hours.
"""

from district2.homes.catalogue import HOMES
from districts.pricing import (  # noqa: F401 (read by the rows)
    CITY_MACHINE_PRICE as MACHINE_PRICE, CITY_MAIN_SUPPLY as MAIN_SUPPLY,
    CITY_OTHER_SUPPLY as OTHER_SUPPLY, MACHINE_PRICE_FACTOR, PRAISE, pricing)

# Zone 4 is cheap to build and rents well, so that what a mission asks a player to build in the
# first half hour costs about a minute of rent (docs/balance.md).
PRICING = pricing(
    HOMES,
    top_prosperity=40,
    standing={4: 3, 5: 2, 6: 2},
    price={4: (200, 7400), 5: (36000, 110000), 6: (180000, 480000)},
    build_seconds={4: (30, 240), 5: (240, 480), 6: (300, 540)},
    prosperity={4: (22, 27), 5: (29, 33), 6: (35, 37)},
    zone_prosperity={4: 21, 5: 28, 6: 34},
    supply_use={4: 20, 5: 30, 6: 40},
    full_rent={4: (480, 1250), 5: (1500, 3000), 6: (4500, 8000)},
    payback_by_zone={4: 1.0, 5: 7.5, 6: 28},
)

# The supply rooms' machines are the city's; they grow worth building at these levels.
MACHINE_PROSPERITY = (0, 0, 24, 28, 32, 36)
