// The cloud save's three sequences on the game's own server: a four-district game uploaded, changed
// everywhere, downloaded and applied comes back as it was uploaded, and what must be refused is.

#include <cstdlib>
#include <fstream>

#include "city/delivery/delivery_order.h"
#include "cloud/archive/game_data.h"
#include "cloud/archive/tree_hole_data.h"
#include "cloud/building_mission_info.h"
#include "cloud/mission_building_server_data.h"
#include "cloud/server_data_helper.h"
#include "core/session/time_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/schemes/building_scheme_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/net/http.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/prefs.h"
#include "platform/storage/saved.h"
#include "platform/storage/temporary_folder.h"
#include "save/client/kex_gzip.h"
#include "save/client/net_dao.h"
#include "save/scene/delivery.h"
#include "save/scene/landmarks.h"
#include "save/scene/rooms.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "server/game_server.h"
#include "support/four_districts.h"
#include "support/panel_shots.h"
#include "support/saved_profiles.h"
#include "tables/room.h"
#include "tables/tree_hole.h"
#include "ui/dialogs/wait_ui.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

// Signed in already, as a player who did so before opens the panel.
#define SIGNED_IN                                                                   \
  "wait 1 \n tap MainUI/Settings \n tap Entries/Account \n wait-for AccountView \n" \
  "wait-gone WaitUI \n wait 3 \n"

void SignInFirst() { ServerDataHelper::Instance()->LoginWX(); }

// Each on a profile and a server of its own, so that no upload of another waits out its 600 s.
const std::vector<std::pair<std::string, PrefValue>> kPastTheGuide = {{"GuideInfo", -1}};

DOORSTEP_PANEL_SHOT(SettingUI_Upload,
                    {"SettingUI-upload", "SettingUI",
                     SIGNED_IN "tap AccountView/Cloud/Upload \n wait-for UploadConfirm \n wait 0.5",
                     &SignInFirst, kPastTheGuide});
DOORSTEP_PANEL_SHOT(SettingUI_Uploaded,
                    {"SettingUI-uploaded", "SettingUI",
                     SIGNED_IN
                     "tap AccountView/Cloud/Upload \n tap UploadConfirm/Choices/Confirm \n"
                     "wait-gone UploadConfirm 3 \n wait 3",
                     &SignInFirst, kPastTheGuide});
DOORSTEP_PANEL_SHOT(SettingUI_Download,
                    {"SettingUI-download", "SettingUI",
                     SIGNED_IN
                     "tap AccountView/Cloud/Upload \n tap UploadConfirm/Choices/Confirm \n"
                     "wait-gone UploadConfirm 3 \n wait 3 \n tap AccountView/Cloud/Download \n"
                     "wait-for DownloadConfirm \n wait 0.5",
                     &SignInFirst, kPastTheGuide});
#undef SIGNED_IN

class CloudSaveTest : public FourDistrictTest {
 protected:
  Ref<ServerDataHelper> Cloud() { return ServerDataHelper::Instance(); }

  void SignIn() {
    Cloud()->LoginWX();
    Play("wait 0.5");
    ASSERT_EQ(Cloud()->CurAccountState(), eServerAccountState::AccountLoginSuccess);
    ASSERT_EQ(Cloud()->CurServerSaveState(), eServerSaveDataState::Idle);
  }

  int Upload() {
    int heard = -1;
    Cloud()->OnSaveCallback = [&](int code) { heard = code; };
    Cloud()->SaveData();
    Play("wait 1");
    Cloud()->OnSaveCallback = {};
    return heard;
  }

  int Download() {
    int heard = -1;
    Cloud()->OnLoadCallback = [&](int code) { heard = code; };
    Cloud()->LoadData();
    Play("wait 1");
    Cloud()->OnLoadCallback = {};
    return heard;
  }
};

// Everything but what is stamped at each upload and at each start.
GameData Comparable(GameData data) {
  data.LastUploadTime = 0;
  data.LastLoginTimeClock = 0;
  data.TodayTotalPlayTime = 0;
  return data;
}

