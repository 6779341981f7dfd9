/*
 * Builds one line per row of the tag table by cloning a hidden template, and fills it from the
 * tag-to-furniture map that the caller passes in.
 */
#include "decoration/tag_tool/furniture_tag_use_ui.h"

#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "tables/building_system_furniture_tag.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureTagUseItem);
REGISTER_COMPONENT(FurnitureTagUseUI);

void FurnitureTagUseItem::Init(int tag_id, const std::vector<int>& furniture_id_list) {
  tag_id_ = tag_id;
  furniture_id_list_ = furniture_id_list;
  const BuildingSystemFurnitureTagRow row = BuildingSystemFurnitureTagReps().GetByPK(tag_id);
  if (!row) return;
  furniture_tag_->SetContent(row.Name());
  use_count_->SetContent(Concat("X ", furniture_id_list_.size()));
}

void FurnitureTagUseUI::InitUI(const std::map<int, std::vector<int>>& tag_use_dic) {
  if (!root_ || !tag_use_item_) return;
  // The template stays hidden; each clone is switched on by itself below.
  tag_use_item_->SetActive(false);
  static const std::vector<int> kNone;
  for (const BuildingSystemFurnitureTagRow row : BuildingSystemFurnitureTagReps()) {
    const Ref<FurnitureTagUseItem> item = Clone(Ref<FurnitureTagUseItem>(tag_use_item_), root_);
    item->SetActive(true);
    item->GetObject().SetLocalPosition({0, 0});
    item->GetObject().SetLocalScale(1);
    item->GetObject().SetName(Concat("Tag", row.Id()));
    const auto found = tag_use_dic.find(row.Id());
    // The map has no key for a tag that no furniture carries; the empty list makes such a tag show
    // "X 0" instead of being left out.
    item->Init(row.Id(), found == tag_use_dic.end() ? kNone : found->second);
  }
}

}  // namespace doorstep
