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


class DistrictPlots:
    """A district's venues as its scene asks for them. Staff come from the first work exit of
    their venue's zone, as from a district's stations."""

    def __init__(self, plan, shops, amenities):
        self.plan, self.shops, self.amenities = plan, shops, amenities

    def _staff_home(self, venue):
        zones = [zone.id for zone in self.plan.ZONES]
        return self.plan.ZONES[zones.index(venue.plot.zone)].work_exits[0]

    def slot_lists(self):
        return slot_lists(self.shops, self.amenities, self._staff_home)

    def walkable_points(self, grid_point):
        return walkable_points([*self.shops, *self.amenities], grid_point)

    def places(self):
        return places([*self.shops, *self.amenities])

