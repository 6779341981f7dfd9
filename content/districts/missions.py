"""A district's main missions: the goals that they set, and their rows.

Three are current at a time, and claiming one brings in the next, so a mission should be within
reach of what the missions before it have led to.
"""

from typing import NamedTuple

from compiler.errors import ContentError
from districts.kinds import KINDS

UPDATE_FLAG = 1
MAIN, QUEUE, SPEED = 1, 2, 3  # A shop's or amenity's pieces.
ELECTRICITY, REPAIR_FEE, LIFE = 1, 2, 3  # A power machine's parts.


class Goals:
    """The goals of the missions of a district whose rooms are `homes`, by id."""

    def __init__(self, homes, water, electric=None):
        self.homes, self.water, self.electric = homes, water, electric

    def room(self, room_id, piece, level):
        home = self.homes[room_id]
        if piece not in {item.kind for item in home.items} or level > home.levels:
            raise ContentError(f"room {room_id} has no {piece} of level {level}")
        return "UpgradeRoom", room_id, KINDS[piece].number, level

    def build_room(self, room_id):
        if room_id not in self.homes:
            raise ContentError(f"there is no room {room_id}")
        return "UnlockRoom", room_id

    def supply(self, room_id, piece, level):
        self.room(room_id, piece, level)  # Only to check the piece and its level.
        if room_id not in (self.water, self.electric):
            raise ContentError(f"room {room_id} supplies nothing")
        kind = "UpgradeWater" if room_id == self.water else "UpgradeElectric"
        return kind, KINDS[piece].number, level

    @staticmethod
    def recruit(career, count=1):
        return "Recruit", career, count

    @staticmethod
    def serve(kind, guests):
        return "Reception", kind, guests

    @staticmethod
    def open_shop(kind):
        return "UnlockFacility", kind

    @staticmethod
    def shop_piece(kind, piece, level):
        return "UpgradeFacility", kind, piece, level

    @staticmethod
    def hire(kind, count):
        return "FacilityRecruit", kind, count

    @staticmethod
    def open_amenity(kind):
        return "UnlockPublicService", kind

    @staticmethod
    def amenity_piece(kind, piece, level):
        return "UpgradePublicService", kind, piece, level

    @staticmethod
    def power(machine, part, level):
        """A part of one of the power plant's machines at a level or above."""
        return "UpgradeSleeplessCityPower", machine, part, level


def _row(district, number, zone, goal, reward, experience):
    kind, *params = goal
    diamonds = isinstance(reward, tuple)
    return {"id": district * 10000 + number, "Type": kind, "Param": "|".join(map(str, params)),
            "RewardType": int(diamonds), "RewardNum": reward[1] if diamonds else reward * 100,
            "RewardRenterExp": experience, "MissionBelongZone": zone, "UpdateFlag": UPDATE_FLAG}


def mission_rows(district, missions):
    """Rows from (zone, goal, coins or ("diamonds", n), tenant experience), in order."""
    return [_row(district, number, *mission) for number, mission in enumerate(missions, 1)]


class Middle(NamedTuple):
    """Who and what a middle zone's missions name, in the order that they come."""

    careers: tuple  # The five careers that it recruits.
    shops: tuple  # The two shops that it opens.
    guests: tuple  # How many each of them must serve.
    hire: tuple  # A shop and how many of its staff to hire.
    amenity: str  # The one that it opens.
    queue_amenity: str  # The first zone's, whose queue grows.


def middle_zone(zone, goals, first_room, cast):
    """The missions of the middle zone of a district on the later districts' site
    (districts/town.py), whose rooms run on from `first_room` + 8: the same steps and rewards in
    every such district, for its own rooms, careers, shops and amenities."""
    room = lambda n: first_room + n
    c = cast
    return (
        (zone, goals.room(room(8), "Music", 2), 5000, 30),
        (zone, goals.recruit(c.careers[0]), 5000, 0),
        (zone, goals.open_shop(c.shops[0]), 6000, 0),
        (zone, goals.build_room(room(10)), 8000, 0),
        (zone, goals.recruit(c.careers[1]), 8000, 30),
        (zone, goals.supply(goals.water, "Water3", 3), 9000, 0),
        (zone, goals.serve(c.shops[0], c.guests[0]), 9000, 0),
        (zone, goals.build_room(room(11)), 10000, 0),
        (zone, goals.open_amenity(c.amenity), ("diamonds", 40), 0),
        (zone, goals.recruit(c.careers[2]), 12000, 40),
        (zone, goals.open_shop(c.shops[1]), 12000, 0),
        (zone, goals.supply(goals.electric, "Electric2", 3), 12000, 0),
        (zone, goals.build_room(room(12)), 14000, 0),
        (zone, goals.hire(*c.hire), 14000, 0),
        (zone, goals.recruit(c.careers[3]), 16000, 40),
        (zone, goals.amenity_piece(c.queue_amenity, QUEUE, 3), 16000, 0),
        (zone, goals.build_room(room(13)), 18000, 0),
        (zone, goals.serve(c.shops[1], c.guests[1]), 18000, 0),
        (zone, goals.build_room(room(14)), 20000, 0),
        (zone, goals.recruit(c.careers[4]), 22000, 40),
        (zone, goals.room(room(12), "DESK1", 3), 22000, 0),
        (zone, goals.build_room(room(15)), ("diamonds", 50), 0),
    )
