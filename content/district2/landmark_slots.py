"""The landmark slots of the district: two to a zone, on its square. The street runs across the
squares of the second and third zones, so their landmarks stand on the far side of it."""

from district2 import plan
from landmarks.slots import pairs

_BEYOND_THE_STREET = {5: ((-1.5, 2.5), (3.5, 2.5)), 6: ((-4, 3.2), (1.5, 3.2))}

SLOTS = pairs(zip((zone.id for zone in plan.ZONES), plan.PLAZAS), _BEYOND_THE_STREET)
