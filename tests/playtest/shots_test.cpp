// `./check --shots`: a picture of every panel, and of each zone by day and by night, in both
// languages, into the folder that DOORSTEP_SHOTS names. A panel is shot as a player meets it, in
// the full district or in a new one set up for it, opened by taps on what it belongs to or with the
// texts the game gives it; any other template in Prefabs/UI whose root is a panel is opened bare.
// Today's panels are listed below; a new one declares its picture with DOORSTEP_PANEL_SHOT in the
// tests of its own feature.
// Without DOORSTEP_SHOTS it is skipped.

#include <cstdlib>
#include <fstream>
#include <set>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/power/power_system_manager.h"
#include "city/prosperity/panels/prosperity_level_helper_ui.h"
#include "city/prosperity/panels/prosperity_level_upgrade_ui.h"
#include "city/weather/weather_system_manager.h"
#include "core/language/language_manager.h"
#include "core/session/time_manager.h"
#include "economy/offline/panels/offline_ui.h"
#include "economy/speedup/panels/add_speed_ui.h"
#include "notices/compensation_ui.h"
#include "notices/no_net_ui.h"
#include "notices/privacy_ui.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/panel_shots.h"
#include "support/venues.h"
#include "ui/base/tr.h"
#include "ui/dialogs/bubble_tip_ui.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/second_confirm_delete_ui.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// Of each zone, the room first listed, for the camera to look at.
std::vector<std::pair<int, int>> ARoomOfEachZone() {
  std::vector<std::pair<int, int>> rooms;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (std::ranges::find(rooms, room->belong_zone_id, &std::pair<int, int>::first) ==
        rooms.end()) {
      rooms.emplace_back(room->belong_zone_id, room->RoomID());
    }
  }
  return rooms;
}

// A teacher in Mint Nook, three minutes before the midnight that brings her trouble.
const std::vector<std::pair<std::string, PrefValue>> kTroubledTeacher = {
    {"OfflineTotalSecond", "1437"},
    {"bFirstEnterGame", 1},
    {"scene110000UniqueID", 1},
    {"scene110000CareerType", 1005},
    {"scene110000FirstName", "RenterName_1_FirstName"},
    {"scene110000LastName", "RenterName_1_LastName"},
    {"scene110000WorkDir", 1},
    {"scene110000SkinName", "1"},
    {"RenterIDGenerator", 1}};
constexpr const char* kHearHerOut =
    "wait-for MainUI/TroubleFlag 10 \n tap MainUI/TroubleFlag \n wait 1 \n tap RenterTeacher \n"
    "wait-for TroubleAskUI/Answer 3";

// The landlord's own house, its lessons seen, with the district's second zone open.
const std::vector<std::pair<std::string, PrefValue>> kAtHome = {
    {"bFirstEnterGame", 1},           {"GuideInfo", -1},
    {"scene1open_zone_id", 2},        {"LockZoneGuideInfo", 0},
    {"BuildingSystemCartoonInfo", 1}, {"BuildingHomeGuideInfo", 4},
    {"DecorationCoin", 3100},         {"scene1Diamond", 40}};
// And a tenant figure in its backpack.
const std::vector<std::pair<std::string, PrefValue>> kWithAFigure = {
    {"bFirstEnterGame", 1},
    {"GuideInfo", -1},
    {"scene1open_zone_id", 2},
    {"LockZoneGuideInfo", 0},
    {"BuildingSystemCartoonInfo", 1},
    {"BuildingHomeGuideInfo", 4},
    {"InitItem", 1},
    {"BackpackFurniture20", 1},
    {"PlaceRenterGuideInfo", 1}};
#define kIntoTheHouse "wait 2 \n tap MainUI/EnterBuildingSystem \n wait-for Editor 20 \n wait 1"

