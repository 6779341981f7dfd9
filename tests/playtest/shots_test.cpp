// `./check --shots`: a picture of every panel, and of each zone by day and by night, in both
// languages, into the folder that DOORSTEP_SHOTS names. A panel is shot as a player meets it, in
// the full district or in a new one set up for it, opened by taps on what it belongs to or with the
// texts the game gives it; any other template in Prefabs/UI whose root is a panel is opened bare.
// Today's panels are listed below; a new one declares its picture with DOORSTEP_PANEL_SHOT in the
// tests of its own feature.
// The fixture is in shots.h, and the later districts have their own files.

#include <cstdlib>
#include <fstream>
#include <set>

#include "city/prosperity/panels/prosperity_level_helper_ui.h"
#include "city/prosperity/panels/prosperity_level_upgrade_ui.h"
#include "core/language/language_manager.h"
#include "economy/offline/panels/offline_ui.h"
#include "economy/speedup/panels/add_speed_ui.h"
#include "notices/compensation_ui.h"
#include "notices/no_net_ui.h"
#include "notices/privacy_ui.h"
#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "playtest/shots.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "support/full_district.h"
#include "support/panel_shots.h"
#include "support/shot_language.h"
#include "support/venues.h"
#include "ui/base/tr.h"
#include "ui/dialogs/bubble_tip_ui.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/second_confirm_delete_ui.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

namespace fs = std::filesystem;

namespace {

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

// Panels that the pictures of their own features show filled: the weather's, the pets', the
// house's, the later districts', the calendar's, the commissions' and the board's, and those that
// a journey draws as a player meets them (its pictures are in build/shots/ after `./check`). A
// bare picture of one would only stand in for the true one, or overwrite it.
const std::set<std::string, std::less<>> kShotFilledElsewhere = {
    // The weather's
    "WeatherUI", "WeatherTipsUI", "DeliveryEventUI",
    // the pets'
    "RoomRentUIForPet", "RoomUpdateUIForPet", "PetFurnitureShopUI",
    // the house's
    "BackpackUI", "BuildingLayoutController", "ClearAllFurnitureComfirm", "FurnitureShopUI",
    "FurnitureDescriptionBackpackUI", "FurnitureRetrievalUI", "FurnitureOrderUI",
    "NormalNoticeUI_Close", "ReplaceSchemeUI", "SchemeDescriptionUI", "FurnitureDescriptionUI",
    "SecondConfirmDeleteUI",
    // the later districts' (shots_neon_heights_test.cpp, shots_later_panels_test.cpp),
    "GuideUI", "PowerMachineUI", "DeliveryCenterUI", "DeliveryCenterPurchaseUI",
    // the sign-in week's and the race's (activity_panels_shots_test.cpp),
    "ActivitySignUI", "UpActivityUI",
    // the commissions' (mission_shots_test.cpp),
    "BuildingMissionEndUI", "BuildingMissionListUI", "BuildingMissionTagStatisticsUI",
    // the face puzzle's notices and track (face_puzzle_panels_test.cpp),
    "FacePuzzleNoticeComingUI", "FacePuzzleNoticeUI", "FacePuzzleRewardUI",
    // the journeys': the comics, a district's loading, the rewards of a jigsaw's chest and of a
    // card, a commission's card, request and returned pieces, a shopkeepers' draw,
    "CartoonCanvas", "CartoonCanvas_BuildingSystem", "LoadingUI", "BonusUI", "RewardGainUI",
    "BuildingMissionActivityUI", "BuildingMissionDialogUI", "BuildingMissioniReturnFurnitureUI",
    "LeaderLotteryTransitionUI",
    // the board's (board_shots_test.cpp) and its festival shop (festival_shots_test.cpp).
    "ChessAddDiceUI", "ChessEventUI", "ChessInfoUI", "ChessMiniGameCameraUI", "ChessMiniGameUI",
    "ChessNoticeComingUI", "ChessNoticeDuringUI", "ChessResultUI", "ChessTalkUI",
    "FestivalChessExchangeShopUI", "ExchangeCoinAndDiamond", "FurnitureDescriptionAndBuyUI"};

// The listed panels in their order, then the declared ones.
const std::vector<FilledPanel>& FilledPanels() {
  static const std::vector<FilledPanel> panels = [] {
    std::vector<FilledPanel> all = ListedPanels();
    all.insert(all.end(), DeclaredPanelShots().begin(), DeclaredPanelShots().end());
    return all;
  }();
  return panels;
}

}  // namespace

void ShotsTest::ShootZones(const std::string& prefix) {
  for (const auto& [zone, room] : ARoomOfEachZone()) {
    Try(fmt::format("zone {}", zone), [&] {
      Play(fmt::format("look Room{} \n wait 1 \n shot {}", room,
                       (folder_ / fmt::format("{}-zone{}.png", prefix, zone)).string()));
      ExpectFramesAsDrawnWhole(kFramesCompared);
    });
  }
}

// Each from a fresh start at 10:00, so that nothing of the one before is left open.
void ShotsTest::ShootFilledPanels(const std::string& language) {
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

void ShotsTest::ShootBarePanels(const std::string& language) {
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

namespace {

TEST_F(ShotsTest, EveryPanelAndEachZoneByDayAndNight) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = ShotLanguage(language);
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

}  // namespace
}  // namespace doorstep
