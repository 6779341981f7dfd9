#pragma once

#include <vector>

#include "ui/framework/panel.h"
#include "ui/lists/flip_page_circular_scroll_view.h"

namespace doorstep {

// The prosperity levels, a page each: those reached and the next, opened on the last.
class ProsperityLevelUI final : public ABaseSingletonFloatCanvas<ProsperityLevelUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ProsperityLevelUI"};

  void Init();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void Turn(int pages);
  void RefreshButtonState();

  Child<FlipPageCircularScrollView> pages_{this, "Pages"};
  Child<Button> previous_{this, "PreButton"};
  Child<Button> next_{this, "NextButton"};
  std::vector<int> page_levels_;
  int cur_page_index_ = 0;
  int page_count_ = 0;
};

}  // namespace doorstep
