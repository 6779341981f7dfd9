"""The district's shops and amenities as the scene needs them: slots, and ground to walk on."""

from district1 import plan
from district1.amenities import dance_square, gym, park, pool
from district1.shops import (bookshop, boutique, clinic, corner_shop, greengrocer, noodle_house,
                             parcel_post, supermarket)
from markup import Element
from venues import templates

SHOPS = [module.SHOP for module in (noodle_house, parcel_post, corner_shop, clinic, greengrocer,
                                    boutique, bookshop)]
AMENITIES = [module.AMENITY for module in (dance_square, park, gym, pool)]
_ALL = [*SHOPS, supermarket.SHOP, *AMENITIES]


def _slots(name, venues):
    """Staff come by metro."""
    return Element("Object", (templates.slot(venue, plan.ZONES[venue.plot.zone - 1].work_exits[0])
                              for venue in venues), name=name)


def slot_lists():
    return [_slots("SlotList", SHOPS), _slots("PublicServiceSlotList", AMENITIES)]


def walkable_points():
    """The grid is fixed, so a plot has only the points that all its venues leave free."""
    free = {}
    for venue in _ALL:
        free[venue.plot] = venue.walkable() & free.get(venue.plot, venue.walkable())
    return {plan.grid_point(plot.at(*point)) for plot, points in free.items() for point in points}


def places():
    return {
        f"{venue.name[1]} {spot}": venue.plot.at(*spot)
        for venue in _ALL for spot in venue.spots()}