TEST_F(CloudSaveTest, AFourDistrictGameUploadedChangedAndDownloadedComesBackAsUploaded) {
  StartFourDistricts();
  SignIn();
  ASSERT_EQ(Upload(), SystemCode::SUCCESS);
  const GameData uploaded = *Cloud()->SaveGameData();
  std::vector<DistrictSection> districts;
  for (int scene = 2; scene <= 4; ++scene) districts.emplace_back(scene).FillSaveData();
  EXPECT_EQ(Cloud()->GetLastSaveTime(), uploaded.LastUploadTime);
  EXPECT_FALSE(ServerDataHelper::LastSaveAccount().empty()) << "automatic saving is on";

  // Spend, move a tenant out, take a landmark down, pull a room down, and more.
  GameDataManager::SetCoin(1, 3);
  GameDataManager::Diamond.Set(1);
  GameDataManager::Mails.Set("");
  GameDataManager::TeachMissionId.Set(0);
  const Json rooms =
      Json::Parse(uploaded.SceneData.FeatureSections["Rooms"]["RoomFurniture"].AsString());
  ASSERT_GT(rooms.Size(), 0);
  const int room = rooms[0]["RoomId"].AsInt();
  CommonSceneData::SetBuildEndTime(1, room, 0);
  CommonSceneData::SetLandMarkSlotBuildInfo(1, 1, 0);
  GameDataManager::CanGuildRenterStar.Set(1001);
  for (int scene = 2; scene <= 4; ++scene) {
    GameDataManager::SetCoin(scene, 7);
    CommonSceneData::SetLandMarkSlotBuildInfo(
        scene,
        districts[scene - 2].LandMarkList.empty()
            ? 1
            : districts[scene - 2].LandMarkList[0]["SoltId"].AsInt(),
        0);
  }
  // What the districts' own features keep: the plant's guide, praise, a depot's stock and the
  // time played with it, and a room.
  GameDataManager::Sleepless_CityPowerGuide.Set(7);
  GameDataManager::SetTotalPetPositiveCommentCount(3, 8, 9);
  CommonSceneData::SetDeliveryCenterStock(11, "102 9");
  SavedInt64(TimeManager::GetOfflineTotalSecondKey(4)).Set(9000);
  CommonSceneData::SetBuildEndTime(3, 70001, 0);
  ASSERT_NE(Comparable(FillGameData()), Comparable(uploaded));
  for (int scene = 2; scene <= 4; ++scene) {
    DistrictSection changed(scene);
    changed.FillSaveData();
    ASSERT_NE(changed.FeatureSections, districts[scene - 2].FeatureSections) << scene;
  }

  ASSERT_EQ(Download(), SystemCode::SUCCESS);
  ASSERT_TRUE(Cloud()->ApplyServerGameData());
  EXPECT_TRUE(Cloud()->Applying());
  EXPECT_FALSE(WaitUI::InstanceIsNull()) << "the wait panel stands from the first step";
  EXPECT_FALSE(Cloud()->ApplyServerGameData()) << "one apply at a time";
  Play("wait-for \"text:存档已恢复，游戏已重新开始\" 5");
  EXPECT_EQ(SceneManager::ActiveScene(), "Login");
  EXPECT_FALSE(Cloud()->Applying());

  const GameData restored = FillGameData();
  EXPECT_EQ(Comparable(restored), Comparable(uploaded));
  EXPECT_EQ(restored.SceneData, uploaded.SceneData);
  for (int scene = 2; scene <= 4; ++scene) {
    DistrictSection district(scene);
    district.FillSaveData();
    EXPECT_EQ(district, districts[scene - 2]) << "district " << scene;
    EXPECT_GT(district.RenterList.size(), 0u) << "district " << scene;
  }
  EXPECT_EQ(GameDataManager::CanGuildRenterStar(), 0);
  EXPECT_EQ(GameDataManager::WatchCartoon(), 1);
  EXPECT_FALSE(ServerDataHelper::LastSaveAccount().empty());
}

