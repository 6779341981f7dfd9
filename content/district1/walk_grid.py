"""The grids that people and cars walk in the first district (see districts/walk_grid.py)."""

from district1 import ground, plan
from districts.plan import BAY, moved
from districts.walk_grid import (STREET, check_reachable, grid_object, lane_tiles, people_tiles,
                                 sorting)


def people(blocked_points):
    """By grid point. `blocked_points(site)` gives those that a room's furniture covers."""
    return people_tiles(ground, plan, blocked_points)


def cars():
    return lane_tiles(plan.ZONES)


def stroll_points(zone):
    """Places worth walking to: the fronts of the zone's plots and blocks, and its street's bend."""
    plots = [plot for plot in (*plan.SHOPS, *plan.AMENITIES.values()) if plot.zone == zone.id]
    fronts = [moved(block.bay_origin(bay), BAY + 7, BAY + 7) for block in plan.BLOCKS
              if block.zone == zone.id for bay in plan.BAYS[:3]]
    return [plot.at(plot.size + 3, plot.size + 3) for plot in plots] + fronts + [
        zone.street_at(0, -6)]
