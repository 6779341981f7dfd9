"""The main missions of Winter Valley, in the order in which they are offered, from 40001: a
mission's district is its id / 10000, as it is for every district, so the valley's are not
numbered from its rooms' 100000.

Each zone's missions come after the careers who visit its venues are recruited. Rewards are coins,
or diamonds for the bigger steps. `write(out)` adds them; the district's scene calls it (see
__init__.py).
"""

from district4.homes.catalogue import BY_ID, ELECTRIC_ROOM, WATER_ROOM
from district4.homes.rows import DISTRICT
from districts.missions import MAIN, SPEED, Goals, Middle, middle_zone, mission_rows

WATER, ELECTRIC = WATER_ROOM.id, ELECTRIC_ROOM.id
_ = Goals(BY_ID, WATER, ELECTRIC)

# (zone, goal, coins or ("diamonds", n), tenant experience)
MISSIONS = (
    (10, _.recruit(1077), 300, 20),
    (10, _.room(100000, "BED1", 2), 300, 0),
    (10, _.supply(ELECTRIC, "ElectricMechine", 2), 400, 0),
    (10, _.recruit(1079), 400, 20),
    (10, _.build_room(100003), 500, 0),
    (10, _.open_shop("Noodles"), 600, 0),
    (10, _.supply(WATER, "WaterMechine", 2), 600, 0),
    (10, _.serve("Noodles", 3), 1000, 10),
    (10, _.recruit(1071), 1000, 20),
    (10, _.build_room(100004), 1200, 0),
    (10, _.room(100002, "DESK1", 3), 1300, 0),
    (10, _.hire("Noodles", 1), 1000, 0),
    (10, _.open_shop("MilkTea"), 2000, 0),
    (10, _.build_room(100005), 1200, 0),
    (10, _.recruit(1073), 1500, 30),
    (10, _.open_amenity("SeagullPark"), ("diamonds", 30), 0),
    (10, _.build_room(100006), 2000, 0),
    (10, _.supply(WATER, "Water1", 3), 2000, 0),
    (10, _.supply(ELECTRIC, "Electric1", 3), 2000, 0),
    (10, _.recruit(1069), 2500, 30),
    (10, _.serve("MilkTea", 2), 2500, 0),
    (10, _.shop_piece("MilkTea", SPEED, 3), 2500, 0),
    (10, _.build_room(100007), ("diamonds", 40), 0),

    *middle_zone(11, _, 100000, Middle(careers=(1072, 1070, 1061, 1067, 1059),
                                       shops=("BookStore", "ConvenienceStore"), guests=(3, 2),
                                       hire=("ConvenienceStore", 2), amenity="Park",
                                       queue_amenity="SeagullPark")),

    (12, _.room(100016, "Window", 2), 40000, 50),
    (12, _.recruit(1062), 40000, 0),
    (12, _.open_shop("Grocery"), 45000, 0),
    (12, _.supply(ELECTRIC, "ElectricMechine", 5), 45000, 0),
    (12, _.build_room(100018), 50000, 0),
    (12, _.recruit(1068), 60000, 50),
    (12, _.supply(WATER, "WaterMechine", 5), 60000, 0),
    (12, _.build_room(100019), 70000, 0),
    (12, _.recruit(1060), 80000, 50),
    (12, _.open_amenity("SquareDance"), ("diamonds", 60), 0),
    (12, _.build_room(100020), 90000, 0),
    (12, _.hire("Grocery", 2), 90000, 0),
    (12, _.recruit(1063), 100000, 60),
    # The grocer's first guests come once four of its five careers live here: with two, each
    # once a day and most of them ordering in on a snowy day, two guests took 40 to 46 minutes,
    # and with three, 32 to 41.
    (12, _.serve("Grocery", 2), 50000, 0),
    (12, _.build_room(100021), 110000, 0),
    (12, _.amenity_piece("Park", MAIN, 3), 110000, 0),
    (12, _.shop_piece("Grocery", SPEED, 4), 120000, 0),
    (12, _.recruit(1064), 140000, 60),
    (12, _.build_room(100022), 120000, 0),
    (12, _.serve("Grocery", 2), 80000, 0),
    (12, _.build_room(100023), ("diamonds", 60), 0),
)


def write(out):
    out.rows("Mission", mission_rows(DISTRICT, MISSIONS))
