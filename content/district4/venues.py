"""The shops and amenities of Winter Valley: their rows, texts, templates and pictures.

`write(out)` adds them; the district's scene calls it, and takes their slots, walking ground and
spots from `venues.plots` (district4/__init__.py).
"""

import venues as kit
from district4.amenities import ice_rink, park, seagull_park
from district4.shops import book_store, convenience_store, grocery, milk_tea, noodles

SHOPS = [module.SHOP for module in (milk_tea, noodles, convenience_store, book_store, grocery)]
AMENITIES = [module.AMENITY for module in (seagull_park, park, ice_rink)]
ALL = [*SHOPS, *AMENITIES]

# The kinds' own names, which a plot shows before its venue is built.
KIND_TEXTS = {
    "Common_Facility_MilkTea": ("奶茶", "Milk Tea"),
    "Common_Facility_Noodles": ("拉面", "Ramen"),
    "Facility_4_1_Name_MilkTea": ("奶茶铺", "milk tea shop"),
    "Facility_4_2_Name_Noodles": ("拉面馆", "ramen bar"),
}


def write(out):
    for venue in ALL:
        kit.write(venue, out)
    for key, (chinese, english) in KIND_TEXTS.items():
        out.text(key, chinese, english)
