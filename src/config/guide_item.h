#pragma once

#include <string>

#include "core/language/language_type.h"

namespace doorstep {

// One step of a tutorial, with its line already translated. The id's thousands name its chain.
struct GuideItem {
  int guide_id = 0;
  int next_guide_id = 0;  // On a chain's last step, the first of the chain to remember.
  std::string guide_string;
  float mask_percent = 0;  // From 0 to 255.
  bool show = false;
  bool show_finger = false;
  int end_flag = 0;  // 1 on a chain's last step.
  std::string guide_finger_path;
  bool world_finger_obj = false;
  std::string guide_target_path;
  LanguageType language_type = LanguageType::Chinese_CHS;
};

}  // namespace doorstep
