/*
 * Lets the player choose one area of a zone and reports the choice. A tap and the opening choice
 * both go through AreaItem::OnAreaClick, which asks the map to move the choice; the map redraws
 * the old and the new item, then hands the area to the callback. Items read the room's id from the
 * map to judge whether they can be chosen.
 */
#include "rooms/recruiting/panels/area_map_ui.h"

#include "platform/storage/saved.h"
#include "rooms/district_state.h"
#include "tables/room.h"

namespace doorstep {
namespace {

// By district and area: it has been chosen since it opened.
constexpr SavedFor<bool, int, int> kAreaSeen{"scene{0}{1}RedPoint"};

}  // namespace

void AreaItem::Init(Ref<AreaMapUI> map, AreaInfo area) {
  area_map_ui_ = map;
  area_info_ = std::move(area);
  for (Text* name : {&*lock_name_, &*selected_name_, &*opend_name_}) {
    name->SetContent(area_info_.area_name);
  }
  ShowRedPoint();
  SetSelectedState(false);
}

bool AreaItem::CanSelected(bool at_set_up) const {
  const int zone_id = RoomReps().GetByPK(area_map_ui_->GetCurrentRoomID()).Zone();
  return HasCanRenterList(area_info_.area_renter_list, zone_id, at_set_up);
}

void AreaItem::SetSelectedState(bool selected) {
  const bool choosable = CanSelected(false);
  selected_obj_->SetActive(choosable && selected);
  opend_obj_->SetActive(choosable && !selected && area_info_.area_opend);
  // A choosable area shows Chosen when selected, even if it is not open yet, and otherwise Open or
  // Locked by area_opend. One that cannot be chosen shows CannotChoose, or falls back to Locked
  // where the template lacks that child.
  lock_obj_->SetActive(choosable ? !selected && !area_info_.area_opend : !cannt_selected_obj_);
  if (cannt_selected_obj_) cannt_selected_obj_->SetActive(!choosable);
}

void AreaItem::OnAreaClick() {
  if (!area_map_ui_ || !CanSelected(false)) return;
  if (area_map_ui_->GetCurrentChooseAreaItem() == Ref<AreaItem>(this)) return;
  // Only an open area counts as seen, so choosing one that is still closed does not use up the red
  // dot it will show once it opens. Saved before ShowRedPoint reads it back.
  if (area_info_.area_opend) kAreaSeen.Set(CurrentDistrictID(), area_info_.area_id, true);
  ShowRedPoint();
  area_map_ui_->SetChooseAreaItem(this);
}

void AreaItem::ShowRedPoint() {
  red_point_->SetActive(area_info_.area_opend &&
                        !kAreaSeen(CurrentDistrictID(), area_info_.area_id));
}

void AreaMapUI::Init(const std::vector<AreaInfo>& areas, int room_id, Callback on_chosen) {
  // All three are set before the loop: the items ask for the room's id while they are set up, and
  // the first click there already runs the callback.
  cur_room_id_ = room_id;
  cur_choose_area_item_ = nullptr;
  on_chosen_ = std::move(on_chosen);
  for (size_t i = 0; i < std::min(areas.size(), area_list_.size()); ++i) {
    area_list_[i]->Init(this, areas[i]);
    // The stricter set-up test picks the opening choice, and the click then marks that area as
    // seen like a tap would.
    if (!cur_choose_area_item_ && area_list_[i]->CanSelected(true)) area_list_[i]->OnAreaClick();
  }
}

void AreaMapUI::SetChooseAreaItem(Ref<AreaItem> item) {
  if (cur_choose_area_item_) cur_choose_area_item_->SetSelectedState(false);
  cur_choose_area_item_ = item;
  item->SetSelectedState(true);
  // Comes last, so the callback already finds the new item as the current choice.
  Call(on_chosen_, item->Area());
}

REGISTER_COMPONENT(AreaItem);
REGISTER_COMPONENT(AreaMapUI);

}  // namespace doorstep
