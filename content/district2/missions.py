"""The main missions of Neon Heights, in the order in which they are offered.

The power plant's machines are upgraded part by part; the first missions on it come early, since
a cut stops every room and shop. Rewards are coins, or diamonds for the bigger steps.
`write(out)` adds them; the district's scene calls it (see __init__.py).
"""

from district2.homes.catalogue import BY_ID, WATER_ROOM
from district2.homes.rows import DISTRICT
from districts.missions import (ELECTRICITY, LIFE, MAIN, QUEUE, REPAIR_FEE, SPEED, Goals,
                                mission_rows)

_ = Goals(BY_ID, WATER_ROOM.id)
WATER = WATER_ROOM.id
# The plant's first machines, as the district's row lists them.
PLANT_1, PLANT_2, PLANT_3 = 1001, 1004, 1007

# (zone, goal, coins or ("diamonds", n), tenant experience)
MISSIONS = (
    (4, _.recruit(1016), 300, 20),
    (4, _.room(20000, "BED1", 2), 300, 0),
    (4, _.power(PLANT_1, ELECTRICITY, 2), 400, 0),
    (4, _.build_room(20003), 500, 0),
    (4, _.recruit(1017), 400, 20),
    (4, _.room(20001, "Music", 1), 500, 0),
    (4, _.open_shop("BBQ"), 600, 0),
    (4, _.supply(WATER, "WaterMechine", 2), 600, 0),
    (4, _.serve("BBQ", 3), 800, 10),
    (4, _.build_room(20004), 900, 0),
    (4, _.recruit(1018), 800, 20),
    (4, _.power(PLANT_1, LIFE, 2), 900, 0),
    (4, _.room(20002, "DESK1", 3), 1000, 0),
    (4, _.hire("BBQ", 1), 1000, 0),
    (4, _.open_shop("ConvenienceStore"), 1200, 0),
    (4, _.build_room(20005), 1200, 0),
    (4, _.open_amenity("Cinema"), ("diamonds", 30), 0),
    (4, _.power(PLANT_1, REPAIR_FEE, 2), 1500, 0),
    (4, _.serve("ConvenienceStore", 10), 1800, 0),
    (4, _.build_room(20006), 2000, 0),
    (4, _.recruit(1019), 1500, 30),
    (4, _.supply(WATER, "Water1", 3), 2000, 0),
    (4, _.recruit(1020), 2500, 30),
    (4, _.shop_piece("BBQ", SPEED, 3), 2500, 0),
    (4, _.build_room(20007), ("diamonds", 40), 0),

    (5, _.room(20008, "Music", 2), 5000, 30),
    (5, _.recruit(1021), 5000, 0),
    (5, _.power(PLANT_2, ELECTRICITY, 2), 6000, 0),
    (5, _.open_shop("EsportNetBar"), 6000, 0),
    (5, _.build_room(20010), 8000, 0),
    (5, _.recruit(1022), 8000, 30),
    (5, _.supply(WATER, "Water3", 3), 9000, 0),
    (5, _.build_room(20011), 10000, 0),
    (5, _.open_amenity("OutdoorConcert"), ("diamonds", 40), 0),
    (5, _.recruit(1024), 12000, 40),
    (5, _.power(PLANT_1, ELECTRICITY, 4), 12000, 0),
    (5, _.build_room(20012), 14000, 0),
    (5, _.hire("EsportNetBar", 2), 14000, 0),
    (5, _.recruit(1028), 16000, 40),
    (5, _.serve("EsportNetBar", 3), 9000, 0),
    (5, _.amenity_piece("Cinema", QUEUE, 3), 16000, 0),
    (5, _.build_room(20013), 18000, 0),
    (5, _.power(PLANT_2, LIFE, 3), 18000, 0),
    (5, _.build_room(20014), 20000, 0),
    (5, _.recruit(1029), 22000, 40),
    (5, _.room(20012, "DESK1", 3), 22000, 0),
    (5, _.build_room(20015), ("diamonds", 50), 0),

    (6, _.room(20016, "Window", 2), 40000, 50),
    (6, _.recruit(1030), 40000, 0),
    (6, _.power(PLANT_3, ELECTRICITY, 2), 45000, 0),
    (6, _.open_shop("KTV"), 45000, 0),
    (6, _.build_room(20018), 50000, 0),
    (6, _.recruit(1034), 60000, 50),
    (6, _.serve("KTV", 6), 50000, 0),
    (6, _.supply(WATER, "WaterMechine", 5), 60000, 0),
    (6, _.open_shop("Club"), ("diamonds", 50), 0),
    (6, _.build_room(20019), 70000, 0),
    (6, _.power(PLANT_2, ELECTRICITY, 4), 70000, 0),
    (6, _.recruit(1035), 80000, 50),
    (6, _.open_amenity("SecretBase"), ("diamonds", 60), 0),
    (6, _.build_room(20020), 90000, 0),
    (6, _.hire("Club", 2), 90000, 0),
    (6, _.recruit(1037), 100000, 60),
    (6, _.power(PLANT_3, LIFE, 4), 100000, 0),
    (6, _.build_room(20021), 110000, 0),
    (6, _.amenity_piece("OutdoorConcert", MAIN, 3), 110000, 0),
    (6, _.shop_piece("Club", SPEED, 4), 120000, 0),
    (6, _.recruit(1038), 140000, 60),
    (6, _.serve("Club", 5), 80000, 0),
    (6, _.build_room(20022), 120000, 0),
    (6, _.power(PLANT_1, ELECTRICITY, 6), 140000, 0),
    (6, _.build_room(20023), ("diamonds", 60), 0),
)


def write(out):
    out.rows("Mission", mission_rows(DISTRICT, MISSIONS))