const std::vector<FilledPanel>& ListedPanels() {
  static const std::vector<FilledPanel> panels = {
      {"RoomUpdateUI", "RoomUpdateUI",
       "look Room10000 \n tap Room10000 \n wait-for RoomUpdateUI/Piece \n wait 1.5"},
      {"RoomUpdateUI-tenant", "RoomUpdateUI",
       "look Room10000 \n tap Room10000 \n wait-for RoomUpdateUI/Piece \n"
       "tap RoomUpdateUI/TenantTab \n wait 1"},
      // Before the recruiting below, which lets this room again.
      {"GazeModelUI", "GazeModelUI",
       "look Room10000 \n tap Room10000 \n wait-for RoomUpdateUI/Piece \n"
       "tap RoomUpdateUI/TenantTab \n wait 1 \n tap RoomUpdateUI/Gaze \n wait-gone RoomUpdateUI \n"
       "wait-for GazeModelUI/Back \n wait 3"},
      {"FacilityUpdateUI", "FacilityUpdateUI",
       "look Shop10001_left \n tap Shop10001_left \n wait-for FacilityUpdateUI 2 \n wait 1"},
      {"FacilityUpdateUI-staff", "FacilityUpdateUI",
       "look Shop10001_left \n tap Shop10001_left \n wait-for FacilityUpdateUI 2 \n"
       "tap FacilityUpdateUI/StaffTab \n wait 1"},
      {"FacilityMenuUI", "FacilityMenuUI",
       "look Shop10001_left \n tap Shop10001_left \n wait-for FacilityUpdateUI 2 \n"
       "tap FacilityUpdateUI/Menu \n wait-for FacilityMenuUI \n wait 0.5"},
      {"PublicServiceUpdateUI", "PublicServiceUpdateUI",
       "look Amenity10001 \n tap Amenity10001 \n wait-for PublicServiceUpdateUI 2 \n wait 1"},
      {"MissionUI", "MissionUI", "tap MainUI/Missions \n wait-for MissionUI \n wait 0.5"},
      {"ShopUI", "ShopUI", "tap MainUI/Shop \n wait 0.6"},
      {"SecondConfirmUI", "SecondConfirmUI",
       "tap MainUI/Shop \n look ShopUI/Pack0 \n tap ShopUI/Pack0/Buy \n"
       "wait-for SecondConfirmUI \n wait 0.5"},
      {"ManagementUI", "ManagementUI", "tap MainUI/Management \n wait 0.5"},
      {"ManagementUI-statistics", "ManagementUI",
       "tap MainUI/Management \n tap ManagementUI/StatisticsTab \n wait 0.5"},
      {"ProsperityLevelUI", "ProsperityLevelUI",
       "tap MainUI/Level \n wait-for ProsperityLevelUI/Pages \n wait 1"},
      {"ProsperityLevelHelperUI", "ProsperityLevelHelperUI", "wait 0.5",
       [] { ProsperityLevelHelperUI::Instance()->InitUI(eProsperityCondition::RoomCount); }},
      {"SettingUI", "SettingUI", "tap MainUI/Settings \n wait-for SettingUI/GiftCode \n wait 0.5"},
      {"FQADirectoryUI", "FQADirectoryUI", "tap MainUI/Settings \n tap Entries/Help \n wait 3"},
      {"FQAListUI", "FQAListUI",
       "tap MainUI/Settings \n tap Entries/Help \n wait 3 \n tap FQADirectoryUI/FQAItem[0] \n"
       "wait-for FQAListUI \n wait 1"},
      {"FQAQuestionDetailsUI", "FQAQuestionDetailsUI",
       "tap MainUI/Settings \n tap Entries/Help \n wait 3 \n tap FQADirectoryUI/FQAItem[0] \n"
       "wait-for FQAListUI \n wait 1 \n tap FQAListUI/FQAListItem[0] \n"
       "wait-for FQAQuestionDetailsUI \n wait 1"},
      {"SatisfyUI", "SatisfyUI",
       "wait 30 \n tap MainUI/Satisfaction \n wait-for SatisfyUI \n wait 0.5"},
      {"TeamRewardUI", "TeamRewardUI", "tap MainUI/TeamReward \n wait 0.6"},
      {"WaterUpdateUI", "WaterUpdateUI", "tap MainUI/Water \n wait 1.5"},
      {"ElectricUpdateUI", "ElectricUpdateUI", "tap MainUI/Power \n wait 1.5"},
      {"RoomRentUI", "RoomRentUI",
       "look Room10000 \n tap Room10000 \n wait-for RoomUpdateUI/Piece \n"
       "tap RoomUpdateUI/TenantTab \n tap RoomUpdateUI/Evict \n tap RoomUpdateUI/Notice/Confirm \n"
       "wait-for RoomUpdateUI/Recruit 60 \n tap RoomUpdateUI/Recruit \n wait-for RoomRentUI \n"
       "wait 0.5"},
      {"RoomRentUI-contract", "RoomRentUI",
       "look Room10000 \n tap Room10000 \n wait-for RoomUpdateUI/Piece \n"
       "tap RoomUpdateUI/TenantTab \n tap RoomUpdateUI/Recruit \n tap RoomRentUI/Recruit \n"
       "wait-for RoomRentUI/Sign 2 \n wait 0.5"},
      {"AddSpeedUI", "AddSpeedUI", "wait 0.6", [] { AddSpeedUI::Instance()->Init(); }},
      {"OfflineUI", "OfflineUI", "wait 1",
       [] { OfflineUI::Instance()->InitUI(12480, 3, 95, true); }},
      {"CompensationUI", "CompensationUI", "wait 1",
       [] { CompensationUI::Instance()->InitUI(30, "", false); }},
      {"RichManUI",
       "RichManUI",
       "wait-for MainUI/RichMan 75 \n tap MainUI/RichMan \n wait-for RichManUI/Video/Ads 2 \n"
       "wait 0.5",
       {},
       {{"GuideInfo", -1}, {"bFirstEnterGame", 1}, {"RichManDailyHandselDiamon", 100}}},
      {"ProsperityLevelUpgradeUI", "ProsperityLevelUpgradeUI", "wait 1.5",
       [] { ProsperityLevelUpgradeUI::Instance()->Init(); }},
      {"NormalNoticeUI", "NormalNoticeUI", "wait 0.5",
       [] {
         NormalNoticeUI::Instance()->InitUI(Tr("NormalNoticeUI_Title2"),
                                            Tr("NormalNoticeUI_Content2"));
       }},
      {"SecondConfirmUI_ScrollText", "SecondConfirmUI_ScrollText", "wait 0.5",
       [] {
         SecondConfirmUI_ScrollText::Instance()->InitUI(
             ConfirmMessageType::ConfirmCancel, Tr("PersonaliseAds_Title"),
             Tr("PersonaliseAds_Contents"), Tr("PersonaliseAds_CloseRecommend"),
             Tr("Common_Cancel"));
       }},
      {"ChangeSceneUI", "ChangeSceneUI", "tap MainUI/Districts \n wait 1"},
      {"RenterUpgradeUI", "RenterUpgradeUI", "wait 1",
       [] { RenterUpgradeUI::Instance()->Init(1005, {}); }},
      {"TroubleAskUI", "TroubleAskUI", kHearHerOut, {}, kTroubledTeacher},
      {"TreeHoleDialogUI",
       "TreeHoleDialogUI",
       "{} \n tap TroubleAskUI/Answer \n wait-for TreeHoleDialogUI/Response2 3 \n wait 0.5",
       {},
       kTroubledTeacher},
      {"TreeHoleUI",
       "TreeHoleUI",
       "{} \n tap TroubleAskUI/Answer \n tap TreeHoleDialogUI/Response2 \n wait 0.3 \n"
       "tap TreeHoleDialogUI/Response1 \n wait-for TreeHoleDialogUI/EndConsult 3 \n"
       "tap TreeHoleDialogUI/EndConsult \n wait-for TreeHoleUI/InProgressList/TroubleInfoItem 3 \n"
       "wait 0.5",
       {},
       kTroubledTeacher},
      {"TreeHoleResultUI",
       "TreeHoleResultUI",
       "{} \n tap TroubleAskUI/Answer \n tap TreeHoleDialogUI/Response2 \n wait 0.3 \n"
       "tap TreeHoleDialogUI/Response1 \n wait-for TreeHoleDialogUI/EndConsult 3 \n"
       "tap TreeHoleDialogUI/EndConsult \n wait-for TreeHoleUI 3 \n tap TreeHoleUI/Close \n"
       "wait-gone TreeHoleUI 3 \n wait 7205 \n tap MainUI/TreeHole \n"
       "tap TreeHoleUI/TroubleInfoItem/Reward \n wait-for TreeHoleResultUI/Get 3 \n wait 0.5",
       {},
       kTroubledTeacher},
      {"FastBuildingUI",
       "FastBuildingUI",
       "tap MainUI/Management \n tap ManagementUI/10000/Build \n wait-gone ManagementUI \n"
       "wait-for RoomBuildingCdShow \n tap RoomBuildingCdShow \n wait-for FastBuildingUI \n"
       "wait 1.2",
       {},
       {{"scene1Coin", 2000}, {"scene1Diamond", 30}}},
      {"FacilityUpgradeConfirmUI",
       "FacilityUpgradeConfirmUI",
       "look Shop10003_left \n tap Shop10003_left \n wait-for FacilityUpdateUI 2 \n wait 1 \n"
       "tap FacilityUpdateUI/UpgradeFacility \n wait-for FacilityUpgradeConfirmUI \n wait 0.5",
       {},
       {{"scene1open_zone_id", 2},
        {"scene13FacilityId", 10003},
        {"scene1Coin", 60000},
        {"10104", "101041003|101041013|101041023|101041033"},
        {"10105", "101051043|101051053|101051063|101051073"}}},
      {"AdsSkipUI",
       "AdsSkipUI",
       "tap MainUI/Shop \n wait 0.6 \n tap ShopUI/DailyDiamond/Free \n wait 0.5 \n"
       "tap ShopUI/DailyDiamond/Video/Ads \n wait-for AdsSkipUI 2 \n wait 0.5",
       {},
       {{"bFirstEnterGame", 1}, {"GuideInfo", -1}, {"AdsSkipTickets", 3}}},
      {"PrivacyUI", "PrivacyUI", "wait 0.5", [] { PrivacyUI::Instance()->ShowUI({}); }},
      {"ChangeBuildingSystemRoomUI",
       "ChangeBuildingSystemRoomUI",
       kIntoTheHouse " \n tap BuildingSystemMainUI/Room \n wait-for ChangeBuildingSystemRoomUI 2 \n"
                     "wait 1",
       {},
       kAtHome},
      {"ChangeBuildingSystemRoomUI-for-sale",
       "ChangeBuildingSystemRoomUI",
       kIntoTheHouse " \n tap BuildingSystemMainUI/Room \n wait-for ChangeBuildingSystemRoomUI 2 \n"
                     "wait 1 \n tap ChangeBuildingSystemRoomUI/NextButton \n wait 1",
       {},
       kAtHome},
      {"ShareBuildingSystemUI",
       "ShareBuildingSystemUI",
       kIntoTheHouse
       " \n tap BuildingSystemMainUI/DownMenu/Camera \n"
       "wait-for ShareBuildingSystemUI 2 \n wait 0.5 \n tap ShareBuildingSystemUI/Editor/Camera \n"
       "wait-for ShareBuildingSystemUI/Share/Top/Photo 2 \n wait 1",
       {},
       kAtHome},
      {"FriendPoseController",
       "FriendPoseController",
       kIntoTheHouse
       " \n tap BuildingSystemMainUI/Backpack \n wait-for BackpackUI/FriendBtn \n wait 0.7 \n"
       "tap BackpackUI/FriendBtn \n wait 0.3 \n drag BackpackUI/BackpackItemParent/*[0] 270,330 \n"
       "wait 0.8 \n tap BuildingLayoutController/Place \n wait-gone BuildingLayoutController \n"
       "wait 0.5 \n tap BackpackUI/Close \n wait-gone BackpackUI \n wait 1 \n tap Decor20 \n"
       "wait-for FriendPoseController 2 \n wait 1",
       {},
       kWithAFigure},
      {"NoNetUI", "NoNetUI", "wait 0.5", [] { NoNetUI::Instance()->InitUI(); }},
      {"WaitUI", "WaitUI", "wait 0.5", [] { WaitUI::Instance()->InitUI(true); }},
  };
  return panels;
}

