"""What the rooms of Winter Valley cost and earn. docs/balance.md compares them with the first
district's.

The player arrives from a finished Sunset Bay with the valley's few starting coins, so the first
room is cheap; the zones after it are priced a little dearer than the bay's, and the district's
last level comes in six to ten hours. The valley makes its own water and electricity, so its rooms
ask for both.
"""

from district4.homes.catalogue import HOMES
from districts.pricing import Pricing

PRICING = Pricing(
    homes=HOMES,
    standing={10: 3, 11: 2, 12: 2},
    price={10: (250, 5000), 11: (55000, 170000), 12: (260000, 720000)},
    build_seconds={10: (30, 240), 11: (240, 480), 12: (300, 540)},
    prosperity={10: (62, 67), 11: (69, 73), 12: (75, 77)},
    zone_prosperity={10: 61, 11: 68, 12: 74},
    supply_use={10: 20, 11: 30, 12: 40},
    full_rent={10: (680, 1400), 11: (2200, 4300), 12: (6400, 11500)},
    rent_share=(0.2, 0.32, 0.46, 0.62, 0.8, 1),
    payback_minutes=(5, 10, 16, 27, 45, 75),
    payback_by_zone={10: 1.1, 11: 7.5, 12: 28},
    prosperity_step=(0, 0, 1, 3, 5, 7),
    top_prosperity=80,
    starting_pieces=3,
)

# Per cent of kind remarks from easy, average and demanding tenants.
PRAISE = ((60, 35, 15), (75, 55, 30), (85, 70, 50), (92, 82, 68), (96, 92, 85), (100, 98, 96))

# The supply rooms' machines.
MAIN_SUPPLY = (120, 180, 260, 360, 500, 700)
OTHER_SUPPLY = (40, 90, 150, 230, 330, 460)
MACHINE_PRICE = (600, 2400, 9000, 30000, 90000, 240000)
MACHINE_PRICE_FACTOR = (0.2, 1, 1.5, 2.2)  # By its place in the room.
MACHINE_PROSPERITY = (0, 0, 64, 68, 72, 76)
