"""What a district's rooms cost and earn, from a few figures by zone. A game hour is half a minute.

A pair gives the figure for a zone's first room and for its last; those between lie on a curve.
A longer list is by furniture level, from 1.
"""

from typing import NamedTuple


# What every district's figures by level are.
RENT_SHARE = (0.2, 0.32, 0.46, 0.62, 0.8, 1)
PAYBACK_MINUTES = (5, 10, 16, 27, 45, 75)
PROSPERITY_STEP = (0, 0, 1, 3, 5, 7)
STARTING_PIECES = 3
# Per cent of kind remarks from easy, average and demanding tenants.
PRAISE = ((60, 35, 15), (75, 55, 30), (85, 70, 50), (92, 82, 68), (96, 92, 85), (100, 98, 96))
MACHINE_PRICE_FACTOR = (0.2, 1, 1.5, 2.2)  # A supply machine's, by its place in the room.

# The supply rooms' machines in the districts after the first, which serve a city twice its size.
CITY_MAIN_SUPPLY = (120, 180, 260, 360, 500, 700)
CITY_OTHER_SUPPLY = (40, 90, 150, 230, 330, 460)
CITY_MACHINE_PRICE = (600, 2400, 9000, 30000, 90000, 240000)


def rounded(value):
    """To two figures, as prices are written."""
    return max(1, round(float(f"{value:.2g}")))


def curve(ends, rank):
    return ends[0] * (ends[1] / ends[0]) ** rank


class Pricing(NamedTuple):
    homes: tuple
    standing: dict  # By zone: how many rooms come with it. The pairs below are for the others.
    price: dict
    build_seconds: dict
    prosperity: dict
    zone_prosperity: dict  # The level at which each zone opens.
    supply_use: dict  # Of water, and of electricity.
    full_rent: dict  # Coins an hour, all at the top level.
    rent_share: tuple
    payback_minutes: tuple  # How long an upgrade takes to earn its price,
    payback_by_zone: dict  # times this.
    prosperity_step: tuple  # Above the room's own level.
    top_prosperity: int
    starting_pieces: int
    # By room id: a price of its own, for a room whose place on the curve leaves the player a
    # stretch with nothing to afford just after a level opens it.
    room_prices: dict = {}

    def _rank(self, home, skipped=0):
        """From 0 to 1 among the rooms of its zone, less the first few."""
        ids = [other.id for other in self.homes if other.zone == home.zone][skipped:]
        return (home.id - ids[0]) / (len(ids) - 1)

    def _build_rank(self, home):
        return self._rank(home, self.standing[home.zone])

    def stands(self, home):
        return self._build_rank(home) < 0

    def room_price(self, home):
        if self.stands(home):
            return 0
        if home.id in self.room_prices:
            return self.room_prices[home.id]
        return rounded(curve(self.price[home.zone], self._build_rank(home)))

    def room_build_seconds(self, home):
        """Quarter minutes, since the build list shows minutes."""
        if self.stands(home):
            return -1
        return round(curve(self.build_seconds[home.zone], self._build_rank(home)) / 15) * 15

    def room_prosperity(self, home):
        first, last = self.prosperity[home.zone]
        if self.stands(home):
            return self.zone_prosperity[home.zone]
        return round(first + (last - first) * self._build_rank(home))

    def furniture_prosperity(self, home, level):
        step = self.prosperity_step[level - 1] if level else 0
        return min(self.room_prosperity(home) + step, self.top_prosperity) if step else 0

    @staticmethod
    def _weight(item):
        """Bigger pieces earn more and cost more."""
        return 2 if item.kind == "BED1" else 0.6 + 0.2 * item.art.width

    def earning(self, home, item, level):
        """Coins an hour."""
        if level == 0:
            return 0
        share = self._weight(item) / sum(map(self._weight, home.items))
        return (curve(self.full_rent[home.zone], self._rank(home)) * share
                * self.rent_share[level - 1] / self.rent_share[home.levels - 1])

    def furniture_price(self, home, item, level):
        if level == 0:
            return 0
        gain = self.earning(home, item, level) - self.earning(home, item, level - 1)
        return rounded(2 * gain * self.payback_minutes[level - 1] * self.payback_by_zone[home.zone])


def pricing(homes, top_prosperity, **by_zone):
    """A district's pricing from its own figures by zone; those by level are every district's."""
    return Pricing(homes=homes, rent_share=RENT_SHARE, payback_minutes=PAYBACK_MINUTES,
                   prosperity_step=PROSPERITY_STEP, top_prosperity=top_prosperity,
                   starting_pieces=STARTING_PIECES, **by_zone)