// Panels that the pictures of their own features show filled: the weather's, the pets' and the
// house's. A bare picture of one would only stand in for the true one, or overwrite it.
const std::set<std::string, std::less<>> kShotFilledElsewhere = {
    // The weather's
    "WeatherUI", "WeatherTipsUI", "DeliveryEventUI",
    // the pets'
    "RoomRentUIForPet", "RoomUpdateUIForPet", "PetFurnitureShopUI",
    // and the house's.
    "BackpackUI", "BuildingLayoutController", "ClearAllFurnitureComfirm", "FurnitureShopUI",
    "FurnitureDescriptionBackpackUI", "FurnitureRetrievalUI", "FurnitureOrderUI",
    "NormalNoticeUI_Close", "ReplaceSchemeUI", "SchemeDescriptionUI"};

// The listed panels in their order, then the declared ones.
const std::vector<FilledPanel>& FilledPanels() {
  static const std::vector<FilledPanel> panels = [] {
    std::vector<FilledPanel> all = ListedPanels();
    all.insert(all.end(), DeclaredPanelShots().begin(), DeclaredPanelShots().end());
    return all;
  }();
  return panels;
}

// After each picture, so many frames drawn as the window draws them, kept picture and all, are
// each compared with the same frame drawn whole.
constexpr int kFramesCompared = 8;

