"""What the rooms of Neon Heights cost and earn. docs/balance.md compares them with the first
district's.

The player arrives from a finished first district, so the zones are priced as its zones are, on a
larger scale, and a little slower: the district's last level comes in six to ten hours.
"""

from district2.homes.catalogue import HOMES
from districts.pricing import Pricing

# Zone 4 is cheap to build and rents well, so that what a mission asks a player to build in the
# first half hour costs about a minute of rent (docs/balance.md).
PRICING = Pricing(
    homes=HOMES,
    standing={4: 3, 5: 2, 6: 2},
    price={4: (200, 9000), 5: (36000, 110000), 6: (180000, 480000)},
    build_seconds={4: (30, 240), 5: (240, 480), 6: (300, 540)},
    prosperity={4: (22, 27), 5: (29, 33), 6: (35, 37)},
    zone_prosperity={4: 21, 5: 28, 6: 34},
    supply_use={4: 20, 5: 30, 6: 40},
    full_rent={4: (480, 1250), 5: (1500, 3000), 6: (4500, 8000)},
    rent_share=(0.2, 0.32, 0.46, 0.62, 0.8, 1),
    payback_minutes=(5, 10, 16, 27, 45, 75),
    payback_by_zone={4: 1.0, 5: 7.5, 6: 28},
    prosperity_step=(0, 0, 1, 3, 5, 7),
    top_prosperity=40,
    starting_pieces=3,
)

# Per cent of kind remarks from easy, average and demanding tenants.
PRAISE = ((60, 35, 15), (75, 55, 30), (85, 70, 50), (92, 82, 68), (96, 92, 85), (100, 98, 96))

# The water room's machines, which must also carry the plant's district.
MAIN_SUPPLY = (120, 180, 260, 360, 500, 700)
OTHER_SUPPLY = (40, 90, 150, 230, 330, 460)
MACHINE_PRICE = (600, 2400, 9000, 30000, 90000, 240000)
MACHINE_PRICE_FACTOR = (0.2, 1, 1.5, 2.2)  # By its place in the room.
MACHINE_PROSPERITY = (0, 0, 24, 28, 32, 36)
