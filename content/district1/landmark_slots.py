"""The Court's landmark slots: two to a zone, on the paved square laid out for them."""

from district1 import plan
from landmarks.slots import pairs

SLOTS = pairs(zip((zone.id for zone in plan.ZONES), plan.LANDMARK_SQUARES))