class ShotsTest : public DistrictTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("DOORSTEP_SHOTS");
    if (!folder) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
    folder_ = fs::absolute(folder);
    fs::create_directories(folder_);
  }

  // Starts again on the same profile, at this many seconds past midnight of the district's day.
  void StartAt(const char* time_of_day) {
    options_.prefs = {
        {"OfflineTotalSecond", time_of_day}, {"scene1Diamond", 200}, {"TotalRenterExp", 1}};
    options_.clock = *options_.clock + 60 * Clock::kTicksPerSecond;
    options_.seed = *options_.seed + 1;
    Start();
  }

  // Starts again on the same profile with these prefs, at this many minutes past midnight of
  // the district's day, a minute later by the wall clock so that nothing is paid for time away.
  void StartDistrictAt(int district, std::vector<std::pair<std::string, PrefValue>> prefs,
                       const char* time_of_day) {
    prefs.emplace_back(fmt::format("OfflineTotalSecondscene{}", district), time_of_day);
    options_.prefs = std::move(prefs);
    if (options_.clock) options_.clock = *options_.clock + 60 * Clock::kTicksPerSecond;
    Start();
  }

  // A new district beside the full one, which the next StartAt goes back to. Each has its own
  // profile, since the game that is running saves into its own as it stops.
  void StartFresh(const std::string& name,
                  const std::vector<std::pair<std::string, PrefValue>>& prefs,
                  const char* scene = nullptr) {
    options_.profile = district_.string() + "-" + name;
    fs::remove_all(options_.profile);
    options_.prefs = prefs;
    options_.seed = 5;
    const std::string first_district = options_.scene;
    if (scene) options_.scene = scene;
    Start();
    options_.scene = first_district;
  }

  // Winter Valley's news opens on a day that brings an event and covers the world: the shots tap
  // through its five lines, as a player does, and wait for the set to switch off.
  void TapThroughTheNews() {
    Play("wait 0.5");
    for (int line = 0; line < 8 && DeliveryEventUI::InstanceIsActive() &&
                       DeliveryEventUI::Instance()->CurStep() != DeliveryEventUI::PlayStep::TC;
         ++line) {
      Play("wait-for DeliveryEventUI/ArrowObj 8 \n tap DeliveryEventUI/Background");
    }
    if (DeliveryEventUI::InstanceIsActive()) Play("wait-gone DeliveryEventUI 4");
  }

  // A few tenants of Winter Valley's first zone stay in and order from its depot, as in a
  // snowfall: tea, noodles and a snack bag.
  static void OrderFromTheFirstZone() {
    const Ref<DeliveryCenterManager> depots = DeliveryCenterManager::Instance();
    const EFacilityType kinds[] = {EFacilityType::MilkTea, EFacilityType::Noodles,
                                   EFacilityType::ConvenienceStore, EFacilityType::MilkTea};
    size_t ordered = 0;
    for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
      if (room->belong_zone_id != 10) continue;
      for (const Ref<RenterStateData>& tenant : room->Renters()) {
        if (ordered == std::size(kinds)) return;
        if (depots->HasGenerateOneOrder(tenant)) continue;
        depots->GenerateOneOrder(tenant, kinds[ordered++]);
      }
    }
  }

  // Goes on after a picture that cannot be taken, and says why at the end.
  void Try(const std::string& what, const std::function<void()>& take) {
    try {
      take();
    } catch (const std::exception& error) {
      problems_ += what + ": " + error.what() + "\n";
    }
  }

  void ShootZones(const std::string& prefix) {
    for (const auto& [zone, room] : ARoomOfEachZone()) {
      Try(fmt::format("zone {}", zone), [&] {
        Play(fmt::format("look Room{} \n wait 1 \n shot {}", room,
                         (folder_ / fmt::format("{}-zone{}.png", prefix, zone)).string()));
        ExpectFramesAsDrawnWhole(kFramesCompared);
      });
    }
  }

  // Each from a fresh start at 10:00, so that nothing of the one before is left open.
  void ShootFilledPanels(const std::string& language) {
    for (const FilledPanel& panel : FilledPanels()) {
      Try(panel.file, [&] {
        if (panel.fresh.empty()) {
          StartAt("600");
        } else {
          StartFresh(panel.file, panel.fresh, panel.scene);
        }
        if (panel.open) panel.open();
        const std::string script = Replace(panel.script, "{}", kHearHerOut);
        Play(fmt::format("{} \n wait-for {} \n shot {}", script, panel.panel,
                         (folder_ / fmt::format("{}-{}.png", language, panel.file)).string()));
        ExpectFramesAsDrawnWhole(kFramesCompared);
      });
      options_.profile = district_;
    }
  }

  void ShootBarePanels(const std::string& language) {
    for (const std::string& file : Assets::List("Prefabs/UI")) {
      if (!file.ends_with(".xml")) continue;
      const std::string path = file.substr(0, file.size() - 4);
      const std::string name = fs::path(path).filename().string();
      if (std::ranges::find(FilledPanels(), name, &FilledPanel::panel) != FilledPanels().end() ||
          kShotFilledElsewhere.contains(name)) {
        continue;
      }
      Try(name, [&] {
        const Ref<Object> panel = Template::Load(path).InstantiateInactive();
        if (!panel || !panel->Get<AFloatCanvas>()) {
          // A cell, whose component the code adds: made bare it may complain of what only that
          // component reads.
          if (panel) panel->Destroy();
          TakeFaults();
          return;
        }
        panel->SetActive(true);
        try {
          Play(fmt::format("wait 1 \n shot {}",
                           (folder_ / fmt::format("{}-{}.png", language, name)).string()));
          ExpectFramesAsDrawnWhole(kFramesCompared);
        } catch (...) {
          if (panel) panel->Destroy();
          Play("wait 0.5");
          throw;
        }
        panel->Destroy();
        Play("wait 0.5");
      });
    }
  }

  fs::path folder_;
  fs::path district_;  // The full district's profile.
  std::string problems_;
};

