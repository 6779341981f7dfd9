#pragma once

#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

// "Mission complete", with the mission's text, for three seconds. A later tip lies above an
// earlier one: `sequeue` raises its canvas, and the main missions pass their running count.
class MissionTipsUI final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/MissionTipsUI";
  static constexpr float kSeconds = 3;

  static Ref<MissionTipsUI> Create();
  void Init(std::string_view mission_des, int sequeue);
  void DestroySelf() { DestroyObject(); }

 private:
  Child<Text> mission_text_{this, "Content"};
};

// The same for the Christmas activity's tasks: its text as it stands.
class MissionTipsChristmasUI final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/MissionTipsChristmasUI";

  static Ref<MissionTipsChristmasUI> Create();
  void Init(std::string_view mission_des, int sequeue);
  void DestroySelf() { DestroyObject(); }

 private:
  Child<Text> mission_text_{this, "Content"};
};

}  // namespace doorstep
