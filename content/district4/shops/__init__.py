"""The shops of Winter Valley, one to a file, as district1/shops are (docs/shops.md). Each stands on
the plot of its kind in the site plan."""

from district4.plan import SHOPS as PLOTS  # noqa: F401

FIRST_SHOP = 10020  # After Sunset Bay's.
