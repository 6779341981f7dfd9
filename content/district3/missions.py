"""The main missions of Sunset Bay, in the order in which they are offered, from 30001: a mission's
district is its id / 10000, as it is for every district.

Each zone's missions come after the careers who visit its venues are recruited. Rewards are coins,
or diamonds for the bigger steps. `write(out)` adds them; the district's scene calls it (see
__init__.py).
"""

from district3.homes.catalogue import BY_ID, ELECTRIC_ROOM, WATER_ROOM
from district3.homes.rows import DISTRICT
from districts.missions import MAIN, SPEED, Goals, Middle, middle_zone, mission_rows

WATER, ELECTRIC = WATER_ROOM.id, ELECTRIC_ROOM.id
_ = Goals(BY_ID, WATER, ELECTRIC)

# (zone, goal, coins or ("diamonds", n), tenant experience)
MISSIONS = (
    (7, _.recruit(1041), 300, 20),
    (7, _.room(70000, "BED1", 2), 300, 0),
    (7, _.supply(ELECTRIC, "ElectricMechine", 2), 400, 0),
    (7, _.build_room(70003), 500, 0),
    (7, _.recruit(1043), 400, 20),
    (7, _.open_shop("PetShop"), 600, 0),
    (7, _.supply(WATER, "WaterMechine", 2), 600, 0),
    (7, _.serve("PetShop", 5), 800, 10),
    (7, _.build_room(70004), 900, 0),
    (7, _.recruit(1047), 800, 20),
    (7, _.room(70002, "DESK1", 3), 1000, 0),
    (7, _.hire("PetShop", 1), 1000, 0),
    (7, _.open_shop("DogBathing"), 1200, 0),
    (7, _.build_room(70005), 2000, 0),
    (7, _.serve("DogBathing", 2), 1800, 0),
    (7, _.build_room(70006), 2000, 0),
    (7, _.recruit(1049), 1500, 30),
    (7, _.open_amenity("FishingWharf"), ("diamonds", 30), 0),
    (7, _.supply(WATER, "Water1", 3), 2000, 0),
    (7, _.supply(ELECTRIC, "Electric1", 3), 2000, 0),
    (7, _.recruit(1051), 2500, 30),
    (7, _.shop_piece("PetShop", SPEED, 3), 2500, 0),
    (7, _.build_room(70007), ("diamonds", 40), 0),

    # The bakery has one counter, and so one baker.
    *middle_zone(8, _, 70000, Middle(careers=(1042, 1044, 1048, 1050, 1052),
                                     shops=("PetCakeShop", "PhotoStudio"), guests=(6, 6),
                                     hire=("PetCakeShop", 1), amenity="OutdoorCafe",
                                     queue_amenity="FishingWharf")),

    (9, _.room(70016, "Window", 2), 40000, 50),
    (9, _.recruit(1046), 40000, 0),
    (9, _.open_shop("Spa"), 45000, 0),
    (9, _.supply(ELECTRIC, "ElectricMechine", 5), 45000, 0),
    (9, _.build_room(70018), 50000, 0),
    (9, _.recruit(1053), 60000, 50),
    (9, _.supply(WATER, "WaterMechine", 5), 60000, 0),
    (9, _.open_shop("LuxuryStore"), ("diamonds", 50), 0),
    (9, _.build_room(70019), 70000, 0),
    (9, _.recruit(1054), 80000, 50),
    # The spa's guests are the skipper, the estate agent and the two bloggers, each once a day: with
    # the skipper alone, six guests took 45 minutes.
    (9, _.serve("Spa", 6), 50000, 0),
    (9, _.open_amenity("SeagullPark"), ("diamonds", 60), 0),
    (9, _.build_room(70020), 90000, 0),
    (9, _.hire("Spa", 2), 90000, 0),
    (9, _.recruit(1057), 100000, 60),
    (9, _.build_room(70021), 110000, 0),
    (9, _.amenity_piece("OutdoorCafe", MAIN, 3), 110000, 0),
    (9, _.shop_piece("LuxuryStore", SPEED, 4), 120000, 0),
    (9, _.recruit(1058), 140000, 60),
    (9, _.build_room(70022), 120000, 0),
    (9, _.serve("LuxuryStore", 3), 80000, 0),
    (9, _.build_room(70023), ("diamonds", 60), 0),
)


def write(out):
    out.rows("Mission", mission_rows(DISTRICT, MISSIONS))
