#pragma once

#include "ui/framework/panel.h"
#include "ui/lists/flip_page_circular_scroll_view.h"

namespace doorstep {

// The districts, a page each: where the player is, where they can go, and what is still locked.
class ChangeSceneUI final : public ABaseSingletonFloatCanvas<ChangeSceneUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChangeSceneUI"};
  static constexpr int kCurrentScene = -1;

  // Opens at this district's page.
  void Init(int scene_id = kCurrentScene);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void OnPreButtonClick() { Turn(-1); }
  void OnNextButtonClick() { Turn(+1); }
  void Turn(int pages);
  void RefreshButtonState();

  Child<FlipPageCircularScrollView> flip_scroll_view_{this, "Districts"};
  Child<Button> pre_button_{this, "PreButton"};
  Child<Button> next_button_{this, "NextButton"};
  // A district further on can be bought.
  Child<Object> next_red_dot_{this, "NextButton/RedDot"};
  int current_scene_node_ = 0;
  int max_scene_node_ = 0;
};

}  // namespace doorstep
