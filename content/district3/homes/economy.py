"""What the rooms of Sunset Bay cost and earn. docs/balance.md compares them with the first
district's.

The player arrives from a finished Neon Heights, so the zones are priced as its zones are, a little
dearer, and the district's last level comes in six to ten hours. The bay makes its own electricity
in the tide power house, so its rooms ask for both water and electricity.
"""

from district3.homes.catalogue import HOMES
from districts.pricing import Pricing

PRICING = Pricing(
    homes=HOMES,
    standing={7: 3, 8: 2, 9: 2},
    price={7: (250, 6000), 8: (45000, 140000), 9: (220000, 600000)},
    build_seconds={7: (30, 240), 8: (240, 480), 9: (300, 540)},
    prosperity={7: (42, 47), 8: (49, 53), 9: (55, 57)},
    zone_prosperity={7: 41, 8: 48, 9: 54},
    supply_use={7: 20, 8: 30, 9: 40},
    full_rent={7: (400, 1000), 8: (1800, 3600), 9: (5400, 9600)},
    rent_share=(0.2, 0.32, 0.46, 0.62, 0.8, 1),
    payback_minutes=(5, 10, 16, 27, 45, 75),
    payback_by_zone={7: 1.2, 8: 7.5, 9: 28},
    prosperity_step=(0, 0, 1, 3, 5, 7),
    top_prosperity=60,
    starting_pieces=3,
)

# Per cent of kind remarks from easy, average and demanding tenants.
PRAISE = ((60, 35, 15), (75, 55, 30), (85, 70, 50), (92, 82, 68), (96, 92, 85), (100, 98, 96))

# The supply rooms' machines.
MAIN_SUPPLY = (120, 180, 260, 360, 500, 700)
OTHER_SUPPLY = (40, 90, 150, 230, 330, 460)
MACHINE_PRICE = (600, 2400, 9000, 30000, 90000, 240000)
MACHINE_PRICE_FACTOR = (0.2, 1, 1.5, 2.2)  # By its place in the room.
MACHINE_PROSPERITY = (0, 0, 44, 48, 52, 56)
