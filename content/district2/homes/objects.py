"""The rooms as the scene holds them (districts/room_objects.py). The power plant supplies the
district, so its one supply room is the water room."""

from district2 import plan
from district2.homes.layout import floor_plan
from districts.room_objects import RoomObjects

OBJECTS = RoomObjects(plan.DISTRICT, floor_plan, {plan.WATER_ROOM: ("WaterRoomInfo", "WaterRoom")})
room_object = OBJECTS.room_object
blocked_points = OBJECTS.blocked_points