// What a four-district game sends up, the archive and each district's record, is the text that
// tests/fixtures/four_districts_upload.txt holds, member for member and in order: the server and
// older builds read it. A change that means to change it writes the file again with
// DOORSTEP_WRITE_FIXTURES=1, and the diff shows what changed.
TEST_F(CloudSaveTest, AFourDistrictGameGoesUpAsTheTextItAlwaysHas) {
  StartFourDistricts();
  // What only some districts keep: the plant's and the pets' guides, praise, and the depots' stock,
  // couriers, orders and event, counted in the district's own time.
  GameDataManager::Sleepless_CityPowerGuide.Set(2);
  GameDataManager::Sunset_CityGuide.Set(1);
  GameDataManager::SetTotalPetPositiveCommentCount(3, 8, 5);
  CommonSceneData::SetDeliveryCenterStock(11, "102 4|103 1");
  CommonSceneData::SetDeliveryCenterStaffInfo(11, "1|-1");
  CommonSceneData::SetDeliveryCenterTmpStaffTimeInfo(11, "1 5 -1");
  CommonSceneData::SetDeliveryCenterAllOrderList(11, "41|42");
  CommonSceneData::SetDeliveryEventInfo(4, "3|120");
  for (const auto& [id, state] : {std::pair{"41", DeliveryOrderState::WaitingDelivery},
                                  {"42", DeliveryOrderState::Delivery}}) {
    DeliveryOrderInfo{.OrderId = id,
                      .RenterCareerType = 1003,
                      .State = state,
                      .LeftTime = 90,
                      .NeedGoodsId = 102,
                      .NeedGoodsCount = 2,
                      .RoomId = 100001,
                      .Price = 300,
                      .UniqueId = 7}
        .SaveInfo();
  }
  SavedInt64(TimeManager::GetOfflineTotalSecondKey(4)).Set(5000);
  // A room pulled down goes up as none.
  int pulled_down = 0;
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() == 2 && room.OpenTime() >= 1 && room.RoomType() < 6) pulled_down = room.Id();
  }
  ASSERT_NE(CommonSceneData::GetBuildEndTime(2, pulled_down), 0);
  CommonSceneData::SetBuildEndTime(2, pulled_down, 0);
  SignIn();
  ASSERT_EQ(Upload(), SystemCode::SUCCESS);
  std::string sent;
  const Tracked waiting;
  ArchiveNetDao::Load(Bind(&waiting, [&](int code, const auto& archive) {
    ASSERT_EQ(code, SystemCode::SUCCESS);
    ASSERT_TRUE(archive);
    sent += Concat("archive\t", archive->data, "\n");
  }));
  Play("wait 0.2");
  for (const char* key : {"Scene2ServerData", "Scene3ServerData", "Scene4ServerData"}) {
    DataNetDao::Load(key, Bind(&waiting, [&, key](int code, const auto& record) {
                       ASSERT_EQ(code, SystemCode::SUCCESS) << key;
                       ASSERT_TRUE(record) << key;
                       sent += Concat(key, "\t", record->content, "\n");
                     }));
    Play("wait 0.2");
  }

  const std::filesystem::path stored = FixturePath("four_districts_upload.txt");
  if (std::getenv("DOORSTEP_WRITE_FIXTURES")) std::ofstream(stored) << sent;
  const std::optional<std::string> before = ReadFile(stored);
  ASSERT_TRUE(before) << stored;
  const std::vector<std::string> was = Split(*before, '\n');
  const std::vector<std::string> is = Split(sent, '\n');
  ASSERT_EQ(is.size(), was.size());
  for (size_t line = 0; line < is.size(); ++line) {
    if (is[line] == was[line]) continue;
    // Name the first member that differs, or the first out of its place.
    const Json old_text = Json::Parse(was[line].substr(was[line].find('\t') + 1));
    const Json new_text = Json::Parse(is[line].substr(is[line].find('\t') + 1));
    const auto& a = old_text.Members();
    const auto& b = new_text.Members();
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const auto shown = [](const auto& members, size_t at) {
      return at < members.size()
                 ? Concat(members[at].first, " ", members[at].second.Dump().substr(0, 80))
                 : std::string("none");
    };
    ADD_FAILURE() << was[line].substr(0, was[line].find('\t')) << " differs at member " << at
                  << ": was " << shown(a, at) << ", is " << shown(b, at);
  }
}

