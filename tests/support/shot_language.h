#pragma once

#include <string>

#include "core/language/language_manager.h"
#include "platform/base/strings.h"

namespace doorstep {

// A language as the shots' file names spell it: "Chinese" or "English".
inline std::string ShotLanguage(LanguageType language) {
  return Replace(EnumName(language), "_CHS", "");
}

}  // namespace doorstep
