"""Winter Valley's shops and amenities as the scene needs them: slots, and ground to walk on."""

from district4 import plan
from district4.venues import ALL, AMENITIES, SHOPS
from venues import plots


def _staff_home(venue):
    """Staff come up by the post bus, from its stops."""
    return plan.ZONES[[zone.id for zone in plan.ZONES].index(venue.plot.zone)].work_exits[0]


def slot_lists():
    return plots.slot_lists(SHOPS, AMENITIES, _staff_home)


def walkable_points(grid_point):
    return plots.walkable_points(ALL, grid_point)


def places():
    return plots.places(ALL)
