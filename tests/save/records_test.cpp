/*
 * Sends the rooms and the backpack to a test server as text records, fetches them back and checks
 * what the game then holds. A save batch uploads the records, a load batch downloads and checks
 * them, and the game's own values change when an apply routine runs afterwards. Beside each record
 * the game keeps a stamp of the upload it last agreed with. The tests cover the full trip between
 * two profiles, the exact text sent, unreadable downloads, interrupted work and the stamps in the
 * archive.
 */
#include "core/session/time_manager.h"
#include "decoration/backpack/backpack_server_data.h"
#include "decoration/house_records.h"
#include "decoration/schemes/building_server_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/json.h"
#include "save/client/kex_gzip.h"
#include "save/records/registry.h"
#include "save/records/synced_stamps.h"
#include "save/values/game.h"
#include "support/decoration_test.h"

namespace doorstep::GameDataManager {
namespace {

class RecordsTest : public DecorationTest {
 protected:
  RecordsTest() { Connect(); }
  // Members are destroyed before the base class, so without this the inherited engine would
  // outlive the folders it works in.
  ~RecordsTest() override { engine_.reset(); }  // before its folders go

  // A void method of its own because ASSERT_EQ returns from the function around it, which a
  // constructor does not allow.
  void Connect() {
    StartServer(server_home_.Path());
    TimeManager::Instance().RequestServerTime();
    ASSERT_EQ(SignIn("ann"), 0);
    for (const int room : {1, 2}) GetBuildingServerData(room);
  }
  // Changes the profile but not the server's folder, so a second profile finds what the first one
  // uploaded. Called again with the same profile, it is a plain restart.
  void StartOn(const TempDir& profile) {
    EngineOptions options = TestEngineOptions();
    options.profile_dir = profile.Path();
    Restart(options);
    Boot();
    Connect();
  }

  // Whether the batch succeeded.
  bool Run(void (*start)(), bool (*has_ended)(bool&)) {
    // Stays false if the batch does not end in time, so a stuck batch also reads as failed.
    bool succeeded = false;
    start();
    EXPECT_TRUE(RunUntil([&] { return has_ended(succeeded); }, 1));
    return succeeded;
  }
  bool SaveAll() {
    // A failed batch of rooms leaves the backpack unsent, as && stops at the first false.
    return Run(SaveLandlordData, IsAllLandlordDataSaved) &&
           Run(SaveBackpackServerData, IsBackpackServerDataSaved);
  }
  bool LoadAll() {
    return Run(LoadLandlordData, IsAllLandlordDataLoad) &&
           Run(LoadBackpackServerData, IsBackpackServerDataLoad);
  }

  // Writes past the records, so a test can plant text that they would not produce themselves.
  void PutOnServer(const std::string& key, const std::string& text) {
    ASSERT_EQ(Await<int>(DataNetDao::Save, key, text), 0);
  }
  std::string OnServer(const std::string& key) {
    return std::get<1>(Await<int, std::optional<UserDataEntity>>(DataNetDao::Load, key))
        .value()
        .content;
  }

