"""The floor plans of Winter Valley's rooms (districts/layout.py draws them up)."""

from functools import cache

from district4.homes.catalogue import BY_ID
from districts.layout import FloorPlan


@cache
def floor_plan(site):
    return FloorPlan(site, BY_ID[site.id])