TEST_F(ShotsTest, EveryPanelAndEachZoneByDayAndNight) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = Replace(EnumName(language), "_CHS", "");
    options_.language = language;
    district_ = options_.profile = folder_ / ".profile" / name;
    fs::remove_all(options_.profile);
    options_.prefs = {{"bFirstEnterGame", 1}};
    Start();
    SaveFullDistrict();
    SaveEveryVenue();
    StartAt("600");
    StaffEveryVenue();
    ShootZones(name + "-day");
    ShootBarePanels(name);

    // At 19:58, and a little later night has fallen.
    StartAt("1198");
    Play("wait 40");
    ShootZones(name + "-night");
    ShootFilledPanels(name);
  }
  std::ofstream(folder_ / "problems.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems.txt";
}

// The second district is not sold yet, so it is entered straight away, every zone open, to be
// looked at: each zone by day and by night, at its tower, and its power guide, in both languages.
TEST_F(ShotsTest, SecondDistrictEachZoneByDayAndNight) {
  options_.scene = "Scene2_new";
  const std::vector<std::pair<std::string, PrefValue>> second = {
      {"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 2},
      {"GetMaxSceneIDKey", 2}, {"scene2open_zone_id", 6}, {"Sleepless_CityPowerGuide", 1}};
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-second";
    options_.language = language;
    district_ = options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = second;
      options_.prefs.emplace_back("OfflineTotalSecondscene2", time);
      Start();
      if (std::string(name) == "night") Play("wait 40");
      for (const auto& [zone, tower] : {std::pair{4, "TowerA"}, {5, "TowerB"}, {6, "TowerC"}}) {
        Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", tower,
              (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
        });
      }
    }
    // The landlady's chain at the power plant, on a first entry: each step before its tap.
    options_.prefs = second;
    options_.prefs.pop_back();
    district_ = options_.profile = folder_ / ".profile" / (prefix + "-guide");
    fs::remove_all(options_.profile);
    Start();
    Try(prefix + " power guide", [&] {
      Play(fmt::format("wait-for GuideUI 2 \n follow-guide {}",
                       (folder_ / (prefix + "-guide")).string()));
    });
  }
  std::ofstream(folder_ / "problems-second.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second.txt";
}