// A district's record whose features' members do not read fails the load, and the copy stays.
TEST_F(CloudSaveTest, ADistrictRecordThatAFeatureCannotReadFailsTheLoad) {
  StartFourDistricts();
  GameDataManager::SetTotalPetPositiveCommentCount(3, 8, 5);
  SignIn();
  ASSERT_EQ(Upload(), SystemCode::SUCCESS);
  ASSERT_EQ(Download(), SystemCode::SUCCESS);
  const GameData newest = *Cloud()->NewestServerData();
  const auto stored = [&](const std::string& key) {
    std::string content;
    const Tracked waiting;
    DataNetDao::Load(key, Bind(&waiting, [&](int, const auto& record) {
                       if (record) content = record->content;
                     }));
    Play("wait 0.2");
    return content;
  };
  const auto put = [&](const std::string& key, const std::string& content) {
    int code = -1;
    const Tracked waiting;
    DataNetDao::Save(key, content, Bind(&waiting, [&](int reply) { code = reply; }));
    Play("wait 0.2");
    ASSERT_EQ(code, SystemCode::SUCCESS);
  };
  const struct {
    const char* key;
    const char* from;
    const char* to;
  } kSpoilt[] = {
      {"Scene2ServerData", R"("CityPowerGuide":)", R"("CityPowerGuides":)"},
      {"Scene2ServerData", R"("ElectricFurniture":"[)", R"("ElectricFurniture":"{[)"},
      {"Scene3ServerData", R"("PetPositiveComment8":5)", R"("PetPositiveComment8":"5")"},
      {"Scene3ServerData", R"("RoomFurniture":)", R"("RoomFurnitures":)"},
      {"Scene4ServerData", R"("DOList":"[)", R"("DOList":"{[)"},
  };
  for (const auto& [key, from, to] : kSpoilt) {
    SCOPED_TRACE(to);
    const std::string good = stored(key);
    const size_t at = good.find(from);
    ASSERT_NE(at, std::string::npos);
    put(key, std::string(good).replace(at, std::string_view(from).size(), to));
    EXPECT_EQ(Download(), SystemCode::FAILED);
    EXPECT_EQ(*Cloud()->NewestServerData(), newest);
    put(key, good);
  }
}

// A record that the server does not hold writes a district of nothing saved: each feature's own
// members, as the first builds wrote them.
TEST_F(CloudSaveTest, ARecordOfNothingSavedHoldsEachFeaturesEmptyMembers) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  const struct {
    int scene;
    std::vector<Json::Member> after_the_tenants;
  } kDistricts[] = {
      {1, {{"RoomFurniture", "[]"}}},
      {2, {{"RoomFurniture", "[]"}, {"CityPowerGuide", 0}}},
      {3, {{"RoomFurniture", "[]"}, {"Scene3Guide", 0}}},
      {4, {{"RoomFurniture", "[]"}, {"GameTotalTime", ""}}},
  };
  for (const auto& [scene, members] : kDistricts) {
    std::vector<Json::Member> written;
    DistrictSection(scene).OnGetGameData(written);
    const auto tenants = std::ranges::find(written, "RenterData", &Json::Member::first);
    ASSERT_NE(tenants, written.end());
    EXPECT_EQ(std::vector<Json::Member>(tenants + 1, written.end()), members) << scene;
    EXPECT_EQ(std::ranges::find(written, "ElectricFurniture", &Json::Member::first)->second, "")
        << scene;
  }
}

TEST_F(CloudSaveTest, AnAccountThatNeverUploadedIsNotApplied) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  SignIn();
  ASSERT_TRUE(Cloud()->HasNewestServerData()) << "the sign-in downloads";
  EXPECT_EQ(Cloud()->GetLastSaveTime(), 0);
  const float coins = GameDataManager::GetCoin(1);
  EXPECT_FALSE(Cloud()->ApplyServerGameData());
  Play("wait-for \"text:云端还没有存档\" 1 \n wait 1");
  EXPECT_EQ(GameDataManager::GetCoin(1), coins);
  EXPECT_NE(SceneManager::ActiveScene(), "Login");
}

TEST_F(CloudSaveTest, ASignInEndsTheSequenceThatRunsWithOne) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  SignIn();
  std::vector<int> heard;
  Cloud()->OnSaveCallback = [&](int code) { heard.push_back(code); };
  Cloud()->SaveData();
  ASSERT_EQ(Cloud()->CurServerSaveState(), eServerSaveDataState::SavingData);
  Cloud()->LoginAccount("someone-else", false);
  EXPECT_EQ(heard, std::vector<int>{SystemCode::FAILED});
  EXPECT_EQ(Cloud()->CurServerSaveState(), eServerSaveDataState::Idle);
  Play("wait 1");
  EXPECT_EQ(heard.size(), 1u) << "nothing more is heard from the old sequence";
  EXPECT_EQ(Cloud()->GetLastSaveTime(), 0) << "the other account holds nothing";
}

