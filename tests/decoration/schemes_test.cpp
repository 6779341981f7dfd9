/*
 * Checks how a room's furniture layout is saved, loaded, edited and replaced, and that pieces are
 * neither lost nor made on the way. Placing a piece takes it from the backpack and removing it
 * gives it back, so the tests compare the backpack's counts with the layout's records. Reloading
 * the rooms or reading the saved layout shows what was stored, not just what is in memory. Work
 * that runs as a routine has to be finished or stepped before its results are read.
 */
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "support/decoration_test.h"

namespace doorstep {
namespace {

using SchemesTest = DecorationTest;

TEST_F(SchemesTest, ARecordKeepsItsKeysAndItsJsonForm) {
  // The dump is compared with this text character by character, so the order of the fields matters
  // as much as their values.
  const std::string text =
      R"({"idx":17,"CfgId":2,"GridType":1,"PosX":4,"PosY":5,"Dir":1,"PoseIdx":6,)"
      R"("PoseOffsetX":7,"PoseOffsetY":-8})";
  BuildingSaveData record{.landlord_id = 2, .scheme_idx = 3};
  ASSERT_TRUE(record.ParseGameData(Json::Parse(text)));
  record.Save();
  EXPECT_EQ(Prefs::GetInt("LandlordId2Idx17SchemeIdx3OriPosIndexY"), 5);
  // Landlord, scheme and index make up the key, as in LandlordId2Idx17SchemeIdx3, so all three
  // must be set before Load can find the record.
  BuildingSaveData loaded{.landlord_id = 2, .scheme_idx = 3, .idx = 17};
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.WriteData().Dump(), text);
  record.Clear();
  EXPECT_FALSE(loaded.Load());
}

TEST_F(SchemesTest, EverySlotStartsAsTheRoomsFreeLayout) {
  EXPECT_TRUE(Room(1).HasBuy());
  EXPECT_FALSE(Room(2).HasBuy());
  EXPECT_EQ(Prefs::GetInt("LandlordId1MaxIdxKey"), 1);
  EXPECT_EQ(Prefs::GetInt("LandlordId1Idx1SchemeIdx4PoseIdx"), -1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("LandlordId2MaxIdxKey4", -1), 0);
  EXPECT_TRUE(GameDataManager::GetFurnitureIsPlaced(kChair));
  EXPECT_FALSE(GameDataManager::GetFurnitureIsPlaced(kTable));
  EXPECT_FALSE(Scheme(1, 5));
  // There is no slot 9, so the room stays on slot 0.
  Room(1).ChangeUseSchemeIndex(9);
  EXPECT_EQ(Room(1).GetCurrentBuildingSchemeData(), Scheme(1, 0));
}

TEST_F(SchemesTest, PiecesMoveBetweenBackpackAndRoomAndReuseIndexes) {
  Backpack().AddFurnitureIntoBackPack(kTable, 10);
  // The second placing of object 4 changes nothing: four tables leave the backpack, not five.
  for (const int object : {1, 2, 3, 4, 4}) Scheme(2)->OnPlacedObject(object, {.cfg_id = kTable});
  // Objects 2 and 4 each return one table, making 10 - 4 + 2 = 8. The repeated 4 and the unknown
  // 99 return nothing.
  for (const int object : {2, 4, 4, 99}) Scheme(2)->OnRemovePlacedObject(object);
  Scheme(2)->OnPlacedObject(5, {.cfg_id = kChair});
  Scheme(2)->OnChangePlacedObjectPose(5, 3);
  EXPECT_EQ(Held(), (Counts{{kTable, 8}}));
  EXPECT_EQ(Scheme(2)->MaxIdx(), 4);

  const BuildingSchemeData::Records before = Scheme(2)->CurBuildingInfoDic();
  // The chair took index 2, freed by the removed table, instead of a new index 5.
  EXPECT_EQ(before.at(2).pose_idx, 3);
  LoadRooms();
  EXPECT_EQ(Scheme(2)->CurBuildingInfoDic(), before);
  // The highest index is worked out again on loading. Index 4 is free by now, so 4 drops to 3.
  EXPECT_EQ(Scheme(2)->MaxIdx(), 3);

  Finish(Scheme(2)->OnRemoveAllPlacedObject(false));
  // The two tables still placed join the 8 held, and the chair comes back too.
  EXPECT_EQ(Held(), (Counts{{kChair, 1}, {kTable, 10}}));
  EXPECT_TRUE(Scheme(2)->HasRemoveAll() && Scheme(2)->ReadSavedLayout().empty());
}

TEST_F(SchemesTest, APlanCutShortLosesNoFurniture) {
  DecorationLayout plan;
  for (int idx = 1; idx <= 100; ++idx) plan.push_back({.idx = idx, .cfg_id = kTable});
  const TempDir content;
  WriteFile(content.Path() / "BuildingSystem/Plans/tables.json", WriteLayout(plan));
  Assets::AddOverlay(content.Path());
  UseTable(TableId::BuildingSystemScheme, R"({id: 1, FileName: "tables"})");
  Backpack().AddFurnitureIntoBackPack(kTable, 100);

  const Ref<BuildingSchemeData> scheme = Scheme(2);
  StartRoutine(scheme, scheme->ReplaceLocalSaveDataFromScheme(1));
  int frames = 0;
  for (; !Scheme(2)->HasInit(); ++frames) {
    // Checked before every step, because a quit could fall between any two frames: each table must
    // be either in the saved layout or in the backpack.
    EXPECT_EQ(std::ssize(scheme->ReadSavedLayout()) + Held()[kTable], 100);
    Step();
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(scheme->CurBuildingInfoDic().size(), 100U);
}

TEST_F(SchemesTest, AMissionsFiguresNeverReachThePlayersBackpack) {
  MissionBuildingSystemLocalData mission(501);
  mission.LoadAllSchemeData();
  ASSERT_TRUE(mission.IsAllLoaded());
  const Ref<BuildingSchemeData> scheme = mission.GetCurrentBuildingSchemeData();
  {
    // The temporary backpack ends with this block, before everything is removed below. The cat
    // then goes nowhere, and only the chair reaches the player's backpack.
    TempBackPackData figures;
    figures.AddFurnitureIntoBackPack(kCat, 2);
    scheme->SetTempBackPack(&figures);
    scheme->OnPlacedObject(1, {.cfg_id = kCat});
    scheme->OnPlacedObject(2, {.cfg_id = kChair});
    EXPECT_EQ(Held(figures), (Counts{{kCat, 1}}));
    EXPECT_EQ(scheme->GetCurFriendFurnitureCount(), 1);
  }
  Finish(scheme->OnRemoveAllPlacedObject(false));
  EXPECT_EQ(Held(), (Counts{{kChair, 1}}));
}

}  // namespace
}  // namespace doorstep
