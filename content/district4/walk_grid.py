"""The grids that people and the bus move on in Winter Valley (see districts/walk_grid.py)."""

from district4 import ground, plan
from districts import walk_grid
from districts.walk_grid import lane_tiles, people_tiles


def people(blocked_points):
    """By grid point. `blocked_points(site)` gives those that a room's furniture covers."""
    return people_tiles(ground, plan, blocked_points)


def cars():
    return lane_tiles(plan.ZONES)


def stroll_points(zone):
    return walk_grid.stroll_points(plan, zone)
