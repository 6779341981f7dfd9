/*
 * Answers where the player is and carries the state of a scene change. Lookups go through
 * SavedDistrict, so a damaged id falls back to the first district, while the change's map id and
 * flag live in memory for one run.
 */
#include "save/values/game.h"

#include "config/districts.h"
#include "core/framework/feature.h"
#include "platform/base/per_run.h"

namespace doorstep::GameDataManager {
namespace {

struct SceneChange {
  int map_id = 0;
  bool under_way = false;
};

}  // namespace

int SavedDistrict::operator()() const {
  const int id = SavedInt::operator()();
  if (FindDistrict(id)) return id;
  // A stored 0 falls back silently; any other unknown number is also noted. The stored value is
  // not mended here.
  if (id != 0) Prefs::NoteUnreadable(Key(), "a district");
  return FirstDistrictId();
}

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
  // With 4 saved as current and 2 as highest, 2 is written back and the result is "Scene2_new".
  if (CurrentSceneID() > GetMaxSceneID()) CurrentSceneID.Set(GetMaxSceneID());
  if (!FindDistrict(CurrentSceneID())) CurrentSceneID.Set(FirstDistrictId());
  return GetDistrictSceneName(CurrentSceneID());
}

// The features leave in their declared order.
void OnReloadGame() {
  RunFeatureSteps(&FeatureSteps::leave);
  // Raised last, so the leave steps run before the flag is set.
  SetDoubleSpeedForChangeScene(true);
}

int CurrentMapID() { return PerRun<SceneChange>().map_id; }
void SetCurrentMapID(int scene_id) { PerRun<SceneChange>().map_id = scene_id; }
bool DoubleSpeedForChangeScene() { return PerRun<SceneChange>().under_way; }
void SetDoubleSpeedForChangeScene(bool changing) { PerRun<SceneChange>().under_way = changing; }

}  // namespace doorstep::GameDataManager
