#pragma once

#include <functional>

#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A career's tab in the rent panel. It carries a padlock until prosperity unlocks the career.
class RenterToggleBtn final : public UIItemBase {
 public:
  void InitBtn(int career, bool on, std::function<void(int career)> on_chosen);

 private:
  void OnCreate() override { toggle_->OnChange(this, &RenterToggleBtn::OnToggleBtnClick); }
  void OnToggleBtnClick(bool on);

  Child<Toggle> toggle_{this, "."};
  Child<Text> label_{this, "Label"};
  Child<Object> lock_{this, "Icon"};
  std::function<void(int)> on_click_toggle_handle_;
  int cur_renter_id_ = 0;
};

}  // namespace doorstep
