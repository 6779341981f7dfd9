"""The prosperity levels of Sunset Bay, following on from Neon Heights' last.

`write(out)` adds them; the district's scene calls it (see __init__.py).
"""

from district3.homes.catalogue import HOMES
from district3.homes.economy import PRICING
from district3.homes.rows import DISTRICT
from districts.prosperity import Ladder, level_rows

# By zone: per cent of what is allowed asked at its second level, and at its last.
COMPLETION = {7: (45, 72), 8: (58, 82), 9: (62, 90)}
LAST_COMPLETION = 98

LADDER = Ladder(DISTRICT, PRICING.zone_prosperity, PRICING.top_prosperity, COMPLETION,
                LAST_COMPLETION, {}, HOMES, PRICING.room_prosperity)


def write(out):
    out.rows("ProsperityLevel", level_rows(LADDER))
