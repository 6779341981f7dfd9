"""What venues cost and earn. Coins are multiples of a venue's `worth`, which in a shop is what a
customer pays at the first level."""

BUILD = 14
SUCCESSOR_BUILD = 40  # Must exceed the refund for the shop that it replaces.
STARTER_BUILD, STARTER_SECONDS = 2, 5
BUILD_SECONDS = (60, 240, 600)  # By the zone's place in its district.
SUPPLIES = (5, 10, 20)  # Water, and as much power.

INCOME_GROWTH = 1.3  # From level to level.
GOODS_COST = 3  # Times what a customer pays at that level.
PIECE_COST, PIECE_GROWTH = 2, 1.8  # The second level of the other pieces, and each one after.
# The first of each, and each one after: a second hand or place costs twice the first, as a shop's
# next step costs about twice the last, so that staffing climbs with its takings.
HIRE, STATION, EXTRA_GROWTH = 0.7, 0.3, 2
WAGE, UPKEEP = 0.3, 0.1  # A day.

SHOP_SECONDS = (12, 6)  # A visit, at the first and the last level.
AMENITY_SECONDS = (20, 12)
PRAISE = ((70, 100), (50, 95), (30, 90))  # Percent, likewise, by how demanding the tenant is.

STAGE_WAIT = (0, 2, 4)  # Prosperity levels after the venue's own at which a stage's levels open.


def coins(venue, times):
    """To two figures, as prices are written."""
    return max(1, int(float(f"{venue.worth * times:.2g}")))


def between(ends, level, levels):
    return ends[0] + (ends[1] - ends[0]) * (level - 1) / (levels - 1)


def income(shop, level):
    return coins(shop, INCOME_GROWTH**(level - 1))


def goods_cost(shop, level):
    return coins(shop, GOODS_COST * INCOME_GROWTH**(level - 1)) if level > 1 else 0


def piece_cost(venue, level):
    return coins(venue, PIECE_COST * PIECE_GROWTH**(level - 2)) if level > 1 else 0


def one_by_one(venue, first, count):
    return [coins(venue, first * EXTRA_GROWTH**i) for i in range(count)]


def prosperity(venue, stage):
    return venue.prosperity + STAGE_WAIT[stage - 1]
