// The whole-game archive: what a full game writes reads back the same, what an old archive lacks
// reads as it should, and a text that is not whole changes nothing.

#include "cloud/archive/game_data.h"

#include "city/delivery/delivery_center_build.h"
#include "cloud/server_data_helper.h"
#include "core/session/game_manager.h"
#include "platform/base/assets.h"
#include "platform/storage/prefs.h"
#include "save/client/kex_gzip.h"
#include "save/records/synced_stamps.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "support/district_test.h"
#include "support/four_districts.h"
#include "support/saved_profiles.h"
#include "support/venues.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

// The least an archive can be: the members read without a presence check.
constexpr std::string_view kBare =
    R"({"LastUploadTime":5249953698114563072,"Coin":10,"LockZoneID":0,"Mission":"",)"
    R"("FacilityInfo":"[]","PublicServiceInfo":"[]","TreeHoleInfo":"[]","RenterData":"[]",)"
    R"("RoomFurniture":"[]","AdsSkipTickets":2,"Diamond":30})";

class GameDataTest : public FourDistrictTest {
 protected:
  static Json Parsed(const std::string& text) { return Json::Parse(text); }
};

TEST_F(GameDataTest, AFullFourDistrictGameReadsBackMemberForMember) {
  StartFourDistricts();
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  GameDataManager::SetServerSaveTime("LandlordHouseSaveKey2", "2026-12-29 09:00:00");
  const std::string text = cloud->GetGameData();
  ASSERT_EQ(cloud->ParseGameData(text), 0);
  ASSERT_NE(cloud->NewestGameData(), nullptr);
  EXPECT_EQ(*cloud->NewestGameData(), *cloud->SaveGameData());

  const Json archive = Parsed(text);
  EXPECT_EQ(archive.Members().front().first, "LastUploadTime");
  EXPECT_EQ(archive.Members()[1].first, "Coin") << "the district's section follows the stamp";
  for (const char* spelt : {"ExchangeDailyCoun", "InProgessList", "RichmanDailyHandselDianomd",
                            "IsResetAllFacilitySlotId2", "PuzzleBonusRewardFlagStep"}) {
    EXPECT_TRUE(archive.Has(spelt)) << spelt;
  }
  // The lists travel as JSON text inside JSON strings, and a plot names itself by its slot.
  const Json plots = Json::Parse(archive["FacilityInfo"].AsString());
  ASSERT_GT(plots.Size(), 0);
  EXPECT_TRUE(plots[0].Has("TroubleId"));
  EXPECT_TRUE(Json::Parse(archive["LandMarkInfo"].AsString()).IsArray());
  EXPECT_GT(Json::Parse(archive["PublicServiceInfo"].AsString()).Size(), 0);
  EXPECT_GT(Json::Parse(archive["RenterData"].AsString()).Size(), 10);
  EXPECT_GT(Json::Parse(archive["RoomFurniture"].AsString()).Size(), 5);
  EXPECT_EQ(archive["InProgessList"].AsString(), "[]");
  // One room stamp for each district, null where none is known.
  for (int scene = 1; scene <= 4; ++scene) {
    EXPECT_TRUE(archive.Has(fmt::format("LandlordHouseSaveKey{}", scene))) << scene;
  }
  EXPECT_EQ(archive["LandlordHouseSaveKey2"].AsString(), "2026-12-29 09:00:00");
  EXPECT_EQ(archive["SerialId"].AsInt(), 1);
  EXPECT_EQ(archive["Diamond"].AsInt(), Prefs::GetInt("scene1Diamond"));
  EXPECT_EQ(archive["Coin"].AsFloat(), 98765.5f);
  EXPECT_EQ(archive["AMissionItemP6"].AsInt(), 4);
  EXPECT_EQ(archive["AMissionItemP5"].AsInt(), 0);
  EXPECT_EQ(archive["SceneObjFindFlag2"].AsInt(), 1);
  EXPECT_TRUE(archive.Has("ZhaomuCount1001"));
  EXPECT_EQ(archive.Find("ZhaomuCount1081"), nullptr);

  // The same archive compressed reads the same.
  ASSERT_EQ(cloud->ParseGameData(Kex_GZIP::Compress(text)), 0);
  EXPECT_EQ(*cloud->NewestGameData(), *cloud->SaveGameData());
}

// The fixture is a game a player could have: the valley's depots have couriers and stock, and a
// landlord of four districts has career stars, so the HUD shows the Album.
TEST_F(GameDataTest, TheFourDistrictGameHasWhatAPlayerOfFourDistrictsHas) {
  StartFourDistricts();
  Play("wait-for MainUI/Collection 2");
  for (const ProfessionRow career : ProfessionReps()) {
    if (career.SceneRestrict() < 4) {
      EXPECT_GT(GameDataManager::GetStarNumByRenterType(static_cast<RenterType>(career.Id())), 1)
          << career.Id();
    }
  }

  GameDataManager::CurrentSceneID.Set(4);
  options_.scene = GameDataManager::GetDistrictSceneName(4);
  Restart();
  int depots = 0;
  for (const Ref<DeliveryCenterBuild>& depot : FindAllOfType<DeliveryCenterBuild>()) {
    ++depots;
    EXPECT_GT(depot->GetCurrentAllStaffCount(), 0) << "zone " << depot->BelongZoneId();
    EXPECT_FALSE(depot->AllGoodsStock().empty()) << "zone " << depot->BelongZoneId();
    EXPECT_LE(depot->LeftStockNum(), depot->AllStockNum());
    EXPECT_GE(depot->LeftStockNum(), 0);
  }
  EXPECT_GT(depots, 0);
}

