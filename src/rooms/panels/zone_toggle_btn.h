#pragma once

#include <functional>

#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"

namespace doorstep {

enum class ZoneTab { Total, Zone1, Zone2, Zone3 };

// Makes a Tab stand for one zone of the district, or for all of it.
class ZoneToggleBtn final : public Component {
 public:
  // The tab takes the zone's name; with an id that is no zone of this district it keeps its own.
  void InitBtn(int zone_id, ZoneTab zone_type, std::function<void(ZoneTab)> click_handler);
  void OnToggleBtnClick(bool on);

 private:
  void OnCreate() override { toggle_->OnChange(this, &ZoneToggleBtn::OnToggleBtnClick); }

  Child<Toggle> toggle_{this, "."};
  Child<Text> label_{this, "Label"};
  std::function<void(ZoneTab)> on_click_toggle_handle_;
  ZoneTab cur_tab_type_ = ZoneTab::Total;
};

}  // namespace doorstep