  TempDir server_home_, first_, second_;
};

TEST_F(RecordsTest, ARoomAndTheBackpackTravelToAnotherProfile) {
  StartOn(first_);
  GetMaxSceneID.Set(2);
  Backpack().AddFurnitureIntoBackPack(kTable, 700);
  Backpack().SetDecorationCoin(250);
  Backpack().AddExchangeCount(2, 3);
  Backpack().RefreshThemeFurniture();
  Room(2).SetHasBuy(true);
  Room(2).AddUnlockSchemeCount();
  Room(2).ChangeUseSchemeIndex(2);
  Room(2).SetBuildingSchemeName(2, "我的 \"家\" &=+%'");
  // Uses up 600 of the 700 tables, which is why 100 are left in the backpack at the end.
  for (int i = 1; i <= 600; ++i) {
    Scheme(2, 2)->OnPlacedObject(i, {.cfg_id = kTable, .ori_pos_index = {i, -i}});
  }
  const auto layout = Scheme(2, 2)->CurBuildingInfoDic();
  const std::vector<int> offer = Backpack().CurThemeFurnitureList();
  ASSERT_TRUE(SaveAll());

  // The second profile gets pieces of its own, to show that applying replaces its game and does
  // not merge the two.
  StartOn(second_);
  Backpack().AddFurnitureIntoBackPack(kCat, 2);
  Scheme(1)->OnPlacedObject(1, {.cfg_id = kCat});
  ASSERT_TRUE(LoadAll());
  EXPECT_EQ(Held()[kCat], 1) << "loading alone changes nothing";
  Finish(ApplyModelServerData());
  // Completes without a step in between, which shows that the applied record already counts as
  // sent.
  GetBackpackServerData()->Save();
  EXPECT_TRUE(GetBackpackServerData()->IsSaveCompleted()) << "there is nothing to send";

  // A restart proves that the applied values reached the profile and were not just held in memory.
  StartOn(second_);
  EXPECT_EQ(Held(), (Counts{{kChair, 1}, {kTable, 100}}));
  EXPECT_EQ(Backpack().DecorationCoin(), 250);
  EXPECT_EQ(Backpack().GetTodayExchangeCount(2), 3);
  EXPECT_EQ(Backpack().CurThemeFurnitureList(), offer);
  EXPECT_FALSE(GetFurnitureIsPlaced(kCat));
  EXPECT_TRUE(Room(2).HasBuy());
  EXPECT_EQ(Room(2).UnLockedSchemeCount(), 3);
  EXPECT_EQ(Room(2).GetBuildingSchemeName(2), "我的 \"家\" &=+%'");
  EXPECT_TRUE(*Room(2).GetCurrrentSchemeBuildingInfo() == layout);
}

TEST_F(RecordsTest, PayloadsKeepTheirWireForm) {
  GetMaxSceneID.Set(2);
  Backpack().SetDecorationCoin(5);
  Room(2).SetBuildingSchemeName(0, "a");
  ASSERT_TRUE(SaveAll());
  // Compared as whole text, so a member renamed, added or moved fails here. Layouts in the room's
  // record are text within the text, hence "[]" in quotes.
  EXPECT_EQ(OnServer("BackpackServer"),
            R"({"LastUploadTime":"01/04/2027 09:00:00","DecorationCoin":5,)"
            R"("CompensationDiamondCode":0,"ExchangeTime":0,"ExchangeDailyCount":0,)"
            R"("ExchangeTime2":0,"ExchangeDailyCount2":0,"SlotCount":8,"RefreshThemeTime":0,)"
            R"("ThemeList":"","BackpackFurniture1":1})");
  EXPECT_EQ(
      OnServer("LandlordHouseSaveKey2"),
      R"({"LastUploadTime":"01/04/2027 09:00:00","PlacedBuilding":"[]","PlacedBuilding1":"[]",)"
      R"("PlacedBuilding2":"[]","PlacedBuilding3":"[]","PlacedBuilding4":"[]",)"
      R"("SchemeName0":"a","SchemeName1":"","SchemeName2":"","SchemeName3":"",)"
      R"("SchemeName4":"","HasBuy":0,"UseScheme":0,"OpenSchemeCount":2})");
}

TEST_F(RecordsTest, ADownloadThatCannotBeReadFailsAndWipesNothing) {
  Backpack().SetDecorationCoin(40);
  Scheme(1)->OnPlacedObject(1, {.cfg_id = kWallpaper});
  ASSERT_TRUE(SaveAll());
  const auto room_with = [](const std::string& layout) {
    return Json::Object({{"LastUploadTime", "t"}, {"PlacedBuilding", layout}}).Dump();
  };
  const std::string zipped = Kex_GZIP::Compress(room_with("[]"));
  // Text that is not JSON, a record without members, a compressed one cut short, a layout that is
  // no list, an entry with members missing, and an index with no higher int after it.
  for (const std::string& text :
       {std::string("<html>"), std::string("{}"), zipped.substr(0, zipped.size() - 8),
        room_with("{}"), room_with(R"([{"idx":1,"CfgId":1}])"),
        room_with(WriteLayout({{.idx = INT_MAX}}))}) {
    for (const std::shared_ptr<ServerSaveDataBase>& record :
         std::vector<std::shared_ptr<ServerSaveDataBase>>{GetBuildingServerData(1),
                                                          GetBackpackServerData()}) {
      PutOnServer(record->ServerSaveKey(), text);
      // A stamp unlike any in the texts, so that a failed load which overwrote it would be
      // noticed.
      SetServerSaveTime(record->ServerSaveKey(), "another device's");
      record->Load();
      Step();
      // Completed means ended, not succeeded; the code on the next line tells the failure.
      EXPECT_TRUE(record->IsLoadCompleted());
      EXPECT_EQ(record->LastOptSystemCode(), 1) << text;
      EXPECT_EQ(GetServerSaveTime(record->ServerSaveKey()), "another device's");
    }
  }
  // Applying after failed loads must find nothing to write, so the 40 coins and the wallpaper
  // remain.
  Finish(ApplyModelServerData());
  LoadRooms();
  EXPECT_EQ(Backpack().DecorationCoin(), 40);
  EXPECT_TRUE(GetFurnitureIsPlaced(kWallpaper));
}

TEST_F(RecordsTest, ReadsACompressedRecordWithOnlyItsRequiredMembers) {
  PutOnServer("BackpackServer",
              Kex_GZIP::Compress(R"({"LastUploadTime":"t","DecorationCoin":9,)"
                                 R"("BackpackFurniture2":4,"BackpackFurniture99":1})"));
  // The rooms have no record on this server, and their batch still succeeds.
  ASSERT_TRUE(LoadAll());
  Finish(ApplyBackpackServerData());
  // The starting chair is gone because the record does not list it, and piece 99 is left out.
  EXPECT_EQ(Held(), (Counts{{kTable, 4}}));
  EXPECT_EQ(GetBackpackServerData()->LastSaveTime(), "t");
}

TEST_F(RecordsTest, AnEmptyServerLeavesWhatEveryPlayerStartsWith) {
  Backpack().AddThemeSlotCount();
  Backpack().SetDecorationCoin(40);
  Room(2).SetHasBuy(true);
  Scheme(1)->OnPlacedObject(1, {.cfg_id = kWallpaper});
  DefaultLandlordData();
  DefaultBackpackServerData();
  Finish(ApplyModelServerData());
  EXPECT_EQ(Backpack().GetThemeSlotCount(), 8);
  EXPECT_EQ(Backpack().DecorationCoin(), 0);
  EXPECT_TRUE(Room(1).HasBuy());
  EXPECT_FALSE(Room(2).HasBuy());
  // -1 stands for a layout not yet begun; LoadRooms then puts in the starting chair.
  EXPECT_EQ(Scheme(1)->MaxIdx(), -1);
  EXPECT_EQ(GetBuildingServerData(1)->LastSaveTime(), "");
  LoadRooms();
  EXPECT_TRUE(GetFurnitureIsPlaced(kChair));
  EXPECT_FALSE(GetFurnitureIsPlaced(kWallpaper));
}

TEST_F(RecordsTest, QuittingHalfwayThroughAnApplyKeepsTheOldGame) {
  StartOn(first_);
  Scheme(1)->OnPlacedObject(1, {.cfg_id = kChair});
  DefaultLandlordData();
  DefaultBackpackServerData();
  const RoutineHandle applying = StartRoutine(Owner::Run(), ApplyModelServerData());
  // Stops at the point where room 1 is already cleared while the routine is still running.
  ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("LandlordId1MaxIdxKey") == -1; }));
  ASSERT_TRUE(applying);
  StartOn(first_);
  EXPECT_EQ(Scheme(1)->CurBuildingInfoDic().size(), 2U);
}

