"""Where tenants are put to use each piece of the first district's rooms (districts/poses.py)."""

from district1 import plan
from district1.homes.layout import floor_plan
from districts.poses import write


def build(out):
    write(out, [floor_plan(site) for site in plan.ROOMS])
