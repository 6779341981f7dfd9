#include "save/values/game.h"

#include "config/districts.h"
#include "core/session/time_manager.h"
#include "platform/base/per_run.h"
#include "shell/app/game_app.h"
#include "shell/hud/main_ui.h"

namespace doorstep::GameDataManager {
namespace {

struct SceneChange {
  int map_id = 0;
  bool under_way = false;
};

}  // namespace

BigSceneRow CurrentDistrict() { return FindDistrict(CurrentSceneID()); }

bool IsPetScene() {
  const BigSceneRow district = CurrentDistrict();
  return district && district.HasPets();
}

bool UsesSecondPanels() {
  const BigSceneRow district = CurrentDistrict();
  return district && district.SecondPanels();
}

std::string GetCurrentSceneName() {
  if (CurrentSceneID() > GetMaxSceneID()) CurrentSceneID.Set(GetMaxSceneID());
  if (!FindDistrict(CurrentSceneID())) CurrentSceneID.Set(FirstDistrictId());
  return GetDistrictSceneName(CurrentSceneID());
}

void OnReloadGame() {
  // Rewards still in the air belong to the district that is being left.
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->FinishMoneyEffects();
  if (const Ref<GameApp> app = GameApp::Instance()) app->SaveSomeData();
  // The power plant keeps its wear timers as it goes (its leave step and its destruction).
  TimeManager::Instance().OnGameRestart();
  SetDoubleSpeedForChangeScene(true);
}

int CurrentMapID() { return PerRun<SceneChange>().map_id; }
void SetCurrentMapID(int scene_id) { PerRun<SceneChange>().map_id = scene_id; }
bool DoubleSpeedForChangeScene() { return PerRun<SceneChange>().under_way; }
void SetDoubleSpeedForChangeScene(bool changing) { PerRun<SceneChange>().under_way = changing; }

}  // namespace doorstep::GameDataManager
