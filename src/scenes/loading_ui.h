#pragma once

#include <string>

#include "scenes/loading_bar.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Where a switch leads: a district, one of the landlord's rooms, the board game or a commission.
enum class SceneSwitchType { goMain, goLandLord, goChess, goBuildingSystemMission };

// The one way from scene to scene. It covers the screen with a picture of the destination, loads
// it behind a progress bar, and goes with the old scene; so while it exists a switch is under way.
// Whoever leaves a district calls GameDataManager::OnReloadGame first.
class LoadingUI final : public ABaseSingletonFloatCanvas<LoadingUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LoadingUI"};

  // Leaves this district for another, which must be unlocked.
  static void GoToDistrict(int scene_id);

  // Only the first call counts.
  void Init(std::string scene_name, SceneSwitchType type);

 private:
  void ShowDestination(SceneSwitchType type);
  Routine LoadScene();

  Child<Object> scene_icon_obj_{this, "SceneIconObj"};
  Child<Text> scene_name_{this, "SceneName"};
  Child<Image> scene_icon_{this, "SceneIcon"};
  Child<Image> landlord_obj_{this, "LandlordObj"};
  Child<Object> chess_obj_{this, "ChessObj"};
  Child<Object> building_mission_obj_{this, "BuildingMissionObj"};
  Child<Text> tips_{this, "Tips"};
  Child<LoadingBar> bar_{this, "LoadingBar"};
  std::string load_scene_name_;
};

}  // namespace doorstep
