"""The furniture of Winter Valley. The units in pictures/ share the themes out."""

from district4.homes.catalogue import BY_ID
from district4.homes.rows import DISTRICT
from districts.furniture import write_themes as _write


def write_themes(out, *names):
    _write(out, DISTRICT, BY_ID.values(), names)
