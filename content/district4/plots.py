"""Winter Valley's shops and amenities as the scene needs them: slots, and ground to walk on.
Their staff come up by the post bus, from its stops."""

from district4 import plan
from district4.venues import AMENITIES, SHOPS
from venues.plots import DistrictPlots

PLOTS = DistrictPlots(plan, SHOPS, AMENITIES)
slot_lists = PLOTS.slot_lists
walkable_points = PLOTS.walkable_points
places = PLOTS.places
