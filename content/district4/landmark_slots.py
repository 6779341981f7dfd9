"""Winter Valley's landmark slots: two to a zone, on its swept square, either side of the brazier."""

from district4 import plan
from landmarks.slots import pairs

# The squares by zone: the first two were swept for the landmarks, the third is the old one.
_SQUARE_OF_ZONE = {10: plan.PLAZAS[1], 11: plan.PLAZAS[2], 12: plan.PLAZAS[0]}

SLOTS = pairs((zone.id, _SQUARE_OF_ZONE[zone.id]) for zone in plan.ZONES)
