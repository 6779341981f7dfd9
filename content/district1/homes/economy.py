"""What the rooms cost and earn, in the figures that districts/pricing.py turns into prices."""

from district1.homes.catalogue import HOMES
# Prices are rounded with rounded; the figures by level are every district's.
from districts.pricing import (  # noqa: F401
    MACHINE_PRICE_FACTOR, PAYBACK_MINUTES, PRAISE, PROSPERITY_STEP, RENT_SHARE, STARTING_PIECES,
    Pricing, rounded)

# Rooms
STANDING = {1: 4, 2: 2, 3: 2}  # How many come with the zone. The pairs below are for the others.
PRICE = {1: (120, 1800), 2: (7000, 25000), 3: (40000, 120000)}
BUILD_SECONDS = {1: (15, 240), 2: (240, 480), 3: (300, 480)}
PROSPERITY = {1: (1, 7), 2: (9, 13), 3: (15, 19)}
ZONE_PROSPERITY = {1: 1, 2: 8, 3: 14}
SUPPLY_USE = {1: 5, 2: 10, 3: 20}  # Of water, and of electricity.

# Furniture
FULL_RENT = {1: (50, 160), 2: (300, 600), 3: (1000, 2000)}  # Coins an hour, all at the top level.
PAYBACK_BY_ZONE = {1: 0.6, 2: 5.6, 3: 22}  # Times the payback minutes of each level.
TOP_PROSPERITY = 20

# The supply rooms' machines
MAIN_SUPPLY = (40, 60, 90, 130, 190, 280)
OTHER_SUPPLY = (15, 35, 60, 95, 140, 200)
MACHINE_PRICE = (100, 300, 1200, 5000, 20000, 70000)
MACHINE_PROSPERITY = (0, 0, 3, 7, 11, 15)


PRICING = Pricing(HOMES, STANDING, PRICE, BUILD_SECONDS, PROSPERITY, ZONE_PROSPERITY, SUPPLY_USE,
                  FULL_RENT, RENT_SHARE, PAYBACK_MINUTES, PAYBACK_BY_ZONE, PROSPERITY_STEP,
                  TOP_PROSPERITY, STARTING_PIECES)
stands = PRICING.stands
price = PRICING.room_price
build_seconds = PRICING.room_build_seconds
prosperity = PRICING.room_prosperity
furniture_prosperity = PRICING.furniture_prosperity
earning = PRICING.earning
furniture_price = PRICING.furniture_price
