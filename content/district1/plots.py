"""The district's shops and amenities as the scene needs them: slots, and ground to walk on."""

from district1 import plan
from district1.amenities import dance_square, gym, park, pool
from district1.shops import (bookshop, boutique, clinic, corner_shop, greengrocer, noodle_house,
                             parcel_post, supermarket)
from venues import plots

SHOPS = [module.SHOP for module in (noodle_house, parcel_post, corner_shop, clinic, greengrocer,
                                    boutique, bookshop)]
AMENITIES = [module.AMENITY for module in (dance_square, park, gym, pool)]
_ALL = [*SHOPS, supermarket.SHOP, *AMENITIES]


def _staff_home(venue):
    """Staff come by metro."""
    return plan.ZONES[venue.plot.zone - 1].work_exits[0]


def slot_lists():
    return plots.slot_lists(SHOPS, AMENITIES, _staff_home)


def walkable_points():
    return plots.walkable_points(_ALL, plan.grid_point)


def places():
    return plots.places(_ALL)
