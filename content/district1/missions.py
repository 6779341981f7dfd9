"""The first district's main missions, in the order in which they are offered.

Three are current at a time, and claiming one brings in the next, so a mission should be within
reach of what the missions before it have led to. Rewards are coins, or diamonds for the bigger
steps; the first missions also pay tenant experience, for the first career stars.
"""

from district1.homes.catalogue import BY_ID
from districts.missions import MAIN, QUEUE, SPEED, Goals, mission_rows

DISTRICT = 1
WATER, ELECTRIC = 10104, 10105
_GOALS = Goals(BY_ID, WATER, ELECTRIC)
room, build_room, supply = _GOALS.room, _GOALS.build_room, _GOALS.supply
recruit, serve, hire = Goals.recruit, Goals.serve, Goals.hire
open_shop, shop_piece = Goals.open_shop, Goals.shop_piece
open_amenity, amenity_piece = Goals.open_amenity, Goals.amenity_piece

# (zone, goal, coins or ("diamonds", n), tenant experience)
MISSIONS = (
    (1, room(10000, "Plant", 1), 50, 10),
    (1, recruit(1005), 80, 10),
    (1, room(10000, "BED1", 2), 100, 0),
    (1, build_room(10004), 150, 10),
    (1, supply(WATER, "WaterMechine", 2), 120, 0),
    (1, recruit(1006), 150, 10),
    (1, open_shop("Food"), 200, 0),
    (1, room(10001, "SOFA1", 1), 150, 0),
    (1, supply(ELECTRIC, "ElectricMechine", 2), 150, 0),
    (1, serve("Food", 10), 250, 10),
    (1, build_room(10005), 250, 0),
    (1, recruit(1005, 2), 250, 0),
    (1, hire("Food", 1), 250, 0),
    (1, room(10002, "TV", 2), 300, 0),
    (1, open_shop("Delivery"), 300, 0),
    (1, recruit(1008), 300, 10),
    (1, room(10000, "BED1", 3), 350, 0),
    (1, build_room(10006), 400, 0),
    (1, open_amenity("SquareDance"), ("diamonds", 20), 0),
    (1, supply(WATER, "Water1", 2), 400, 0),
    (1, recruit(1001), 450, 20),
    (1, shop_piece("Food", SPEED, 3), 500, 0),
    (1, build_room(10007), 500, 0),
    (1, serve("Delivery", 8), 600, 0),
    (1, supply(ELECTRIC, "Electric1", 2), 600, 0),
    (1, amenity_piece("SquareDance", SPEED, 2), 600, 0),
    (1, build_room(10009), 800, 0),
    (1, open_amenity("Park"), ("diamonds", 30), 0),
    (1, recruit(1004), 800, 20),

    (2, room(10016, "ShoeCabinet", 1), 1200, 20),
    # The model comes with the first zone's last level, which opens the second zone.
    (2, recruit(1003), 1000, 30),
    (2, recruit(1007), 1200, 0),
    (2, open_shop("Grocery"), 1500, 0),
    (2, room(10017, "DiningTable", 2), 1500, 0),
    (2, build_room(10018), 2000, 0),
    (2, serve("Grocery", 12), 2000, 0),
    (2, open_shop("Veg"), 2000, 0),
    (2, supply(WATER, "Water3", 3), 2200, 0),
    (2, recruit(1007, 2), 2200, 0),
    (2, build_room(10019), 2500, 0),
    (2, open_shop("Hospital"), ("diamonds", 30), 0),
    (2, recruit(1010), 2500, 30),
    (2, hire("Grocery", 2), 2800, 0),
    (2, supply(ELECTRIC, "Electric2", 3), 3000, 0),
    (2, open_amenity("Gym"), ("diamonds", 30), 0),
    (2, build_room(10020), 3200, 0),
    (2, recruit(1009), 3500, 30),
    (2, shop_piece("Veg", SPEED, 3), 3500, 0),
    (2, serve("Hospital", 12), 4000, 0),
    (2, amenity_piece("Gym", MAIN, 3), 4000, 0),
    (2, build_room(10022), 4500, 0),
    (2, shop_piece("Grocery", QUEUE, 4), 5000, 0),
    (2, room(10016, "BED1", 4), 5000, 0),
    (2, recruit(1011), 6000, 40),
    (2, build_room(10023), ("diamonds", 40), 0),

    (3, room(10024, "DressingTable", 1), 10000, 40),
    (3, recruit(1012), 10000, 0),
    (3, open_shop("ChildClothStore"), 12000, 0),
    (3, room(10025, "Astronomy", 2), 12000, 0),
    (3, supply(WATER, "WaterMechine", 4), 15000, 0),
    (3, recruit(1012, 2), 15000, 0),
    (3, open_shop("BookStore"), ("diamonds", 40), 0),
    (3, build_room(10026), 16000, 0),
    (3, room(10025, "Astronomy", 3), 16000, 0),
    (3, serve("ChildClothStore", 12), 16000, 0),
    (3, supply(ELECTRIC, "ElectricMechine", 4), 18000, 0),
    (3, open_amenity("SwimmingPool"), ("diamonds", 50), 0),
    (3, build_room(10027), 18000, 0),
    (3, recruit(1013), 20000, 50),
    (3, serve("BookStore", 15), 20000, 0),
    (3, hire("ChildClothStore", 2), 22000, 0),
    (3, supply(WATER, "Water1", 5), 22000, 0),
    (3, build_room(10028), 25000, 0),
    (3, recruit(1014), 25000, 50),
    (3, room(10024, "DressingTable", 4), 28000, 0),
    (3, amenity_piece("SwimmingPool", QUEUE, 3), 28000, 0),
    (3, shop_piece("BookStore", SPEED, 4), 30000, 0),
    (3, supply(ELECTRIC, "Electric1", 5), 32000, 0),
    (3, build_room(10030), 35000, 0),
    (3, room(10026, "DiningTable", 4), 35000, 0),
    (3, room(10028, "BookCase", 3), 38000, 0),
    (3, room(10030, "DressingTable", 2), 40000, 0),
    (3, room(10024, "BED1", 5), 40000, 0),
    (3, build_room(10031), ("diamonds", 50), 0),
    (3, recruit(1015), 50000, 60),
)


def build(out):
    out.rows("Mission", mission_rows(DISTRICT, MISSIONS))
