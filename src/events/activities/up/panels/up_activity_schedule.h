#pragma once

#include "platform/scene/parts.h"

namespace doorstep {

class Image;
class Text;

// The race's count against its next threshold, on the HUD beside the activities' buttons while an
// upgrade panel is open; gone once the last threshold is reached, and when no race counts.
class UpActivitySchedule final : public Component {
 private:
  void OnUpdate() override;

  Child<Object> body_{this, "Body"};
  Child<Image> fill_{this, "Body/Progress/Fill"};
  Child<Text> text_{this, "Body/Progress/Value"};
  int shown_level_ = -1;
  int shown_target_ = -1;
};

}  // namespace doorstep
