"""What the rooms cost and earn. A game hour is half a minute.

A pair gives the figure for a zone's first room and for its last; those between lie on a curve.
A longer list is by furniture level, from 1.
"""

from district1.homes.catalogue import HOMES

# Rooms
STANDING = {1: 4, 2: 2, 3: 2}  # How many come with the zone. The pairs below are for the others.
PRICE = {1: (120, 1800), 2: (7000, 25000), 3: (40000, 120000)}
BUILD_SECONDS = {1: (15, 240), 2: (240, 480), 3: (300, 480)}
PROSPERITY = {1: (1, 7), 2: (9, 13), 3: (15, 19)}
ZONE_PROSPERITY = {1: 1, 2: 8, 3: 14}
SUPPLY_USE = {1: 5, 2: 10, 3: 20}  # Of water, and of electricity.

# Furniture
FULL_RENT = {1: (50, 160), 2: (300, 600), 3: (1000, 2000)}  # Coins an hour, all at the top level.
RENT_SHARE = (0.2, 0.32, 0.46, 0.62, 0.8, 1)
PAYBACK_MINUTES = (5, 10, 16, 27, 45, 75)  # How long an upgrade takes to earn its price,
PAYBACK_BY_ZONE = {1: 0.6, 2: 5.6, 3: 21}  # times this.
PROSPERITY_STEP = (0, 0, 1, 3, 5, 7)  # Above the room's own level.
TOP_PROSPERITY = 20
STARTING_PIECES = 3
# Per cent of kind remarks from easy, average and demanding tenants.
PRAISE = ((60, 35, 15), (75, 55, 30), (85, 70, 50), (92, 82, 68), (96, 92, 85), (100, 98, 96))

# The supply rooms' machines
MAIN_SUPPLY = (40, 60, 90, 130, 190, 280)
OTHER_SUPPLY = (15, 35, 60, 95, 140, 200)
MACHINE_PRICE = (100, 300, 1200, 5000, 20000, 70000)
MACHINE_PRICE_FACTOR = (0.2, 1, 1.5, 2.2)  # By its place in the room.
MACHINE_PROSPERITY = (0, 0, 3, 7, 11, 15)


def rounded(value):
    """To two figures, as prices are written."""
    return max(1, round(float(f"{value:.2g}")))


def _rank(home, skipped=0):
    """From 0 to 1 among the rooms of its zone, less the first few."""
    ids = [other.id for other in HOMES if other.zone == home.zone][skipped:]
    return (home.id - ids[0]) / (len(ids) - 1)


def _curve(ends, rank):
    return ends[0] * (ends[1] / ends[0]) ** rank


def _build_rank(home):
    return _rank(home, STANDING[home.zone])


def stands(home):
    return _build_rank(home) < 0


def price(home):
    return 0 if stands(home) else rounded(_curve(PRICE[home.zone], _build_rank(home)))


def build_seconds(home):
    """Quarter minutes, since the build list shows minutes."""
    if stands(home):
        return -1
    return round(_curve(BUILD_SECONDS[home.zone], _build_rank(home)) / 15) * 15


def prosperity(home):
    first, last = PROSPERITY[home.zone]
    return ZONE_PROSPERITY[home.zone] if stands(home) else round(first + (last - first) * _build_rank(home))


def furniture_prosperity(home, level):
    step = PROSPERITY_STEP[level - 1] if level else 0
    return min(prosperity(home) + step, TOP_PROSPERITY) if step else 0


def _weight(item):
    """Bigger pieces earn more and cost more."""
    return 2 if item.kind == "BED1" else 0.6 + 0.2 * item.art.width


def earning(home, item, level):
    """Coins an hour."""
    if level == 0:
        return 0
    share = _weight(item) / sum(map(_weight, home.items))
    return (_curve(FULL_RENT[home.zone], _rank(home)) * share * RENT_SHARE[level - 1]
            / RENT_SHARE[home.levels - 1])


def furniture_price(home, item, level):
    if level == 0:
        return 0
    gain = earning(home, item, level) - earning(home, item, level - 1)
    return rounded(2 * gain * PAYBACK_MINUTES[level - 1] * PAYBACK_BY_ZONE[home.zone])
