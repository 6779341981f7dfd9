"""The content compiler's tables and texts."""

import copy
import os
import re
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path
from unittest import mock

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/content"))
sys.path.insert(1, str(PROJECT / "content"))  # what the rules read of the content, as in a build

import tables
from compiler.errors import ContentError
from compiler.output import Output
from tables import flatc

# A small district that keeps every rule.
SOUND = tomllib.loads((Path(__file__).parent / "small_district.toml").read_text(encoding="utf-8"))

# (table, id, field, its new value or None to leave it out, part of the message)
MISTAKES = [
    ("Room", 10000, "Zone", 9, "Zone: there is no Scene 9"),
    ("Room", 10000, "Zone", None, "Zone: there is no Scene 0"),
    ("Room", 10000, "OpenMony", 5, "did you mean OpenMoney?"),
    ("Room", 10000, "OpenMoney", 1.5, "OpenMoney takes int"),
    ("Room", 10000, "OpenTime", None, "OpenTime: must be written"),
    ("Room", 10000, "OpenTime", 0, "OpenTime is -1 or above 0"),
    ("Room", 10000, "Name", "NoSuchKey", "the key NoSuchKey has no text"),
    ("Room", 10000, "Name", ["{0}室", "Room {0}"], "holds no {0}"),
    ("Room", 10000, "FurnitureList", "1,2", 'is not of the form "100|200"'),
    ("Room", 10000, "FurnitureList", "1|77", "names Furniture rows (77)"),
    ("Room", 10000, "FurnitureList", "1|2", "one piece of each"),
    ("Room", 10000, "RoomType", 1, "has that many places"),
    ("Room", 10000, "RoomType", 6, "water machines stand in water rooms"),
    ("Furniture", 1, "CommentRate", [50, 50], "needs 3 entries, not 2"),
    ("Furniture", 2, "NextLevel", 2, "the chain never ends"),
    ("Furniture", 1, "PositiveComment_Low", [2], "(PositiveComment_Low: RenterComment 2)"),
    ("FurnitureAnimInfo", 1, "NormalAnimOffset", [[0, 0]], "an offset for each"),
    ("ProfessionAnimation", 1, "RandomWeight", [0, 0], "must sum above 0"),
    ("ProfessionAnimation", 1, "RandomWeight", None, "needs 2 entries, as StarRandomAnim has"),
    ("Profession", 1001, "FurnitureRequire", "Hihg", "did you mean High?"),
    ("Profession", 1001, "SleepTime", "2300 0700", "leave a gap at (07:00)"),
    ("Profession", 1001, "SleepTime", "2300 0870", "is not of the form"),
    ("Profession", 1001, "OutHourseActWeight", [], "one entry for each window"),
    ("Profession", 1001, "OutHouseTime", "2230 2300",
     "shops of that type are open (Food at 22:30)"),
    ("Profession", 1001, "InHourseActWeight", "sofa 1", "more home activities than room-mates"),
    ("Profession", 1001, "PetID", 0, "there is no Pet 0"),
    ("Facility", 10001, "BusinessTime", "2000 200", "never pass midnight"),
    ("Facility", 10001, "MinSlotTyps", "Small", "built directly"),
    ("Facility", 10001, "InteractionRegularList", [1, 1], "exactly one step charges"),
    ("CommonQueueInteractionRegular", 1, "InteractionRegularInfoID", [1], "each point"),
    ("CommonRegularConsumeInfo", 1, "NeedServerEmployee", [8, 0, 0],
     "NeedServerEmployee: EmployeeId: there is no CommonQueueEmployee 8"),
    ("ProsperityLevel", 2, "ConditionLockRoomCount", 2, "more rooms than"),
    ("Mission", 10002, "Param", "0|5", "what its Type takes (EFacilityType|count)"),
    ("Mission", 10001, "RewardRenterExp", 0, "pays tenant experience"),
    ("TreeHole", 1, "EndingArray", [{"MaxPoint": 4}], "covers the best answers"),
    ("TreeHole", 1, "GenderCondition", [1], "no room of its district"),
    ("Guide", 1002, "NextID", 0, "chain 1 leads to 2001"),
    ("Global", 1, "closed", None, "each of its pools needs some (closed)"),
    ("Leader", 1, "UpgradeExpArray", [1, 0], "asks for at least one card"),
    ("Leader", 1, "BuffValue", [5], "BuffValue"),
    ("Leader", 1, "SpineIndex", 99, "names one of the shopkeepers' figures"),
    ("Leader", 1, "Paidui0Comment", [1, 7], "there is no LeaderComment 7"),
    ("Global", 1, "LeaderFirstGetPool", [], "LeaderFirstGetPool names some"),
    ("Global", 1, "LeaderProbability", [70, 25, 0], "weighs above 0 in LeaderProbability (3)"),
    ("FestivalSign", 0, "ItemType", 3, "a kind that a sign-in day can pay"),
    ("FestivalSign", 0, "ItemType", 8, "names a piece of BuildingSystemFurniture"),
    ("ActivitySevenSign", 1, "RewardItem", "gold:5", 'not of the form "diamond:20"'),
    ("ActivitySevenSign", 1, "RewardItem", "diamond:0", "pays a count above 0"),
    ("ActivitySevenSign", 1, "RewardItem", "furniture:10", "names a piece of BuildingSystemFurniture"),
]


class TablesTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.source = Path(folder.name)
        (self.source / "schemas").symlink_to(PROJECT / "content/schemas")
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=folder.name))

    def write(self, name, text):
        (self.source / name).parent.mkdir(exist_ok=True)
        (self.source / name).write_text(text, encoding="utf-8")

    def check(self, content=None, texts=()):
        rows = [("unit.py:1", table, records) for table, records in (content or {}).items()]
        return tables.check(self.source, rows, texts)

    def errors(self, *arguments):
        with self.assertRaises(ContentError) as caught:
            self.check(*arguments)
        return str(caught.exception)

    def test_a_mistake_is_named_with_its_file_row_and_rule(self):
        self.check(SOUND)
        for table, row_id, field, value, message in MISTAKES:
            with self.subTest(table=table, field=field, value=value):
                content = copy.deepcopy(SOUND)
                next(row for row in content[table] if row["id"] == row_id)[field] = value
                self.assertRegex(self.errors(content),
                                 rf"unit\.py:1: error: {table} {row_id}: .*{re.escape(message)}")

    def test_districts_fit_together(self):
        def beside(room_id=20000):
            """The small district, and a second one with a room and an amenity in its one zone."""
            content = copy.deepcopy(SOUND)
            room = next(row for row in content["Room"] if row["id"] == 10000)
            content["Room"].append(room | {"id": room_id, "Scene": 2, "Zone": 2})
            content["FurnitureAnimInfo"][0]["RoomIdList"].append(room_id)
            content["FurnitureLevelUp"] += [row | {"id": row["id"] + 2, "RoomID": room_id}
                                            for row in content["FurnitureLevelUp"]]
            content["BigScene"].append({"id": 2, "ZoneIdList": [2], "FacilitySlotIdList": [1],
                                        "PublicServiceSlotInfoList": [1, 2]})
            content["Scene"].append({"id": 2, "AreaList": [1]})
            content["PublicService"].append(content["PublicService"][0] | {"id": 2, "ZoneLevel": 2})
            content["ProsperityLevel"].append(
                {"id": 3, "BelongBigScene": 2, "ConditionLockZoneID": 2})
            return content

        self.check(beside())
        # A district still to come needs its zones, and nothing that it holds; its tenants'
        # troubles wait for rooms that can hold them.
        self.check(SOUND | {"BigScene": SOUND["BigScene"] + [{"id": 2, "ZoneIdList": [2, 3]}],
                            "TreeHole": SOUND["TreeHole"] + [SOUND["TreeHole"][0] | {"id": 2,
                                                                                     "Scene": 2}]})
        # (table, id, field, its new value, part of the message)
        for table, row_id, field, value, message in [
            ("BigScene", 2, "ZoneIdList", [3], "numbered on from those of the districts before"),
            ("BigScene", 2, "ZoneIdList", [1], "numbered on from those of the districts before"),
            ("BigScene", 2, "FacilitySlotIdList", [], "a built district lists its zones"),
            ("BigScene", 2, "HasPowerPlant", True, "and a power plant's slots"),
            ("BigScene", 2, "PublicServiceSlotInfoList", [1, 1], "an amenity in every zone (2)"),
            ("BigScene", 2, "PublicServiceSlotInfoList", [2, 2, 3, 1], "in its own zones (1)"),
            ("BigScene", 2, "WaterRoomId", 10000, "name its own water and electric rooms (10000"),
            ("BigScene", 1, "FacilitySlotIdList", [2], "holds the slot of each of its shops (10001)"),
            ("ProsperityLevel", 1, "BelongBigScene", 2, "through the districts in order"),
        ]:
            with self.subTest(table=table, field=field, value=value):
                content = beside()
                next(row for row in content[table] if row["id"] == row_id)[field] = value
                self.assertRegex(self.errors(content),
                                 rf"error: {table} {row_id}: .*{re.escape(message)}")
        self.assertIn("Room 9000: its id lies between the rooms of the districts before and after "
                      "its own (10000)", self.errors(beside(9000)))

        # The power tutorial counts a refused repair as made: the first machine's, with every
        # room let, must fit in the starting coins.
        def with_plant(starting_coins):
            content = beside()
            content["BigScene"][-1] |= {"HasPowerPlant": True, "PowerSystemSlotIdList": [1],
                                        "PowerMachineIdList": [1001], "StartingCoin": starting_coins}
            content["PowerSystem"] = [{"id": 1001, "FurnitureList": [1001201]}]
            content["PowerSystemFurniture"] = [{"id": 1001201, "UpgradeType": 2, "Level": 1,
                                                "RepairPrice": 40}]
            return content

        self.check(with_plant(40))
        self.assertIn("BigScene 2: its first machine's repair, with every room let, costs no more "
                      "than its starting coins", self.errors(with_plant(39)))

    def test_the_house_catalogue_keeps_its_rules(self):
        from tables.rules import furniture as rules

        # A catalogue of a few pieces is one still being drawn, until the list of those to come is
        # emptied below.
        drawing = mock.patch.object(rules, "STILL_TO_COME", frozenset([1000]))
        drawing.start()
        self.addCleanup(drawing.stop)

        def catalogue(pieces=(), missions=(), **settings):
            """A sofa, a covering and a tenant's figure, each sound, with what they name."""
            content = copy.deepcopy(SOUND)
            content["BuildingSystemFurnitureType"] = [{"id": 1, "Name": "Seat",
                                                        "Language": ["座椅", "Seat"]}]
            content["BuildingSystemFurnitureTag"] = [{"id": 1, "Name": "Cosy",
                                                       "Language": ["温馨", "Cosy"]}]
            sound = {"Name": ["沙发", "Sofa"], "Describe": ["软软的", "Soft"], "BuyCount": -1,
                     "FurnitureType": 1, "FurnitureTag": [1], "ClassType": "LivingRoom",
                     "Width": 2, "Height": 1, "NeedDecorationCoins": 50, "NeedProsperityLv": 1,
                     "PrefabName": "Decor1", "FurnitureIcon": "Decor1",
                     "FurnitureIconScaler": 100}
            rows = [sound | {"id": 1},
                    sound | {"id": 2, "ClassType": "Renter", "BuyCount": 1, "CustomParam": "1001"},
                    sound | {"id": 3, "ClassType": "Base", "BuyCount": 1, "ExitEditMode": 1,
                             "PlacedLayer": "Low"}]
            for changes in pieces:
                row = next((row for row in rows if row["id"] == changes["id"]), None)
                if row is None:
                    rows.append(sound | changes)
                else:
                    row.update(changes)
            content["BuildingSystemFurniture"] = [
                {field: value for field, value in row.items() if value is not None} for row in rows]
            if missions:
                content["BuildingMissionMap"] = [{"id": 1, "MapName": ["客户家", "A home"],
                                                  "MapSceneName": "Map1", "MapIcon": "Map1"}]
                content["BuildingMissionDialog"] = [{"id": 1, "DialogTitle": ["你好", "Hello"],
                                                     "Respone": [["好", "Yes"], ["不", "No"]]}]
                content["BuildingMission"] = [{"id": 1, "MapID": 1, "FirstDialogId": 1} | mission
                                              for mission in missions]
            content["Global"][0].update(settings)
            return content

        self.check(catalogue(missions=[{"ClientRenter": 2}]))
        self.check(catalogue([{"id": 5}, {"id": 4, "ThemeType": 1}],
                             LockSlot=list(range(1, 31))))
        # (the pieces' changes, part of the message); laying the next covering and the brush copy
        # a piece, so that counted it would run out halfway.
        for changes, message in [
            ({"id": 3, "BuyCount": -1}, "has BuyCount 1"),
            ({"id": 1, "ExitEditMode": 1}, "has BuyCount 1"),
            ({"id": 1, "Describe": None}, "a description in both languages"),
            ({"id": 1, "FurnitureIcon": None}, "names its template and its icon"),
            ({"id": 1, "PrefabName": ""}, "names its template and its icon"),
            ({"id": 1, "NeedDecorationCoins": 0}, "a price above 0"),
            ({"id": 1, "NeedProsperityLv": 0}, "a prosperity level from 1"),
            ({"id": 1, "FurnitureTag": []}, "and a tag"),
            ({"id": 2, "CustomParam": None}, "CustomParam is a Profession id"),
            ({"id": 2, "CustomParam": "999"}, "CustomParam is a Profession id"),
            ({"id": 2, "ClassType": "Pet"}, "a pet's career keeps a pet"),
            ({"id": 6}, "no gaps, but for those still to come (4, 5)"),
        ]:
            with self.subTest(**changes):
                self.assertIn(message, self.errors(catalogue([changes])))
        # A theme slot is sold for diamonds at LockSlot's price, and holds a theme piece.
        theme = [{"id": 4, "ThemeType": 1}]
        for slots in (list(range(1, 30)), [0] * 30):
            self.assertIn("LockSlot prices every theme slot",
                          self.errors(catalogue(theme, LockSlot=slots)))
        with mock.patch.object(rules, "STILL_TO_COME", frozenset()):
            self.assertIn("30 or more theme pieces",
                          self.errors(catalogue(theme, LockSlot=list(range(1, 31)))))
            self.check(catalogue([{"id": i, "ThemeType": 1} for i in range(4, 34)],
                                 LockSlot=list(range(1, 31))))
        self.assertIn("ClientRenter names a figure of class Renter",
                      self.errors(catalogue(missions=[{"ClientRenter": 1}])))

    def test_a_delivery_centre_stocks_what_its_district_delivers(self):
        def with_centre(second_goods=100, **stand_in):
            """A district of two zones: the first's shop delivers, and so does the shop it upgrades
            to; the second zone has a row on no plot naming the same goods, for its own depot."""
            content = copy.deepcopy(SOUND)
            content["BigScene"][0] |= {"ZoneIdList": [1, 2], "PublicServiceSlotInfoList": [1, 1, 2, 2]}
            content["Scene"].append({"id": 2, "AreaList": [1]})
            content["PublicService"].append(content["PublicService"][0] | {"id": 2, "ZoneLevel": 2})
            content["DeliveryGoods"] = [{"id": 100, "Name": ["便当", "Bento"], "GoodsIcon": "a"},
                                        {"id": 101, "Name": ["面", "Noodles"], "GoodsIcon": "b"}]
            shop = content["Facility"][0]
            shop |= {"DeliveryGoods": 100, "NextLevel": 10002}
            content["Facility"].append(shop | {"id": 10002, "NeedProsperityLv": -1, "NextLevel": 0,
                                               "MinSlotTyps": "Small", "DeliveryGoods": second_goods, "NeedMoney": 10 ** 9,
                                               "FurnitureList": [20201, 20301]})
            content["Facility"].append(shop | {"id": 10003, "ZoneLevel": 2, "SlotId": 0,
                                               "NeedProsperityLv": -1, "NextLevel": 0,
                                               "MinSlotTyps": "Small"} | stand_in)
            content["FacilityFurniture"] += [piece | {"id": piece["id"] + 10000}
                                             for piece in content["FacilityFurniture"]]
            content["DeliveryCenter"] = [{"id": zone, "ZoneLevel": zone, "StaffMaxCount": 1,
                                          "EmployeeMoney": [0]} for zone in (1, 2)]
            return content

        self.check(with_centre())
        for content, message in (
                (with_centre(second_goods=101), "has a row in each of its zones, all naming one"),
                (with_centre(DeliveryGoods=101), "has a row in each of its zones, all naming one"),
                (with_centre(ZoneLevel=1), "has a row in each of its zones, all naming one"),
                (with_centre(MinSlotTyps="Medium"), "never when it stands on no plot"),
                (with_centre(NeedProsperityLv=0), "never when it stands on no plot"),
                (with_centre(FurnitureList=[20201, 10301]), "the pieces of its type's shop")):
            with self.subTest(message):
                self.assertIn(message, self.errors(content))
        content = with_centre()
        del content["DeliveryCenter"]
        self.assertIn("has a depot in each of its zones", self.errors(content))
        content = with_centre()
        content["DeliveryCenter"].append(content["DeliveryCenter"][0] | {"id": 3})
        self.assertIn("no other centre serves its zone", self.errors(content))

    def test_a_recruit_mission_comes_once_its_career_is_open(self):
        # The career opens at level 2, its mission's zone at 1, and nothing that the missions
        # before it ask for needs more; then the shop whose guests the second counts opens at 2.
        content = copy.deepcopy(SOUND)
        next(row for row in content["Profession"] if row["id"] == 1001)["NeedProsperityLv"] = 2
        self.assertIn("Mission 10003: a recruit mission comes no earlier than its career",
                      self.errors(content))
        next(row for row in content["Facility"] if row["id"] == 10001)["NeedProsperityLv"] = 2
        self.check(content)

    def test_ids(self):
        self.write("tables/a.toml", "[[Weather]]\nid = 1\n\n[[Weather]]\nid = 2\n")
        self.assertRegex(self.errors({"Weather": [{"id": 2}]}),
                         r"unit\.py:1: error: Weather 2: the id is already used at .*a\.toml:4")
        self.assertIn("FQA 2: ids run from 0 with no gaps, and 1 is missing",
                      self.errors({"FQA": [{"id": 0}, {"id": 2}]}))
        self.assertIn("did you mean Weather?", self.errors({"Wether": []}))
        self.assertIn("GuideMoment: a row needs a name for its id",
                      self.errors({"GuideMoment": [{"id": 4001, "Steps": [4001]}]}))

    def test_several_files_write_the_global_row(self):
        self.write("tables/b.toml", "[Global]\nLeaderGetCostNum = 30\nDiamondArray = [{min = 1}]")
        settings = self.check(SOUND).Global[1]
        self.assertEqual((settings.LeaderGetCostNum, settings.LeaderMinimum), (30, 9))
        self.assertEqual(settings.DiamondArray, '[{"min":1}]')
        self.write("tables/c.toml", "[Global]\nLeaderGetCostNum = 40")
        self.assertRegex(self.errors(SOUND), r"c\.toml:1: .* already written at .*b\.toml:1")

    def test_texts(self):
        self.write("texts/a.toml", 'Hi = ["你好{0}", "Hi {0}"]\n"网络错误" = "No network"')
        db = self.check(SOUND)
        self.assertEqual(db.wordings("网络错误"), ("网络错误", "No network"))
        self.assertEqual(db.wordings(db.Room[10000].Name), ("101室", "Flat 101"))
        for text, message in [(("Bye", "再见", ""), "has no English"),
                              (("Bye", "再见{0}", "Bye"), "different placeholders"),
                              (("Hi", "嗨", "Hi"), "a.toml:1")]:
            self.assertIn(message, self.errors({}, [("unit.py:2", *text)]))

    def test_a_table_in_a_schema_file_of_its_own_needs_no_list(self):
        schemas = self.source / "schemas"
        schemas.unlink()
        schemas.mkdir()
        for path in (PROJECT / "content/schemas").glob("*.fbs"):
            (schemas / path.name).symlink_to(path)
        (schemas / "toys.fbs").write_text(
            'include "attributes.fbs";\n\n'
            'table ToyRow {\n  id:int (key);\n  Room:int (ref: "Room");\n}\n'
            "table ToyList { Toys:[ToyRow]; }\n")
        output = Output()
        content = SOUND | {"Toy": [{"id": 1, "Room": 10000}]}
        tables.link(self.source, [("unit.py:1", *table) for table in content.items()], [], output)
        self.assertIn("Configs/FbsPoData/Toy.Toy.bytes", output.files)
        self.assertIn("Toy 1: Room: there is no Room 7",
                      self.errors({"Toy": [{"id": 1, "Room": 7}]}))

    def test_only_changed_tables_are_compiled_again(self):
        def link(kind):
            output = Output()
            rows = [("unit.py:1", "Weather", [{"id": 1, "WeatherType": kind}])]
            with mock.patch.object(flatc, "_compile", wraps=flatc._compile) as compiled:
                tables.link(self.source, rows, [("unit.py:2", "Hi", "你好", 'Say "hi"\n')], output)
            return output.files, [call.args[1] for call in compiled.call_args_list]

        files, _ = link("Sun")
        self.assertGreaterEqual(len(files), 94)
        self.assertIn(b'Say "hi"\n', files["Configs/FbsPoData/Language_TR.Language_TR.bytes"])
        self.assertEqual(link("BigSnow")[1], ["Weather"])
        self.assertEqual(link("Sun"), (files, []))


if __name__ == "__main__":
    unittest.main()
