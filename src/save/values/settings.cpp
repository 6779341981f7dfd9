/*
 * Combines saved settings with values that last for one run. The view mode and the redemption id
 * each have a run value that takes precedence over the saved one.
 */
#include "save/values/settings.h"

#include <iterator>

#include "platform/base/per_run.h"
#include "platform/base/random.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedInt kVisionMode{"VisionMode"};

struct RunSettings {
  bool once_vision_mode = false;
  std::string redemption_code_user_id;
};

}  // namespace

std::string GetLanguageNameText(LanguageType type) {
  constexpr const char* kNames[] = {"Chinese_CHS", "Chinese_TC", "English", "Japanese", "Korean",
                                    "Vietnamese",  "French",     "Thai",    "German",   "Spanish",
                                    "Portuguese",  "Italian",    "Arabic",  "Russian",  "Turkish"};
  // -1 becomes a huge unsigned index, so it reads as English, like a number past the table.
  const auto index = static_cast<size_t>(type);
  return Concat("Language_", index < std::size(kNames) ? kNames[index] : "English");
}

int VisionMode() { return OnceVisionMode() ? 1 : kVisionMode(); }
bool OnceVisionMode() { return PerRun<RunSettings>().once_vision_mode; }

void SetVisionMode(int mode) {
  // Mode 2 raises the run flag and leaves the saved mode alone; 0 clears the flag and is saved; 1
  // is saved without touching the flag.
  if (mode == 0 || mode == 2) PerRun<RunSettings>().once_vision_mode = mode == 2;
  if (mode != 2) kVisionMode.Set(mode);
}

std::string GetRedemptionCodeUserId() {
  std::string& id = PerRun<RunSettings>().redemption_code_user_id;
  // An id is drawn and saved only when neither the run nor the save has one.
  if (id.empty() && RedemptionCodeUserId().empty()) RedemptionCodeUserId.Set(Random::Guid());
  if (id.empty()) id = RedemptionCodeUserId();
  return id;
}

}  // namespace doorstep::GameDataManager
