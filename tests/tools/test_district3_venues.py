"""Checks Sunset Bay's venues as templates: where the pets wait, swim and sit."""

import sys
import unittest
from collections import defaultdict
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from art.venues import seaside  # noqa: E402
from district3 import venues  # noqa: E402
from district3.amenities import fishing_wharf  # noqa: E402


class Recorder:
    def __init__(self):
        self.tables, self.templates = defaultdict(list), {}

    def rows(self, table, records):
        self.tables[table] += list(records)

    def text(self, key, chinese, english):
        pass

    def picture(self, path, drawing):
        pass

    def file(self, path, text):
        pass

    def template(self, path, xml):
        self.templates[path] = xml


def _child(element, name):
    return next((child for child in element.children
                 if getattr(child, "attributes", {}).get("name") == name), None)


def _points(building):
    return _child(building, "Points").children


class PetPlacesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = Recorder()
        venues.write(cls.out)
        cls.buildings = {path: xml for path, xml in cls.out.templates.items()
                         if path.startswith(("Prefabs/Facility/", "Prefabs/PublicService/Amenity"))}

    def test_every_place_in_every_line_has_a_place_for_a_pet(self):
        self.assertTrue(self.buildings)
        for path, building in self.buildings.items():
            for place in _child(building, "Line").children:
                self.assertIsNotNone(_child(place, "pet"), f"{path} {place.attributes['name']}")

    def test_the_spas_pets_swim_in_the_pool_and_wait_by_the_couch(self):
        spa = next(xml for xml in self.buildings.values()
                   if any(point.tag == "SpaConsumePoint" for point in _points(xml)))
        points = _points(spa)
        self.assertTrue(all(point.tag == "SpaConsumePoint" for point in points))
        for point in points:
            names = {"StartSwimTrans", "SwimmingTrans", "EndSwimTrans", "JZWaitingTrans",
                     "PartnerPosParent"}
            linked = {key: value for key, value in point.attributes.items() if key in names}
            self.assertEqual(linked["PartnerPosParent"], "pet")
            into = {"StartSwimTrans", "SwimmingTrans"} <= linked.keys()
            out = {"EndSwimTrans", "JZWaitingTrans"} <= linked.keys()
            self.assertNotEqual(into, out, point.attributes["name"])
            for value in linked.values():
                self.assertIsNotNone(_child(point, value), f"{point.attributes['name']} {value}")
        # Each of the spa's steps gives its pets their own clips.
        infos = self.out.tables["CommonRegularConsumeInfo"]
        ids = {point.attributes["ConsumeId"] for point in points}
        served = [info for info in infos if info.get("PetAnimId")]
        self.assertGreaterEqual(len(served), len(ids))

    def test_the_wharfs_boats_list_every_place_with_its_seat_and_its_lock(self):
        def find(root, path):
            for name in path.split("/"):
                root = root and _child(root, name)
            return root

        wharfs = [building for building in self.buildings.values()
                  if any(point.tag == "FishingConsumePoint" for point in _points(building))]
        self.assertEqual(len(wharfs), 1)
        wharf = wharfs[0]
        boats = _child(_child(wharf, wharf.attributes["InterActiveTrans"]), "Boats")
        self.assertEqual(boats.tag, "FishingFurnitureInfo")
        lists = {key: boats.attributes[key].split(", ")
                 for key in ("BoatAnimList", "PetPosTrans", "LockObjList")}
        places = len(_points(wharf))
        for key, paths in lists.items():
            self.assertEqual(len(paths), places, key)
            for path in paths:
                self.assertIsNotNone(find(wharf, path), path)
        for boat, seat, lock in zip(*lists.values()):
            self.assertEqual(find(wharf, boat).tag, "SkeletonAnimation")
            self.assertEqual(seat, boat + "/pet")
            # The lock stands where its boat would be tied up, until the place is built.
            self.assertEqual(find(wharf, lock).attributes["position"],
                             find(wharf, boat).attributes["position"])
            self.assertIs(find(wharf, lock).attributes["active"], False)

    def test_the_wharfs_line_and_ropes_stand_on_the_planks_and_its_boats_on_the_water(self):
        planks = seaside.wharf_planks(**fishing_wharf.DECK)

        def on_planks(x, y):
            return any(left <= x <= right and top <= y <= bottom for left, top, right, bottom in planks)

        wharf = fishing_wharf.AMENITY
        for x, y in wharf.queue:
            self.assertTrue(on_planks(x, y), (x, y))
            self.assertTrue(on_planks(x + 1, y - 1) and on_planks(x + 1, y + 1), (x, y))
        for x, y in [wharf.entrance, *fishing_wharf._BOATS]:
            self.assertEqual(on_planks(x, y - 0.01), (x, y) == wharf.entrance, (x, y))


if __name__ == "__main__":
    unittest.main()
