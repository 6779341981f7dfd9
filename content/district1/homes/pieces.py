"""The first district's furniture. The units in pictures/ share the themes out."""

from district1 import plan
from district1.homes.catalogue import BY_ID
from districts.furniture import write_themes as _write


def write_themes(out, *names):
    _write(out, plan.DISTRICT, BY_ID.values(), names)
