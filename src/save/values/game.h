// Where the player is in the game as a whole.
#pragma once

#include <string>

#include "platform/storage/saved.h"
#include "save/values/guarded.h"

namespace doorstep {
class BigSceneRow;
}

namespace doorstep::GameDataManager {

// A district's id. A stored 0, or any number that names no district, reads as the default.
class SavedDistrict : public SavedInt {
 public:
  using SavedInt::SavedInt;

  int operator()() const;
};

// The district the player is in, 1 to 4, and the highest one unlocked.
inline constexpr SavedDistrict CurrentSceneID{"CurrentSceneID", 1};
inline constexpr SavedDistrict GetMaxSceneID{"GetMaxSceneIDKey", 1};

// The series number that every archive carries.
constexpr int GetSerialId() { return 1; }

// The row of the district the player is in, or none (see config/districts.h).
BigSceneRow CurrentDistrict();
// Whether pets live in the district the player is in.
bool IsPetScene();
// Whether a panel that has a second template shows it in the district the player is in.
bool UsesSecondPanels();

inline std::string GetDistrictSceneName(int scene_id) { return Format("Scene{0}_new", scene_id); }
// The current district's scene. First mends a CurrentSceneID that is locked or does not exist.
std::string GetCurrentSceneName();

// Every flow that reloads or switches the scene calls this first.
void OnReloadGame();

// These two last for the run only.

// The district being loaded.
int CurrentMapID();
void SetCurrentMapID(int scene_id);
// True from OnReloadGame until the next district has reset its clock, or the clock is next saved.
// Queues and cloud saving rest meanwhile.
bool DoubleSpeedForChangeScene();
void SetDoubleSpeedForChangeScene(bool changing);

}  // namespace doorstep::GameDataManager
