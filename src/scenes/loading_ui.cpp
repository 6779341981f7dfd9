/*
 * Carries a scene switch from the request to the release of the new scene. Init records the scene
 * name, dresses the panel for the kind of destination and starts LoadScene, which loads the scene
 * held, waits for the bar and then lets it go. GoToDistrict is the entry for districts: it runs
 * the leave steps and stores the new district before it opens the panel.
 */
#include "scenes/loading_ui.h"

#include "decoration/missions/building_mission_manager.h"
#include "platform/scene/scene_manager.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "save/values/settings.h"
#include "tables/big_scene.h"
#include "tables/building_mission.h"
#include "tables/building_system_room.h"

namespace doorstep {

REGISTER_COMPONENT(LoadingUI);

namespace {

// The last glide to 100 takes this long too, so even an instant load keeps the panel up for about
// 3 seconds.
constexpr float kBarSeconds = 3;

}  // namespace

void LoadingUI::GoToDistrict(int scene_id) {
  // With a switch under way nothing is touched, not even the current district.
  if (!InstanceIsNull()) return;
  // Comes before the id changes, so the leave steps still find the old district as the current
  // one.
  GameDataManager::OnReloadGame();
  GameDataManager::CurrentSceneID.Set(scene_id);
  // A locked id is lowered here to the highest unlocked district, whose scene is then loaded.
  Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
}

void LoadingUI::Init(std::string scene_name, SceneSwitchType type) {
  // A stored name marks the panel as started.
  if (!load_scene_name_.empty()) return;
  load_scene_name_ = std::move(scene_name);
  ShowDestination(type);
  StartRoutine(LoadScene());
}

void LoadingUI::ShowDestination(SceneSwitchType type) {
  using enum SceneSwitchType;
  scene_icon_obj_->SetActive(type == goMain);
  // A commission uses the landlord picture as well, with its own sprite set below.
  landlord_obj_->SetActive(type == goLandLord || type == goBuildingSystemMission);
  chess_obj_->SetActive(type == goChess);
  building_mission_obj_->SetActive(type == goBuildingSystemMission);

  switch (type) {
    case goMain:
      GameDataManager::SetCurrentMapID(GameDataManager::CurrentSceneID());
      if (const BigSceneRow district = BigSceneReps().GetByPK(GameDataManager::CurrentMapID())) {
        scene_name_->SetContent(Tr(district.SceneName()));
        scene_icon_->SetSprite(Concat("Scene1/SceneIcon/", district.SceneIcon()));
      }
      tips_->SetContent(Tr("LoadingUI_Tip3"));
      break;
    case goLandLord:
      if (const auto room =
              BuildingSystemRoomReps().GetByPK(GameDataManager::CurrentLandlordID())) {
        landlord_obj_->SetSprite(Concat("Common/LandlordIcon/", room.LandlordIcon()));
        landlord_obj_->SetNativeSize();
      }
      tips_->SetContent(Tr("LoadingUI_Tip"));
      break;
    case goChess:
      tips_->SetContent(Tr("LoadingUI_Tip2"));
      break;
    case goBuildingSystemMission:
      if (const BuildingMissionRow mission = BuildingMissionReps().GetByPK(
              BuildingMissionManager::Instance()->CurrentDecorationMissionId())) {
        const std::string icon = BuildingMissionManager::GetBuildingMissionMapIcon(mission.MapID());
        if (!icon.empty()) {
          landlord_obj_->SetSprite(Concat("Common/LandlordIcon/", icon));
          landlord_obj_->SetNativeSize();
        }
      }
      tips_->SetContent(Tr("BuildingMissionDialogUI_Tip"));
      break;
  }
}

Routine LoadingUI::LoadScene() {
  bar_->Begin(kBarSeconds, [](int n) { return Concat(Tr("LoadingUI_Loading"), n, "%"); });
  const std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(load_scene_name_, true);
  co_await bar_->Follow(load);
  GameDataManager::AgreeWxLogin.Set(0);
  // Comes last, because the new scene replaces the old one and this panel with it.
  load->held = false;
}

}  // namespace doorstep
