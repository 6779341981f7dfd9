"""Checks the rooms of Neon Heights, their furniture, levels and missions as data."""

import sys
import tomllib
import unittest
from collections import defaultdict
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from district1.homes import economy as first_economy
from district2 import missions, prosperity
from district2.homes import catalogue, rows
from districts.homes import STANDS_FOR

DISTRICTS = tomllib.loads((ROOT / "content/tables/districts.toml").read_text(encoding="utf-8"))
NEON_HEIGHTS = next(row for row in DISTRICTS["BigScene"] if row["id"] == rows.DISTRICT)


class Recorder:
    def __init__(self):
        self.tables, self.texts = defaultdict(list), {}

    def rows(self, table, records):
        self.tables[table] += list(records)

    def text(self, key, chinese, english):
        self.texts[key] = (chinese, english)


def written(*writers):
    out = Recorder()
    for write in writers:
        write(out)
    return out


class RoomsTest(unittest.TestCase):
    def setUp(self):
        self.out = written(rows.write)
        self.rooms = {row["id"]: row for row in self.out.tables["Room"]}
        self.pieces = {row["id"]: row for row in self.out.tables["Furniture"]}
        self.prices = {row["id"]: row.get("NeedCoin", 0)
                       for row in self.out.tables["FurnitureLevelUp"]}

    def test_the_district_has_its_rooms_and_a_water_room_and_leaves_power_to_the_plant(self):
        homes = catalogue.HOMES
        self.assertEqual([home.id for home in homes], list(range(20000, 20000 + len(homes))))
        self.assertEqual({home.zone for home in homes}, set(NEON_HEIGHTS["ZoneIdList"]))
        for home in homes:
            with self.subTest(room=home.id):
                self.assertIn(len(home.items), range(8, 11))
                self.assertIn(home.levels, (5, 6))
                self.assertEqual(self.rooms[home.id]["Scene"], rows.DISTRICT)
        self.assertEqual(self.rooms[NEON_HEIGHTS["WaterRoomId"]]["RoomType"], 6)
        self.assertNotIn(20105, self.rooms)
        self.assertLessEqual(NEON_HEIGHTS["ElectricRoomId"], 0)
        # No two rooms alike, and every room has something of the city in it.
        self.assertEqual(len({(home.theme, home.items) for home in homes}), len(homes))
        for home in homes:
            self.assertTrue({item.piece for item in home.items} & {"PlatformBed", *STANDS_FOR}
                            or home.places > 1, home.id)

    def test_each_piece_climbs_to_its_rooms_top_level_at_rising_prices(self):
        for room in self.rooms.values():
            for first in map(int, room["FurnitureList"].split("|")):
                with self.subTest(piece=first):
                    chain = [first]
                    while self.pieces[chain[-1]]["NextLevel"]:
                        chain.append(self.pieces[chain[-1]]["NextLevel"])
                    self.assertEqual(self.pieces[chain[-1]]["Level"],
                                     catalogue.BY_ID[room["id"]].levels)
                    prices = [self.prices[piece] for piece in chain if self.pieces[piece]["Level"]]
                    self.assertEqual(prices, sorted(prices))
                    self.assertGreater(prices[0], 0)

    def test_every_text_is_written_in_both_languages(self):
        keys = {row["Name"] for row in self.rooms.values()}
        keys |= {row[field] for row in self.pieces.values()
                 for field in ("Name", "FurnitureTypeName", "Describe")}
        first = written(first_rows_texts)
        for key in keys:
            with self.subTest(key=key):
                chinese, english = self.out.texts.get(key) or first.texts[key]
                self.assertTrue(chinese and english and chinese != english)

    def test_every_room_fits_the_bay_that_it_will_stand_in(self):
        # The district's blocks are of the first district's eight bays, in the same order.
        from district1 import plan
        from districts.layout import FloorPlan
        bays = [site for site in plan.ROOMS if site.zone == 2]
        for place, home in enumerate(catalogue.HOMES):
            with self.subTest(room=home.id):
                floor = FloorPlan(bays[place % len(bays)], home)
                self.assertEqual(len(floor.placed), len(home.items))
                for piece in floor.placed:
                    floor.anchor(piece)
                self.assertTrue(floor.cleaning_points)

    def test_the_first_minutes_have_something_to_afford(self):
        # A standing room's cheapest upgrade is within the district's starting coins.
        cheapest = min(price for identity, price in self.prices.items()
                       if identity // 10000 == 20000 and price)
        self.assertLess(cheapest, NEON_HEIGHTS["StartingCoin"] / 4)


def first_rows_texts(out):
    """The furniture types' names and descriptions, which the first district writes."""
    from district1.homes import rows as first_rows
    first_rows._texts(out)


class LevelsAndMissionsTest(unittest.TestCase):
    def test_the_levels_follow_the_first_districts_last(self):
        levels = written(prosperity.write).tables["ProsperityLevel"]
        self.assertEqual(levels[0]["id"], first_economy.TOP_PROSPERITY + 1)
        self.assertEqual([level["id"] for level in levels],
                         list(range(levels[0]["id"], levels[0]["id"] + len(levels))))
        self.assertEqual({level["BelongBigScene"] for level in levels}, {rows.DISTRICT})
        for level in levels:
            rooms = [home for home in catalogue.HOMES if home.zone == level["ConditionLockZoneID"]]
            self.assertLessEqual(level["ConditionLockRoomCount"], len(rooms))
        zones = [level["ConditionLockZoneID"] for level in levels]
        self.assertEqual(zones, sorted(zones))

    def test_missions_run_from_the_first_zone_and_look_after_the_power_plant(self):
        given = written(missions.write).tables["Mission"]
        self.assertEqual(given[0]["id"], 20001)
        self.assertEqual([row["MissionBelongZone"] for row in given[:3]], [4, 4, 4])
        power = [row for row in given if row["Type"] == "UpgradeSleeplessCityPower"]
        self.assertTrue(power)
        for row in power:
            machine, part, level = map(int, row["Param"].split("|"))
            self.assertIn(part, (1, 2, 3))
        self.assertIn(int(power[0]["Param"].split("|")[0]), NEON_HEIGHTS["PowerMachineIdList"])
        self.assertFalse([row for row in given if row["Type"] == "UpgradeElectric"])


if __name__ == "__main__":
    unittest.main()