// "AutoSaveData" "0" lets what the player builds upload by itself; "1" leaves only the manual one.
TEST_F(CloudSaveTest, OnlyTheServersSwitchLetsTheGameUploadByItself) {
  for (const char* allowed : {"0", "1"}) {
    SCOPED_TRACE(allowed);
    const TemporaryFolder content;
    ASSERT_TRUE(WriteFile(content.Path() / "switches.json",
                          fmt::format(R"({{"AutoSaveData": "{}"}})", allowed)));
    const server::GameServer server(
        {.data_dir = content.Path() / "data",
         .content_dir = content.Path(),
         .clock = [ticks = Clock::SharedUtcTicks()] {
           return server::Time(
               std::chrono::seconds((ticks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond));
         }});
    options_.server = server.Url();
    options_.prefs = {{"GuideInfo", -1}};
    Start();
    SignIn();
    ASSERT_EQ(Upload(), SystemCode::SUCCESS) << "a manual upload always runs";
    const int64_t manual = Cloud()->GetLastSaveTime();
    Play("wait 5");
    Cloud()->SaveDataByAuto();  // as after a room, a shop or an amenity is built
    Play("wait 1");
    EXPECT_EQ(Cloud()->GetLastSaveTime() > manual, std::string_view(allowed) == "0");
  }
}

// The upload waits 600 s after the copy was made, by the server's clock, also when the view is
// opened again.
TEST_F(CloudSaveTest, AnUploadWaitsTenMinutesAfterTheLast) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  Play(
      "tap MainUI/Settings \n tap Entries/Account \n tap SignInView/Agree \n"
      "tap SignInView/SignIn \n wait-for AccountView \n wait-gone WaitUI \n"
      "tap AccountView/Cloud/Upload \n tap UploadConfirm/Choices/Confirm \n"
      "wait-gone UploadConfirm 3");
  const auto upload = [] {
    return Find("AccountView/Cloud/Upload")->Get<Button>()->Interactable();
  };
  const auto download = [] {
    return Find("AccountView/Cloud/Download")->Get<Button>()->Interactable();
  };
  EXPECT_FALSE(upload());
  EXPECT_TRUE(download());
  Play("wait 580 \n tap AccountView/Close \n tap Entries/Account \n wait 2");
  EXPECT_FALSE(upload()) << "reopened";
  Play("wait 20");
  EXPECT_TRUE(upload());
}

// An archive that an older build compressed reads as the plain one; one that does not decode, or
// does not read whole, fails the load and leaves the copy as it was.
TEST_F(CloudSaveTest, ACompressedDownloadReadsAndABrokenOneChangesNothing) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  SignIn();
  ASSERT_EQ(Upload(), SystemCode::SUCCESS);
  const GameData uploaded = *Cloud()->SaveGameData();
  const std::string text = WriteGameData(uploaded);
  const auto put = [&](const std::string& archive) {
    int code = -1;
    const Tracked waiting;
    ArchiveNetDao::Save(archive, Bind(&waiting, [&](int reply) { code = reply; }));
    Play("wait 0.2");
    ASSERT_EQ(code, SystemCode::SUCCESS);
  };

  put(Kex_GZIP::Compress(text));
  ASSERT_EQ(Download(), SystemCode::SUCCESS);
  EXPECT_EQ(*Cloud()->NewestServerData(), uploaded);

  for (const std::string& broken :
       {std::string("gzip_1_notbase64!"), Kex_GZIP::Compress(text.substr(0, text.size() / 2)),
        std::string("[]")}) {
    put(broken);
    EXPECT_EQ(Download(), SystemCode::FAILED) << broken;
    EXPECT_EQ(*Cloud()->NewestServerData(), uploaded) << broken;
    EXPECT_EQ(SceneManager::ActiveScene(), "Scene1_new") << "the game goes on";
  }
}

// A decoration mission in progress: its map's layout, saved under the mission's id, and its
// progress.
constexpr int kMission = 201;  // a daily commission of the game's own

