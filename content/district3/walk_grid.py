"""The grids that people and boats move on in Sunset Bay (see districts/walk_grid.py): the boats keep
to the canals' lanes."""

from district3 import ground, plan
from districts.plan import BAY, BAYS, moved
from districts.walk_grid import lane_tiles, people_tiles


def people(blocked_points):
    """By grid point. `blocked_points(site)` gives those that a room's furniture covers."""
    return people_tiles(ground, plan, blocked_points)


def cars():
    return lane_tiles(plan.ZONES)


def stroll_points(zone):
    """Places worth walking to: the fronts of the zone's plots and blocks, its plazas' edges and its
    street's bend."""
    plots = [plot for plot in (*plan.SHOPS.values(), *plan.AMENITIES.values())
             if plot.zone == zone.id]
    fronts = [moved(block.bay_origin(bay), BAY + 7, BAY + 7) for block in plan.BLOCKS
              if block.zone == zone.id for bay in BAYS[:3]]
    return [plot.at(plot.size + 3, plot.size + 3) for plot in plots] + fronts + [
        zone.street_at(0, -6)]