TEST_F(RecordsTest, AChangeInTheSecondOfAnUploadIsStillSent) {
  Backpack().SetDecorationCoin(1);
  // The change is made once after the reply and once while it is still on its way, and both are
  // repeated. The first pass sends 1, then must send 2, and leaves 3 for the next.
  for (const bool before_the_reply : {false, true, false, true}) {
    SaveBackpackServerData();
    if (!before_the_reply) Step();
    const int coins = Backpack().DecorationCoin() + 1;
    Backpack().SetDecorationCoin(coins);
    Step();
    ASSERT_TRUE(Run(SaveBackpackServerData, IsBackpackServerDataSaved));
    EXPECT_EQ(Json::Parse(OnServer("BackpackServer"))["DecorationCoin"].AsInt(), coins);
    Backpack().SetDecorationCoin(coins + 1);
  }
  EXPECT_THAT(GetBackpackServerData()->LastSaveTime(), testing::StartsWith("01/04/2027 09:00:0"));
}

TEST_F(RecordsTest, AFailedUploadIsTriedAgain) {
  Restart();
  Boot();
  StartServer(server_home_.Path());
  // Nobody is signed in yet, so the upload fails; the same call after signing in must send the
  // record again.
  EXPECT_FALSE(Run(SaveBackpackServerData, IsBackpackServerDataSaved));
  ASSERT_EQ(SignIn("ann"), 0);
  EXPECT_TRUE(Run(SaveBackpackServerData, IsBackpackServerDataSaved));
  EXPECT_THAT(OnServer("BackpackServer"), testing::HasSubstr("BackpackFurniture1"));
}

