"""The shops and amenities of Sunset Bay: their rows, texts, templates and pictures.

`write(out)` adds them; the district's scene calls it, and takes their slots, walking ground and
spots from `venues.plots` (district3/__init__.py).
"""

import venues as kit
from district3.amenities import fishing_wharf, outdoor_cafe, seagull_park
from district3.shops import dog_bathing, luxury_store, pet_cake_shop, pet_shop, photo_studio, spa

SHOPS = [module.SHOP for module in (pet_shop, dog_bathing, pet_cake_shop, photo_studio,
                                     luxury_store, spa)]
AMENITIES = [module.AMENITY for module in (fishing_wharf, outdoor_cafe, seagull_park)]
ALL = [*SHOPS, *AMENITIES]

# The kinds' own names, which a plot shows before its venue is built.
KIND_TEXTS = {
    "Common_Facility_PetShop": ("宠物", "Pets"),
    "Common_Facility_DogBathing": ("洗护", "Grooming"),
    "Common_Facility_PetCakeShop": ("甜点", "Treats"),
    "Common_Facility_PhotoStudio": ("摄影", "Photos"),
    "Common_Facility_LuxuryStore": ("精品", "Luxury"),
    "Common_Facility_Spa": ("温泉", "Spa"),
    "Facility_3_1_Name_PetShop": ("宠物店", "pet shop"),
    "Facility_3_1_Name_DogBathing": ("洗护店", "groomer's"),
    "Facility_3_2_Name_PetCakeShop": ("宠物蛋糕店", "pet bakery"),
    "Facility_3_2_Name_PhotoStudio": ("照相馆", "photo studio"),
    "Facility_3_3_Name_LuxuryStore": ("精品店", "boutique"),
    "Facility_3_3_Name_Spa": ("温泉馆", "spa"),
    "Facilities_Fishing": ("钓鱼", "Fishing"),
    "Facilities_Cafe": ("咖啡", "Café"),
    "PublicService_4_1_Name_SeagullPark": ("海鸥", "Gulls"),
}


def write(out):
    fishing_wharf.dinghy_rig().write(out)
    for venue in ALL:
        kit.write(venue, out)
    for key, (chinese, english) in KIND_TEXTS.items():
        out.text(key, chinese, english)
