"""Checks the shops and amenities of Neon Heights as data: their rows, texts, plots and looks."""

import sys
import tomllib
import unittest
from collections import defaultdict, deque
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from district1 import plots as first_plots
from district2 import missions, venues
from district2.homes.rows import DISTRICT
from venues.model import Shop
from venues.pictures import Pictures

DISTRICTS = tomllib.loads((ROOT / "content/tables/districts.toml").read_text(encoding="utf-8"))
NEON_HEIGHTS = next(row for row in DISTRICTS["BigScene"] if row["id"] == DISTRICT)


class Recorder:
    def __init__(self):
        self.tables, self.texts, self.pictures, self.templates = defaultdict(list), {}, {}, {}

    def rows(self, table, records):
        self.tables[table] += list(records)

    def text(self, key, chinese, english):
        self.texts[key] = (chinese, english)

    def picture(self, path, drawing):
        self.pictures[path] = drawing

    def template(self, path, xml):
        self.templates[path] = xml


def _reached(venue):
    """The points that a visitor can walk to from the plot's entrance."""
    free = venue.walkable()
    seen, todo = {venue.entrance}, deque([venue.entrance])
    while todo:
        x, y = todo.popleft()
        for step in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if step in free and step not in seen:
                seen.add(step)
                todo.append(step)
    return seen


class VenuesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = Recorder()
        venues.write(cls.out)

    def test_the_district_has_its_kinds_in_its_zones_and_an_amenity_in_each(self):
        shops = {row["FType"]: row for row in self.out.tables["Facility"]}
        amenities = {row["PSType"]: row for row in self.out.tables["PublicService"]}
        self.assertEqual(set(shops), {"BBQ", "ConvenienceStore", "EsportNetBar", "KTV", "Club"})
        self.assertEqual(set(amenities), {"Cinema", "OutdoorConcert", "SecretBase"})
        zones = NEON_HEIGHTS["ZoneIdList"]
        self.assertEqual(sorted(row["ZoneLevel"] for row in amenities.values()), zones)
        for row in shops.values():
            self.assertIn(row["ZoneLevel"], zones)
            self.assertEqual(row["SceneId"], DISTRICT)
        # Shop ids follow the first district's, and no two plots of a kind share a slot.
        first = max(venue.id for venue in first_plots._ALL if isinstance(venue, Shop))
        self.assertGreater(min(row["id"] for row in shops.values()), first)
        self.assertEqual(len({row["SlotId"] for row in shops.values()}), len(shops))
        self.assertEqual(len({row["id"] for row in amenities.values()}), len(amenities))

    def test_the_missions_ask_for_venues_that_stand_in_an_open_zone(self):
        zone_of = {venue.kind: venue.plot.zone for venue in venues.ALL}
        out = Recorder()
        missions.write(out)
        for row in out.tables["Mission"]:
            if row["Type"] in ("UnlockFacility", "UnlockPublicService", "Reception",
                               "UpgradeFacility", "FacilityRecruit", "UpgradePublicService"):
                kind = row["Param"].split("|")[0]
                with self.subTest(mission=row["id"]):
                    self.assertLessEqual(zone_of[kind], row["MissionBelongZone"])

    def test_everyone_can_walk_to_every_spot(self):
        for venue in venues.ALL:
            reached = _reached(venue)
            # The exit lies on the pavement beyond the plot.
            for spot in set(map(tuple, venue.spots())) - {venue.exit}:
                with self.subTest(venue=venue.key, spot=spot):
                    self.assertTrue(spot in reached)

    def test_every_text_is_written_in_both_languages(self):
        keys = set(venues.KIND_TEXTS)
        for table in ("FacilityFurniture", "PublicServiceFurniture"):
            keys |= {row[field] for row in self.out.tables[table] for field in ("Name", "Describe")
                     if isinstance(row[field], str)}
        for key in keys:
            with self.subTest(key=key):
                chinese, english = self.out.texts[key]
                self.assertTrue(chinese and english and chinese != english)
        for table in ("Facility", "PublicService", "FacilityFurniture", "CommonQueueConsume",
                      "CommonQueueEmployee", "RenterComment"):
            for row in self.out.tables[table]:
                for field in ("Name", "Describe", "Comment"):
                    if isinstance(row.get(field), list):
                        with self.subTest(table=table, row=row["id"], field=field):
                            chinese, english = row[field]
                            self.assertTrue(chinese and english and chinese != english)

    def test_each_venue_has_three_looks_of_its_own(self):
        for venue in venues.ALL:
            pictures = Pictures(venue, Recorder())
            looks = [pictures.back_drawing(stage).svg() for stage in (1, 2, 3)]
            with self.subTest(venue=venue.key):
                self.assertEqual(len(set(looks)), 3)
        # Drawn in the district's own folders, so the first district's pictures stay as they are.
        self.assertTrue(self.out.pictures)
        for path in self.out.pictures:
            self.assertFalse(path.startswith("Scene1/"), path)


if __name__ == "__main__":
    unittest.main()