TEST_F(RecordsTest, ASignInEndsTheRunningBatchAsFailed) {
  Room(1).SetBuildingSchemeName(0, "changed");
  // Holding the old record keeps its address in use, so the new one cannot be mistaken for it.
  const auto dropped = GetBuildingServerData(1);
  SaveLandlordData();
  ClearCacheData();
  // Starts as true, so the false below must have been written by the call.
  bool succeeded = true;
  EXPECT_TRUE(IsAllLandlordDataSaved(succeeded));
  EXPECT_FALSE(succeeded);
  EXPECT_NE(GetBuildingServerData(1), dropped);
  Step(2);
  EXPECT_FALSE(GetServerSaveTime("LandlordHouseSaveKey1")) << "the late reply was heard";
  EXPECT_TRUE(SaveAll());
}

TEST_F(RecordsTest, TheArchiveCarriesTheSyncedStamps) {
  SetServerSaveTime("BackpackServer", "mine");
  SetServerSaveTime("Scene2ServerData", "kept");
  Json archive;
  WriteServerSaveTime(archive);
  EXPECT_EQ(archive.Dump(),
            R"({"LandlordHouseSaveKey1":null,"LandlordHouseSaveKey2":null,)"
            R"("LandlordHouseSaveKey3":null,"BackpackServer":"mine","Scene2ServerData":"kept",)"
            R"("Scene3ServerData":null,"Scene4ServerData":null})");
  // The archive holds null for this record, yet once it is written the stamp reads "none".
  EXPECT_EQ(GetServerSaveTime("Scene4ServerData"), "none");
  // A text replaces the stamp, a null keeps the old one, and a key left out empties it, as
  // BackpackServer shows.
  ParseLoadJsonData(Json::Parse(R"({"LandlordHouseSaveKey1":"theirs","Scene2ServerData":null})"));
  EXPECT_EQ(GetServerSaveTime("LandlordHouseSaveKey1"), "theirs");
  EXPECT_EQ(GetServerSaveTime("Scene2ServerData"), "kept");
  EXPECT_EQ(GetServerSaveTime("BackpackServer"), "");
}

}  // namespace
}  // namespace doorstep::GameDataManager