BuildingSaveData Piece(int idx, int cfg_id) {
  return {.landlord_id = kMission, .idx = idx, .cfg_id = cfg_id, .ori_pos_index = {idx, 2}};
}

DecorationLayout SavedMissionLayout() {
  return BuildingSchemeData(kMission, 0, true).ReadSavedLayout();
}

void LayMissionOut(const DecorationLayout& layout, int max_idx) {
  BuildingSchemeData scheme(kMission, 0, true);
  for (const BuildingSaveData& piece : SavedMissionLayout()) piece.Clear();
  for (const BuildingSaveData& piece : layout) piece.Save();
  scheme.SetMaxIdx(max_idx);
}

BuildingMissionInfo StoredMission() {
  BuildingMissionInfo mission{.MissionID = kMission};
  mission.GetMissionInfo();
  return mission;
}

void StartMission(MissionState state, std::string activity) {
  GameDataManager::AllInProgressMissionIds.Set(ToString(kMission));
  BuildingMissionInfo{kMission, state, DateTime::FromBinary(5249953698114563072),
                      std::move(activity)}
      .SaveMissionInfo();
  // The manager, on line since the district started, reads its list again as a restart would.
  BuildingMissionManager::Instance()->Release();
  BuildingMissionManager::Instance()->OnPlayerOnLine();
}

TEST_F(CloudSaveTest, AMissionInProgressComesBackAsUploadedAndAFinishedOneIsClearedOnTheServer) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  const DecorationLayout layout = {Piece(1, 1), Piece(2, 4)};
  LayMissionOut(layout, 2);
  StartMission(MissionState::Party, "winter");
  SignIn();
  const auto record = GameDataManager::GetMissionBuildingServerData(kMission);
  Play("wait 0.2");
  record->LocalDataChanged();  // as the mission's editor does at each change
  ASSERT_EQ(Upload(), SystemCode::SUCCESS);
  const std::string stamp = record->SaveServerTime();
  EXPECT_FALSE(stamp.empty()) << "the stamp the server holds is kept in the saved game";
  ASSERT_EQ(Cloud()->SaveGameData()->InProgressBuildingMissionList.size(), 1u);

  // Played on: a piece taken away, another moved, the party over.
  LayMissionOut({Piece(1, 1), Piece(3, 9)}, 3);
  StartMission(MissionState::Finish, "");
  record->LocalDataChanged();
  ASSERT_EQ(Download(), SystemCode::SUCCESS);
  ASSERT_TRUE(Cloud()->ApplyServerGameData());
  Play("wait-for \"text:存档已恢复，游戏已重新开始\" 5");
  EXPECT_EQ(SavedMissionLayout(), layout);
  EXPECT_EQ(BuildingSchemeData(kMission, 0, true).MaxIdx(), 2);
  const BuildingMissionInfo mission = StoredMission();
  EXPECT_EQ(mission.State, MissionState::Party);
  EXPECT_EQ(mission.BeginPartyTime.ToBinary(), 5249953698114563072);
  EXPECT_EQ(mission.CloudActivityKey, "winter");
  EXPECT_EQ(record->SaveServerTime(), stamp);

  // Finished and cleared: its record goes up empty, and a save follows.
  SignIn();
  const auto again = GameDataManager::GetMissionBuildingServerData(kMission);
  EXPECT_NE(again, record) << "the restart forgot the old records";
  EXPECT_EQ(again->SaveServerTime(), stamp);
  Play("wait 0.2");
  StartRoutine(Owner::Run(),
               again->GetLocalData().GetCurrentBuildingSchemeData()->OnRemoveAllPlacedObject(true));
  Play("wait 0.2");
  ASSERT_TRUE(SavedMissionLayout().empty());
  GameDataManager::AllInProgressMissionIds.Set("");
  again->LocalDataChanged();
  GameDataManager::RemoveMissionBuildingServerData(kMission);
  Play("wait 1");
  std::optional<UserDataEntity> on_server;
  const Tracked waiting;
  DataNetDao::Load(again->ServerSaveKey(),
                   Bind(&waiting, [&](int, const auto& entity) { on_server = entity; }));
  Play("wait 0.2");
  ASSERT_TRUE(on_server);
  EXPECT_EQ(Json::Parse(on_server->content)["MissionPlacedBuilding"].AsString(), "[]");
  EXPECT_NE(again->SaveServerTime(), stamp) << "the empty layout's stamp is kept";
}

