// The player's settings and ids.
#pragma once

#include <string>

#include "platform/storage/saved.h"

namespace doorstep {
enum class LanguageType : int;
}

namespace doorstep::GameDataManager {

inline constexpr SavedFloat SoundVolumes{"SoundVolumes", 1};
inline constexpr SavedFloat MusicVolumes{"MusicVolumes", 1};
inline constexpr SavedBool IsPersonalizedAd{"IsPersonalizedAd", true};

// A LanguageType, or -1 until the player has chosen one.
inline constexpr SavedInt languageType{"CurLanguageType", -1};
// The text key of a language's name in the picker.
std::string GetLanguageNameText(LanguageType type);

// The camera's view mode. Setting 2 gives mode 1 for this run only, and setting 0 ends that.
int VisionMode();
void SetVisionMode(int mode);
bool OnceVisionMode();

inline constexpr SavedString UserOpenID{"UserOpenID"};
inline constexpr SavedString MiUID{"MiUID"};
inline constexpr SavedInt AgreeWxLogin{"AgreeWxLogin"};

inline constexpr SavedString RedemptionCodeUserId{"RedemptionCodeUserId"};
// Draws the id the first time it is needed.
std::string GetRedemptionCodeUserId();

}  // namespace doorstep::GameDataManager
