#pragma once

#include <functional>
#include <vector>

#include "core/framework/guide_target.h"
#include "rooms/recruiting/recruit_rules.h"
#include "ui/framework/panel.h"

namespace doorstep {

class AreaMapUI;

// One neighbourhood on the map. It shows one of its looks: chosen, open or locked, and where the
// template has it a fourth, for an area none of whose careers may rent in the room's zone.
class AreaItem final : public UIItemBase, public GuideTarget {
 public:
  void Init(Ref<AreaMapUI> map, AreaInfo area);
  const AreaInfo& Area() const { return area_info_; }

  // At set-up, prosperity must allow the area's first career too.
  bool CanSelected(bool at_set_up) const;
  void SetSelectedState(bool selected);
  void OnAreaClick();
  void OnGuideTargetClick(int /*step*/) override { OnAreaClick(); }

 private:
  void OnCreate() override { button_->OnClick(this, &AreaItem::OnAreaClick); }
  void ShowRedPoint();

  Child<Button> button_{this, "."};
  OptionalChild<Object> cannt_selected_obj_{this, "CannotChoose"};
  Child<Object> lock_obj_{this, "Locked"};
  Child<Object> selected_obj_{this, "Chosen"};
  Child<Object> opend_obj_{this, "Open"};
  Child<Text> lock_name_{this, "Locked/Name"};
  Child<Text> selected_name_{this, "Chosen/Name"};
  Child<Text> opend_name_{this, "Open/Name"};
  Child<Object> red_point_{this, "RedDot"};

  AreaInfo area_info_;
  Ref<AreaMapUI> area_map_ui_;
};

// The rent panel's picture of the neighbourhoods around a zone, of which one is chosen. Its
// children are the items, in the order of the zone's areas.
class AreaMapUI final : public Component {
 public:
  using Callback = std::function<void(const AreaInfo&)>;

  // Chooses the first area that can be recruited from.
  void Init(const std::vector<AreaInfo>& areas, int room_id, Callback on_chosen);

  int GetCurrentRoomID() const { return cur_room_id_; }
  Ref<AreaItem> GetCurrentChooseAreaItem() const { return cur_choose_area_item_; }
  void SetChooseAreaItem(Ref<AreaItem> item);

 private:
  Children<AreaItem> area_list_{this, "."};
  Ref<AreaItem> cur_choose_area_item_;
  int cur_room_id_ = 0;
  Callback on_chosen_;
};

}  // namespace doorstep