TEST_F(GameDataTest, AnOldArchiveReadsTheStandInsOfWhatItLacks) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  GameData copy;
  ParseGameData(kBare, copy);
  const struct {
    int GameData::*field;
    int value;
  } kInts[] = {
      {&GameData::MapID, 1},
      {&GameData::FacePuzzleIsFirst, 1},
      {&GameData::SerialId, 1},
      {&GameData::FacePuzzleTemplateIndex, -1},
      {&GameData::MaxSceneID, 1},
      {&GameData::CollectionCardLastActivityID, -1},
      {&GameData::Diamond, 30},
      {&GameData::TodayGetDiamondTimesFromRemoveAds, 5},
      {&GameData::FundIsBuy, 0},
      {&GameData::BaseGuideInfo, -1},             // the local value
      {&GameData::BuildingSystemCartoonInfo, 1},  // the backpack has no first piece yet
  };
  for (const auto& [field, value] : kInts) EXPECT_EQ(copy.*field, value);
  const struct {
    std::string GameData::*field;
    const char* value;
  } kTexts[] = {
      {&GameData::FlowerPackgeLastPurchaseTime, "01/01/2023"},
      {&GameData::LeaderPackgePurchaseTime, "01/01/2023"},
      {&GameData::SuccessiveOfferFlag, "1996-10-16-21:0:0:1996-10-16"},
      {&GameData::DicePurchaseFlag, "1996-10-16-21:1"},
      {&GameData::CurrentRechargeData, "1996-3-8-3:-1"},
      {&GameData::Mails, ""},
  };
  for (const auto& [field, value] : kTexts) EXPECT_EQ(copy.*field, value);
  EXPECT_EQ(copy.SceneData.LockZoneID, 1) << "0 reads as the district's first zone";
  EXPECT_EQ(copy.SceneData.MaxMissionId, -1);
  EXPECT_TRUE(copy.SceneData.LandMarkList.empty());
  for (const auto& [id, clock] : copy.RechargeCloseClockDic) EXPECT_EQ(clock, -1) << id;
  ASSERT_FALSE(copy.RenterStarDic.empty());
  for (const auto& [id, star] : copy.RenterStarDic) EXPECT_EQ(star, 1) << id;
  EXPECT_TRUE(copy.MissionItemProgressDic.empty());

  // A mission in progress without its party start or activity key, and one with both.
  std::string missions(kBare);
  missions.insert(missions.size() - 1,
                  R"(,"InProgessList":"[{\"MissionID\":3,\"State\":4},)"
                  R"({\"MissionID\":5,\"State\":1,\"BeginPartyTime\":5249953698114563072,)"
                  R"(\"ActKey\":\"winter\"}]")");
  ParseGameData(missions, copy);
  ASSERT_EQ(copy.InProgressBuildingMissionList.size(), 2u);
  EXPECT_EQ(copy.InProgressBuildingMissionList[0],
            (BuildingMissionServerData{.MissionID = 3, .State = 4}));
  EXPECT_EQ(copy.InProgressBuildingMissionList[1],
            (BuildingMissionServerData{5, 1, 5249953698114563072, "winter"}));

  // What an archive lacks in the rows kept unchanged stays as the last load read it.
  copy.TeamRewardTime = 77;
  copy.SceneData.ExchangeCoinTime = 12;
  ParseGameData(kBare, copy);
  EXPECT_EQ(copy.TeamRewardTime, 77);
  EXPECT_EQ(copy.SceneData.ExchangeCoinTime, 12);
}

TEST_F(GameDataTest, AnArchiveThatIsNotWholeReportsOneAndKeepsTheCopyAndTheStamps) {
  Start();
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  std::string good(kBare);
  good.insert(good.size() - 1, R"(,"LandlordHouseSaveKey1":"first")");
  ASSERT_EQ(cloud->ParseGameData(good), 0);
  const GameData before = *cloud->NewestGameData();

  const auto spoilt = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string kBroken[] = {
      "",
      "[1,2]",
      good.substr(0, good.size() / 2),
      spoilt(R"("Diamond":30)", R"("Diamonds":30)"),
      spoilt(R"("Diamond":30)", R"("Diamond":"30")"),
      spoilt(R"("Diamond":30)", R"("Diamond":3.5)"),
      spoilt(R"("Mission":"")", R"("Mission":null)"),
      spoilt(R"("RenterData":"[]")", R"("RenterData":"{]")"),
      spoilt(R"("AdsSkipTickets":2)", R"("AdsSkipTickets":2,"InProgessList":"{}")"),
      spoilt(R"("AdsSkipTickets":2)", R"("AdsSkipTickets":2,"InProgessList":"[{\"State\":1}]")"),
      // Its stamp would be taken first, and the copy is half read by the time it fails.
      spoilt(R"("LandlordHouseSaveKey1":"first")", R"("LandlordHouseSaveKey1":"second","Mails":7)"),
      "gzip_1_notbase64!",
  };
  for (const std::string& text : kBroken) {
    EXPECT_EQ(cloud->ParseGameData(text), 1) << text;
    EXPECT_EQ(*cloud->NewestGameData(), before) << text;
    EXPECT_EQ(GameDataManager::GetServerSaveTime("LandlordHouseSaveKey1"), "first") << text;
  }
}

// A copy that brings a balance the game cannot hold is refused whole, as a damaged one is: the
// player is told that the copy could not be fetched, and the local game stays as it was.
TEST_F(GameDataTest, ACopyWithABalanceTheGameCannotHoldIsRefused) {
  options_.prefs = {{"scene1Diamond", 12}, {"scene1Coin", 500.f}};
  Start();
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  const std::string good(kBare);
  ASSERT_EQ(cloud->ParseGameData(good), 0);
  const GameData before = *cloud->NewestGameData();
  const std::pair<std::string_view, std::string_view> kRefused[] = {
      {R"("Diamond":30)", R"("Diamond":-5)"},
      {R"("Diamond":30)", R"("Diamond":99999999999)"},
      {R"("Coin":10)", R"("Coin":-1e9)"},
      {R"("Coin":10)", R"("Coin":-0.5)"},
      {R"("Coin":10)", R"("Coin":1e39)"},
      {R"("Coin":10)", R"("Coin":3e9)"},
      {R"("Diamond":30)", R"("Diamond":30,"TotalRenterExp":-1)"},
      {R"("Diamond":30)", R"("Diamond":30,"TotalLeaderDBKey":2147483648)"},
  };
  for (const auto& [from, to] : kRefused) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    EXPECT_EQ(cloud->ParseGameData(text), 1) << to;
    EXPECT_EQ(*cloud->NewestGameData(), before) << to;
  }
  EXPECT_EQ(GameDataManager::Diamond(), 12);
  EXPECT_EQ(GameDataManager::GetCoin(1), 500.f);
  // The largest that the game holds still comes through.
  std::string largest = good;
  largest.replace(largest.find(R"("Diamond":30)"), 12, R"("Diamond":2147483647)");
  ASSERT_EQ(cloud->ParseGameData(largest), 0);
  EXPECT_EQ(cloud->NewestGameData()->Diamond, 2147483647);
}

TEST_F(GameDataTest, AFreshSectionWritesNoNullAndReadsBack) {
  Start();
  GameData fresh;
  const std::string text = WriteGameData(fresh);
  const Json archive = Json::Parse(text);
  for (const char* member : {"Mission", "WaterFurniture", "ElectricFurniture"}) {
    EXPECT_TRUE(archive[member].IsString()) << member;
  }
  EXPECT_EQ(archive["RoomFurniture"].AsString(), "[]");
  GameData copy;
  ParseGameData(text, copy);
  EXPECT_EQ(copy.SceneData, fresh.SceneData);
}

// tests/fixtures/four_districts.archive: a full four-district game as an early version wrote it.
// Every later version reads each of its members back as written.
TEST_F(GameDataTest, TheFourDistrictArchiveOfAnEarlyVersionLoadsKeyByKey) {
  Start();
  const std::string text = *ReadFile(FixturePath("four_districts.archive"));
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  ASSERT_EQ(cloud->ParseGameData(text), 0);
  const GameData& copy = *cloud->NewestGameData();
  EXPECT_EQ(copy.MaxSceneID, 4);
  EXPECT_EQ(copy.Diamond, 321);
  EXPECT_EQ(copy.SceneData.Coin, 98765.5f);
  EXPECT_EQ(copy.SevenSignFlag, 3);
  EXPECT_EQ(copy.TeachMissionId, 102);
  EXPECT_EQ(copy.MissionItemProgressDic.size(), 2u);
  EXPECT_GT(copy.SceneData.RenterList.size(), 10u);
  EXPECT_GT(Json::Parse(copy.SceneData.FeatureSections["Rooms"]["RoomFurniture"].AsString()).Size(),
            5);
  EXPECT_EQ(copy.SceneData.RenterZhaomuCountDic.size(), 80u);

  const Json written = Json::Parse(text);
  const Json again = Json::Parse(WriteGameData(copy));
  EXPECT_EQ(GameDataManager::GetServerSaveTime("LandlordHouseSaveKey2"), "2026-12-29 09:00:00");
  for (const auto& [member, value] : written.Members()) {
    if (value.IsNull()) continue;  // a stamp the copy did not know, which leaves the local one
    const Json* found = again.Find(member);
    ASSERT_NE(found, nullptr) << member;
    EXPECT_EQ(*found, value) << member;
  }
}

}  // namespace
}  // namespace doorstep
