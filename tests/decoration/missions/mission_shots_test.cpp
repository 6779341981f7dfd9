// `./check --shots`: each building mission's map furnished to its piece limit, with its brief, its
// pieces by tag, the room switcher and the client's verdict a step at a time, in both languages,
// into the folder that DOORSTEP_SHOTS names. Without it the test is skipped.

#include "core/language/language_manager.h"
#include "core/session/time_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/missions/panels/building_mission_activity_ui.h"
#include "decoration/missions/panels/building_mission_end_ui.h"
#include "decoration/missions/panels/building_mission_list_ui.h"
#include "events/activities/cloud_activity_info.h"
#include "platform/base/strings.h"
#include "save/values/tutorial.h"
#include "support/district_test.h"
#include "support/panel_shots.h"
#include "support/shot_language.h"
#include "support/shots_folder.h"
#include "tables/building_mission.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// The commissions' week announced on the HUD, five days before it starts, as its grey button
// opens it; and the brief's help, as its question mark opens it.
CloudActivityInfo CommissionsToCome() {
  const DateTime today = TimeManager::Instance().GetServerDateTime().Date();
  CloudActivityInfo info;
  info.Type = CloudActivityType::BuildingMission;
  info.ComingTime = today;
  info.StartTime = today.AddDays(5);
  info.EndTime = today.AddDays(12).AddSeconds(-1);
  info.Key = "BuildingMission&shots";
  info.LevelLimit = 5;  // as the shipped schedule has it
  return info;
}
DOORSTEP_PANEL_SHOT(BuildingMissionNoticeComingUI,
                    {"BuildingMissionNoticeComingUI", "BuildingMissionNoticeComingUI", "wait 1",
                     [] { BuildingMissionNoticeComingUI::Instance()->Open(CommissionsToCome()); }});
DOORSTEP_PANEL_SHOT(BuildingMissionHelperUI,
                    {"BuildingMissionHelperUI", "BuildingMissionHelperUI", "wait 0.6",
                     [] { BuildingMissionHelperUI::Instance()->InitUI(); }});

constexpr LanguageType kLanguages[] = {LanguageType::Chinese_CHS, LanguageType::English};
// A commission on each map, and pieces of every kind to furnish it with.
constexpr int kMissionOnMap[] = {101, 204, 211};
constexpr int kPieces[] = {1, 2, 3, 4, 5, 12, 51, 18, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17};

class MissionShotsTest : public DistrictTest {
 protected:
  void SetUp() override {
    const fs::path shots = ShotsFolder();
    if (shots.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
    folder_ = shots / "house" / "missions";
    fs::create_directories(folder_);
  }

  static MissionGridBuildingSystem& Map() { return *MissionGridBuildingSystem::Instance(); }

  // Up to the limit, each piece on the first cell along a diagonal sweep that takes it.
  static void FurnishToTheLimit() {
    const int limit = Map().CurMissionCfg().LimitCount();
    for (const int id : kPieces) {
      if (Map().CurPlacedLimitCount() >= limit) return;
      GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(id, 1);
      for (int step = 0; step < 200; ++step) {
        Map().HoldingOnUI(id);
        Map().SetState(GridBuildingSystem::BuildingStateType::InEditor);
        const Vec2i cell{2 + step * 3 % 14, 2 + step * 5 % 14};
        Map().SetPlacedObjTargetPosition(Map().CurrentMapGrid().GetCellCenterWorld(cell));
        Map().OnInEditorState(nullptr, true);
        if (Map().PlacedCurItem()) break;
        Map().ResetCurItem();
      }
    }
  }

  void Shot(const std::string& name) {
    Play("wait 1 \n shot " + (folder_ / (name + ".png")).string());
  }

  fs::path folder_;
};

TEST_F(MissionShotsTest, EveryMapFurnishedWithItsBriefAndItsTags) {
  for (const LanguageType language : kLanguages) {
    options_.language = language;
    Start();
    const std::string name = ShotLanguage(language);
    GameDataManager::PlaceRenterGuideInfo.Set(1);
    GameDataManager::BuildingMissionChangeRoomTip.Set(1);
    for (const int mission : kMissionOnMap) {
      const Ref<BuildingMissionManager> manager = BuildingMissionManager::Instance();
      manager->ForceRefreshDailyBuildingMission(mission);
      manager->GetMissionInfo(mission)->SetState(MissionState::Decoration);
      ASSERT_TRUE(manager->GoBuildingMissionMap(mission));
      Play("wait-for Editor 20 \n wait 1");
      const std::string map = Concat(name, "-map", BuildingMissionReps().GetByPK(mission).MapID());
      Shot(map + "-empty");
      FurnishToTheLimit();
      Shot(map + "-full");
      Play("tap BuildingSystemMissionMainUI/MissionList \n wait-for BuildingMissionListUI");
      Shot(map + "-brief");
      Play("tap BuildingMissionListUI/Close \n wait-gone BuildingMissionListUI");
      Play("tap BuildingSystemMissionMainUI/Statistics \n wait-for BuildingMissionTagStatisticsUI");
      Shot(map + "-by_tag");
      Play("tap BuildingMissionTagStatisticsUI/Close \n wait-gone BuildingMissionTagStatisticsUI");
      Play("tap BuildingSystemMissionMainUI/Room \n wait-for ChangeBuildingSystemRoomUI");
      Shot(map + "-rooms");
      Play("tap ChangeBuildingSystemRoomUI/Close \n wait-gone ChangeBuildingSystemRoomUI");
      // The verdict's steps, each caught as the client's hearts or cloud show; left before it pays.
      const BuildingMissionRow& cfg = Map().CurMissionCfg();
      BuildingMissionEndUI::Instance()->OpenUI(cfg, false);
      const int steps = 1 + cfg.AvoidFurniture().size() + cfg.ExtraScoreFurniture().size();
      for (int step = 0; step < steps; ++step) {
        if (step > 0) Play("tap BuildingMissionEndUI/Continue");
        Play(Concat("wait 0.5 \n shot ",
                    (folder_ / Concat(map, "-verdict", step, ".png")).string()));
      }
      BuildingMissionEndUI::Instance()->Close();
      Play("tap BuildingSystemMissionMainUI/Back \n wait-for MainUI 20 \n wait 1");
    }
  }
}

}  // namespace
}  // namespace doorstep
