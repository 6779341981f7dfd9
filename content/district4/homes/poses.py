"""Where tenants are put to use each piece of Winter Valley's rooms (districts/poses.py)."""

from district4 import plan
from district4.homes.layout import floor_plan
from districts.poses import write


def build(out):
    write(out, [floor_plan(site) for site in plan.ROOMS], with_clips=False)
