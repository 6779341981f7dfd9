"""The shops of Sunset Bay, one to a file, as district1/shops are (docs/shops.md). Each stands on
the plot of its kind in the site plan."""

from district3.plan import PET_PLACE  # noqa: F401
from district3.plan import SHOPS as PLOTS  # noqa: F401

FIRST_SHOP = 10014  # After Neon Heights'.