TEST_F(CloudSaveTest, AMissionThatNeverReachedTheServerIsDroppedWithoutAWord) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  SignIn();
  const auto record = GameDataManager::GetMissionBuildingServerData(kMission);
  Play("wait 0.2");
  GameDataManager::RemoveMissionBuildingServerData(kMission);
  EXPECT_EQ(Cloud()->CurServerSaveState(), eServerSaveDataState::Idle) << "no save asked for";
  EXPECT_EQ(Http::InFlight(), 0);
  EXPECT_TRUE(record->SaveServerTime().empty());
}

// A mission's map that has not loaded in ten seconds ends the save as failed, with nothing sent
// of the archive and nothing of the saved game changed.
TEST_F(CloudSaveTest, TheMissionsStepOfASaveIsBounded) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  SignIn();
  ASSERT_EQ(Upload(), SystemCode::SUCCESS);
  const int64_t uploaded = Cloud()->GetLastSaveTime();
  // The largest layout there can be takes half a minute to load.
  LayMissionOut({Piece(1, 1)}, BuildingSaveData::kMaxIdx);
  StartMission(MissionState::Decoration, "");
  int heard = -1;
  Cloud()->OnSaveCallback = [&](int code) { heard = code; };
  Cloud()->SaveData();
  Play("wait 9.5");
  EXPECT_EQ(heard, -1) << "still waiting";
  Play("wait 1");
  Cloud()->OnSaveCallback = {};
  EXPECT_EQ(heard, SystemCode::FAILED);
  EXPECT_EQ(Cloud()->CurServerSaveState(), eServerSaveDataState::Idle);
  EXPECT_EQ(Cloud()->GetLastSaveTime(), uploaded);
  EXPECT_TRUE(GameDataManager::GetMissionBuildingServerData(kMission)->SaveServerTime().empty());
  EXPECT_EQ(SavedMissionLayout(), DecorationLayout{Piece(1, 1)});
  EXPECT_EQ(StoredMission().State, MissionState::Decoration);
}

// The districts' finished talks: each district's own come back as uploaded; one of another
// district in the copy is passed over.
TEST_F(CloudSaveTest, FinishedTalksAreRestoredDistrictByDistrict) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  std::vector<int> ours, theirs;
  for (const TreeHoleRow row : TreeHoleReps())
    (row.Scene() == 1 ? ours : theirs).push_back(row.Id());
  ASSERT_GE(ours.size(), 2u);
  ASSERT_FALSE(theirs.empty());
  const auto talk = [](int id, TroubleState state) {
    TreeHoleManager::EndTroubleInfo info;
    info.trouble_id = id;
    info.trouble_state = state;
    info.show_result_time = DateTime::FromBinary(5249953698114563072);
    info.end_result_idx = 2;
    info.renter_exp_state = state == TroubleState::Finish;
    TreeHoleData record;
    record.FillSaveData(info);
    return record;
  };
  const TreeHoleData kept = talk(ours[0], TroubleState::Finish);
  kept.ApplyServerGameData();
  const std::vector<TreeHoleData> uploaded = TreeHoleData::FillScene(1);
  ASSERT_EQ(uploaded.size(), 1u);
  EXPECT_EQ(uploaded[0].WriteData(), kept.WriteData());

  talk(ours[1], TroubleState::GetBonus).ApplyServerGameData();  // answered after the upload
  TreeHoleData::ApplyScene(1,
                           {kept.WriteData(), talk(theirs[0], TroubleState::Finish).WriteData()});
  std::vector<Json> restored;
  for (const TreeHoleData& record : TreeHoleData::FillScene(1))
    restored.push_back(record.WriteData());
  EXPECT_EQ(restored, (std::vector<Json>{kept.WriteData()}));
  EXPECT_TRUE(TreeHoleData::FillScene(TreeHoleReps().GetByPK(theirs[0]).Scene()).empty())
      << "another district's talk is not written";

  TreeHoleData partial;
  partial.ParseGameData(Json::Object({{"TroubleId", 5}, {"TroubleState", 2}}));
  EXPECT_EQ(partial.TroubleId, 5) << "what was read before the fault stays";
  EXPECT_EQ(partial.TroubleState, 2);
}

}  // namespace
}  // namespace doorstep
