"""The amenities of Sunset Bay, one to a zone, one to a file (docs/shops.md). Each stands on the
plot of its kind in the site plan, and has the id that its slot is built with."""

from district3.plan import PET_PLACE  # noqa: F401
from district3.plan import AMENITIES as PLOTS  # noqa: F401
from district3.plan import AMENITY_IDS as IDS  # noqa: F401