// Neon Heights' power plant with each slot's first, second and top model, by night, the top
// models with one broken down: in both languages.
TEST_F(ShotsTest, SecondDistrictPowerPlantModels) {
  options_.scene = "Scene2_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-second";
    options_.language = language;
    for (const int tier : {0, 1, 2}) {
      options_.profile = folder_ / ".profile" / fmt::format("{}-plant-{}", prefix, tier);
      fs::remove_all(options_.profile);
      options_.prefs = {{"bFirstEnterGame", 1},
                        {"GuideInfo", -1},
                        {"CurrentSceneID", 2},
                        {"GetMaxSceneIDKey", 2},
                        {"scene2open_zone_id", 4},
                        {"Sleepless_CityPowerGuide", 1},
                        {"OfflineTotalSecondscene2", "1140"}};
      for (const int slot : {1, 2, 3}) {
        const int machine = 1001 + 3 * (slot - 1) + tier;
        options_.prefs.push_back({fmt::format("scene2{}PowerMachineId", slot), machine});
        if (tier == 2 && slot == 1) {
          options_.prefs.push_back(
              {fmt::format("scene2{}PowerMachineRemainLifeCount", machine), 0});
        }
      }
      Start();
      Try(fmt::format("{} plant, models {}", prefix, tier + 1), [&] {
        Play(fmt::format(
            "look WaterAndElectricRoom/PowerSystem \n zoom -6 \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-plant-models-{}.png", prefix, tier + 1)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-second-plant.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second-plant.txt";
}

// Sunset Bay is entered straight away too, every zone open: each zone by day and by night at its
// terrace and along its canal, the beach, the first canal's quay with the ship moored at it and the
// rich man's yacht tied up while he visits, in both languages.
TEST_F(ShotsTest, ThirdDistrictEachZoneByDayAndNight) {
  options_.scene = "Scene3_new";
  const std::vector<std::pair<std::string, PrefValue>> third = {
      {"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 3},
      {"GetMaxSceneIDKey", 3}, {"scene3open_zone_id", 9}, {"Sunset_CityGuide", 1}};
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-third";
    options_.language = language;
    district_ = options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = third;
      options_.prefs.emplace_back("OfflineTotalSecondscene3", time);
      Start();
      if (std::string(name) == "night") Play("wait 60");
      for (const auto& [zone, terrace] :
           {std::pair{7, "TerraceA"}, {8, "TerraceB"}, {9, "TerraceC"}}) {
        Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", terrace,
              (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
          // And its canal as far as the camera sees: the quays, the boats and the hillside.
          Play(fmt::format(
              "look VehiclePoints/Point{} \n zoom -80 \n wait 1 \n shot {}", zone - 7,
              (folder_ / fmt::format("{}-{}-zone{}-canal.png", prefix, name, zone)).string()));
        });
      }
      Try(fmt::format("{} ship by {}", prefix, name), [&] {
        const auto points = StateCommonPathfindingPoints::Instance();
        const Ref<CarStateData> ship =
            Instantiate<CarStateData>("Ship", points->renter_parent_trans);
        ship->SetPosition(points->take_renter_vehicle_trans.at(0)->Position());
        ship->Init(7);
        // Entering catches the clock up at speed: it moors at the quay within a second.
        Play(fmt::format("look VehiclePoints/Point0 \n zoom -6 \n wait 0.9 \n shot {}",
                         (folder_ / fmt::format("{}-{}-ship.png", prefix, name)).string()));
        Play(fmt::format(
            "look Landlord \n zoom -40 \n drag Landlord MainUI/TopMenu \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-beach.png", prefix, name)).string()));
      });
      Try(fmt::format("{} rich man's yacht by {}", prefix, name), [&] {
        Play(fmt::format(
            "wait-for MainUI/RichMan 150 \n look RichManHome \n zoom -8 \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-rich-man-yacht.png", prefix, name)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-third.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-third.txt";
}

// Sunset Bay's venues, each built and staffed, by day and by night, in both languages.
TEST_F(ShotsTest, ThirdDistrictVenues) {
  options_.scene = "Scene3_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-third-venue";
    options_.language = language;
    options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    const std::vector<std::pair<std::string, PrefValue>> third = {
        {"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 3},
        {"GetMaxSceneIDKey", 3}, {"scene3open_zone_id", 9}, {"Sunset_CityGuide", 1}};
    options_.prefs = third;
    Start();
    SaveEveryVenue();
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      StartDistrictAt(3, third, time);
      // The time away is paid on the way in, if there was any.
      FailureOf("wait-for OfflineUI 3 \n tap OfflineUI/Collect \n wait-gone OfflineUI 5");
      StaffEveryVenue();
      if (std::string(name) == "night") Play("wait 60");
      for (const std::string slot :
           {"MediumSlot_2", "MediumSlot_3", "MediumSlot_4", "MediumSlot_5", "MediumSlot_6",
            "MediumSlot_7", "FishingWharfSlot", "OutdoorCafeSlot", "SeagullParkSlot"}) {
        Try(fmt::format("{} {} by {}", prefix, slot, name), [&] {
          Play(fmt::format("look {}/Countdown \n zoom -20 \n wait 1 \n shot {}", slot,
                           (folder_ / fmt::format("{}-{}-{}.png", prefix, name, slot)).string()));
        });
      }
    }
  }
  std::ofstream(folder_ / "problems-third-venues.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-third-venues.txt";
}

// Winter Valley: each zone, the post bus at the first stop, the frozen lake, the chapel up the
// slopes, and the rich man, who walks in, by day and by night, in both languages.
TEST_F(ShotsTest, FourthDistrictEachZoneByDayAndNight) {
  options_.scene = "Scene4_new";
  const std::vector<std::pair<std::string, PrefValue>> fourth = {
      {"bFirstEnterGame", 1},  {"GuideInfo", -1},          {"CurrentSceneID", 4},
      {"GetMaxSceneIDKey", 4}, {"scene4open_zone_id", 12}, {"WeatherDeliveryGuideInfo", 1}};
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-fourth";
    options_.language = language;
    options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = fourth;
      options_.prefs.emplace_back("OfflineTotalSecondscene4", time);
      Start();
      TapThroughTheNews();
      if (std::string(name) == "night") Play("wait 60");
      TapThroughTheNews();
      for (const auto& [zone, chalet] :
           {std::pair{10, "ChaletA"}, {11, "ChaletB"}, {12, "ChaletC"}}) {
        Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", chalet,
              (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
        });
      }
      Try(fmt::format("{} bus by {}", prefix, name), [&] {
        const auto points = StateCommonPathfindingPoints::Instance();
        const Ref<CarStateData> bus =
            Instantiate<CarStateData>("Bus2", points->renter_parent_trans);
        bus->SetPosition(points->take_renter_vehicle_trans.at(0)->Position());
        bus->Init(10);
        Play(fmt::format("look VehiclePoints/Point0 \n zoom -6 \n wait 0.9 \n shot {}",
                         (folder_ / fmt::format("{}-{}-bus.png", prefix, name)).string()));
        Play(fmt::format(
            "look Landlord \n zoom -40 \n drag Landlord MainUI/TopMenu \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-lake.png", prefix, name)).string()));
      });
      Try(fmt::format("{} slopes by {}", prefix, name), [&] {
        Play(fmt::format("look Scenery/HouseChapel \n zoom -20 \n wait 1 \n shot {}",
                         (folder_ / fmt::format("{}-{}-slopes.png", prefix, name)).string()));
      });
      if (std::string(name) == "day") continue;  // He comes by in the evening.
      Try(fmt::format("{} rich man on foot by {}", prefix, name), [&] {
        // Waiting for him may see in a new day, and its news.
        Play("wait-for MainUI/RichMan 150");
        TapThroughTheNews();
        Play(fmt::format("look RichManPoints/Point0 \n zoom -8 \n wait 1 \n shot {}",
                         (folder_ / fmt::format("{}-{}-rich-man.png", prefix, name)).string()));
      });
    }
  }
  // Each zone under heavy snow, by day: the first day of the cycle that has it.
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-fourth";
    options_.language = language;
    options_.profile = folder_ / ".profile" / (prefix + "-snow");
    fs::remove_all(options_.profile);
    options_.prefs = fourth;
    options_.prefs.emplace_back("OfflineTotalSecondscene4", "600");
    Start();
    TapThroughTheNews();
    Try(fmt::format("{} heavy snow", prefix), [&] {
      int days = 0;
      while (WeatherSystemManager::GetWeatherConfig(days).WeatherType() != EWeatherType::BigSnow) {
        ASSERT_LT(++days, 30) << "the cycle has a day of heavy snow";
      }
      TimeData time = TimeManager::Instance().Time();
      const int64_t day = time.GetTotalDay() + days;
      time.month = day / GAME_DAYS_OF_MONTH;
      time.day = day % GAME_DAYS_OF_MONTH;
      TimeManager::Instance().SetTime(time);
      WeatherSystemManager::Instance()->ChangeWeather();
      ASSERT_EQ(WeatherSystemManager::Instance()->CurrentWeatherType(), EWeatherType::BigSnow);
      TapThroughTheNews();
      for (const auto& [zone, chalet] :
           {std::pair{10, "ChaletA"}, {11, "ChaletB"}, {12, "ChaletC"}}) {
        Play(fmt::format("look {}/Floors/Floor1/Enter \n zoom -20 \n wait 2 \n shot {}", chalet,
                         (folder_ / fmt::format("{}-snow-zone{}.png", prefix, zone)).string()));
      }
    });
  }
  std::ofstream(folder_ / "problems-fourth.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-fourth.txt";
}

