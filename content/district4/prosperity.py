"""The prosperity levels of Winter Valley, following on from Sunset Bay's last.

`write(out)` adds them; the district's scene calls it (see __init__.py).
"""

from district4.homes.catalogue import HOMES
from district4.homes.economy import PRICING
from district4.homes.rows import DISTRICT
from districts.prosperity import Ladder, level_rows

# By zone: per cent of what is allowed asked at its second level, and at its last.
COMPLETION = {10: (45, 72), 11: (58, 82), 12: (56, 80)}
LAST_COMPLETION = 98

LADDER = Ladder(DISTRICT, PRICING.zone_prosperity, PRICING.top_prosperity, COMPLETION,
                LAST_COMPLETION, {}, HOMES, PRICING.room_prosperity)


def write(out):
    out.rows("ProsperityLevel", level_rows(LADDER))
