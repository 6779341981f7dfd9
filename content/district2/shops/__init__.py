"""The shops of Neon Heights, one to a file, as district1/shops are (docs/shops.md).

Their plots are where the district's site plan puts them: slots 1 to 5, the first two in zone 4.
"""

from districts.plan import Plot

PLOTS = {
    "BBQ": Plot(1, 4, (3, -24), 16),
    "ConvenienceStore": Plot(2, 4, (-17, -26), 16),
    "EsportNetBar": Plot(3, 5, (-9, 45), 20),
    "KTV": Plot(4, 5, (-32, 43), 16),
    "Club": Plot(5, 6, (26, 102), 16),
}
FIRST_SHOP = 10009  # After the first district's.
