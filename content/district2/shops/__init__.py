"""The shops of Neon Heights, one to a file, as district1/shops are (docs/shops.md). Each stands
on the plot of its kind in the site plan."""

from district2.plan import SHOPS as PLOTS  # noqa: F401

FIRST_SHOP = 10009  # After the first district's.
