"""A district's venues as its scene needs them: slots, and ground to walk on."""

from markup import Element
from venues import templates


def slot_lists(shops, amenities, staff_home):
    """The scene's two lists of slots. `staff_home(venue)` is where its staff come from."""
    def slots(name, venues):
        return Element("Object", (templates.slot(venue, staff_home(venue)) for venue in venues),
                       name=name)

    return [slots("SlotList", shops), slots("PublicServiceSlotList", amenities)]


def walkable_points(venues, grid_point):
    """The grid is fixed, so a plot has only the points that all its venues leave free."""
    free = {}
    for venue in venues:
        free[venue.plot] = venue.walkable() & free.get(venue.plot, venue.walkable())
    return {grid_point(plot.at(*point)) for plot, points in free.items() for point in points}


def places(venues):
    """Every spot that someone must reach, by name, for the scene to check."""
    return {f"{venue.name[1]} {spot}": venue.plot.at(*spot)
            for venue in venues for spot in venue.spots()}
