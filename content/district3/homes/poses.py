"""Where tenants are put to use each piece of Sunset Bay' rooms (districts/poses.py)."""

from district3 import plan
from district3.homes.layout import floor_plan
from districts.poses import write


def build(out):
    write(out, [floor_plan(site) for site in plan.ROOMS], with_clips=False)
