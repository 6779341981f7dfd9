"""The amenities of Winter Valley, one to a zone, one to a file (docs/shops.md). Each stands on the
plot of its kind in the site plan, and has the id that its slot is built with."""

from district4.plan import AMENITIES as PLOTS  # noqa: F401
from district4.plan import AMENITY_IDS as IDS  # noqa: F401
