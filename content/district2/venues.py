"""The shops and amenities of Neon Heights: their rows, texts, templates and pictures.

`write(out)` adds them; the district's scene calls it, and takes their slots, walking ground and
spots from `venues.plots` (district2/__init__.py).
"""

import venues as kit
from district2.amenities import cinema, outdoor_concert, secret_base
from district2.shops import bbq, club, convenience_store, esport_net_bar, ktv

SHOPS = [module.SHOP for module in (bbq, convenience_store, esport_net_bar, ktv, club)]
AMENITIES = [module.AMENITY for module in (cinema, outdoor_concert, secret_base)]
ALL = [*SHOPS, *AMENITIES]

# The kinds' own names, which a plot shows before its venue is built.
KIND_TEXTS = {
    "Common_Facility_BBQ": ("烧烤", "Grill"),
    "Common_Facility_Store": ("便利店", "Mart"),
    "Common_Facility_EsportNetBar": ("电竞", "Esports"),
    "Common_Facility_KTV": ("唱歌", "Karaoke"),
    "Common_Facility_Club": ("夜店", "Club"),
    "Facility_2_1_Name_BBQ": ("烧烤店", "grill"),
    "Facility_2_1_Name_ConvenienceStore": ("便利店", "convenience store"),
    "Facility_2_2_Name_EsportNetBar": ("电竞馆", "esports bar"),
    "Facility_2_3_Name_KTV": ("KTV", "karaoke bar"),
    "Facility_2_3_Name_Club": ("俱乐部", "club"),
    "Facilities_SecretBase": ("秘密基地", "Hideout"),
    "Facilities_Cinema": ("电影", "Cinema"),
    "Facilities_OutdoorConcert": ("音乐节", "Live music"),
}


def write(out):
    for venue in ALL:
        kit.write(venue, out)
    for key, (chinese, english) in KIND_TEXTS.items():
        out.text(key, chinese, english)
