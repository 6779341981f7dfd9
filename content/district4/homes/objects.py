"""The rooms as the scene holds them (districts/room_objects.py), with the valley's two supply
rooms."""

from district4 import plan
from district4.homes.layout import floor_plan
from districts.room_objects import RoomObjects

OBJECTS = RoomObjects(plan.DISTRICT, floor_plan, {
    plan.WATER_ROOM: ("WaterRoomInfo", "WaterRoom"),
    plan.ELECTRIC_ROOM: ("ElectricRoomInfo", "ElecRoom")})
room_object = OBJECTS.room_object
blocked_points = OBJECTS.blocked_points
