"""The floor plans of Sunset Bay' rooms (districts/layout.py draws them up)."""

from functools import cache

from district3.homes.catalogue import BY_ID
from districts.layout import FloorPlan


@cache
def floor_plan(site):
    return FloorPlan(site, BY_ID[site.id])
