"""What the rooms of Sunset Bay cost and earn. docs/balance.md compares them with the first
district's.

The player arrives from a finished Neon Heights, so the zones are priced as its zones are, a little
dearer, and the district's last level comes in six to ten hours. The bay makes its own electricity
in the tide power house, so its rooms ask for both water and electricity.
"""

from district3.homes.catalogue import HOMES
from districts.pricing import (  # noqa: F401 (read by the rows)
    CITY_MACHINE_PRICE as MACHINE_PRICE, CITY_MAIN_SUPPLY as MAIN_SUPPLY,
    CITY_OTHER_SUPPLY as OTHER_SUPPLY, MACHINE_PRICE_FACTOR, PRAISE, pricing)

PRICING = pricing(
    HOMES,
    top_prosperity=60,
    standing={7: 3, 8: 2, 9: 2},
    price={7: (250, 2900), 8: (45000, 140000), 9: (220000, 600000)},
    build_seconds={7: (30, 240), 8: (240, 480), 9: (300, 540)},
    prosperity={7: (42, 47), 8: (49, 53), 9: (55, 56)},
    zone_prosperity={7: 41, 8: 48, 9: 54},
    supply_use={7: 20, 8: 30, 9: 40},
    full_rent={7: (400, 1000), 8: (1800, 3600), 9: (5400, 9600)},
    payback_by_zone={7: 1.2, 8: 7.5, 9: 28},
    # Level 46 opens room 70006 just after a piece has spent the coins; on the curve (1,600) it
    # was built the moment they came, and the round went on with nothing left to afford for over a
    # minute. Dearer, its build falls a step later, when the furniture is near reach.
    room_prices={70006: 1850},
)

# The supply rooms' machines are the city's; they grow worth building at these levels.
MACHINE_PROSPERITY = (0, 0, 44, 48, 52, 56)