// Winter Valley's venues, every one built and staffed, and the first zone's lot for its delivery
// centre: by day and by night, in both languages.
TEST_F(ShotsTest, FourthDistrictVenues) {
  options_.scene = "Scene4_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-fourth-venue";
    options_.language = language;
    options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    const std::vector<std::pair<std::string, PrefValue>> fourth = {
        {"bFirstEnterGame", 1},  {"GuideInfo", -1},          {"CurrentSceneID", 4},
        {"GetMaxSceneIDKey", 4}, {"scene4open_zone_id", 12}, {"WeatherDeliveryGuideInfo", 1}};
    options_.prefs = fourth;
    Start();
    SaveFullDistrict();
    SaveEveryVenue();
    // Staffing a full district takes a while: the night pass sets out at 18:30, so that its
    // pictures are taken before midnight brings the next day's banner.
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1110", "night"}}) {
      StartDistrictAt(4, fourth, time);
      FailureOf("wait-for OfflineUI 3 \n tap OfflineUI/Collect \n wait-gone OfflineUI 5");
      StaffEveryVenue();
      TapThroughTheNews();
      if (std::string(name) == "night") Play("wait 60");
      TapThroughTheNews();
      for (const std::string slot :
           {"MediumSlot_2", "MediumSlot_3", "MediumSlot_4", "MediumSlot_5", "MediumSlot_6",
            "SeagullParkSlot", "ParkSlot", "SquareDanceSlot"}) {
        Try(fmt::format("{} {} by {}", prefix, slot, name), [&] {
          Play(fmt::format("look {}/Countdown \n zoom -20 \n wait 1 \n shot {}", slot,
                           (folder_ / fmt::format("{}-{}-{}.png", prefix, name, slot)).string()));
        });
      }
      for (const auto& [zone, chalet] :
           {std::pair{10, "ChaletA"}, {11, "ChaletB"}, {12, "ChaletC"}}) {
        Try(fmt::format("{} furnished zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", chalet,
              (folder_ / fmt::format("{}-{}-furnished-zone{}.png", prefix, name, zone)).string()));
        });
      }
      // A room's panel, with the valley's own pieces named in it.
      Try(fmt::format("{} room panel by {}", prefix, name), [&] {
        Play(fmt::format(
            "look Room100003 \n tap Room100003 \n wait-for RoomUpdateUI/Piece \n wait 0.5 \n "
            "shot {} \n back \n wait-gone RoomUpdateUI 2",
            (folder_ / fmt::format("{}-{}-RoomUpdateUI.png", prefix, name)).string()));
      });
      Try(fmt::format("{} delivery lot by {}", prefix, name), [&] {
        Play(fmt::format(
            "look DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n zoom -20 "
            "\n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-delivery-lot.png", prefix, name)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-fourth-venues.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-fourth-venues.txt";
}

// Neon Heights' taxi at the first zone's kerb, and the rich man's car waiting there while he
// visits: by day and by night, in both languages.
TEST_F(ShotsTest, SecondDistrictTaxiAndRichManCar) {
  options_.scene = "Scene2_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-second";
    options_.language = language;
    options_.profile = folder_ / ".profile" / (prefix + "-vehicles");
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = {{"bFirstEnterGame", 1},          {"GuideInfo", -1},
                        {"CurrentSceneID", 2},           {"GetMaxSceneIDKey", 2},
                        {"scene2open_zone_id", 4},       {"RichManDailyHandselDiamon", 100},
                        {"Sleepless_CityPowerGuide", 1}, {"OfflineTotalSecondscene2", time}};
      Start();
      if (std::string(name) == "night") Play("wait 40");
      Try(fmt::format("{} taxi by {}", prefix, name), [&] {
        const auto points = StateCommonPathfindingPoints::Instance();
        const Ref<CarStateData> taxi =
            Instantiate<CarStateData>("Taxi", points->renter_parent_trans);
        taxi->SetPosition(points->take_renter_vehicle_trans.at(0)->Position());
        taxi->Init(4);
        Play(fmt::format("look Taxi \n zoom -8 \n wait 4.6 \n shot {}",
                         (folder_ / fmt::format("{}-{}-taxi.png", prefix, name)).string()));
      });
      Try(fmt::format("{} rich man's car by {}", prefix, name), [&] {
        Play(
            fmt::format("wait-for MainUI/RichMan 150 \n look RichManHome \n zoom -8 \n wait 1 \n "
                        "shot {}",
                        (folder_ / fmt::format("{}-{}-rich-man-car.png", prefix, name)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-second-vehicles.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second-vehicles.txt";
}

// The second district's street life: the tram by day, the zone beyond a hoarding, the tower and
// the beat signs by night, and a power cut.
TEST_F(ShotsTest, SecondDistrictStreetLife) {
  options_.scene = "Scene2_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "") + "-second-life";
    options_.language = language;
    const auto shot = [&](std::string_view name) {
      return (folder_ / fmt::format("{}-{}.png", prefix, name)).string();
    };
    for (const auto& [zone, time] : {std::pair{4, "425"}, std::pair{6, "1150"}}) {
      options_.profile = folder_ / ".profile" / fmt::format("{}-{}", prefix, zone);
      fs::remove_all(options_.profile);
      options_.prefs = {{"bFirstEnterGame", 1},         {"GuideInfo", -1},
                        {"CurrentSceneID", 2},          {"GetMaxSceneIDKey", 2},
                        {"scene2open_zone_id", zone},   {"OfflineTotalSecondscene2", time},
                        {"Sleepless_CityPowerGuide", 1}};
      Start();
      Try(fmt::format("{} zone {}", prefix, zone), [&] {
        if (zone == 4) {
          Play(
              fmt::format("zoom -4 \n look Tram \n wait 6 \n shot {} \n look Env2/Zone5Hoarding "
                          "\n wait 1 \n shot {}",
                          shot("tram"), shot("zone5-shut")));
          return;
        }
        Play(fmt::format("zoom -8 \n look Env2/Zone6Landmark/Tower \n wait 2 \n shot {}",
                         shot("tower-and-beats")));
        PowerSystemManager::Instance()->SetPowerState(false);
        Play(fmt::format("look WaterAndElectricRoom/PowerSystem \n wait 1.2 \n shot {}",
                         shot("blackout")));
      });
    }
  }
  std::ofstream(folder_ / "problems-second-life.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second-life.txt";
}

// The later districts full and let, at 10:00: the first zone of each, its missions, Neon
// Heights' power plant and Winter Valley's depot with its orders, couriers and stock, in both
// languages.
TEST_F(ShotsTest, LaterDistrictsPanels) {
  struct District {
    int id;
    const char* scene;
    const char* name;
    int last_zone;
    const char* first_block;
    std::vector<std::pair<const char*, std::string>> panels;  // file, taps
  };
  constexpr const char* kDepot =
      "DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center";
  const std::string depot = fmt::format(
      "look {0} \n tap {0} \n wait-for DeliveryCenterUI/OrderTab 5 \n wait 0.5", kDepot);
  const std::string missions = "tap MainUI/Missions \n wait-for MissionUI \n wait 0.5";
  const std::vector<District> districts = {
      {2,
       "Scene2_new",
       "second",
       6,
       "TowerA",
       {{"MissionUI", missions},
        {"PowerMachineUI", "tap MainUI/Power \n wait-for PowerMachineUI 5 \n wait 1"}}},
      {3, "Scene3_new", "third", 9, "TerraceA", {{"MissionUI", missions}}},
      {4,
       "Scene4_new",
       "fourth",
       12,
       "ChaletA",
       {{"MissionUI", missions},
        {"DeliveryCenterUI", depot},
        {"DeliveryCenterUI-couriers", depot + " \n tap DeliveryCenterUI/StaffTab \n wait 0.5"},
        {"DeliveryCenterPurchaseUI", depot +
                                         " \n tap DeliveryCenterUI/PurchaseButton \n"
                                         "wait-for DeliveryCenterPurchaseUI/Goods 2 \n wait 1"}}},
  };
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = Replace(EnumName(language), "_CHS", "");
    options_.language = language;
    for (const District& district : districts) {
      options_.scene = district.scene;
      options_.profile = folder_ / ".profile" / fmt::format("{}-{}-panels", prefix, district.name);
      fs::remove_all(options_.profile);
      const std::vector<std::pair<std::string, PrefValue>> prefs = {
          {"bFirstEnterGame", 1},
          {"GuideInfo", -1},
          {"CurrentSceneID", district.id},
          {"GetMaxSceneIDKey", district.id},
          {fmt::format("scene{}open_zone_id", district.id), district.last_zone},
          {"Sleepless_CityPowerGuide", 1},
          {"Sunset_CityGuide", 1},
          {"WeatherDeliveryGuideInfo", 1},
          {fmt::format("scene{}Coin", district.id), 200000},
          // The depot's first courier, hired in its lesson, and a second; some stock bought.
          {"DCStaff10", "-1|-1"},
          {"DCAllStock10", "100 6|101 4|102 2"}};
      options_.prefs = prefs;
      Start();
      SaveFullDistrict();
      SaveEveryVenue();
      // First the first zone, its rooms let and furnished, as the district looks when full.
      std::vector<std::pair<const char*, std::string>> shots = {
          {"furnished",
           fmt::format("look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1", district.first_block)}};
      shots.insert(shots.end(), district.panels.begin(), district.panels.end());
      for (const auto& [file, taps] : shots) {
        Try(fmt::format("{} {} {}", prefix, district.name, file), [&] {
          StartDistrictAt(district.id, prefs, "600");
          FailureOf("wait-for OfflineUI 3 \n tap OfflineUI/Collect \n wait-gone OfflineUI 5");
          TapThroughTheNews();
          StaffEveryVenue();
          // Half an hour of the district's life, for its figures to move.
          Play("wait 30");
          TapThroughTheNews();
          if (district.id == 4) OrderFromTheFirstZone();
          FailureOf("wait-gone MissionTipsUI 6");
          Play(fmt::format(
              "{} \n shot {}", taps,
              (folder_ / fmt::format("{}-{}-{}.png", prefix, district.name, file)).string()));
          ExpectFramesAsDrawnWhole(kFramesCompared);
        });
      }
    }
  }
  std::ofstream(folder_ / "problems-later-panels.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-later-panels.txt";
}

}  // namespace
}  // namespace doorstep
